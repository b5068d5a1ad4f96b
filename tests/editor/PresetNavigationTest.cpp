// The header's preset actions in a window, clicked through its peer: the
// preset menu, "<" and ">", the unsaved-changes question, Save and Save As
// with the files they write under the test's home, the folder button, the
// support notice and the update button, with a scripted update server.

#include "editor/MainPanel.h"
#include "state/AppDataFolder.h"
#include "tests/editor/FakeEditorServices.h"
#include "tests/editor/GuiHarness.h"
#include "tests/editor/OpenDialogs.h"
#include "tests/editor/StateChangeCounter.h"

#include <functional>

namespace
{
const juce::String firstKit ("Kits/0/First"), secondKit ("Kits/0/Second"), lastKit ("Kits/zz Last"), markedSound ("Sounds/Marked");

// Looks up the parameter by the id that soundParameterId builds from the sound's index and
// "oscPitch", and dereferences the result without a null check, so the sound must have that
// parameter.
juce::RangedAudioParameter& oscPitch (ThwomperV2AudioProcessor& processor, int sound)
{
    return *processor.parameters.getParameter (soundParameterId (sound, "oscPitch"));
}

// Maps the normalised 0..1 value back into the parameter's own range, so that pitches are compared
// with markedPitch in plain units rather than in host units.
float plainValue (juce::RangedAudioParameter& parameter)
{
    return parameter.convertFrom0to1 (parameter.getValue());
}

// Every preset file under the program's folder, relative to the presets folder.
juce::StringArray presetFiles()
{
    // The search below is recursive and takes every .xml file under the program's folder, so the
    // tests see files in every sub-folder, e.g. "Kits/0/First.xml" or "Sounds/Marked.xml".
    juce::StringArray files;

    for (const auto& file : programDataFolder().findChildFiles (juce::File::findFiles, true, "*.xml"))
        files.add (file.getRelativePathFrom (PresetManager::getPresetsRoot()));

    return files;
}

void removeUserPresets()
{
    // Deletes only the presets root; the tests that follow still expect factory kits such as
    // PresetManager::startupFactoryKit to be listed and loadable.
    PresetManager::getPresetsRoot().deleteRecursively();
}

class PresetNavigation : public testing::Test
{
protected:
    // Registered before any panel exists, so every announcement the processor makes is counted;
    // startFrom resets the count after its own load.
    void SetUp() override
    {
        processor.addListener (&stateChanges);
    }

    void TearDown() override
    {
        // The window is built over *panel, so it goes first and never holds a reference to a freed
        // panel.
        window.reset();
        panel.reset();
        processor.removeListener (&stateChanges);
    }

    void openPanel()
    {
        // script stays null unless a test sets it first, which means no update check; openings
        // records each folder and page the panel asks to open.
        panel = std::make_unique<MainPanel> (processor, fake::services (script, openings));
        // A fixed size, so the layout and the bounds the update test expects, such as x = 325 +
        // 864, are the same on every run.
        panel->setSize (1624, 1040);
        window = std::make_unique<gui::DesktopWindow> (*panel);
    }

    // Three user kits around the factory ones, and a sound preset of sound 0
    // whose pitch no kit has; the first kit is loaded afterwards.
    void writeUserPresets()
    {
        removeUserPresets();
        auto& manager = processor.presetManager;

        for (const auto& kit : { firstKit, secondKit, lastKit })
            ASSERT_TRUE (manager.saveKit (kit));

        auto& pitch = oscPitch (processor, 0);
        // Moves the pitch to the far side of the middle, e.g. 0.3 becomes 0.9 and 0.7 becomes 0.1.
        // The kits were saved before this step, so only the sound preset holds this pitch.
        pitch.setValueNotifyingHost (pitch.getValue() < 0.5f ? 0.9f : 0.1f);
        markedPitch = plainValue (pitch);
        ASSERT_TRUE (manager.saveSound (0, markedSound));
        // Loading the first kit restores the kit's pitch, so the marked pitch is found again only
        // when Sounds/Marked is loaded.
        startFrom (firstKit);
    }

