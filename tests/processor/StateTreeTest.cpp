// The state block as a host saves and restores it: the texts written, byte
// stability, and how each reader takes what a block holds.

#include "StateTestSupport.h"
#include "tests/support/StateRoundTrip.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using namespace statetest;

// Builds expected attribute texts. For example, repeated ("0,", 16) is the 32-character song chain
// of sixteen zeros, each followed by a comma.
juce::String repeated (const juce::String& piece, int times)
{
    juce::String text;

    for (int i = 0; i < times; ++i)
        text << piece;

    return text;
}

// Matches on the "index" attribute, not on position or tag, so it still finds elements whose tags
// were renamed. An element without the attribute counts as index 0. Throwing makes a missing child
// fail the test instead of being dereferenced.
juce::XmlElement& childWithIndex (juce::XmlElement& parent, int index)
{
    for (auto* child : parent.getChildIterator())
        if (child->getIntAttribute ("index") == index)
            return *child;

    throw std::runtime_error ("no child with that index");
}

// Expects the state to hold a "Sequencer" child; the case that removes it looks it up before
// removing it.
juce::XmlElement& sequencerOf (juce::XmlElement& state)
{
    return *state.getChildByName ("Sequencer");
}

juce::XmlElement& rowOf (juce::XmlElement& state, int pattern, int row)
{
    // Patterns are the Sequencer's children and rows are each pattern's children, both found by
    // their "index".
    return childWithIndex (childWithIndex (sequencerOf (state), pattern), row);
}

// Gives the processor a state that differs from the defaults everywhere.
void changeEverything (ThwomperV2AudioProcessor& processor)
{
    processor.bpm = 133.7f;
    processor.songMode = true;
    processor.songChain[3] = 2;
    // Step 4 of pattern 0, row 1, at 0.75. Steps 0 to 3 keep the default velocity, which
    // WrittenValuesHaveTheirTextForms relies on.
    processor.setStep (0, 1, 4, true, 0.75f);
    // Pattern 3, row 11, step 47 is the last of the 48 steps, the last row and the last pattern
    // the save checks use.
    processor.setStep (3, 11, 47, true, 0.123f);
    processor.rowResolution[5] = 4;
    processor.rowMuted[2] = true;
    processor.rowSoloed[7] = true;
    processor.noteMap[1] = 9;
    processor.renameSound (4, "Snap & <Crackle>");
    processor.sounds[6].muted = true;
    processor.sounds[8].soloed = true;
    // A stereo 500-frame sample on sound 2. The restore and kit tests check for 2 channels and 500
    // frames.
    importTone (processor, 2, 2, 500, 48000.0);

    auto* drive = processor.parameters.getParameter ("s03_distDrive");
    // Set through the host path, as a host would set it, so the value is in the parameter tree the
    // save writes.
    drive->setValueNotifyingHost (0.37f);
}

