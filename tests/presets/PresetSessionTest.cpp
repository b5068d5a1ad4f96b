// The session's part of the host's state block: which kit is current and what
// of it is unsaved comes back with a restore as it was saved, telling the host
// nothing; kit files never carry it, and a block without it (an older build's)
// restores an unmodified kit.

#include "PresetTestSupport.h"
#include "tests/processor/StateTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using namespace presettest;
using namespace statetest;

// Counts everything a processor tells its host: announcements of state
// changes and parameter changes.
struct HostEars : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++parameterChanges; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        announcements += details.nonParameterStateChanged ? 1 : 0;
    }

    int parameterChanges = 0;
    int announcements = 0;
};

// The processor's kit name and flags: "Kits/A K---S--------".
juce::String sessionOf (ThwomperV2AudioProcessor& processor)
{
    return processor.presetManager.currentPresetName + " " + flagsOf (processor.presetManager);
}

// The block with the session's flags replaced (its kit name stays), or with no session.
juce::MemoryBlock withSessionFlags (const juce::MemoryBlock& block, const char* kitModified, const char* soundsModified)
{
    auto xml = juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize());
    auto* session = xml->getChildByName ("PresetSession");

    if (kitModified == nullptr)
        xml->removeChildElement (session, true);
    else
        session->setAttribute ("kitModified", kitModified), session->setAttribute ("soundsModified", soundsModified);

    return blockFromXml (*xml);
}

// The block as an older build saves it after restoring it: the session kept
// where it was in its state, and the children it writes itself after it.
juce::MemoryBlock savedByAnOlderBuild (const juce::MemoryBlock& block)
{
    auto xml = juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize());
    auto* session = xml->getChildByName ("PresetSession");
    xml->removeChildElement (session, false);
    int mapping = 0;

    while (! xml->getChildElement (mapping)->hasTagName ("MidiMapping"))
        ++mapping;

    xml->insertChildElement (session, mapping);
    return blockFromXml (*xml);
}

// Kit A loaded and edited: a step and sound 5's pitch.
void editKitA (ThwomperV2AudioProcessor& processor)
{
    ASSERT_TRUE (processor.presetManager.saveKit ("Kits/Session A"));
    ASSERT_TRUE (processor.presetManager.loadPreset ("Kits/Session A", -1));
    processor.setStep (0, 2, 8, true, 1.0f);
    processor.parameters.getParameter ("s05_oscPitch")->setValueNotifyingHost (0.71f);
}
} // namespace

TEST (PresetSession, TheStateBlockCarriesTheKitAndWhatOfItIsUnsaved)
{
    EmptyPresetsFolder emptyFolder;
    ThwomperV2AudioProcessor processor;
    editKitA (processor);

    const auto xml = stateXmlOf (processor);
    auto* session = xml->getChildElement (xml->getNumChildElements() - 1);
    ASSERT_NE (session, nullptr);
    EXPECT_EQ (session->getTagName(), "PresetSession") << "the last element: older readers find theirs by name";
    EXPECT_EQ (session->getStringAttribute ("preset"), "Kits/Session A");
    EXPECT_EQ (session->getStringAttribute ("kitModified"), "1");
    EXPECT_EQ (session->getStringAttribute ("soundsModified"), "000010000000");
    EXPECT_EQ (xml->getChildElement (xml->getNumChildElements() - 2)->getTagName(), "Sequencer") << "the rest as before";

    EXPECT_EQ (processor.parameters.state.getChildWithName ("PresetSession").isValid(), false) << "a copy's, not the state's";
}

TEST (PresetSession, ARestoreBringsTheSessionBackAsSavedAndTellsTheHostNothing)
{
    EmptyPresetsFolder emptyFolder;
    ThwomperV2AudioProcessor original;
    editKitA (original);
    const auto edited = stateBlockOf (original);
    const auto unmodified = withSessionFlags (edited, "0", "000000000000");

    // The same kit, last loaded from its file: only the session differs.
    ThwomperV2AudioProcessor restored;
    ASSERT_TRUE (restored.presetManager.loadPreset ("Kits/Factory/Default/Rezodo", -1));
    restore (restored, unmodified);
    EXPECT_EQ (sessionOf (restored), "Kits/Session A -------------");

    HostEars ears;
    restored.addListener (&ears);

    const struct
    {
        const char* what;
        juce::MemoryBlock block;
        juce::String flags;
    } rows[] = {
        { "unsaved edits", edited, "K----S-------" },
        { "saved", unmodified, "-------------" },
        { "sounds only", withSessionFlags (edited, "0", "100000000001"), "-S----------S" },
        { "an older block, without a session", withSessionFlags (edited, nullptr, nullptr), "-------------" },
        { "an older build's, with the session it kept", savedByAnOlderBuild (edited), "-------------" },
        { "flags written otherwise", withSessionFlags (edited, "2", "1x1"), "KS-S---------" },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.what);
        // The opposite of what comes, so that the restore must set each flag.
        restored.presetManager.kitModified = ! row.flags.startsWith ("K");

        for (int i = 0; i < numSounds; ++i)
            restored.presetManager.soundModified[(size_t) i] = row.flags[i + 1] != 'S';

        restore (restored, row.block);

        EXPECT_EQ (sessionOf (restored), "Kits/Session A " + row.flags);
        EXPECT_EQ (ears.announcements, 0);
        EXPECT_EQ (ears.parameterChanges, 0);
        EXPECT_FALSE (restored.parameters.state.getChildWithName ("PresetSession").isValid()) << "the state never holds one";
    }

    restored.removeListener (&ears);

    // What was restored saves as it came.
    restore (restored, edited);
    EXPECT_EQ (stateBlockOf (restored), edited);
}

TEST (PresetSession, KitFilesNeverCarryASession)
{
    EmptyPresetsFolder emptyFolder;
    ThwomperV2AudioProcessor processor;
    editKitA (processor);
    restore (processor, stateBlockOf (processor));

    ASSERT_TRUE (processor.presetManager.saveKit ("Kits/Session B"));
    const auto kitFile = PresetManager::getPresetsRoot().getChildFile ("Kits/Session B.xml");
    EXPECT_FALSE (kitFile.loadFileAsString().contains ("PresetSession"));

    // One written by an older build, which kept a restored session in its state.
    auto kit = juce::parseXML (kitFile);
    auto* stale = kit->createNewChildElement ("PresetSession");
    stale->setAttribute ("preset", "Kits/Elsewhere");
    stale->setAttribute ("kitModified", "1");
    stale->setAttribute ("soundsModified", "111111111111");
    ASSERT_TRUE (kit->writeTo (kitFile));

    ASSERT_TRUE (processor.presetManager.loadPreset ("Kits/Session B", -1));
    EXPECT_EQ (sessionOf (processor), "Kits/Session B -------------");
    EXPECT_FALSE (processor.parameters.state.getChildWithName ("PresetSession").isValid());
    EXPECT_EQ (stateXmlOf (processor)->getChildByName ("PresetSession")->getStringAttribute ("preset"), "Kits/Session B");
}