    // The kit loaded, current and unmodified, nothing selected, nothing announced.
    void startFrom (const juce::String& kit)
    {
        ASSERT_TRUE (processor.presetManager.loadPreset (kit, -1));
        // Cleared by hand so that every case starts from an unmodified kit whatever the load left
        // behind.
        processor.presetManager.kitModified = false;

        for (auto& flag : processor.presetManager.soundModified)
            flag = false;

        if (panel != nullptr)
        {
            // Set directly rather than through a load; "Start" is a marker text that tests check
            // is still there when nothing should have loaded.
            panel->currentPresetKey = kit;
            panel->shownPresetKey = kit;
            panel->presetButton.setButtonText ("Start");
            panel->pads.selectedSound = -1;
        }

        // Zeroed after the load above, so a test counts only the announcements its own actions
        // cause.
        stateChanges.announcements = 0;
    }

    void click (juce::Component& button)
    {
        // Here the panel is the window's content, so its child bounds are already window
        // coordinates.
        window->click (button.getBounds().getCentre().toFloat());
    }

    // Save As "Individual Sound" of the sound, selected, under the name.
    void saveSoundAs (int sound, const juce::String& name)
    {
        // The selected pad decides which sound the Save As dialog saves.
        panel->pads.selectedSound = sound;
        click (panel->saveAsButton);
        ASSERT_TRUE (gui::pumpUntil ([] { return dialogs::inFront() != nullptr; }));
        dialogs::inFront()->getTextEditor ("name")->setText (name);
        // Item index 1 of the "type" box is the "Individual Sound" choice the comment above names.
        dialogs::inFront()->getComboBoxComponent ("type")->setSelectedItemIndex (1);
        ASSERT_TRUE (dialogs::answer (*dialogs::inFront(), "Save"));
    }

    int menuIdOf (const juce::String& key)
    {
        // Rebuilding refreshes presetMenuKeys, so ids match the files on disk at this moment. The
        // 0 returned for an unknown key is an id that onPresetMenuResult ignores.
        panel->buildPresetMenu();

        for (const auto& [id, itemKey] : panel->presetMenuKeys)
            if (itemKey == key)
                return id;

        return 0;
    }

    gui::Initialiser gui;
    ThwomperV2AudioProcessor processor;
    std::shared_ptr<fake::FetchScript> script;   // none: no update check
    std::shared_ptr<fake::Openings> openings = std::make_shared<fake::Openings>();
    StateChangeCounter stateChanges;
    std::unique_ptr<MainPanel> panel;
    std::unique_ptr<gui::DesktopWindow> window;
    float markedPitch = 0.0f;
};

//==============================================================================
struct MenuEntry
{
    int id;               // 0 for a folder
    juce::String path;    // the menu texts from the top, joined by "/"
    // Comes from the item's tick; folders on the way to the shown preset are ticked as well.
    bool ticked;
};

// The menu's entries in display order, sub-menus where they stand.
void walkMenu (const juce::PopupMenu& menu, const juce::String& path, std::vector<MenuEntry>& entries)
{
    // The iterator walks one level only; the recursion below adds each sub-menu's entries right
    // after its folder entry, which gives depth-first order.
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        const auto itemPath = path.isEmpty() ? item.text : path + "/" + item.text;
        // Folders are always recorded with id 0, whatever itemID the sub-menu item carries, so
        // they are told apart from presets.
        entries.push_back ({ item.subMenu != nullptr ? 0 : item.itemID, itemPath, item.isTicked });

        if (item.subMenu != nullptr)
            walkMenu (*item.subMenu, itemPath, entries);
    }
}

