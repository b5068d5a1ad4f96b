// Unsaved changes seen from the parameter state, the sound clipboard, and
// evolve with a seeded generator.

#include "PresetTestSupport.h"
#include "presets/PresetFiles.h"
#include "state/SamplesElement.h"
#include "state/StateLimits.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using namespace presettest;

// Returns the first direct child of the parameter state whose id property matches.
juce::ValueTree childWithId (ManagerFixture& f, const juce::String& id)
{
    return f.host.parameters.state.getChildWithProperty ("id", id);
}

// Appends a Sample child under Samples, creating Samples if it is missing. The attached child is
// returned so that a row can change it afterwards.
juce::ValueTree addSample (juce::AudioProcessorValueTreeState& parameters, int voiceIndex, const juce::MemoryBlock& wav)
{
    auto samples = parameters.state.getOrCreateChildWithName ("Samples", nullptr);
    juce::ValueTree sample ("Sample");
    sample.setProperty ("voiceIndex", voiceIndex, nullptr);
    sample.setProperty ("data", wav, nullptr);
    samples.appendChild (sample, nullptr);
    return sample;
}
} // namespace

// Each row starts from a fresh fixture with every flag clear, applies one tree change, and
// compares the flags. As the expectations read, K marks the kit and the next twelve characters are
// sounds s01 to s12, so a change to s03 sets the fourth character.
TEST (ChangeTracking, WhatATreeChangeMarks)
{
    const struct
    {
        const char* change;
        // Each row's change runs against its own fixture, so one row's change cannot leak into
        // another.
        std::function<void (ManagerFixture&)> apply;
        const char* flags;
    } rows[] = {
        { "s03_oscPitch value", [] (ManagerFixture& f) { childWithId (f, "s03_oscPitch").setProperty ("value", 40.0, nullptr); }, "K--S---------" },
        { "s12_pan value", [] (ManagerFixture& f) { childWithId (f, "s12_pan").setProperty ("value", 0.5, nullptr); }, "K-----------S" },
        { "any property of a PARAM", [] (ManagerFixture& f) { childWithId (f, "s07_oscDecay").setProperty ("note", "x", nullptr); }, "K------S-----" },
        { "parameter through its host setter", [] (ManagerFixture& f) { setPlainValue (f.host.parameters, "s01_oscPitch", 30.0f); f.host.parameters.copyState(); }, "KS-----------" },
        { "id s1_ reads as sound 1", [] (ManagerFixture& f) { juce::ValueTree c ("X"); c.setProperty ("id", "s1_x", nullptr); f.host.parameters.state.appendChild (c, nullptr); f.manager.kitModified = false; c.setProperty ("v", 1, nullptr); }, "KS-----------" },
        { "id s without a number", [] (ManagerFixture& f) { juce::ValueTree c ("X"); c.setProperty ("id", "sx_y", nullptr); f.host.parameters.state.appendChild (c, nullptr); c.setProperty ("v", 1, nullptr); }, "K------------" },
        { "id s13", [] (ManagerFixture& f) { juce::ValueTree c ("X"); c.setProperty ("id", "s13_y", nullptr); f.host.parameters.state.appendChild (c, nullptr); c.setProperty ("v", 1, nullptr); }, "K------------" },
        { "id not beginning with s", [] (ManagerFixture& f) { juce::ValueTree c ("X"); c.setProperty ("id", "q03_y", nullptr); f.host.parameters.state.appendChild (c, nullptr); c.setProperty ("v", 1, nullptr); }, "K------------" },
        { "editor width on the root", [] (ManagerFixture& f) { f.host.parameters.state.setProperty ("editorWidth", 1200, nullptr); }, "-------------" },
        { "editor height on the root", [] (ManagerFixture& f) { f.host.parameters.state.setProperty ("editorHeight", 700, nullptr); }, "-------------" },
        { "editor width elsewhere", [] (ManagerFixture& f) { childWithId (f, "s02_pan").setProperty ("editorWidth", 1, nullptr); }, "K-S----------" },
        { "another root property", [] (ManagerFixture& f) { f.host.parameters.state.setProperty ("type", "kit", nullptr); }, "K------------" },
        { "first sample import adds Samples", [] (ManagerFixture& f) { f.host.parameters.state.appendChild (juce::ValueTree ("Samples"), nullptr); }, "K------------" },
        { "sample data of voice 4", [] (ManagerFixture& f) { addSample (f.host.parameters, 4, {}).setProperty ("data", juce::MemoryBlock (8, true), nullptr); }, "K----S-------" },
        { "sample data of voice 12", [] (ManagerFixture& f) { addSample (f.host.parameters, 12, {}).setProperty ("data", juce::MemoryBlock (8, true), nullptr); }, "K------------" },
        { "a child removed", [] (ManagerFixture& f) { f.host.parameters.state.removeChild (0, nullptr); }, "K------------" },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.change);
        ManagerFixture f;
        // copyState brings the tree up to date with the parameters first, so the fixture's own
        // setup leaves nothing to be marked after the row's change.
        f.host.parameters.copyState();
        ASSERT_EQ (flagsOf (f.manager), "-------------");

        row.apply (f);

        EXPECT_EQ (flagsOf (f.manager), row.flags);
    }
}

