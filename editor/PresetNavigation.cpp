// The header's preset actions: the preset menu, kit stepping, Save, Save As,
// the presets folder, the support notice, the unsaved-changes question, and
// the update check's button. Every dialog belongs to the panel, which closes
// it when it goes; an answer reaches the panel only while it exists.

#include "editor/LoadProblemMessages.h"
#include "editor/MainPanel.h"
#include "editor/SaveProblemMessages.h"
#include "presets/FactoryPresets.h"
#include "state/DebugLog.h"

namespace
{
constexpr const char* kitPrefix = "Kits/";
constexpr const char* soundPrefix = "Sounds/";
// What a dialog's confirming button (Yes, Save) returns; its other button returns 0.
constexpr int confirmResult = 1;

bool isSoundKey (const juce::String& key)
{
    return key.startsWith (soundPrefix);
}

bool isSoundIndex (int index)
{
    return index >= 0 && index < numSounds;
}

// A key's last path element (the whole key when it has none).
juce::String displayedName (const juce::String& key)
{
    return key.fromLastOccurrenceOf ("/", false, false);
}

// A key without its kind.
juce::String offeredName (const juce::String& key)
{
    for (const juce::String prefix : { kitPrefix, soundPrefix })
        if (key.startsWith (prefix))
            return key.substring (prefix.length());

    return key;
}

// The key of the preset manager's kit name: a kit saved under a typed name
// has that name, which Save writes and the listed kits hold as "Kits/" + name.
juce::String keyOfKitName (const juce::String& name)
{
    if (name == "Default" || name.startsWith (kitPrefix) || name.startsWith (soundPrefix))
        return name;

    return kitPrefix + name;
}

// Save writes a user preset of its own; a built-in preset (or none) it asks a name for.
bool saveAsksForName (const juce::String& key)
{
    return key.isEmpty() || key == "Default" || FactoryPresets::isFactoryKey (key);
}

// The first of name, "name 2", "name 3" ... that no preset in folder has yet.
juce::String unusedName (const juce::File& folder, const juce::String& name)
{
    auto candidate = name;

    for (int n = 2; folder.getChildFile (candidate + ".xml").exists(); ++n)
        candidate = name + " " + juce::String (n);

    return candidate;
}

// The items of Save As's "type" box.
constexpr int fullKitType = 0, soundType = 1;

juce::String supportMessage()
{
    return juce::StringArray { "Credits & Support", "", "Made by Quillory Audio", "", "Need help? Email us at:",
                               maker::supportEmail(), "", "Version: " + maker::programVersion() }
        .joinIntoString ("\n");
}

void addAnswerButtons (juce::AlertWindow& dialog, const char* confirm, const char* cancel)
{
    dialog.addButton (confirm, confirmResult, juce::KeyPress (juce::KeyPress::returnKey));
    dialog.addButton (cancel, 0, juce::KeyPress (juce::KeyPress::escapeKey));
}
} // namespace

void MainPanel::connectPresetNavigation()
{
    presetButton.onClick = [this] { showPresetMenu(); };
    prevButton.onClick = [this] { stepKit (-1); };
    nextButton.onClick = [this] { stepKit (1); };
    saveButton.onClick = [this] { savePreset(); };
    saveAsButton.onClick = [this] { showSaveAs(); };
    saveButton.describe = [this] { return describeSave(); };
    folderButton.onClick = [this] { openPresetsFolder(); };
    supportButton.onClick = [this] { showSupport(); };
    updateButton.onClick = [this] { services.openInBrowser (maker::homePage()); };
}

//==============================================================================
juce::PopupMenu MainPanel::buildPresetMenu()
{
    const auto root = processor.presetManager.buildPresetTree();
    presetMenuKeys.clear();
    int nextId = 1;
    juce::PopupMenu menu;
    addPresetMenuItems (menu, root, nextId);
    return menu;
}

bool MainPanel::addPresetMenuItems (juce::PopupMenu& menu, const PresetTreeNode& folder, int& nextId)
{
    bool holdsShownPreset = false;

    for (const auto& node : folder.children)
    {
        if (node.isFolder)
        {
            juce::PopupMenu subMenu;
            const auto ticked = addPresetMenuItems (subMenu, node, nextId);
            menu.addSubMenu (node.name, subMenu, true, juce::Image(), ticked);
            holdsShownPreset |= ticked;
        }
        else
        {
            const auto ticked = node.key == shownPresetKey;
            presetMenuKeys[nextId] = node.key;
            menu.addItem (nextId++, node.name, true, ticked);
            holdsShownPreset |= ticked;
        }
    }

    return holdsShownPreset;
}

void MainPanel::showPresetMenu()
{
    const auto options = juce::PopupMenu::Options().withTargetComponent (presetButton).withDeletionCheck (*this);
    auto menu = buildPresetMenu();
    // A menu draws with the framework's default look unless given one.
    menu.setLookAndFeel (&lookAndFeel);
    menu.showMenuAsync (options, [safe = SafePointer<MainPanel> (this)] (int id)
    {
        if (safe != nullptr)
            safe->onPresetMenuResult (id);
    });
}