TEST (StateBlock, DefaultSequencerTexts)
{
    ThwomperV2AudioProcessor processor;
    const auto block = stateBlockOf (processor);
    const auto* bytes = static_cast<const unsigned char*> (block.getData());

    // More than 9 bytes means at least one byte of text beyond the 8-byte header and the trailing
    // zero.
    ASSERT_GT (block.getSize(), 9u);
    EXPECT_EQ (juce::String::fromUTF8 ((const char*) bytes, 4), "VC2!");
    // The length field counts only the text. A 5009-byte block, for example, says 5000: 4 bytes of
    // tag, 4 of length and a closing zero byte are left out.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), (juce::uint32) block.getSize() - 9);
    EXPECT_EQ (bytes[block.getSize() - 1], 0);

    const auto state = stateXmlOf (processor);
    ASSERT_NE (state, nullptr);
    EXPECT_EQ (state->getTagName(), "Parameters");

    // The extras are checked by position from the end, so their order after the parameters is
    // fixed: MidiMapping, SoundMetadata, Sequencer, PresetSession.
    const int n = state->getNumChildElements();
    ASSERT_GE (n, 4);
    EXPECT_EQ (state->getChildElement (n - 4)->getTagName(), "MidiMapping");
    EXPECT_EQ (state->getChildElement (n - 3)->getTagName(), "SoundMetadata");
    EXPECT_EQ (state->getChildElement (n - 2)->getTagName(), "Sequencer");
    EXPECT_EQ (state->getChildElement (n - 1)->getTagName(), "PresetSession");

    auto& sequencer = sequencerOf (*state);
    EXPECT_EQ (sequencer.getStringAttribute ("bpm"), "120.0");
    // Each of the 16 song slots is followed by a comma, including the last.
    EXPECT_EQ (sequencer.getStringAttribute ("songChain"), repeated ("0,", 16));
    // One digit per sequencer row, 12 rows in all.
    EXPECT_EQ (sequencer.getStringAttribute ("mutes"), repeated ("0", 12));
    EXPECT_EQ (sequencer.getStringAttribute ("songMode"), "0");
    EXPECT_EQ (sequencer.getNumChildElements(), numPatterns);

    for (int p = 0; p < numPatterns; ++p)
        for (int r = 0; r < numSequencerRows; ++r)
        {
            auto& row = rowOf (*state, p, r);
            EXPECT_EQ (row.getStringAttribute ("steps"), repeated ("0", 48));
            // Velocities are written with three decimals and a comma after each, and the default
            // is 1.000.
            EXPECT_EQ (row.getStringAttribute ("velocities"), repeated ("1.000,", 48));
            EXPECT_EQ (row.getStringAttribute ("resolution"), "2");
        }

    const auto* mapping = state->getChildByName ("MidiMapping");
    // Compared with the processor's own map rather than a fixed number, so the default mapping can
    // change without breaking this test.
    EXPECT_EQ (mapping->getStringAttribute ("note11"), juce::String (processor.noteMap[11].load()));
    const auto* metadata = state->getChildByName ("SoundMetadata");
    EXPECT_EQ (metadata->getNumChildElements(), numSounds);
    EXPECT_EQ (metadata->getChildElement (6)->getStringAttribute ("name"), processor.getSoundName (6));
}

TEST (StateBlock, WrittenValuesHaveTheirTextForms)
{
    ThwomperV2AudioProcessor processor;
    changeEverything (processor);
    const auto state = stateXmlOf (processor);

    EXPECT_EQ (rowOf (*state, 0, 1).getStringAttribute ("velocities").upToFirstOccurrenceOf (",", false, false), "1.000");
    // The commas on both sides make sure 0.750 is a whole entry and not part of a longer number.
    EXPECT_TRUE (rowOf (*state, 0, 1).getStringAttribute ("velocities").contains (",0.750,"));
    EXPECT_EQ (rowOf (*state, 3, 11).getStringAttribute ("steps"), repeated ("0", 47) + "1");
    // Resolution belongs to the row, not the pattern, so the value set for row 5 also appears in
    // pattern 2's row 5.
    EXPECT_EQ (rowOf (*state, 2, 5).getStringAttribute ("resolution"), "4");
    // rowMuted[2] is the third digit, and rowSoloed[7] the eighth in the next line.
    EXPECT_EQ (sequencerOf (*state).getStringAttribute ("mutes"), "001000000000");
    EXPECT_EQ (sequencerOf (*state).getStringAttribute ("solos"), "000000010000");
    EXPECT_EQ (sequencerOf (*state).getStringAttribute ("songChain"), "0,0,0,2," + repeated ("0,", 12));
    EXPECT_EQ (sequencerOf (*state).getStringAttribute ("songMode"), "1");
    EXPECT_EQ (state->getChildByName ("MidiMapping")->getStringAttribute ("note1"), "9");

    const auto* sound4 = state->getChildByName ("SoundMetadata")->getChildElement (4);
    // The & and the angle brackets come back as written; XML escapes them on save and unescapes
    // them on parse.
    EXPECT_EQ (sound4->getStringAttribute ("name"), "Snap & <Crackle>");
    EXPECT_EQ (state->getChildByName ("SoundMetadata")->getChildElement (6)->getStringAttribute ("muted"), "1");
    EXPECT_EQ (state->getChildByName ("SoundMetadata")->getChildElement (8)->getStringAttribute ("soloed"), "1");
}

TEST (StateBlock, SavingTwiceGivesIdenticalBytes)
{
    ThwomperV2AudioProcessor processor;
    changeEverything (processor);
    // A save must leave nothing behind that changes the next save's bytes.
    EXPECT_EQ (stateBlockOf (processor), stateBlockOf (processor));
}