TEST_F (PresetNavigation, MenuIdsRunDepthFirstFromOneWithFoldersBeforePresets)
{
    openPanel();
    writeUserPresets();
    // A folder with presets in two sub-folders and one of its own.
    for (const auto* name : { "Zed/A/One", "Zed/A/Two", "Zed/B/Three", "Zed/Direct" })
        ASSERT_TRUE (processor.presetManager.saveKit (name));

    const auto menu = panel->buildPresetMenu();
    std::vector<MenuEntry> entries;
    walkMenu (menu, {}, entries);

    // Preset ids must run 1, 2, 3... with no gap in walk order; folders don't consume an id.
    int expectedId = 1;
    juce::StringArray keysInMenu;

    for (size_t i = 0; i < entries.size(); ++i)
    {
        const auto& entry = entries[i];

        if (entry.id == 0)
        {
            // A folder never follows a preset of the same menu.
            const auto parent = entry.path.upToLastOccurrenceOf ("/", false, false);

            // Checks every earlier entry: a preset with the same parent menu seen before this
            // folder would mean a folder is listed after a preset of its menu.
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE (entries[j].id != 0 && entries[j].path.upToLastOccurrenceOf ("/", false, false) == parent)
                    << entry.path << " after the preset " << entries[j].path;

            continue;
        }

        EXPECT_EQ (entry.id, expectedId++) << entry.path;
        // The key under an id equals the menu texts joined by "/", e.g. "Kits/Zed/A/One".
        EXPECT_EQ (panel->presetMenuKeys[entry.id], entry.path) << "the item's key is its path";
        keysInMenu.add (entry.path);
    }

    // No ids beyond those shown in the menu.
    EXPECT_EQ ((int) panel->presetMenuKeys.size(), expectedId - 1);
    auto listed = processor.presetManager.listPresetKeys();
    // Both lists are sorted the same way, case-sensitively, so only membership and counts are
    // compared: each listed preset appears exactly once.
    listed.sort (false);
    keysInMenu.sort (false);
    EXPECT_EQ (keysInMenu, listed) << "every preset once";

    // With folders first and depth-first ids, Zed's A sub-folder (One, Two) comes before B
    // (Three), and Zed's own Direct comes last, four consecutive ids.
    const auto one = menuIdOf ("Kits/Zed/A/One");
    ASSERT_GT (one, 0);
    EXPECT_EQ (panel->presetMenuKeys[one + 1], "Kits/Zed/A/Two");
    EXPECT_EQ (panel->presetMenuKeys[one + 2], "Kits/Zed/B/Three");
    EXPECT_EQ (panel->presetMenuKeys[one + 3], "Kits/Zed/Direct");
}

TEST_F (PresetNavigation, AChosenItemLoadsAndNamesItsPresetAndOtherIdsDoNothing)
{
    openPanel();
    writeUserPresets();
    panel->buildPresetMenu();
    // Ids run from 1 up to the map's size, so the size is the last valid id.
    const auto lastId = (int) panel->presetMenuKeys.size();
    ASSERT_GT (lastId, 0);

    // 0, negatives and one past the last id are rejected, and none of them changes the preset, the
    // key or the button text.
    for (const auto id : { 0, -1, -1000, lastId + 1 })
    {
        panel->onPresetMenuResult (id);
        EXPECT_EQ (processor.presetManager.currentPresetName, firstKit) << id;
        EXPECT_EQ (panel->currentPresetKey, firstKit) << id;
        EXPECT_EQ (panel->presetButton.getButtonText(), "Start") << id;
    }

    EXPECT_EQ (stateChanges.announcements, 0);

    // Through the menu itself: Kits > 0 > First, from the second kit.
    startFrom (secondKit);
    click (panel->presetButton);

    // Down highlights "Kits", the first right opens it, the second right opens "0" with "First"
    // highlighted, and return chooses it.
    for (const auto key : { juce::KeyPress::downKey, juce::KeyPress::rightKey, juce::KeyPress::rightKey, juce::KeyPress::returnKey })
    {
        ASSERT_TRUE (dialogs::pressKeyInMenu (juce::KeyPress (key))) << "a menu window is open";
        gui::pumpMessages (20);
    }

    // The menu delivers its result asynchronously, so the load is waited for rather than checked
    // at once.
    ASSERT_TRUE (gui::pumpUntil ([this] { return processor.presetManager.currentPresetName == firstKit; }));
    EXPECT_EQ (panel->currentPresetKey, firstKit);
    EXPECT_EQ (panel->presetButton.getButtonText(), "First");
    // Exactly one announcement for one load.
    EXPECT_EQ (stateChanges.announcements, 1) << "the host hears of the load";
}

