/*
 * Drives Save and Save As through the editor's own buttons and dialogs, leaving each state at the
 * dialog or message the screenshot needs. saveAs clicks Save As and waits up to 3 seconds for a
 * dialog in front. It then fills the name and type and answers Save; if no dialog shows, it does
 * nothing more. saveAsBack goes one step further and dismisses the refusal with OK. soundSavedAs
 * then rests the pointer on Save until its tooltip shows.
 */
#include "tests/editor/screens/PresetSaveScreenStates.h"
#include "tests/editor/OpenDialogs.h"
#include "tests/support/ReadOnlyFolder.h"

namespace presetsavescreens
{
namespace
{
void click (gui::DesktopWindow& window, Editor& editor, juce::Component& button)
{
    // The button's centre is turned into editor coordinates, which is what the window's click
    // takes.
    window.click (editor.getLocalPoint (&button, button.getLocalBounds().getCentre()).toFloat());
}

// Save As opened by its button, the name typed, the type chosen and "Save" clicked.
void saveAs (Editor& editor, gui::DesktopWindow& window, const juce::String& name, int type)
{
    click (window, editor, editor.mainPanel.saveAsButton);
    gui::pumpUntil ([] { return dialogs::inFront() != nullptr; }, 3000);

    if (auto* dialog = dialogs::inFront())
    {
        dialog->getTextEditor ("name")->setText (name);
        // The type is an item index: 0 saves a kit and 1 an individual sound.
        dialog->getComboBoxComponent ("type")->setSelectedItemIndex (type);
        dialogs::answer (*dialog, "Save");
    }
}
} // namespace

void saveOfFactoryKit (ThwomperV2AudioProcessor&, Editor& editor, gui::DesktopWindow& window)
{
    click (window, editor, editor.mainPanel.saveButton);
}

void emptyName (ThwomperV2AudioProcessor&, Editor& editor, gui::DesktopWindow& window)
{
    saveAs (editor, window, "", 0);
}

void nameInFactoryFolder (ThwomperV2AudioProcessor&, Editor& editor, gui::DesktopWindow& window)
{
    saveAs (editor, window, "Factory/Default/Rezodo", 0);
}

void unusableCharacters (ThwomperV2AudioProcessor&, Editor& editor, gui::DesktopWindow& window)
{
    saveAs (editor, window, "Kick: \"Big\"?", 1);
}

void readOnlyFolder (ThwomperV2AudioProcessor&, Editor& editor, gui::DesktopWindow& window)
{
    // The folder is locked only for the lifetime of this object, which covers the Save As.
    const ReadOnlyFolder locked (PresetManager::getPresetsRoot().getChildFile ("Sounds"));
    saveAs (editor, window, "Deep Kick", 1);
}

void saveAsBack (ThwomperV2AudioProcessor& processor, Editor& editor, gui::DesktopWindow& window)
{
    unusableCharacters (processor, editor, window);
    // Waits for the refusal message that the unusable name brings up, then answers it with OK.
    gui::pumpUntil ([] { return dialogs::inFront() != nullptr; }, 3000);

    if (auto* message = dialogs::inFront())
        dialogs::answer (*message, "OK");
}
void soundSavedAs (ThwomperV2AudioProcessor&, Editor& editor, gui::DesktopWindow& window)
{
    saveAs (editor, window, "My Boom", 1);
    // Tooltips show in the program with the focus.
    window.takeKeyboardFocus();
    auto& save = editor.mainPanel.saveButton;
    window.mouseMove (editor.getLocalPoint (&save, save.getLocalBounds().getCentre()).toFloat());
    gui::pumpUntil ([&editor] { return editor.tooltipWindow.isShowing(); }, 3000);
}

juce::Component* tooltip (Editor& editor)
{
    return editor.tooltipWindow.isShowing() ? &editor.tooltipWindow : nullptr;
}

void kitNotLoaded (ThwomperV2AudioProcessor& processor, Editor& editor, gui::DesktopWindow&)
{
    // The user kit's text declares an entity, which the header says makes it refused when loaded.
    processor.presetManager.getKitsFolder().getChildFile ("Refused.xml")
        .replaceWithText ("<!DOCTYPE x [<!ENTITY boom \"boom\">]><Parameters x=\"&boom;\"/>");
    // Loading through the checked path is what brings up the message that names the file.
    editor.mainPanel.loadPresetChecked ("Kits/Refused", -1);
}
} // namespace presetsavescreens
