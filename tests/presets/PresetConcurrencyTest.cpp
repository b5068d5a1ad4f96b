// Preset operations on the message thread while the audio callback plays:
// kits and sound presets replace parameters and samples of sounds that are
// sounding; and while a host saves and restores the state on its own thread.
// Meant for the sanitizer builds: no report, no crash, finite audio, and every
// saved state is one whole kit.

#include "tests/processor/StateTestSupport.h"
#include "PresetTestSupport.h"
#include "state/SamplesElement.h"
#include "processor/ThwomperV2AudioProcessor.h"
#include "tests/support/AudioThreadPlayer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

namespace
{
using namespace presettest;
using namespace statetest;

const juce::String kitLetters[] = { "A", "B" };

// "Sounds/Host A" sets sound 0's pitch to 40 and its noise decay to 1 and
// brings a sample; "Sounds/Host B" sets 50 and 2, without a sample.
void writeHostSoundPresets (const juce::MemoryBlock& wav)
{
    for (const auto& letter : kitLetters)
    {
        const bool a = letter == "A";
        writePresetFile ("Sounds/Host " + letter + ".xml",
                         "<ThwomperSound type=\"sound\" name=\"Host " + letter + "\">"
                         "<PARAM id=\"oscPitch\" value=\"" + (a ? "40" : "50") + "\"/>"
                         "<PARAM id=\"noiseDecay\" value=\"" + (a ? "1" : "2") + "\"/>"
                         + (a ? "<Sample voiceIndex=\"0\" base64:data=\"" + wav.toBase64Encoding() + "\"/>" : juce::String())
                         + "</ThwomperSound>");
    }
}

// Kit k of "Kits/Host A" and "Kits/Host B": sound i is named letter + " " + i,
// note i plays sound (i + 5k) mod 12, s12_oscPitch is 30 or 70, and sound 0 is
// the sound preset of the same letter.
int mappedSound (int kit, int note) { return (note + 5 * kit) % numSounds; }
float kitPitch (int kit) { return kit == 0 ? 30.0f : 70.0f; }

void writeHostKits()
{
    ThwomperV2AudioProcessor source;

    for (int kit = 0; kit < 2; ++kit)
    {
        const auto& letter = kitLetters[kit];
        source.presetManager.loadPreset ("Sounds/Host " + letter, 0);
        setPlainValue (source.parameters, "s12_oscPitch", kitPitch (kit));

        for (int i = 0; i < numSounds; ++i)
        {
            source.renameSound (i, letter + " " + juce::String (i));
            source.noteMap[(size_t) i] = mappedSound (kit, i);
        }

        source.presetManager.saveKit ("Host " + letter);
    }
}

float valueOf (const juce::ValueTree& state, const juce::String& id)
{
    return state.getChildWithProperty ("id", id)["value"];
}

// A saved state holds every parameter, and the names, note map and s12_oscPitch
// of one kit; sound 0 is wholly one of the two sound presets.
void expectOneWholeKit (const juce::MemoryBlock& block, const juce::MemoryBlock& wav)
{
    const auto xml = juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize());
    ASSERT_NE (xml, nullptr);
    const auto state = juce::ValueTree::fromXml (*xml);

    int parameters = 0;

    for (const auto& child : state)
        if (child.hasType ("PARAM") && std::isfinite ((float) child["value"]))
            ++parameters;

    EXPECT_EQ (parameters, 1308);
    EXPECT_TRUE (state.getChildWithName ("Sequencer").isValid());

    const auto metadata = state.getChildWithName ("SoundMetadata");
    ASSERT_EQ (metadata.getNumChildren(), numSounds);
    const int kit = metadata.getChild (0)["name"].toString().startsWith ("B") ? 1 : 0;

    for (int i = 0; i < numSounds; ++i)
    {
        EXPECT_EQ (metadata.getChild (i)["name"].toString(), kitLetters[kit] + " " + juce::String (i));
        EXPECT_EQ ((int) state.getChildWithName ("MidiMapping")["note" + juce::String (i)], mappedSound (kit, i));
    }