//==============================================================================
TEST_F (PresetNavigation, ArrowsStepThroughTheListedKitsWithoutWrapping)
{
    openPanel();
    writeUserPresets();
    juce::StringArray kits;

    // Kits in the order the manager lists them, which is the order the arrows step through.
    for (const auto& key : processor.presetManager.listPresetKeys())
        if (key.startsWith ("Kits/"))
            kits.add (key);

    ASSERT_GE (kits.size(), 4);
    ASSERT_EQ (kits[0], firstKit);
    ASSERT_EQ (kits[kits.size() - 1], lastKit);

    // No wrap at either end: "<" on the first and ">" on the last stay put. Keys that are not a
    // listed kit (a bare name, a sound, a missing kit, or a key differing only in case) don't move
    // at all.
    const struct { juce::String start; bool next; juce::String after; } cases[] = {
        { kits[0], false, kits[0] },
        { kits[0], true, kits[1] },
        { kits[1], false, kits[0] },
        { kits[kits.size() - 1], true, kits[kits.size() - 1] },
        { kits[kits.size() - 1], false, kits[kits.size() - 2] },
        { "Default", true, "Default" },
        { "Default", false, "Default" },
        { markedSound, true, markedSound },
        { "Kits/Not There", false, "Kits/Not There" },
        { "kits/0/first", true, "kits/0/first" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.start + (c.next ? " >" : " <"));
        startFrom (firstKit);
        panel->currentPresetKey = c.start;
        panel->shownPresetKey = c.start;
        // A marker: the name changes from "Before" only if the click actually loaded something.
        processor.presetManager.currentPresetName = "Before";
        click (c.next ? panel->nextButton : panel->prevButton);

        const bool moved = c.after != c.start;
        EXPECT_EQ (panel->currentPresetKey, c.after);
        EXPECT_EQ (processor.presetManager.currentPresetName, moved ? c.after : juce::String ("Before"));
        // The button shows the key's last segment, e.g. "Kits/0/Second" becomes "Second".
        EXPECT_EQ (panel->presetButton.getButtonText(), moved ? c.after.fromLastOccurrenceOf ("/", false, false) : juce::String ("Start"));
        EXPECT_EQ (dialogs::inFront(), nullptr);
    }
}