void MainPanel::onPresetMenuResult (int id)
{
    const auto found = presetMenuKeys.find (id);

    if (id >= 1 && found != presetMenuKeys.end())
        loadPresetChecked (found->second, getSelectedSound());
}

// From the kit the preset button shows to the one before or after it in the
// list; nothing past either end, and nothing while it shows no listed kit.
void MainPanel::stepKit (int direction)
{
    juce::StringArray kits;

    for (const auto& key : processor.presetManager.listPresetKeys())
        if (key.startsWith (kitPrefix))
            kits.add (key);

    const auto current = kits.indexOf (shownPresetKey);
    const auto target = current + direction;

    if (current >= 0 && target >= 0 && target < kits.size())
        loadPresetChecked (kits[target], getSelectedSound());
}

//==============================================================================
void MainPanel::loadPresetChecked (const juce::String& key, int soundIndex)
{
    auto& manager = processor.presetManager;
    manager.takeInParameterChanges();
    const bool sound = isSoundKey (key);
    const bool unsaved = sound ? isSoundIndex (soundIndex) && manager.soundModified[(size_t) soundIndex].load()
                               : manager.kitModified.load();

    if (! unsaved)
    {
        loadPresetNow (key, soundIndex);
        return;
    }

    if (unsavedChangesBox != nullptr)
        return;

    auto dialog = makeDialog ("Unsaved Changes",
                              "The current " + juce::String (sound ? "Sound" : "Kit") + " has unsaved changes. Do you want to overwrite it?",
                              juce::MessageBoxIconType::QuestionIcon, *this);
    addAnswerButtons (*dialog, "Yes", "Cancel");

    showDialog (&MainPanel::unsavedChangesBox, std::move (dialog), [key, soundIndex] (MainPanel& panel, juce::AlertWindow&, int result)
    {
        if (result == confirmResult)
            panel.loadPresetNow (key, soundIndex);
    });
}

// A preset that could not be loaded leaves everything as it was, the current
// preset and what Save writes included, and says why.
void MainPanel::loadPresetNow (const juce::String& key, int soundIndex)
{
    const auto loaded = processor.presetManager.loadPreset (key, soundIndex);

    if (! loaded)
    {
        reportLoad (loaded);
        return;
    }

    // A load replaces more than parameters (samples, names, note map,
    // sequencer), which the host learns of only from an announcement.
    processor.announceStateChange();
    repaint();

    currentPresetKey = key;
    showPreset (key);
}

void MainPanel::reportLoad (const PresetLoadResult& result)
{
    if (loadProblemBox != nullptr)
        return;

    auto dialog = makeDialog (LoadProblemMessages::title (result), LoadProblemMessages::message (result), juce::MessageBoxIconType::WarningIcon, *this);
    dialog->addButton ("OK", confirmResult, juce::KeyPress (juce::KeyPress::returnKey));
    showDialog (&MainPanel::loadProblemBox, std::move (dialog), [] (MainPanel&, juce::AlertWindow&, int) {});
}

void MainPanel::refreshPresetButton()
{
    const auto name = processor.presetManager.getCurrentPresetName();

    if (name.isEmpty())
        return;

    currentPresetKey = keyOfKitName (name);
    showPreset (currentPresetKey);
}

void MainPanel::showPreset (const juce::String& key)
{
    shownPresetKey = key;
    presetButton.setButtonText (displayedName (key));
}

//==============================================================================
// A built-in preset (or none) is never overwritten: Save asks for a name of
// the user's own, as Save As does.
void MainPanel::savePreset()
{
    const auto type = isSoundKey (currentPresetKey) ? soundType : fullKitType;

    if (saveAsksForName (currentPresetKey))
        showSaveAs (proposedName (currentPresetKey, type), type);
    else if (type == soundType)
        reportSave (saveSoundPreset (getSelectedSound(), currentPresetKey), type);
    else
        reportSave (processor.presetManager.saveKit (currentPresetKey), type);
}

// "Save Kit “My Groove”", "Save Sound “My Boom”", or Save As for a built-in preset.
juce::String MainPanel::describeSave() const
{
    const auto kind = juce::String (isSoundKey (currentPresetKey) ? "Sound" : "Kit");

    if (saveAsksForName (currentPresetKey))
        return "Save " + kind + " As...";

    return "Save " + kind + " " + juce::String::fromUTF8 ("\u201c") + offeredName (currentPresetKey) + juce::String::fromUTF8 ("\u201d");
}

// The key's own name for a user preset; for a built-in one, its name as a
// user preset that does not exist yet, so that nothing of the user's is overwritten.
juce::String MainPanel::proposedName (const juce::String& key, int type) const
{
    if (! FactoryPresets::isFactoryKey (key))
        return offeredName (key);

    const auto& manager = processor.presetManager;
    return unusedName (type == soundType ? manager.getSoundsFolder() : manager.getKitsFolder(), displayedName (key));
}

void MainPanel::showSaveAs()
{
    showSaveAs (proposedName (currentPresetKey, fullKitType), fullKitType);
}

