// The preset manager wired into the processor: a kit saved and loaded again
// brings back everything the processor keeps, sound presets carry samples from
// sound to sound, and the start-up kit is the last preset or the factory kit.

#include "tests/processor/StateTestSupport.h"
#include "PresetTestSupport.h"
#include "presets/FactoryPresets.h"
#include "processor/ThwomperV2AudioProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using namespace presettest;
using namespace statetest;

// Gives every parameter, name, flag, note, step and setting a value of its own,
// and sound 4 an imported sample.
void changeEverything (ThwomperV2AudioProcessor& p)
{
    const auto& all = p.getParameters();

    for (int i = 0; i < all.size(); ++i)
        all[i]->setValueNotifyingHost (0.05f + 0.9f * (float) ((i * 37) % 101) / 100.0f);

    for (int i = 0; i < numSounds; ++i)
    {
        p.renameSound (i, "Sound " + juce::String (i * 7));
        p.sounds[(size_t) i].muted = i % 3 == 0;
        p.sounds[(size_t) i].soloed = i % 4 == 1;
        p.noteMap[(size_t) i] = (i + 5) % numSounds;
        p.rowResolution[(size_t) i] = i % 6;
        p.rowMuted[(size_t) i] = i % 5 == 0;
        p.rowSoloed[(size_t) i] = i % 5 == 2;
    }

    for (int pattern = 0; pattern < numPatterns; ++pattern)
        p.setStep (pattern, pattern * 3, pattern * 11, true, 0.25f + 0.1f * (float) pattern);

    p.bpm = 97.5f;
    p.songMode = true;
    p.songChain[5] = 3;

    importTone (p, 4, 1, 500, 48000.0);
}

// Frames of the sample a sound was last given; 0 both when it was given an
// empty one and when it was given none, which a restored state cannot tell apart.
int sampleFrames (const Sound& sound)
{
    return std::max (heldSample (sound).frames, 0);
}

std::unique_ptr<juce::XmlElement> stateWithoutKitType (ThwomperV2AudioProcessor& p)
{
    auto xml = stateXmlOf (p);
    xml->removeAttribute ("type");
    // The session's own part (the kit's name, what is unsaved) is no part of a kit.
    xml->deleteAllChildElementsWithTagName ("PresetSession");
    return xml;
}
} // namespace

TEST (KitRoundTrip, EverythingAKitHoldsComesBack)
{
    EmptyPresetsFolder emptyFolder;

    ThwomperV2AudioProcessor source;
    changeEverything (source);
    source.presetManager.saveKit ("Round Trip");
    presetsRoot().getChildFile (".last-preset").deleteFile();

    ThwomperV2AudioProcessor target;
    importTone (target, 5, 1, 300, 44100.0);
    target.playing = true;
    ASSERT_NE (stateWithoutKitType (target)->toString(), stateWithoutKitType (source)->toString());

    target.presetManager.loadPreset ("Kits/Round Trip", -1);

    // All 1,308 values, the sample, note map, names, flags and sequencer.
    EXPECT_EQ (stateWithoutKitType (target)->toString(), stateWithoutKitType (source)->toString());

    const auto& targetParameters = target.getParameters();
    const auto& sourceParameters = source.getParameters();
    ASSERT_EQ (targetParameters.size(), 1308);

    for (int i = 0; i < targetParameters.size(); ++i)
    {
        const auto id = dynamic_cast<juce::RangedAudioParameter*> (sourceParameters[i])->paramID;
        EXPECT_EQ (plainValue (target.parameters, id), plainValue (source.parameters, id)) << id;
    }

    for (int i = 0; i < numSounds; ++i)
    {
        EXPECT_EQ (target.getSoundName (i), source.getSoundName (i));
        EXPECT_EQ (target.sounds[(size_t) i].muted.load(), source.sounds[(size_t) i].muted.load());
        EXPECT_EQ (target.noteMap[(size_t) i].load(), source.noteMap[(size_t) i].load());
        EXPECT_EQ (target.rowResolution[(size_t) i].load(), source.rowResolution[(size_t) i].load());
    }

    EXPECT_TRUE (target.steps[2][6][22].load());
    EXPECT_FLOAT_EQ (target.stepVelocities[2][6][22].load(), 0.45f);
    EXPECT_EQ (target.bpm.load(), 97.5f);
    EXPECT_FALSE (target.playing.load());   // a kit with a sequencer stops the transport

    ASSERT_NE (target.sounds[4].getLatestSample(), nullptr);
    EXPECT_EQ (heldSample (target.sounds[4]).frames, 500);
    ASSERT_NE (target.sounds[5].getLatestSample(), nullptr);
    EXPECT_EQ (heldSample (target.sounds[5]).channels, 0);   // what plays is what the kit holds

    EXPECT_EQ (target.presetManager.currentPresetName, "Kits/Round Trip");
    EXPECT_EQ (lastPresetFileText(), "Kits/Round Trip");
}