//==============================================================================
TEST_F (PresetNavigation, UnsavedChangesAreAskedAboutBeforeALoad)
{
    openPanel();
    writeUserPresets();

    const struct
    {
        const char* what;
        juce::String key;
        int selected;
        bool kitModified;
        int modifiedSound;           // -1 none
        const char* question;        // "Kit", "Sound", or nullptr when none is asked
        const char* answer;
        bool loaded;
        // Set only in the last case; the earlier cases leave it null through the default.
        const char* refusal = nullptr;   // the title of the message of a load refused
    } cases[] = {
        { "clean kit", secondKit, -1, false, -1, nullptr, nullptr, true },
        { "modified kit, Yes", secondKit, -1, true, -1, "Kit", "Yes", true },
        { "modified kit, Cancel", secondKit, 4, true, -1, "Kit", "Cancel", false },
        { "a kit asks only about the kit", secondKit, 4, false, 4, nullptr, nullptr, true },
        { "modified sound, Yes", markedSound, 4, false, 4, "Sound", "Yes", true },
        { "modified sound, Cancel", markedSound, 4, true, 4, "Sound", "Cancel", false },
        { "a sound asks only about its own sound", markedSound, 4, true, 5, nullptr, nullptr, true },
        { "a sound with no sound selected", markedSound, -1, true, 0, nullptr, nullptr, false, "Sound Not Loaded" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        startFrom (firstKit);
        auto& manager = processor.presetManager;
        manager.currentPresetName = "Before";
        manager.kitModified = c.kitModified;

        if (c.modifiedSound >= 0)
            manager.soundModified[(size_t) c.modifiedSound] = true;

        panel->pads.selectedSound = c.selected;
        // Sound 0 is checked when no pad is selected, so a refused load is seen to leave sound 0
        // alone.
        const auto targetSound = c.selected >= 0 ? c.selected : 0;
        // The target must not already hold the marked pitch, otherwise soundLoaded below would be
        // true without any load.
        ASSERT_NE (plainValue (oscPitch (processor, targetSound)), markedPitch);

        panel->onPresetMenuResult (menuIdOf (c.key));
        // The question is shown asynchronously, so messages are pumped before looking for it.
        gui::pumpMessages (50);
        auto* question = dialogs::inFront();

        if (c.question != nullptr)
        {
            ASSERT_NE (question, nullptr) << "a question is asked";
            EXPECT_EQ (question->getName(), "Unsaved Changes");
            // The question names "Kit" or "Sound", e.g. "The current Kit has unsaved changes. Do
            // you want to overwrite it?".
            EXPECT_EQ (dialogs::message (*question), "The current " + juce::String (c.question) + " has unsaved changes. Do you want to overwrite it?");
            EXPECT_EQ (question->getAlertType(), juce::MessageBoxIconType::QuestionIcon);
            EXPECT_EQ (dialogs::buttonTexts (*question), juce::StringArray ("Yes", "Cancel"));
            // Until the question is answered the marker name is still there.
            EXPECT_EQ (manager.currentPresetName, "Before") << "nothing loads before the answer";
            ASSERT_TRUE (dialogs::answer (*question, c.answer));
        }
        else if (c.refusal != nullptr)
        {
            ASSERT_NE (question, nullptr) << "the refusal says why";
            EXPECT_EQ (question->getName(), c.refusal);
            ASSERT_TRUE (dialogs::answer (*question, "OK"));
        }
        else
        {
            EXPECT_EQ (question, nullptr) << "no question";
        }

        const bool isKit = c.key.startsWith ("Kits/");
        const bool kitLoaded = manager.currentPresetName == c.key;
        const bool soundLoaded = plainValue (oscPitch (processor, targetSound)) == markedPitch;
        // A kit counts as loaded by its name, a sound by the marked pitch arriving in the target
        // sound.
        EXPECT_EQ (isKit ? kitLoaded : soundLoaded, c.loaded);
        EXPECT_EQ (stateChanges.announcements, c.loaded ? 1 : 0);

        // A refusal leaves everything as Cancel does: the key stays the first kit and the button
        // keeps "Start".
        const bool cancelled = (c.answer != nullptr && juce::String (c.answer) == "Cancel") || c.refusal != nullptr;
        EXPECT_EQ (panel->currentPresetKey, cancelled ? firstKit : c.key);
        EXPECT_EQ (panel->presetButton.getButtonText(), cancelled ? juce::String ("Start") : c.key.fromLastOccurrenceOf ("/", false, false));

        if (cancelled)
        {
            // Cancelling must not clear the modified flags the case set.
            EXPECT_EQ (manager.kitModified.load(), c.kitModified) << "the flags stay";
            EXPECT_TRUE (c.modifiedSound < 0 || manager.soundModified[(size_t) c.modifiedSound].load()) << "the flags stay";
        }
    }
}

//==============================================================================
// A preset that cannot be loaded says why and names its file; the current kit,
// its name, its key and the last-preset file stay, and Save writes the
// current kit's own file, never the refused one.
TEST_F (PresetNavigation, APresetThatCannotBeLoadedSaysWhyAndChangesNothing)
{
    openPanel();
    writeUserPresets();
    const auto kitsFolder = processor.presetManager.getKitsFolder();
    const auto refusedKit = kitsFolder.getChildFile ("0/Refused.xml");
    // A kit whose file declares a document type and an entity; the refusal message names that as
    // the reason.
    ASSERT_TRUE (refusedKit.replaceWithText ("<!DOCTYPE x [<!ENTITY boom \"boom\">]><Parameters type=\"kit\" x=\"&boom;\"/>"));
    const auto brokenSound = processor.presetManager.getSoundsFolder().getChildFile ("Broken.xml");
    // Cut off mid-element, so the file is not well-formed XML.
    ASSERT_TRUE (brokenSound.replaceWithText ("<ThwomperSound><PARAM id=\"oscPitch\""));
    const auto goneKit = kitsFolder.getChildFile ("Gone.xml");
    // The file exists when the menu is built, so the kit gets an id; the case deletes it before
    // the id is chosen.
    ASSERT_TRUE (goneKit.replaceWithText ("<Parameters/>"));

    const struct
    {
        const char* what;
        std::function<void()> load;
        juce::File file;
        const char* title;
        const char* why;
    } cases[] = {
        { "\">\" to a kit refused for its entities", [this] { click (panel->nextButton); }, refusedKit, "Kit Not Loaded",
          "declares a document type or entities" },
        { "a kit from the menu whose file went meanwhile",
          [&, this]
          {
              // The id is taken while the file still exists, then the file is removed, so the
              // chosen item points at a missing file.
              const auto id = menuIdOf ("Kits/Gone");
              goneKit.deleteFile();
              panel->onPresetMenuResult (id);
          },
          goneKit, "Kit Not Loaded", "could not be found" },
        { "a sound from the menu that is not XML", [this] { panel->pads.selectedSound = 2; panel->onPresetMenuResult (menuIdOf ("Sounds/Broken")); },
          brokenSound, "Sound Not Loaded", "is damaged or is not a preset file" },
    };

    // This file holds the key of the last preset; after Save it must hold the current kit's key.
    const auto lastPresetFile = PresetManager::getPresetsRoot().getChildFile (".last-preset");

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        startFrom (firstKit);
        // startFrom leaves the marker "Start"; the real name is set here so the test can see that
        // the button keeps showing it.
        panel->presetButton.setButtonText ("First");
        const auto lastPreset = lastPresetFile.loadFileAsString();
        const auto stateBefore = processor.parameters.copyState().toXmlString();

        // In the first case ">" from Kits/0/First reaches Kits/0/Refused, which sorts between
        // First and Second.
        c.load();
        ASSERT_TRUE (gui::pumpUntil ([] { return dialogs::inFront() != nullptr; }, 3000)) << "it says so";
        auto* message = dialogs::inFront();
        EXPECT_EQ (message->getName(), c.title);
        EXPECT_EQ (message->getAlertType(), juce::MessageBoxIconType::WarningIcon);
        // The message must contain the full path of the file it failed on, as well as the reason.
        EXPECT_TRUE (dialogs::message (*message).contains (c.file.getFullPathName())) << dialogs::message (*message);
        EXPECT_TRUE (dialogs::message (*message).contains (c.why)) << dialogs::message (*message);
        EXPECT_EQ (dialogs::buttonTexts (*message), juce::StringArray ("OK"));
        ASSERT_TRUE (dialogs::answer (*message, "OK"));
        // Read after the refusal and compared again after Save, to show that Save never writes
        // this file.
        const auto refusedBytes = c.file.loadFileAsString();

        EXPECT_EQ (processor.presetManager.currentPresetName, firstKit);
        EXPECT_EQ (panel->currentPresetKey, firstKit);
        EXPECT_EQ (panel->shownPresetKey, firstKit);
        EXPECT_EQ (panel->presetButton.getButtonText(), "First");
        EXPECT_EQ (lastPresetFile.loadFileAsString(), lastPreset);
        EXPECT_EQ (processor.parameters.copyState().toXmlString(), stateBefore);
        EXPECT_FALSE (processor.presetManager.kitModified.load());
        EXPECT_EQ (stateChanges.announcements, 0);

        click (panel->saveButton);
        EXPECT_EQ (c.file.loadFileAsString(), refusedBytes) << "the refused file is never written";
        // Save writes the current kit's own file and records it as the last preset.
        EXPECT_EQ (lastPresetFile.loadFileAsString(), firstKit);
        EXPECT_EQ (dialogs::inFront(), nullptr) << "the current kit saved in its own file";
    }
}