void MainPanel::showSaveAs (const juce::String& name, int type)
{
    if (saveAsBox != nullptr)
        return;

    auto dialog = makeDialog ("Save Preset", "Choose what to save and enter a name:", juce::MessageBoxIconType::NoIcon, *this);
    addNameField (*dialog, name);
    dialog->addComboBox ("type", { "Full Drum Kit", "Individual Sound" });
    dialog->getComboBoxComponent ("type")->setSelectedItemIndex (type, juce::dontSendNotification);
    addAnswerButtons (*dialog, "Save", "Cancel");

    showDialog (&MainPanel::saveAsBox, std::move (dialog), [] (MainPanel& panel, juce::AlertWindow& window, int result)
    {
        panel.saveAs (window, result);
    });
}

// A kit saved under a name becomes the current preset; a sound saved under a
// name becomes the current key while the button keeps showing the kit.
void MainPanel::saveAs (juce::AlertWindow& dialog, int result)
{
    if (result != confirmResult)
        return;

    const auto name = dialog.getTextEditorContents ("name");
    const auto type = dialog.getComboBoxComponent ("type")->getSelectedItemIndex() == fullKitType ? fullKitType : soundType;
    const auto saved = type == fullKitType ? processor.presetManager.saveKit (name) : saveSoundPreset (getSelectedSound(), name);

    if (saved && type == fullKitType)
    {
        currentPresetKey = kitPrefix + name;
        showPreset (currentPresetKey);
    }
    else if (saved)
    {
        currentPresetKey = soundPrefix + name;
    }

    reportSave (saved, type);
}

PresetSaveResult MainPanel::saveSoundPreset (int soundIndex, const juce::String& name)
{
    if (! isSoundIndex (soundIndex))
    {
        DebugLog ("Sound not saved: no sound is selected (click a pad's name to select one)");
        return PresetSaveResult::refused (PresetSaveResult::Problem::noSound, name);
    }

    return processor.presetManager.saveSound (soundIndex, name);
}

// A save that wrote nothing says why. A refused name comes back in Save As
// once the message is read, to be put right.
void MainPanel::reportSave (const PresetSaveResult& result, int type)
{
    if (result.saved() || saveProblemBox != nullptr)
        return;

    using namespace SaveProblemMessages;
    const auto what = type == soundType ? What::sound : What::kit;
    auto dialog = makeDialog (title (what), message (result, what), juce::MessageBoxIconType::WarningIcon, *this);
    dialog->addButton ("OK", confirmResult, juce::KeyPress (juce::KeyPress::returnKey));

    const bool correctable = isNameProblem (result.problem);
    showDialog (&MainPanel::saveProblemBox, std::move (dialog), [correctable, name = result.name, type] (MainPanel& panel, juce::AlertWindow&, int)
    {
        if (correctable)
            panel.showSaveAs (offeredName (name), type);
    });
}

//==============================================================================
void MainPanel::openPresetsFolder()
{
    const auto root = PresetManager::getPresetsRoot();

    if (root != juce::File() && root.exists())
        services.openFolder (root);
}

void MainPanel::showSupport()
{
    if (supportBox != nullptr)
        return;

    auto dialog = makeDialog ("Thwomper V2 Support", supportMessage(), juce::MessageBoxIconType::InfoIcon, *this);
    dialog->addButton ("OK", 1, juce::KeyPress (juce::KeyPress::returnKey));
    showDialog (&MainPanel::supportBox, std::move (dialog), [] (MainPanel&, juce::AlertWindow&, int) {});
}

// The dialog stays in slot until it is answered; the answer is read while the
// dialog still exists, and only while the panel does. Closing the panel
// deletes the dialog, whose callback then finds no panel.
void MainPanel::showDialog (OwnedDialog MainPanel::* slot, OwnedDialog dialog, DialogAnswer onAnswer)
{
    auto* window = dialog.get();
    this->*slot = std::move (dialog);

    window->enterModalState (true, juce::ModalCallbackFunction::create ([safe = SafePointer<MainPanel> (this), slot, window, onAnswer] (int result)
    {
        if (safe == nullptr)
            return;

        auto& panel = *safe.getComponent();
        auto& owned = panel.*slot;

        if (owned.get() != window)
            return;

        onAnswer (panel, *window, result);
        owned.reset();
    }), false);
}

//==============================================================================
void MainPanel::startUpdateCheck()
{
    auto fetcher = services.makeUpdateFetcher != nullptr ? services.makeUpdateFetcher() : nullptr;

    if (fetcher == nullptr)
        return;

    // A fresh "r" each time, so that no cache answers for the server.
    const auto address = maker::updateAddress().withParameter ("r", juce::String (juce::Random().nextInt()));
    updateCheck = std::make_unique<UpdateCheckThread> (std::move (fetcher), address, maker::programVersion(),
                                                       [safe = SafePointer<MainPanel> (this)] (bool available, const juce::String& version)
    {
        if (safe != nullptr)
            safe->showUpdateAvailable (available, version);
    });
}

void MainPanel::showUpdateAvailable (bool available, const juce::String& version)
{
    if (! available)
        return;

    updateButton.setButtonText ("Update to v" + version + "!");
    updateButton.setVisible (true);
    resized();
}