TEST (KitRoundTrip, SoundPresetCarriesItsSampleToAnotherSound)
{
    EmptyPresetsFolder emptyFolder;
    ThwomperV2AudioProcessor p;
    importTone (p, 3, 1, 400, 48000.0);
    setPlainValue (p.parameters, "s04_oscPitch", 44.0f);
    setPlainValue (p.parameters, "s04_noiseDecay", 1.5f);

    p.presetManager.saveSound (3, "Snappy");
    p.presetManager.loadPreset ("Sounds/Snappy", 7);

    EXPECT_EQ (plainValue (p.parameters, "s08_oscPitch"), 44.0f);
    EXPECT_FLOAT_EQ (plainValue (p.parameters, "s08_noiseDecay"), 1.5f);

    const auto samples = storedSamples (*stateXmlOf (p));
    ASSERT_EQ (samples.count (7), 1u);
    EXPECT_EQ (samples.at (7), samples.at (3));
    ASSERT_NE (p.sounds[7].getLatestSample(), nullptr);
    EXPECT_EQ (heldSample (p.sounds[7]).frames, 400);
}

TEST (KitRoundTrip, CopyAndPasteCarryTheSample)
{
    EmptyPresetsFolder emptyFolder;
    ThwomperV2AudioProcessor p;
    importTone (p, 1, 1, 250, 48000.0);
    setPlainValue (p.parameters, "s02_oscDecay", 3.0f);

    p.presetManager.copySound (1);
    p.presetManager.pasteSound (4);

    EXPECT_FLOAT_EQ (plainValue (p.parameters, "s05_oscDecay"), 3.0f);
    const auto samples = storedSamples (*stateXmlOf (p));
    ASSERT_EQ (samples.count (4), 1u);
    EXPECT_EQ (samples.at (4), samples.at (1));
    ASSERT_NE (p.sounds[4].getLatestSample(), nullptr);
    EXPECT_EQ (heldSample (p.sounds[4]).frames, 250);
}