TEST (ChangeTracking, ASoundLoadMarksTheKitButNotItsOwnSoundEvenAfterTheValuesAreWrittenBack)
{
    ManagerFixture f;
    // Values off their parameters' steps come back snapped.
    writePresetFile ("Sounds/Mixed.xml", "<ThwomperSound><PARAM id=\"oscPitch\" value=\"41\"/>"
                                         "<PARAM id=\"noiseDecay\" value=\"0.12345\"/>"
                                         "<PARAM id=\"filterType\" value=\"1.234\"/></ThwomperSound>");

    // Covers a kit, a factory sound, and the file above whose values come back snapped.
    for (const auto& key : { "Kits/Factory/Default/Rezodo", "Sounds/Factory/Kicks/Kick 02", "Sounds/Mixed" })
    {
        SCOPED_TRACE (key);
        // Gives s06 a value that the load replaces, so the load really writes to the sound being
        // loaded.
        setPlainValue (f.host.parameters, "s06_eqGain", 3.0f);
        f.host.parameters.copyState();
        // Every flag starts set except the kit and the target sound, s06 at index 5. A kit load
        // must clear them all, while a sound load marks only the kit.
        setAllFlags (f.manager);
        f.manager.kitModified = false;
        f.manager.soundModified[5] = false;

        f.manager.loadPreset (key, 5);
        // This copyState writes the loaded and snapped values into the tree. That must still not
        // mark s06.
        f.host.parameters.copyState();

        // A sound load leaves its sound unmodified, but the kit now holds another sound.
        EXPECT_EQ (flagsOf (f.manager), juce::String (key).startsWith ("Kits") ? "-------------" : "KSSSSS-SSSSSS");
    }
}

TEST (ChangeTracking, AChangeNotYetInTheStateIsStillMarkedWhenASoundLoads)
{
    ManagerFixture f;
    f.host.parameters.copyState();
    // The change is not copied into the tree until after the load, yet it still ends up marking
    // s09.
    setPlainValue (f.host.parameters, "s09_eqGain", 6.0f);

    f.manager.loadPreset ("Sounds/Factory/Hihats/Hat Pedal 01", 5);
    f.host.parameters.copyState();

    EXPECT_EQ (flagsOf (f.manager), "K--------S---");
}

