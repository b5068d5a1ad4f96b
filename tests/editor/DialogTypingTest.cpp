// The dialogs that ask for a name take typing as soon as they open: in the
// editor's window, Save As and Rename are opened by a click, the name is typed
// key by key through the dialog's own window and Return answers, with no
// click on the field first. What was typed replaces the proposed name.

#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "tests/editor/GuiHarness.h"
#include "tests/editor/OpenDialogs.h"

#include <functional>

namespace
{
class DialogTyping : public testing::Test
{
protected:
    void SetUp() override
    {
        PresetManager::getPresetsRoot().deleteRecursively();
        editor = std::make_unique<ThwomperV2AudioProcessorEditor> (processor);
        editor->setSize (1624, 1040);
        window = std::make_unique<gui::DesktopWindow> (*editor);
        ASSERT_TRUE (window->focusOn (panel().pads)) << "the keys play the pads before the dialog opens";
    }

    void TearDown() override
    {
        window.reset();
        editor.reset();
    }

    MainPanel& panel() { return editor->mainPanel; }

    // The dialog a click opened, once its window holds the keyboard focus, as a
    // window system gives it to a window that opens in front.
    static juce::AlertWindow* openedDialog()
    {
        const auto focusedDialog = []
        {
            auto* dialog = dialogs::inFront();
            return dialog != nullptr && dialog->getPeer() != nullptr && dialog->getPeer()->isFocused();
        };

        gui::pumpUntil (focusedDialog, 5000);
        gui::pumpMessages (50);
        return focusedDialog() ? dialogs::inFront() : nullptr;
    }

    // Each character as the window system delivers a typed key, then Return;
    // returns once the dialog has gone.
    static bool typeAndReturn (juce::AlertWindow& dialog, const juce::String& text)
    {
        const juce::Component::SafePointer<juce::Component> open (&dialog);
        auto& peer = *dialog.getPeer();

        for (const auto character : text)
        {
            const auto shift = juce::CharacterFunctions::isUpperCase (character) ? juce::ModifierKeys::shiftModifier : 0;
            peer.handleKeyPress (juce::KeyPress ((int) juce::CharacterFunctions::toLowerCase (character), shift, character));
        }

        peer.handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey));
        return gui::pumpUntil ([&open] { return open == nullptr; }, 3000);
    }

    // Once the window manager has handed the focus back to the editor's
    // window, a pad's key typed to it plays the pad.
    void expectThePadsHaveTheKeysAgain()
    {
        ASSERT_TRUE (window->receiveFocusFromOutside());
        EXPECT_TRUE (window->pressKey (juce::KeyPress ('q', {}, 'q'))) << "the pads have the keys again";
        EXPECT_TRUE (processor.keyboardState.isNoteOn (1, 36));
        window->keyStateChanged (false);
    }

    gui::Initialiser gui;
    ThwomperV2AudioProcessor processor;
    std::unique_ptr<ThwomperV2AudioProcessorEditor> editor;
    std::unique_ptr<gui::DesktopWindow> window;
};

struct NameDialog
{
    const char* what;
    std::function<void()> open;
    juce::String proposed;   // the field's text when the dialog opens
};

TEST_F (DialogTyping, TheNameFieldHasTheFocusWithItsTextSelected)
{
    processor.renameSound (0, "Deep Kick");
    const auto titleStrip = [this] { return editor->getLocalPoint (&panel().soundPanel, juce::Point<int> (20, 16)).toFloat(); };
    const NameDialog nameDialogs[] = {
        { "Save As", [this] { window->click (panel().saveAsButton.getBounds().getCentre().toFloat()); }, "Rezodo" },
        { "Rename", [this, titleStrip] { window->click (titleStrip()); }, "Deep Kick" },
    };

    for (const auto& d : nameDialogs)
    {
        SCOPED_TRACE (d.what);
        d.open();
        auto* dialog = openedDialog();
        ASSERT_NE (dialog, nullptr) << "the dialog opens and its window has the focus";

        auto* field = dialog->getTextEditor ("name");
        ASSERT_NE (field, nullptr);
        EXPECT_TRUE (field->hasKeyboardFocus (false)) << "focused: "
            << (juce::Component::getCurrentlyFocusedComponent() != nullptr ? juce::Component::getCurrentlyFocusedComponent()->getName() : "nothing");
        EXPECT_EQ (field->getText(), d.proposed);
        EXPECT_EQ (field->getHighlightedText(), d.proposed) << "typing replaces the proposed name";
        ASSERT_TRUE (dialogs::answer (*dialog, "Cancel"));
        expectThePadsHaveTheKeysAgain();
    }
}

TEST_F (DialogTyping, ANameTypedIntoSaveAsIsTheFileWritten)
{
    window->click (panel().saveAsButton.getBounds().getCentre().toFloat());
    auto* saveAs = openedDialog();
    ASSERT_NE (saveAs, nullptr);
    ASSERT_TRUE (typeAndReturn (*saveAs, "Kit A"));

    const auto kits = PresetManager::getPresetsRoot().getChildFile ("Kits");
    EXPECT_TRUE (kits.getChildFile ("Kit A.xml").existsAsFile());
    EXPECT_EQ (kits.findChildFiles (juce::File::findFiles, true).size(), 1) << "nothing under the proposed name";
    EXPECT_EQ (panel().presetButton.getButtonText(), "Kit A");
    expectThePadsHaveTheKeysAgain();
}

TEST_F (DialogTyping, ANameTypedIntoRenameIsTheSoundsName)
{
    processor.renameSound (0, "Deep Kick");
    window->click (editor->getLocalPoint (&panel().soundPanel, juce::Point<int> (20, 16)).toFloat());
    auto* rename = openedDialog();
    ASSERT_NE (rename, nullptr);
    ASSERT_TRUE (typeAndReturn (*rename, "Boom 2"));

    EXPECT_EQ (processor.getSoundName (0), "Boom 2");
    expectThePadsHaveTheKeysAgain();
}
} // namespace