TEST (StateBlock, ARestoredStateSavesTheSameBytes)
{
    ThwomperV2AudioProcessor original;
    changeEverything (original);
    const auto block = stateBlockOf (original);

    ThwomperV2AudioProcessor restored;
    restore (restored, block);
    // Equal bytes include the sample data, as the 2 channels of sound 2 confirm below.
    EXPECT_EQ (stateBlockOf (restored), block);
    EXPECT_EQ (restored.getSoundName (4), "Snap & <Crackle>");
    EXPECT_FLOAT_EQ (restored.parameters.getParameter ("s03_distDrive")->getValue(),
                     original.parameters.getParameter ("s03_distDrive")->getValue());
    EXPECT_EQ (heldSample (restored.sounds[2]).channels, 2);
}

// As a host sets them: through the parameter, announced to its listeners.
TEST (StateBlock, EveryParameterComesBackFromRandomValuesInRandomOrder)
{
    ThwomperV2AudioProcessor processor;
    const auto& parameters = processor.getParameters();

    // The shared round-trip check reaches the processor only through these callbacks: set and get
    // by parameter index, whether a parameter is two-state, save and restore.
    testsupport::HostedParameters hosted;
    hosted.count = parameters.size();
    hosted.set = [&] (int i, float v) { parameters[i]->setValueNotifyingHost (v); };
    hosted.get = [&] (int i) { return parameters[i]->getValue(); };
    hosted.isTwoState = [&] (int i) { return parameters[i]->isBoolean(); };
    hosted.save = [&] { return stateBlockOf (processor); };
    hosted.restore = [&] (const juce::MemoryBlock& block) { restore (processor, block); };

    testsupport::expectStateRestoresRandomParameterValues (hosted, true);
}

// What a host hears of the side a two-state parameter took from a fraction
// it sent: the side, before a save; nothing once a restore has set the value
// again (a host that queues what it hears would apply the old side late,
// over the restored one).
TEST (StateBlock, ATakenFractionIsAnnouncedUntilARestoreSupersedesIt)
{
    struct Heard : juce::AudioProcessorParameter::Listener
    {
        // Records each value announced, in order, so the test can tell "heard nothing" apart from
        // "heard the old side".
        void parameterValueChanged (int, float value) override { values.push_back (value); }
        void parameterGestureChanged (int, bool) override {}
        std::vector<float> values;
    };

    struct Case
    {
        const char* name;
        bool restoreAfterTheSet;
        std::vector<float> heardBySave;
    };

    // Announcements are made on the message thread only: this one, here.
    struct MessageThreadHere
    {
        // Creating the MessageManager here makes this thread the message thread for the scope of
        // the test, and the destructor removes it again.
        MessageThreadHere() { juce::MessageManager::getInstance(); }
        ~MessageThreadHere() { juce::MessageManager::deleteInstance(); }
    } messageThread;

    // Saving after the set should announce the side the fraction became, 1.0. Restoring after the
    // set should leave nothing to announce.
    for (const auto& c : { Case { "save after the set", false, { 1.0f } },
                           Case { "restore after the set", true, {} } })
    {
        SCOPED_TRACE (c.name);
        ThwomperV2AudioProcessor processor;
        auto* twoState = processor.parameters.getParameter ("s01_metalCombBypass");
        ASSERT_TRUE (twoState != nullptr && twoState->isBoolean());
        // Starting from off, so the 0.7 below moves the parameter across to on, and offBlock holds
        // the off side.
        twoState->setValueNotifyingHost (0.0f);
        const auto offBlock = stateBlockOf (processor);

        Heard heard;
        twoState->addListener (&heard);
        // A two-state parameter takes 0.7 as its on side, which is why the later check expects 1.0
        // when there is no restore.
        twoState->setValueNotifyingHost (0.7f);   // as a wrapper passes a host's set on

        if (c.restoreAfterTheSet)
            restore (processor, offBlock);

        // Cleared right before the save, so only announcements the save itself makes are compared,
        // not those from the set or the restore.
        heard.values.clear();
        // The block is discarded; this save is made only for what it announces.
        stateBlockOf (processor);
        twoState->removeListener (&heard);

        EXPECT_EQ (heard.values, c.heardBySave);
        EXPECT_EQ (twoState->getValue(), c.restoreAfterTheSet ? 0.0f : 1.0f);
    }
}