TEST (SoundClipboard, CopyOneSoundPasteIntoAnother)
{
    ManagerFixture f;
    auto& parameters = f.host.parameters;
    // The sample is stored under voiceIndex 1, the same zero-based index that copySound(1) copies.
    const juce::MemoryBlock wav ("sample of sound 1", 17);

    setPlainValue (parameters, "s02_oscPitch", 71.0f);
    setPlainValue (parameters, "s02_metalCombFrequency12", 9000.0f);
    setPlainValue (parameters, "s02_chokeGroup", 2.0f);
    addSample (parameters, 1, wav);

    f.manager.copySound (1);

    // Each sound has 109 parameters, keyed in the clipboard by their id without the sound prefix.
    EXPECT_EQ (f.manager.clipboardValues.size(), 109u);
    EXPECT_EQ (f.manager.clipboardValues.at ("oscPitch"), 71.0f);
    EXPECT_TRUE (f.manager.clipboardHasSample);
    EXPECT_EQ (f.manager.clipboardSample, wav);

    parameters.copyState();
    f.manager.kitModified = false;
    f.manager.soundModified[1] = false;

    f.manager.pasteSound (4);

    for (int position = 0; position < 109; ++position)
    {
        // Sound 1's parameters begin at host index 109. substring(3) drops "s02", and "s05" is
        // prepended to find the pasted twin.
        const auto id = dynamic_cast<juce::RangedAudioParameter*> (f.host.getParameters()[1 * 109 + position])->paramID;
        EXPECT_EQ (plainValue (parameters, "s05" + id.substring (3)), plainValue (parameters, id)) << id;
    }

    EXPECT_EQ (*findStoredSample (parameters.state, 4)["data"].getBinaryData(), wav);
    EXPECT_EQ (f.samplesGiven[4], wav);
    // The paste marks the kit and the target s05, whose flag is the sixth character.
    EXPECT_EQ (flagsOf (f.manager), "K----S-------");

    // Paste keeps the clipboard.
    f.manager.pasteSound (6);
    EXPECT_EQ (plainValue (parameters, "s07_oscPitch"), 71.0f);
    EXPECT_EQ (f.manager.clipboardValues.size(), 109u);
}

TEST (SoundClipboard, PastingASoundWithoutSampleKeepsTheTargetsSample)
{
    ManagerFixture f;
    auto& parameters = f.host.parameters;
    const juce::MemoryBlock wav ("sample of sound 8", 17);
    addSample (parameters, 8, wav);
    setPlainValue (parameters, "s03_noiseDecay", 2.5f);

    // Sound index 2 has no stored sample, so the paste into index 8 leaves that sound's own sample
    // in place.
    f.manager.copySound (2);
    f.manager.pasteSound (8);

    EXPECT_FLOAT_EQ (plainValue (parameters, "s09_noiseDecay"), 2.5f);
    EXPECT_FALSE (f.manager.clipboardHasSample);
    EXPECT_EQ (*findStoredSample (parameters.state, 8)["data"].getBinaryData(), wav);
    // The fixture records no calls, so no sample was handed on.
    EXPECT_TRUE (f.calls.empty());
}

// A host's restore refuses a state whose samples together pass
// maxSampleBytesInState, so a paste never stores a sample that would take them
// past it: the target keeps its own, and the parameters still arrive.
TEST (SoundClipboard, APasteNeverTakesTheSamplesPastWhatARestoreAccepts)
{
    ManagerFixture f;
    auto& parameters = f.host.parameters;
    const juce::MemoryBlock small ("sample of sound 5", 17);
    // Half the limit plus one byte: copying this sample next to itself would need
    // maxSampleBytesInState + 2 bytes.
    addSample (parameters, 0, juce::MemoryBlock ((size_t) (maxSampleBytesInState / 2 + 1), true));
    addSample (parameters, 5, small);
    setPlainValue (parameters, "s01_noiseDecay", 2.5f);

    f.manager.copySound (0);
    f.manager.pasteSound (5);

    EXPECT_FLOAT_EQ (plainValue (parameters, "s06_noiseDecay"), 2.5f);
    EXPECT_EQ (*findStoredSample (parameters.state, 5)["data"].getBinaryData(), small);
    // The total of stored sample bytes stays within the limit after the refused sample.
    EXPECT_LE (storedSampleBytesExcept (parameters.state, -1), maxSampleBytesInState);
    EXPECT_TRUE (f.calls.empty());
}