//==============================================================================
// After Save As "Individual Sound" Save writes the sound again, and says so;
// the preset button keeps the kit, from which "<" and ">" step.
TEST_F (PresetNavigation, AfterSavingASoundSaveSaysWhatItWritesAndTheArrowsStepFromTheKitShown)
{
    openPanel();
    writeUserPresets();
    panel->loadPresetChecked (firstKit, -1);
    // The tooltip names the kit by its path under Kits, in curly quotes.
    EXPECT_EQ (panel->saveButton.getTooltip(), juce::String::fromUTF8 ("Save Kit \u201c0/First\u201d"));

    // Sound 3 is saved on its own. The button keeps the kit, but Save now targets the sound.
    saveSoundAs (3, "My Boom");

    EXPECT_EQ (panel->presetButton.getButtonText(), "First");
    EXPECT_EQ (panel->saveButton.getTooltip(), juce::String::fromUTF8 ("Save Sound \u201cMy Boom\u201d"));
    const auto sound = PresetManager::getPresetsRoot().getChildFile ("Sounds/My Boom.xml");
    ASSERT_TRUE (sound.deleteFile());
    click (panel->saveButton);
    EXPECT_TRUE (sound.existsAsFile()) << "Save writes the sound again, as it says";

    // Stepping starts from the kit shown, First, and moves to Second; the tooltip then goes back
    // to the kit.
    click (panel->nextButton);
    EXPECT_EQ (processor.presetManager.currentPresetName, secondKit);
    EXPECT_EQ (panel->presetButton.getButtonText(), "Second");
    EXPECT_EQ (panel->saveButton.getTooltip(), juce::String::fromUTF8 ("Save Kit \u201c0/Second\u201d"));

    click (panel->prevButton);
    EXPECT_EQ (processor.presetManager.currentPresetName, firstKit);

    // Default and the factory kit get the kit "As..." tooltip, and a factory sound gets the sound
    // "As..." tooltip, rather than a plain Save.
    for (const auto& [key, tooltip] : { std::pair<juce::String, const char*> { "Default", "Save Kit As..." },
                                        { PresetManager::startupFactoryKit, "Save Kit As..." },
                                        { "Sounds/Factory/Kicks/Kick 01", "Save Sound As..." } })
    {
        panel->currentPresetKey = key;
        EXPECT_EQ (panel->saveButton.getTooltip(), tooltip) << key;
    }
}