// before moves the processor away from a default, edit changes XML saved from the defaults, and
// expect shows whether the restore overwrote or kept what before set.
struct ReaderCase
{
    const char* name;
    std::function<void (ThwomperV2AudioProcessor&)> before;
    std::function<void (juce::XmlElement&)> edit;
    std::function<void (ThwomperV2AudioProcessor&)> expect;
};

TEST (StateBlock, ReadersTakeWhatTheBlockHolds)
{
    // For cases whose expected values differ from the defaults without any setup.
    const auto nothing = [] (ThwomperV2AudioProcessor&) {};

    const ReaderCase cases[] = {
        { "bpm missing reads 120", [] (auto& p) { p.bpm = 90.0f; },
          [] (auto& s) { sequencerOf (s).removeAttribute ("bpm"); },
          [] (auto& p) { EXPECT_EQ (p.bpm.load(), 120.0f); } },
        { "bpm above the range", nothing, [] (auto& s) { sequencerOf (s).setAttribute ("bpm", "300"); },
          [] (auto& p) { EXPECT_EQ (p.bpm.load(), 240.0f); } },
        { "bpm below the range", nothing, [] (auto& s) { sequencerOf (s).setAttribute ("bpm", "10"); },
          [] (auto& p) { EXPECT_EQ (p.bpm.load(), 40.0f); } },
        { "bpm not a number", [] (auto& p) { p.bpm = 90.0f; }, [] (auto& s) { sequencerOf (s).setAttribute ("bpm", "nan"); },
          [] (auto& p) { EXPECT_EQ (p.bpm.load(), 120.0f); } },
        { "bpm infinite", nothing, [] (auto& s) { sequencerOf (s).setAttribute ("bpm", "1e99"); },
          [] (auto& p) { EXPECT_EQ (p.bpm.load(), 120.0f); } },
        { "short song chain", [] (auto& p) { for (auto& slot : p.songChain) slot = 2; },
          [] (auto& s) { sequencerOf (s).setAttribute ("songChain", "1,7,-2"); },
          [] (auto& p) {
              // "1,7,-2": 1 is kept, 7 comes back as 3 and -2 as 0. Slots the text does not reach
              // read 0, not the 2 set before.
              EXPECT_EQ (p.songChain[0].load(), 1);
              EXPECT_EQ (p.songChain[1].load(), 3);
              EXPECT_EQ (p.songChain[2].load(), 0);
              for (int i = 3; i < numSongSlots; ++i)
                  EXPECT_EQ (p.songChain[(size_t) i].load(), 0);
          } },
        { "short steps", [] (auto& p) { for (int s = 0; s < 48; ++s) p.setStep (1, 2, s, true, 1.0f); },
          [] (auto& s) { rowOf (s, 1, 2).setAttribute ("steps", "1111111111"); },
          [] (auto& p) {
              // The ten 1s set steps 0 to 9. Every later step is cleared, even though all were on
              // before the restore.
              for (int s = 0; s < 48; ++s)
                  EXPECT_EQ (p.steps[1][2][s].load(), s < 10) << s;
          } },
        { "short velocities", [] (auto& p) { for (int s = 0; s < 48; ++s) p.setStep (1, 2, s, false, 0.5f); },
          [] (auto& s) { rowOf (s, 1, 2).setAttribute ("velocities", "0.25,nan,0"); },
          [] (auto& p) {
              // "nan" reads as the default 1.0, 0 rises to the 0.01 minimum, and velocities the
              // text does not reach read 1.0 rather than keeping 0.5.
              EXPECT_EQ (p.stepVelocities[1][2][0].load(), 0.25f);
              EXPECT_EQ (p.stepVelocities[1][2][1].load(), 1.0f);
              EXPECT_EQ (p.stepVelocities[1][2][2].load(), 0.01f);
              for (int s = 3; s < 48; ++s)
                  EXPECT_EQ (p.stepVelocities[1][2][s].load(), 1.0f);
          } },
        { "resolution clamped", nothing, [] (auto& s) { rowOf (s, 0, 4).setAttribute ("resolution", "9"); },
          [] (auto& p) { EXPECT_EQ (p.rowResolution[4].load(), 5); } },
        { "resolution read from pattern 0 only", [] (auto& p) { p.rowResolution[3] = 4; },
          [] (auto& s) {
              // With pattern 0's attribute gone, the row keeps its 4. The 0 in pattern 2 is never
              // read.
              rowOf (s, 0, 3).removeAttribute ("resolution");
              rowOf (s, 2, 3).setAttribute ("resolution", "0");
          },
          [] (auto& p) { EXPECT_EQ (p.rowResolution[3].load(), 4); } },
        { "missing pattern keeps its velocities", [] (auto& p) { p.setStep (1, 0, 0, true, 0.5f); },
          [] (auto& s) { sequencerOf (s).removeChildElement (&childWithIndex (sequencerOf (s), 1), true); },
          [] (auto& p) {
              // A missing pattern element clears that pattern's steps but leaves its velocities as
              // they were, here 0.5.
              EXPECT_FALSE (p.steps[1][0][0].load());
              EXPECT_EQ (p.stepVelocities[1][0][0].load(), 0.5f);
          } },
        { "missing row reads as empty", [] (auto& p) { p.setStep (2, 6, 3, true, 0.5f); },
          [] (auto& s) { childWithIndex (sequencerOf (s), 2).removeChildElement (&rowOf (s, 2, 6), true); },
          [] (auto& p) {
              // A missing row element, unlike a missing pattern, also resets its velocities to
              // 1.0.
              EXPECT_FALSE (p.steps[2][6][3].load());
              EXPECT_EQ (p.stepVelocities[2][6][3].load(), 1.0f);
          } },
        { "tags play no part", [] (auto& p) { p.rowResolution[1] = 2; },
          [] (auto& s) {
              // "01" turns on only step 1 of pattern 0, row 1, which the check below reads back
              // after every tag is renamed.
              rowOf (s, 0, 1).setAttribute ("steps", "01");
              rowOf (s, 0, 1).setAttribute ("resolution", "3");
              for (auto* pattern : sequencerOf (s).getChildIterator())
              {
                  pattern->setTagName ("P");
                  for (auto* row : pattern->getChildIterator())
                      row->setTagName ("R");
              }
              // The sound element is found by its index even under another tag; only the container
              // names "Sequencer" and "SoundMetadata" are looked up by name.
              s.getChildByName ("SoundMetadata")->getChildElement (5)->setTagName ("S");
              s.getChildByName ("SoundMetadata")->getChildElement (5)->setAttribute ("name", "Renamed");
          },
          [] (auto& p) {
              EXPECT_TRUE (p.steps[0][1][1].load());
              EXPECT_EQ (p.rowResolution[1].load(), 3);
              EXPECT_EQ (p.getSoundName (5), "Renamed");
          } },
        { "row flags", [] (auto& p) { p.rowSoloed[11] = true; },
          [] (auto& s) {
              // "101" mutes rows 0 and 2, and every row the text does not reach is unmuted. A
              // missing solos attribute clears every solo, including row 11.
              sequencerOf (s).setAttribute ("mutes", "101");
              sequencerOf (s).removeAttribute ("solos");
          },
          [] (auto& p) {
              for (int r = 0; r < numSequencerRows; ++r)
              {
                  EXPECT_EQ (p.rowMuted[(size_t) r].load(), r == 0 || r == 2) << r;
                  EXPECT_FALSE (p.rowSoloed[(size_t) r].load()) << r;
              }
          } },
        { "a sequencer stops the transport", [] (auto& p) { p.playing = true; }, [] (auto&) {},
          [] (auto& p) { EXPECT_FALSE (p.playing.load()); } },
        { "no sequencer leaves it alone", [] (auto& p) { p.playing = true; p.bpm = 90.0f; p.setStep (0, 0, 0, true, 0.5f); },
          [] (auto& s) { s.removeChildElement (&sequencerOf (s), true); },
          [] (auto& p) {
              // With no Sequencer element the restore touches neither the transport nor bpm nor
              // steps, unlike the previous case, where a Sequencer present stops the transport.
              EXPECT_TRUE (p.playing.load());
              EXPECT_EQ (p.bpm.load(), 90.0f);
              EXPECT_TRUE (p.steps[0][0][0].load());
          } },
        { "missing note entry unchanged", [] (auto& p) { p.noteMap[5] = 7; },
          [] (auto& s) {
              // An entry that is missing keeps the map's earlier value, 7; an entry that is
              // present replaces it, so note 6 becomes 14.
              s.getChildByName ("MidiMapping")->removeAttribute ("note5");
              s.getChildByName ("MidiMapping")->setAttribute ("note6", "14");
          },
          [] (auto& p) {
              EXPECT_EQ (p.noteMap[5].load(), 7);
              EXPECT_EQ (p.noteMap[6].load(), 14);
          } },
        { "no mapping leaves the map", [] (auto& p) { p.noteMap[0] = 3; },
          [] (auto& s) { s.deleteAllChildElementsWithTagName ("MidiMapping"); },
          [] (auto& p) { EXPECT_EQ (p.noteMap[0].load(), 3); } },
        { "sound index out of range", [] (auto& p) { p.renameSound (0, "Zero"); },
          [] (auto& s) {
              // Removing every sound element resets nothing, so sound 0 keeps "Zero". An element
              // with index 12 is outside the sounds and is ignored.
              auto* metadata = s.getChildByName ("SoundMetadata");
              metadata->deleteAllChildElements();
              auto* outside = metadata->createNewChildElement ("Sound");
              outside->setAttribute ("index", 12);
              outside->setAttribute ("name", "Twelve");
          },
          [] (auto& p) {
              EXPECT_EQ (p.getSoundName (0), "Zero");
              for (int i = 0; i < numSounds; ++i)
                  EXPECT_NE (p.getSoundName (i), "Twelve");
          } },
        { "sound without index is sound 0, later wins", [] (auto& p) { p.sounds[0].muted = false; },
          [] (auto& s) {
              auto* metadata = s.getChildByName ("SoundMetadata");
              metadata->deleteAllChildElements();
              // Neither element has an index, so both go to sound 0 and the later one wins. "TRUE"
              // counts as muted, while "yes" does not count as soloed.
              auto* first = metadata->createNewChildElement ("Sound");
              first->setAttribute ("name", "First");
              auto* second = metadata->createNewChildElement ("Sound");
              second->setAttribute ("name", "Second");
              second->setAttribute ("muted", "TRUE");
              second->setAttribute ("soloed", "yes");
          },
          [] (auto& p) {
              EXPECT_EQ (p.getSoundName (0), "Second");
              EXPECT_TRUE (p.sounds[0].muted.load());
              EXPECT_FALSE (p.sounds[0].soloed.load());
          } },
        { "name missing reads empty", nothing,
          [] (auto& s) { s.getChildByName ("SoundMetadata")->getChildElement (3)->removeAttribute ("name"); },
          [] (auto& p) { EXPECT_EQ (p.getSoundName (3), ""); } },
        { "root tag in any letter case", [] (auto& p) { p.bpm = 90.0f; },
          [] (auto& s) {
              // The root tag is matched without regard to letter case; the bpm of 101 shows the
              // block was still read.
              s.setTagName ("parameters");
              sequencerOf (s).setAttribute ("bpm", "101.0");
          },
          [] (auto& p) { EXPECT_EQ (p.bpm.load(), 101.0f); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ThwomperV2AudioProcessor processor;
        // The XML is taken before before runs, so it holds the defaults, and whatever before
        // changed shows whether the restore overwrote it.
        auto state = stateXmlOf (processor);
        c.before (processor);
        c.edit (*state);
        // blockFromXml frames the edited XML as the framework does, so it goes through the same
        // restore path a host's block takes.
        restore (processor, blockFromXml (*state));
        c.expect (processor);
    }
}

TEST (StateBlock, SequencerOfPattern0ReachesTheModel)
{
    ThwomperV2AudioProcessor source;
    source.setStep (0, 3, 7, true, 0.42f);
    // Resolution 1 on row 3 is read back from pattern 0's row, the only pattern whose resolution
    // the reader takes.
    source.rowResolution[3] = 1;
    const auto block = stateBlockOf (source);

    ThwomperV2AudioProcessor target;
    restore (target, block);
    EXPECT_TRUE (target.steps[0][3][7].load());
    EXPECT_FLOAT_EQ (target.stepVelocities[0][3][7].load(), 0.42f);
    EXPECT_EQ (target.rowResolution[3].load(), 1);
}

TEST (KitCallbacks, KitChildrenComeInKitOrder)
{
    ThwomperV2AudioProcessor processor;
    auto kit = processor.parameters.copyState();
    processor.writeKitExtras (kit);
    // Written twice to show that a second write replaces the extras rather than adding copies.
    // Their order here, SoundMetadata, MidiMapping, Sequencer, is not the state block's order.
    processor.writeKitExtras (kit);

    const int n = kit.getNumChildren();
    EXPECT_EQ (kit.getChild (n - 3).getType().toString(), "SoundMetadata");
    EXPECT_EQ (kit.getChild (n - 2).getType().toString(), "MidiMapping");
    EXPECT_EQ (kit.getChild (n - 1).getType().toString(), "Sequencer");

    for (const char* type : { "SoundMetadata", "MidiMapping", "Sequencer" })
    {
        int count = 0;

        for (const auto& child : kit)
            count += child.hasType (type) ? 1 : 0;

        EXPECT_EQ (count, 1) << type;
    }
}

TEST (KitCallbacks, AKitSavedAndLoadedRestoresItsExtras)
{
    ThwomperV2AudioProcessor source;
    changeEverything (source);
    auto kit = source.parameters.copyState();
    source.writeKitExtras (kit);
    // The kit goes through XML text, as a kit file would, before applyKitExtras and
    // readKitSoundMetadata read it in that order.
    const auto kitText = kit.toXmlString();

    ThwomperV2AudioProcessor target;
    target.playing = true;
    const auto loaded = juce::ValueTree::fromXml (kitText);
    target.applyKitExtras (loaded);
    target.readKitSoundMetadata (loaded);

    EXPECT_FALSE (target.playing.load());
    EXPECT_EQ (target.noteMap[1].load(), 9);
    EXPECT_EQ (target.getSoundName (4), "Snap & <Crackle>");
    EXPECT_TRUE (target.sounds[6].muted.load());
    EXPECT_TRUE (target.sounds[8].soloed.load());
    EXPECT_EQ (target.bpm.load(), 133.7f);
    EXPECT_TRUE (target.steps[3][11][47].load());
    EXPECT_EQ (target.rowResolution[5].load(), 4);
    EXPECT_TRUE (target.songMode.load());
    // The 500 frames come from the kit, so the imported sample travels with the extras.
    EXPECT_EQ (heldSample (target.sounds[2]).frames, 500);
}

TEST (KitCallbacks, AKitWithoutExtrasLeavesThemAlone)
{
    ThwomperV2AudioProcessor processor;
    processor.noteMap[2] = 5;
    processor.renameSound (2, "Kept");
    processor.playing = true;

    // A tree with none of the extras' children, so both readers find nothing to take.
    const juce::ValueTree bare ("Parameters");
    processor.applyKitExtras (bare);
    processor.readKitSoundMetadata (bare);

    EXPECT_EQ (processor.noteMap[2].load(), 5);
    EXPECT_EQ (processor.getSoundName (2), "Kept");
    EXPECT_TRUE (processor.playing.load());
}

TEST (KitCallbacks, LoadSampleFromWav)
{
    ThwomperV2AudioProcessor processor;
    const auto wav = wavBytes (testTone (1, 300, 44100.0), 44100.0, 16);

    processor.loadSampleFromWav (4, wav);
    ASSERT_NE (processor.sounds[4].getLatestSample(), nullptr);
    EXPECT_EQ (heldSample (processor.sounds[4]).frames, 300);

    const auto before = processor.sounds[4].getLatestSample();
    // Indexes 12 and -1 are outside the sounds, and bytes that are not a WAV are refused; none of
    // the three replaces sound 4's sample object.
    processor.loadSampleFromWav (12, wav);
    processor.loadSampleFromWav (-1, wav);
    processor.loadSampleFromWav (4, juce::MemoryBlock ("not a wav file", 14));
    EXPECT_EQ (processor.sounds[4].getLatestSample(), before);

    // An empty block is accepted and gives sound 4 a sample with no channels, not a missing
    // sample, so heldSample reports 0 and not -1.
    processor.loadSampleFromWav (4, {});
    EXPECT_EQ (heldSample (processor.sounds[4]).channels, 0);
}

TEST (SoundNames, RenameKeepsTheTextAsItIs)
{
    ThwomperV2AudioProcessor processor;
    // The name is stored untrimmed, and a rename of sound 12, outside the sounds, is ignored;
    // getSoundName then returns an empty name for it.
    processor.renameSound (3, "  Spaced  ");
    processor.renameSound (12, "Nowhere");
    EXPECT_EQ (processor.getSoundName (3), "  Spaced  ");
    EXPECT_EQ (processor.getSoundName (12), "");
    // An empty name is stored as given, not refused and not replaced by a default.
    processor.renameSound (3, "");
    EXPECT_EQ (processor.getSoundName (3), "");
}
} // namespace