TEST (SoundClipboard, NothingToPasteOrNowhereToPaste)
{
    ManagerFixture f;
    const auto before = stateText (f.host.parameters);

    f.manager.pasteSound (3);              // empty clipboard
    // Index 12 is past the last sound, so the clipboard stays empty.
    f.manager.copySound (12);              // no such sound: nothing copied
    EXPECT_TRUE (f.manager.clipboardValues.empty());

    f.manager.copySound (0);
    // Neither index 12 nor −1 names a sound, so the state and flags stay as captured before.
    f.manager.pasteSound (12);
    f.manager.pasteSound (-1);

    EXPECT_EQ (stateText (f.host.parameters), before);
    EXPECT_EQ (flagsOf (f.manager), "-------------");
}

// Every parameter of the sound starts somewhere else, the ends of the range
// included; evolve moves each by at most the amount (before its parameter
// snaps the result to its step) and never moves the placing parameters.
TEST (Evolve, NudgesWithinTheAmount)
{
    // These are suffixes after the four-character "sNN_" prefix.
    const juce::StringArray untouched { "outputBus", "chokeGroup", "pan", "masterVol", "oscWaveform" };
    constexpr float amount = 0.03f;

    ManagerFixture f;
    auto& parameters = f.host.parameters;
    // A fixed seed keeps the starting values reproducible. One in four is 0, one in four is 1, and
    // the rest are random.
    juce::Random starts (99);

    for (int seed = 1; seed <= 40; ++seed)
    {
        SCOPED_TRACE (seed);
        // Cycles through sound indices 1 to 11 and then 0.
        const int sound = seed % 12;
        std::map<juce::String, float> before;

        for (auto* p : f.host.getParameters())
        {
            const auto choice = starts.nextInt (4);
            p->setValueNotifyingHost (choice == 0 ? 0.0f : choice == 1 ? 1.0f : starts.nextFloat());
            // The value is read back after setting, so any snapping by the parameter is already
            // included.
            before[dynamic_cast<juce::RangedAudioParameter*> (p)->paramID] = p->getValue();
        }

        juce::Random random (seed);
        f.manager.evolveSound (sound, amount, random);

        int moved = 0;

        for (auto* p : f.host.getParameters())
        {
            auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p);
            const auto& id = ranged->paramID;
            const auto after = ranged->getValue();
            const auto was = before[id];

            // Parameters of other sounds, and the placing ones, must come out bit-identical.
            if (! id.startsWith (PresetFiles::soundPrefix (sound)) || untouched.contains (id.substring (4)))
            {
                EXPECT_EQ (after, was) << id;
                continue;
            }

            const auto& range = ranged->getNormalisableRange();
            // The allowed window is the old value ±amount, clipped to [0, 1] and then snapped. For
            // example, 0.99 caps the normalised top at 1.
            const auto lowest = range.snapToLegalValue (range.convertFrom0to1 (juce::jmax (0.0f, was - amount)));
            const auto highest = range.snapToLegalValue (range.convertFrom0to1 (juce::jmin (1.0f, was + amount)));
            const auto plain = ranged->convertFrom0to1 (after);

            EXPECT_GE (after, 0.0f) << id;
            EXPECT_LE (after, 1.0f) << id;
            // A relative tolerance of 1e-4 absorbs float error from the range conversions.
            EXPECT_GE (plain, lowest - 1.0e-4f * std::abs (lowest)) << id;
            EXPECT_LE (plain, highest + 1.0e-4f * std::abs (highest)) << id;
            moved += after != was ? 1 : 0;
        }

        // More than 50 of the sound's 109 parameters must actually change.
        EXPECT_GT (moved, 50);
    }

    parameters.copyState();
    // Once the tree is updated, evolving the sound marks the kit.
    EXPECT_TRUE (f.manager.kitModified.load());
}

TEST (Evolve, SameSeedSameResult)
{
    ManagerFixture a, b, untouched;
    juce::Random first (7), second (7);

    a.manager.evolveSound (2, 0.03f, first);
    b.manager.evolveSound (2, 0.03f, second);

    EXPECT_EQ (stateText (a.host.parameters), stateText (b.host.parameters));
    // The untouched fixture shows the evolve changed the state rather than leaving both fixtures
    // equal by default.
    EXPECT_NE (stateText (a.host.parameters), stateText (untouched.host.parameters));
}
