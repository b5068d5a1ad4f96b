// Save and Save As in a window, clicked and typed through its peer, with the
// files they write under the test's home: every save either writes its file
// or says why it did not, and a refused name comes back to be put right. The
// sound on show is the selected one from the start, and after a kit load.

#include "editor/MainPanel.h"
#include "state/AppDataFolder.h"
#include "state/DebugLog.h"
#include "tests/editor/FakeEditorServices.h"
#include "tests/editor/GuiHarness.h"
#include "tests/editor/OpenDialogs.h"
#include "tests/support/ReadOnlyFolder.h"

namespace
{
constexpr int fullKit = 0, sound = 1;

// Every preset file under the program's folder, relative to the presets folder.
juce::StringArray presetFiles()
{
    juce::StringArray files;

    for (const auto& file : programDataFolder().findChildFiles (juce::File::findFiles, true, "*.xml"))
        files.add (file.getRelativePathFrom (PresetManager::getPresetsRoot()));

    return files;
}

juce::File presetFile (const juce::String& relativePath)
{
    return PresetManager::getPresetsRoot().getChildFile (relativePath);
}

juce::RangedAudioParameter& oscPitch (ThwomperV2AudioProcessor& processor, int soundIndex)
{
    return *processor.parameters.getParameter (soundParameterId (soundIndex, "oscPitch"));
}

// The oscPitch a sound file holds, or -1 when it holds none.
double savedPitch (const juce::File& soundFile)
{
    const auto xml = juce::parseXML (soundFile);

    if (xml == nullptr)
        return -1.0;

    for (const auto* param : xml->getChildWithTagNameIterator ("PARAM"))
        if (param->getStringAttribute ("id") == "oscPitch")
            return param->getDoubleAttribute ("value");

    return -1.0;
}

class PresetSave : public testing::Test
{
protected:
    void SetUp() override
    {
        PresetManager::getPresetsRoot().deleteRecursively();
        panel = std::make_unique<MainPanel> (processor, fake::services (nullptr, std::make_shared<fake::Openings>()));
        panel->setSize (1624, 1040);
        window = std::make_unique<gui::DesktopWindow> (*panel);
    }

    void TearDown() override
    {
        window.reset();
        panel.reset();
    }

    void click (juce::Component& button)
    {
        window->click (button.getBounds().getCentre().toFloat());
    }

    // The dialog that comes to the front, once it has.
    static juce::AlertWindow* dialogInFront()
    {
        gui::pumpUntil ([] { return dialogs::inFront() != nullptr; }, 3000);
        return dialogs::inFront();
    }

    // Types into the Save As dialog in front and answers it.
    static void fillInSaveAs (juce::AlertWindow& saveAs, const juce::String& name, int type, const char* answer)
    {
        saveAs.getTextEditor ("name")->setText (name);
        saveAs.getComboBoxComponent ("type")->setSelectedItemIndex (type);
        ASSERT_TRUE (dialogs::answer (saveAs, answer));
    }