//==============================================================================
// The preset menu ticks the preset that the preset button shows, and the
// folders on the way to it.
TEST_F (PresetNavigation, ThePresetMenuTicksTheKitShown)
{
    openPanel();
    writeUserPresets();

    // Rebuilds the menu on each call, so the ticks follow the preset currently shown.
    const auto tickedIn = [this]
    {
        std::vector<MenuEntry> entries;
        walkMenu (panel->buildPresetMenu(), {}, entries);
        juce::StringArray ticked;

        for (const auto& entry : entries)
            if (entry.ticked)
                ticked.add (entry.path);

        return ticked;
    };

    panel->loadPresetChecked (firstKit, -1);
    // The kit is ticked along with every folder on the way to it.
    EXPECT_EQ (tickedIn(), juce::StringArray ("Kits", "Kits/0", "Kits/0/First"));

    panel->loadPresetChecked (PresetManager::startupFactoryKit, -1);
    EXPECT_EQ (tickedIn(), juce::StringArray ("Kits", "Kits/Factory", "Kits/Factory/Default", "Kits/Factory/Default/Rezodo"));

    // Through the menu itself: the item ticked is the one chosen.
    click (panel->presetButton);

    // The same key path as before: Kits, then 0, then First, chosen with return.
    for (const auto key : { juce::KeyPress::downKey, juce::KeyPress::rightKey, juce::KeyPress::rightKey, juce::KeyPress::returnKey })
    {
        ASSERT_TRUE (dialogs::pressKeyInMenu (juce::KeyPress (key)));
        gui::pumpMessages (20);
    }

    ASSERT_TRUE (gui::pumpUntil ([this] { return processor.presetManager.currentPresetName == firstKit; }));
    EXPECT_EQ (tickedIn(), juce::StringArray ("Kits", "Kits/0", "Kits/0/First"));
}

//==============================================================================
TEST_F (PresetNavigation, SaveAfterSavingASoundWritesTheSoundAgain)
{
    openPanel();
    removeUserPresets();
    // Only this sound is saved on a cleared tree, so the file check below can require exactly one
    // file.
    saveSoundAs (3, "Again");

    const auto file = PresetManager::getPresetsRoot().getChildFile ("Sounds/Again.xml");
    ASSERT_TRUE (file.deleteFile());
    click (panel->saveButton);
    EXPECT_TRUE (file.existsAsFile());
    EXPECT_EQ (presetFiles(), juce::StringArray ("Sounds/Again.xml"));
}

//==============================================================================
TEST_F (PresetNavigation, TheFolderButtonOpensThePresetsFolderWhenThereIsOne)
{
    openPanel();
    removeUserPresets();
    // Without a presets folder the click opens nothing.
    click (panel->folderButton);
    EXPECT_TRUE (openings->folders.empty());

    ASSERT_TRUE (PresetManager::getPresetsRoot().createDirectory());
    click (panel->folderButton);
    ASSERT_EQ (openings->folders.size(), 1u);
    EXPECT_EQ (openings->folders[0], PresetManager::getPresetsRoot());
}