// A state restored with a sample entry whose "voiceIndex" is written another
// way still gives that sound its sample; copy, paste, save and load find the
// same entry, and a sound preset without sample leaves none for the sound.
TEST (KitRoundTrip, ASampleEntryBelongsToTheSoundItsVoiceIndexNumbers)
{
    const struct
    {
        const char* tag;
        const char* voiceIndex;
    } rows[] = { { "Sample", "3" }, { "Sample", "03" }, { "Sample", " 3" }, { "Sample", "3.0" }, { "Other", "3" } };

    const auto wav = wavBytes (testTone (1, 350, 48000.0), 48000.0, 16);

    for (const auto& row : rows)
    {
        SCOPED_TRACE (juce::String (row.tag) + " \"" + row.voiceIndex + "\"");
        EmptyPresetsFolder emptyFolder;
        ThwomperV2AudioProcessor p;

        auto state = stateXmlOf (p);
        auto* entry = state->createNewChildElement ("Samples")->createNewChildElement (row.tag);
        entry->setAttribute ("voiceIndex", row.voiceIndex);
        entry->setAttribute ("base64:data", wav.toBase64Encoding());
        restore (p, blockFromXml (*state));
        ASSERT_EQ (sampleFrames (p.sounds[3]), 350);

        p.presetManager.copySound (3);
        p.presetManager.pasteSound (6);
        p.presetManager.saveSound (3, "Forged");
        p.presetManager.loadPreset ("Sounds/Forged", 8);

        EXPECT_EQ (sampleFrames (p.sounds[6]), 350);
        EXPECT_EQ (sampleFrames (p.sounds[8]), 350);

        p.presetManager.loadPreset ("Sounds/Factory/Hihats/Hat Closed 01", 3);
        EXPECT_EQ (sampleFrames (p.sounds[3]), 0);

        ThwomperV2AudioProcessor restored;
        restore (restored, stateBlockOf (p));

        for (const int sound : { 3, 6, 8 })
            EXPECT_EQ (sampleFrames (restored.sounds[(size_t) sound]), sampleFrames (p.sounds[(size_t) sound])) << sound;
    }
}

TEST (StartupKit, LastPresetOrTheFactoryKit)
{
    const juce::String rezodo ("Kits/Factory/Default/Rezodo");

    const struct
    {
        const char* lastPresetFile;   // null: no file
        juce::String name;
        float kickPitch;              // s01_oscPitch after start-up
    } rows[] = {
        { nullptr, rezodo, -1.0f },
        { "", rezodo, -1.0f },
        { "Kits/My Kit", "Kits/My Kit", 99.0f },
        { "Kits/My Kit\r\n  ", "Kits/My Kit", 99.0f },
        { "Kits/my kit", rezodo, -1.0f },                 // keys match case-sensitively
        { "Kits/Deleted Kit", rezodo, -1.0f },
        { "Kits/Factory/Default/Trap 01", "Kits/Factory/Default/Trap 01", -1.0f },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.lastPresetFile == nullptr ? "(no file)" : row.lastPresetFile);
        EmptyPresetsFolder emptyFolder;

        {
            ThwomperV2AudioProcessor author;
            setPlainValue (author.parameters, "s01_oscPitch", 99.0f);
            author.presetManager.saveKit ("My Kit");
        }

        auto lastPreset = presetsRoot().getChildFile (".last-preset");
        lastPreset.deleteFile();

        if (row.lastPresetFile != nullptr)
            lastPreset.replaceWithText (row.lastPresetFile);

        ThwomperV2AudioProcessor p;

        EXPECT_EQ (p.presetManager.currentPresetName, row.name);

        if (row.kickPitch >= 0.0f)
        {
            EXPECT_EQ (plainValue (p.parameters, "s01_oscPitch"), row.kickPitch);
        }
        else
        {
            // The factory kit's own values, all of them.
            const auto kit = juce::parseXML (FactoryPresets::textOfEntry (FactoryPresets::entryOfKey (row.name)));
            ASSERT_NE (kit, nullptr);

            for (const auto* param : kit->getChildWithTagNameIterator ("PARAM"))
                ASSERT_EQ (plainValue (p.parameters, param->getStringAttribute ("id")), (float) param->getDoubleAttribute ("value"))
                    << param->getStringAttribute ("id");
        }

        p.parameters.copyState();
        EXPECT_EQ (flagsOf (p.presetManager), "-------------");
    }
}

TEST (StartupKit, ASoundPresetAsLastPresetAppliesNothing)
{
    EmptyPresetsFolder emptyFolder;
    presetsRoot().createDirectory();
    presetsRoot().getChildFile (".last-preset").replaceWithText ("Sounds/Factory/Kicks/Kick 01");

    ThwomperV2AudioProcessor p;

    EXPECT_EQ (p.presetManager.currentPresetName, "Default");
    EXPECT_EQ (plainValue (p.parameters, "s01_oscWaveform"), 0.0f);
}