    gui::Initialiser gui;
    ThwomperV2AudioProcessor processor;
    std::unique_ptr<MainPanel> panel;
    std::unique_ptr<gui::DesktopWindow> window;
};

//==============================================================================
TEST_F (PresetSave, EverySaveWritesItsFileOrSaysWhy)
{
    const juce::String rezodo (PresetManager::startupFactoryKit), cancel ("(cancel)");

    const struct
    {
        const char* what;
        juce::String startKey;
        bool clickSaveAs;
        const char* offeredName;   // nullptr: Save writes at once, no Save As opens
        int offeredType;
        juce::String typedName;    // "(cancel)": Save As is cancelled
        int type;
        juce::String fileWritten;  // relative to the presets folder
        const char* title;         // of the message; nullptr when none is shown
        juce::String said;         // a part of the message
        bool nameComesBack;        // Save As opens again with the typed name
        juce::String keyAfter, buttonAfter;
        const char* readOnly = nullptr;   // a folder below the presets folder that cannot be written
        juce::String userKit = {};        // a user kit already there
    } cases[] = {
        // What is written.
        { "Save of a user kit", "Kits/Mine", false, nullptr, 0, {}, 0, "Kits/Mine.xml", nullptr, {}, false, "Kits/Mine", "Start" },
        { "Save of a user sound", "Sounds/Tight", false, nullptr, 0, {}, 0, "Sounds/Tight.xml", nullptr, {}, false, "Sounds/Tight", "Start" },
        { "Save As of a kit in a folder", "Kits/Mine", true, "Mine", fullKit, "Sub/My Kit", fullKit, "Kits/Sub/My Kit.xml", nullptr, {}, false, "Kits/Sub/My Kit", "My Kit" },
        { "Save As of a sound keeps the button's kit", "Sounds/Snare/Tight", true, "Snare/Tight", fullKit, "Tight Snare", sound, "Sounds/Tight Snare.xml", nullptr, {}, false, "Sounds/Tight Snare", "Start" },
        { "Save with the key Default asks for a name", "Default", false, "Default", fullKit, "Mine A", fullKit, "Kits/Mine A.xml", nullptr, {}, false, "Kits/Mine A", "Mine A" },
        { "Save with no key asks for a name; Cancel", "", false, "", fullKit, cancel, fullKit, {}, nullptr, {}, false, "", "Start" },
        { "Save As, Cancel", "Kits/Mine", true, "Mine", fullKit, cancel, fullKit, {}, nullptr, {}, false, "Kits/Mine", "Start" },

        // A built-in preset is never the name offered: the user's own is.
        { "Save of the factory kit asks for a name of the user's own", rezodo, false, "Rezodo", fullKit, "Rezodo", fullKit, "Kits/Rezodo.xml", nullptr, {}, false, "Kits/Rezodo", "Rezodo" },
        { "Save As of the factory kit offers the user's own name", rezodo, true, "Rezodo", fullKit, "Rezodo", fullKit, "Kits/Rezodo.xml", nullptr, {}, false, "Kits/Rezodo", "Rezodo" },
        { "a user kit of that name is not offered for overwriting", rezodo, false, "Rezodo 2", fullKit, "Rezodo 2", fullKit, "Kits/Rezodo 2.xml", nullptr, {}, false, "Kits/Rezodo 2", "Rezodo 2", nullptr, "Rezodo" },
        { "Save of a factory sound asks for a sound's name", "Sounds/Factory/Kicks/Kick 01", false, "Kick 01", sound, "Kick 01", sound, "Sounds/Kick 01.xml", nullptr, {}, false, "Sounds/Kick 01", "Start" },

        // Refused names say why and come back to be put right.
        { "an empty name", "Kits/Mine", true, "Mine", fullKit, "", fullKit, {}, "Kit Not Saved", "Please enter a name for the kit.", true, "Kits/Mine", "Start" },
        { "a name of spaces", "Kits/Mine", true, "Mine", fullKit, "   ", sound, {}, "Sound Not Saved", "Please enter a name for the sound.", true, "Kits/Mine", "Start" },
        { "an empty folder name", "Kits/Mine", true, "Mine", fullKit, "Drums//Deep", fullKit, {}, "Kit Not Saved", "empty folder name", true, "Kits/Mine", "Start" },
        { "a name outside the presets", "Kits/Mine", true, "Mine", fullKit, "../../Escape", fullKit, {}, "Kit Not Saved", "outside the presets folder", true, "Kits/Mine", "Start" },
        { "a name in the factory folder", rezodo, true, "Rezodo", fullKit, "Factory/Default/Rezodo", fullKit, {}, "Kit Not Saved", "The folder \"Factory\" holds the built-in presets", true, rezodo, "Start" },
        { "characters that file names cannot hold", "Kits/Mine", true, "Mine", fullKit, "Kick: \"Big\"?", sound, {}, "Sound Not Saved", "cannot be used in a file name:\n\n:   \"   ?\n\nPlease leave them out.", true, "Kits/Mine", "Start" },
        { "a name too long for a file", "Kits/Mine", true, "Mine", fullKit, juce::String::repeatedString ("long ", 50), fullKit, {}, "Kit Not Saved", "is too long for a file name", true, "Kits/Mine", "Start" },

        // A file that cannot be written is named.
        { "Save into a read-only folder", "Kits/Mine", false, nullptr, 0, {}, 0, {}, "Kit Not Saved", presetFile ("Kits/Mine.xml").getFullPathName(), false, "Kits/Mine", "Start", "Kits" },
        { "Save As of a sound into a read-only folder", "Kits/Mine", true, "Mine", fullKit, "Locked", sound, {}, "Sound Not Saved", presetFile ("Sounds/Locked.xml").getFullPathName() + "\n\nReason: Permission denied", false, "Kits/Mine", "Start", "Sounds" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        PresetManager::getPresetsRoot().deleteRecursively();

        if (c.userKit.isNotEmpty())
        {
            ASSERT_TRUE (processor.presetManager.saveKit (c.userKit));
        }

        const auto filesBefore = presetFiles();
        DebugLog ("(before)");
        panel->currentPresetKey = c.startKey;
        panel->presetButton.setButtonText ("Start");
        panel->selectSound (2);

        const std::unique_ptr<ReadOnlyFolder> locked (c.readOnly != nullptr ? new ReadOnlyFolder (PresetManager::getPresetsRoot().getChildFile (c.readOnly)) : nullptr);
        click (c.clickSaveAs ? panel->saveAsButton : panel->saveButton);

        if (c.offeredName != nullptr)
        {
            auto* saveAs = dialogInFront();
            ASSERT_NE (saveAs, nullptr) << "Save As opens";
            EXPECT_EQ (saveAs->getName(), "Save Preset");
            EXPECT_EQ (dialogs::message (*saveAs), "Choose what to save and enter a name:");
            EXPECT_EQ (saveAs->getAlertType(), juce::MessageBoxIconType::NoIcon);
            EXPECT_EQ (dialogs::buttonTexts (*saveAs), juce::StringArray ("Save", "Cancel"));
            EXPECT_EQ (saveAs->getTextEditorContents ("name"), c.offeredName);
            const auto& type = *saveAs->getComboBoxComponent ("type");
            EXPECT_EQ (type.getSelectedItemIndex(), c.offeredType);
            EXPECT_EQ (type.getItemText (0), "Full Drum Kit");
            EXPECT_EQ (type.getItemText (1), "Individual Sound");
            fillInSaveAs (*saveAs, c.typedName, c.type, c.typedName == cancel ? "Cancel" : "Save");
        }

        juce::String title, said;

        if (c.title != nullptr)
        {
            auto* message = dialogInFront();
            ASSERT_NE (message, nullptr) << "a message says why";
            title = message->getName();
            said = dialogs::message (*message);
            EXPECT_EQ (message->getAlertType(), juce::MessageBoxIconType::WarningIcon);
            EXPECT_EQ (dialogs::buttonTexts (*message), juce::StringArray ("OK"));
            EXPECT_TRUE (said.contains (c.said)) << said;
            ASSERT_TRUE (dialogs::answer (*message, "OK"));
        }

        if (c.nameComesBack)
        {
            auto* again = dialogInFront();
            ASSERT_NE (again, nullptr) << "Save As comes back";
            EXPECT_EQ (again->getName(), "Save Preset");
            EXPECT_EQ (again->getTextEditorContents ("name"), c.typedName);
            EXPECT_EQ (again->getComboBoxComponent ("type")->getSelectedItemIndex(), c.type);
            ASSERT_TRUE (dialogs::answer (*again, "Cancel"));
        }

        gui::pumpMessages (50);
        EXPECT_EQ (dialogs::inFront(), nullptr) << "nothing else opens";

        auto written = presetFiles();

        for (const auto& file : filesBefore)
            written.removeString (file);
        EXPECT_EQ (written, c.fileWritten.isEmpty() ? juce::StringArray() : juce::StringArray (c.fileWritten));
        EXPECT_EQ (title, c.title != nullptr ? c.title : "");
        EXPECT_EQ (panel->currentPresetKey, c.keyAfter);
        EXPECT_EQ (panel->presetButton.getButtonText(), c.buttonAfter);

        // Never neither: a save that was not cancelled wrote its file or said why.
        const bool cancelled = c.typedName == cancel;
        EXPECT_TRUE (cancelled || written.size() + (title.isNotEmpty() ? 1 : 0) == 1);

        if (title.isNotEmpty())
        {
            EXPECT_NE (getLastLogMessage(), "(before)") << "the debug log keeps its line";
        }
    }
}

// Only a pad's sound can be selected, so the case of none is the program's
// own guard: it still says why.
TEST_F (PresetSave, ASoundSaveWithNoSoundSelectedSaysSo)
{
    panel->pads.selectedSound = -1;
    panel->currentPresetKey = "Sounds/Tight";
    click (panel->saveButton);

    auto* message = dialogInFront();
    ASSERT_NE (message, nullptr);
    EXPECT_EQ (message->getName(), "Sound Not Saved");
    EXPECT_EQ (dialogs::message (*message), "No sound is selected. Click a pad's name to choose the sound to save.");
    EXPECT_TRUE (getLastLogMessage().contains ("no sound is selected"));
    ASSERT_TRUE (dialogs::answer (*message, "OK"));
    EXPECT_TRUE (presetFiles().isEmpty());
}

//==============================================================================
// Right after start the panel shows Kick: it is the selected sound, its pad
// is marked, and Save As "Individual Sound" writes it without a click on a pad.
TEST_F (PresetSave, TheSoundOnShowIsSelectedFromTheStartAndAfterEveryKitLoad)
{
    auto& pads = panel->pads;
    auto& pitch = oscPitch (processor, 0);
    pitch.setValueNotifyingHost (0.77f);
    const auto shownPitch = pitch.convertFrom0to1 (pitch.getValue());

    EXPECT_EQ (panel->getSelectedSound(), 0);
    EXPECT_EQ (panel->soundPanel.currentSound, 0);
    EXPECT_EQ (processor.getSoundName (0), "Kick");

    const auto picture = gui::snapshot (pads);
    const auto nameStripOfPad = [&pads] (int pad) { return MainPanel::DrumPadComponent::zonesOf (pads.pads[(size_t) pad]).nameStrip; };
    const juce::Colour accent (0xff34d1ff), idle (0xff3a3f4b);

    for (int pad = 0; pad < 12; ++pad)
    {
        EXPECT_TRUE (gui::pixelIs (picture, nameStripOfPad (pad).getPosition() + juce::Point<int> (5, 10), processor.noteMap[(size_t) pad] == 0 ? accent : idle))
            << "only the pads of Kick are marked selected: pad " << pad;
    }

    click (panel->saveAsButton);
    auto* saveAs = dialogInFront();
    ASSERT_NE (saveAs, nullptr);
    fillInSaveAs (*saveAs, "Shown", sound, "Save");
    EXPECT_EQ (dialogs::inFront(), nullptr);
    EXPECT_NEAR (savedPitch (presetFile ("Sounds/Shown.xml")), shownPitch, 0.01);

    // A pad's sound selected, then kits loaded by ">" and the menu: the
    // selection and the sound on show stay one.
    const auto nameStrip = nameStripOfPad (5);
    window->click (panel->getLocalPoint (&pads, nameStrip.getCentre()).toFloat());
    ASSERT_EQ (panel->getSelectedSound(), 5);

    for (const auto& kit : { juce::String ("Kits/0 First"), juce::String ("Kits/0 Second") })
        ASSERT_TRUE (processor.presetManager.saveKit (kit));

    panel->currentPresetKey = "Kits/0 First";
    panel->shownPresetKey = "Kits/0 First";
    click (panel->nextButton);
    ASSERT_EQ (processor.presetManager.currentPresetName, "Kits/0 Second");
    EXPECT_EQ (panel->getSelectedSound(), 5);
    EXPECT_EQ (panel->soundPanel.currentSound, 5);

    auto& fifth = oscPitch (processor, 5);
    fifth.setValueNotifyingHost (0.33f);
    click (panel->saveAsButton);
    saveAs = dialogInFront();
    ASSERT_NE (saveAs, nullptr);
    fillInSaveAs (*saveAs, "Fifth", sound, "Save");
    EXPECT_NEAR (savedPitch (presetFile ("Sounds/Fifth.xml")), fifth.convertFrom0to1 (fifth.getValue()), 0.01);
}
} // namespace