    EXPECT_EQ (valueOf (state, "s12_oscPitch"), kitPitch (kit));

    const bool presetA = valueOf (state, "s01_oscPitch") == 40.0f;
    EXPECT_EQ (valueOf (state, "s01_oscPitch"), presetA ? 40.0f : 50.0f);
    EXPECT_NEAR (valueOf (state, "s01_noiseDecay"), presetA ? 1.0f : 2.0f, 1.0e-4f);
    const auto sample = findStoredSample (state, 0);
    ASSERT_EQ (sample.isValid(), presetA);
    EXPECT_TRUE (! presetA || *sample["data"].getBinaryData() == wav);
}
} // namespace

TEST (PresetConcurrency, LoadsPastesAndEvolvesWhileSoundsPlay)
{
    presettest::EmptyPresetsFolder emptyFolder;
    constexpr int blockSize = 256;

    ThwomperV2AudioProcessor processor;
    processor.prepareToPlay (48000.0, blockSize);

    testsupport::AudioThreadPlayer audio (processor, blockSize, [] (int b, juce::MidiBuffer& midi)
    {
        if (b % 4 == 0)
            for (int note = 0; note < numSounds; note += 3)
                midi.addEvent (juce::MidiMessage::noteOn (1, firstSoundNote + note + b % 3, (juce::uint8) 110), (b * 17 + note) % blockSize);
    });

    auto& presets = processor.presetManager;
    const juce::String kits[] = { "Kits/Factory/Default/Rezodo", "Kits/Factory/Default/Trap 01", "Kits/Stress" };

    for (int i = 0; i < 24; ++i)
    {
        presets.loadPreset ("Sounds/Factory/Kicks/Kick 0" + juce::String (1 + i % 3), i % numSounds);
        presets.copySound (i % numSounds);
        presets.pasteSound ((i + 5) % numSounds);
        presets.evolveSound ((i + 7) % numSounds, 0.03f);
        presets.loadPreset ("Sounds/Factory/Hihats/Hat Open 01", (i + 1) % numSounds);

        if (i == 3)
            presets.saveKit ("Stress");

        if (i > 3)
            presets.loadPreset (kits[i % 3], -1);
    }

    audio.stop();

    EXPECT_EQ (audio.nonFiniteSamples(), 0);
    EXPECT_GE (audio.blocksPlayed(), 50);
}

TEST (PresetConcurrency, TheHostSavesAndRestoresWhileKitsAndSoundsLoad)
{
    EmptyPresetsFolder emptyFolder;
    const auto wav = wavBytes (testTone (1, 300, 48000.0), 48000.0, 16);
    writeHostSoundPresets (wav);
    writeHostKits();

    ThwomperV2AudioProcessor processor;
    auto& presets = processor.presetManager;
    presets.loadPreset ("Kits/Host A", -1);

    std::atomic<bool> done { false };
    std::vector<juce::MemoryBlock> saved;

    std::thread host ([&]
    {
        for (int i = 0; ! done.load() || i < 8; ++i)
        {
            saved.emplace_back();
            processor.getStateInformation (saved.back());

            if (i % 2 == 1)
                restore (processor, saved[saved.size() / 2]);

            // A host saves now and then; in a tight loop it would starve the
            // message thread of the lock.
            std::this_thread::sleep_for (std::chrono::milliseconds (2));
        }
    });

    for (int i = 0; i < 16; ++i)
    {
        presets.loadPreset ("Kits/Host " + kitLetters[i % 2], -1);
        presets.loadPreset ("Sounds/Host " + kitLetters[(i / 2) % 2], 0);
        presets.copySound (1 + i % 3);
        presets.pasteSound (4 + i % 5);
        presets.evolveSound (9 + i % 2, 0.03f);
        presets.saveSound (i % 3, "Host copy");

        if (i % 4 == 0)
            presets.saveKit ("Host copy");
    }

    done = true;
    host.join();

    for (const auto& block : saved)
        expectOneWholeKit (block, wav);

    expectOneWholeKit (stateBlockOf (processor), wav);
}