TEST_F (PresetNavigation, SupportShowsTheNoticeUntilOk)
{
    openPanel();
    click (panel->supportButton);
    auto* notice = dialogs::inFront();
    ASSERT_NE (notice, nullptr);
    EXPECT_EQ (notice->getName(), "Thwomper V2 Support");
    EXPECT_EQ (notice->getAlertType(), juce::MessageBoxIconType::InfoIcon);
    EXPECT_EQ (dialogs::message (*notice), "Credits & Support\n\nMade by Quillory Audio\n\nNeed help? Email us at:\n"
                                           "support@quillory-audio.example\n\nVersion: 1.5.0");
    EXPECT_EQ (dialogs::buttonTexts (*notice), juce::StringArray ("OK"));

    // While it is open, the editor takes no clicks.
    click (panel->saveAsButton);
    gui::pumpMessages (50);
    EXPECT_EQ (dialogs::inFront(), notice);

    // The notice must still be the front dialog, and answering OK is what closes it.
    ASSERT_TRUE (dialogs::answer (*notice, "OK")) << "OK closes and deletes the notice";
}

//==============================================================================
TEST_F (PresetNavigation, ANewerVersionShowsTheUpdateButtonWhichOpensTheHomePage)
{
    // The reply is padded with spaces and a newline. It still reads as 1.6.0, newer than the 1.5.0
    // the support notice shows.
    script = std::make_shared<fake::FetchScript> (std::vector<fake::FetchScript::Reply> { { 200, {}, " 1.6.0\n" } });
    openPanel();
    ASSERT_TRUE (gui::pumpUntil ([this] { return panel->updateButton.isVisible(); }));

    EXPECT_EQ (panel->updateButton.getButtonText(), "Update to v1.6.0!");
    // The update button sits 864 pixels right of the "<" button, at the same top and height row.
    EXPECT_EQ (panel->updateButton.getBounds(), juce::Rectangle<int> (325 + 864, 4, 110, 28));
    EXPECT_EQ (panel->sequencerButton.getWidth(), 124);
    EXPECT_EQ (panel->prevButton.getX(), 325);

    click (panel->updateButton);
    ASSERT_EQ (openings->pages.size(), 1u);
    EXPECT_EQ (openings->pages[0], maker::homePage());

    // The update address is followed by an "?r=" query.
    const auto address = script->addresses().at (0);
    EXPECT_TRUE (address.startsWith (maker::updateAddress().toString (false) + "?r=")) << address;
}

TEST_F (PresetNavigation, AVersionThatIsNotNewerLeavesTheButtonHidden)
{
    // An equal version, an older one and one with a leading letter all leave the button hidden.
    for (const auto* answer : { "1.5.0", "0.9.9", "V2.0" })
    {
        script = std::make_shared<fake::FetchScript> (std::vector<fake::FetchScript::Reply> { { 200, {}, answer } });
        openPanel();
        // With a script set, updateCheck exists; the wait is for its thread to end, and the extra
        // pump lets a result posted to the message thread arrive.
        ASSERT_TRUE (gui::pumpUntil ([this] { return ! panel->updateCheck->isRunning(); }));
        gui::pumpMessages (50);
        EXPECT_FALSE (panel->updateButton.isVisible()) << answer;
        EXPECT_EQ (panel->updateButton.getButtonText(), "Update Available!");
        // Torn down in each round so that the next round builds a fresh panel with its own script.
        window.reset();
        panel.reset();
    }
}

TEST_F (PresetNavigation, TwoPanelsAskWithDifferentAddresses)
{
    // A script with no replies, so only the requested addresses matter.
    script = std::make_shared<fake::FetchScript>();
    openPanel();
    openPanel();
    // Each panel's request is counted; the two addresses must differ, e.g. in the query.
    ASSERT_TRUE (gui::pumpUntil ([this] { return script->addresses().size() == 2; }));
    EXPECT_NE (script->addresses()[0], script->addresses()[1]);
}
} // namespace
