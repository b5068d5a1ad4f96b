// One sample file taken one way, in a process of its own, so that the bench
// can stop a reading that never ends and still report the rest:
//
//   thwomper_sample_probe <way> <file name>
//
// The file is one of the crafted files (hostile::craftedSampleFiles),
// "honest.wav", a one-second stereo tone, or "honest-60s.wav", a minute of it. The ways: "import" (loadSampleFile),
// "state" (a state block holding it as sound 1's sample, restored), "kit" (a
// kit holding it, the last preset: the processor's start-up), "sound" (a
// sound preset holding it, loaded) and "drop" (dropped on the sound panel of
// an open editor; needs an X display). Prints one line: milliseconds, the
// growth of the process's peak memory in bytes, and what became of it; for
// "drop", the longest time the message thread was busy instead of the peak.

#include "bench/GapTimer.h"
#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "presets/PresetFiles.h"
#include "tests/editor/GuiHarness.h"
#include "tests/processor/HostileAudioFiles.h"
#include "tests/processor/StateTestSupport.h"
#include "tests/support/PeakMemory.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr int probedSound = 1;

juce::MemoryBlock bytesNamed (const juce::String& name)
{
    if (name == "honest.wav")
        return hostile::stereoWav (1.0);

    if (name == "honest-60s.wav")
        return hostile::stereoWav (60.0);

    for (auto& crafted : hostile::craftedSampleFiles())
        if (name == crafted.name)
            return crafted.bytes;

    std::fprintf (stderr, "no file named %s\n", name.toRawUTF8());
    std::exit (2);
}

juce::String held (const Sound& sound)
{
    const auto sample = statetest::heldSample (sound);
    return sample.frames <= 0 ? juce::String ("no sample")
                              : juce::String (sample.channels) + " ch, " + juce::String (sample.frames) + " frames";
}

template <typename Work>
void report (Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    juce::String outcome;
    const auto grown = peakmemory::growthOf ([&] { outcome = work(); });
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    std::printf ("%.1f %lld %s\n", elapsed.count(), grown, outcome.toRawUTF8());
}

juce::String importOutcome (SampleImport outcome)
{
    return outcome == SampleImport::loaded ? juce::String ("loaded") : "refused (" + juce::String ((int) outcome) + ")";
}

void probeImport (const juce::File& file)
{
    ThwomperV2AudioProcessor processor;
    report ([&]
    {
        const auto outcome = processor.loadSampleFile (probedSound, file);
        return importOutcome (outcome) + ", " + held (processor.sounds[probedSound]);
    });
}

void probeState (const juce::MemoryBlock& bytes)
{
    ThwomperV2AudioProcessor source, restored;
    auto xml = statetest::stateXmlOf (source);
    auto* sample = xml->createNewChildElement ("Samples")->createNewChildElement ("Sample");
    sample->setAttribute ("voiceIndex", probedSound);
    sample->setAttribute ("base64:data", bytes.toBase64Encoding());
    const auto block = statetest::blockFromXml (*xml);

    report ([&]
    {
        statetest::restore (restored, block);
        return held (restored.sounds[probedSound]);
    });
}

// A kit whose sound 1 holds the bytes, saved as the last preset: a
// processor loads it while it is being made.
void probeKit (const juce::MemoryBlock& bytes)
{
    {
        ThwomperV2AudioProcessor saver;
        statetest::importTone (saver, probedSound, 1, 300, 48000.0);
        saver.presetManager.saveKit ("Probe");
        const auto file = saver.presetManager.getKitsFolder().getChildFile ("Probe.xml");
        auto kit = juce::parseXML (file);
        kit->getChildByName ("Samples")->getChildByAttribute ("voiceIndex", juce::String (probedSound))->setAttribute ("base64:data", bytes.toBase64Encoding());
        PresetFiles::write (*kit, file);
    }

    std::unique_ptr<ThwomperV2AudioProcessor> started;
    report ([&]
    {
        started = std::make_unique<ThwomperV2AudioProcessor>();
        return started->presetManager.currentPresetName + ": " + held (started->sounds[probedSound]);
    });
}

void probeSoundPreset (const juce::MemoryBlock& bytes)
{
    ThwomperV2AudioProcessor processor;
    const auto file = processor.presetManager.getSoundsFolder().getChildFile ("Probe.xml");
    file.getParentDirectory().createDirectory();
    file.replaceWithText ("<ThwomperSound type=\"sound\" name=\"Probe\"><PARAM id=\"oscPitch\" value=\"41\"/>"
                          "<Sample voiceIndex=\"0\" base64:data=\"" + bytes.toBase64Encoding() + "\"/></ThwomperSound>");
    report ([&]
    {
        processor.presetManager.loadPreset ("Sounds/Probe", probedSound);
        return held (processor.sounds[probedSound]);
    });
}

// Until the import has ended (20 s at most), then the editor closes: its
// closing counts too.
void probeDrop (const juce::File& file)
{
    gui::initialise();
    ThwomperV2AudioProcessor processor;
    auto editor = std::make_unique<ThwomperV2AudioProcessorEditor> (processor);
    auto window = std::make_unique<gui::DesktopWindow> (*editor);
    auto& panel = editor->mainPanel.soundPanel;
    panel.setSound (probedSound);
    gui::pumpMessages (500);

    const auto start = std::chrono::steady_clock::now();
    GapTimer gaps;
    gui::pumpMessages (20);
    juce::MessageManager::callAsync ([&]
    {
        const auto at = panel.layout.waveformDropArea.getCentre();
        panel.filesDropped (juce::StringArray (file.getFullPathName()), at.x, at.y);
    });
    gui::pumpMessages (20);
    const bool ended = gui::pumpUntil ([&] { return ! panel.sampleLoader.isLoading (probedSound); }, 20000);
    gui::pumpMessages (50);
    const auto outcome = (ended ? juce::String() : juce::String ("still loading after 20 s, ")) + held (processor.sounds[probedSound]);
    const auto longestGap = gaps.longestMilliseconds();

    window.reset();
    editor.reset();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    std::printf ("%.1f %.1f %s\n", elapsed.count(), longestGap, outcome.toRawUTF8());
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf (stderr, "usage: %s import|state|kit|sound|drop <file name>\n", argv[0]);
        return 2;
    }

    const juce::String way (argv[1]), name (argv[2]);
    const auto home = juce::File::createTempFile ("thwomper-probe-home");
    home.createDirectory();
    ::setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    {
        const juce::ScopedJuceInitialiser_GUI framework;
        const auto bytes = bytesNamed (name);
        const auto file = hostile::writtenFile (home.getChildFile (name), bytes);

        if (way == "import")
            probeImport (file);
        else if (way == "state")
            probeState (bytes);
        else if (way == "kit")
            probeKit (bytes);
        else if (way == "sound")
            probeSoundPreset (bytes);
        else if (way == "drop")
            probeDrop (file);

        std::fflush (stdout);
    }

    home.deleteRecursively();
    return 0;
}
