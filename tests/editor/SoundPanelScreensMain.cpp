// Writes PNG pictures of the sound panel in named states:
//     thwomper_sound_panel_screens <folder>
// Each state gets a fresh processor and panel in a window of its own on the X
// display, at the size the panel has in the editor's default canvas.

#include "editor/soundcontrols/SoundControlsComponent.h"
#include "resources/generator/PrivateHome.h"
#include "tests/editor/GuiHarness.h"

#include <cmath>
#include <functional>
#include <iostream>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int shownSound = 0;

void set (ThwomperV2AudioProcessor& processor, const juce::String& name, float plainValue)
{
    if (auto* p = processor.parameters.getParameter (soundParameterId (shownSound, name)))
        p->setValueNotifyingHost (p->convertTo0to1 (plainValue));
}

// Renders a hit of the shown sound for the given time, as the audio thread would.
void hit (ThwomperV2AudioProcessor& processor, double seconds)
{
    juce::AudioBuffer<float> buffer (processor.getTotalNumOutputChannels(), blockSize);

    for (int b = 0; b < (int) (seconds * sampleRate / blockSize); ++b)
    {
        juce::MidiBuffer midi;

        if (b == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, firstSoundNote + shownSound, (juce::uint8) 120), 0);

        processor.processBlock (buffer, midi);
    }
}

// A decaying two-tone burst as WAV bytes, as a sound preset holds a sample.
juce::MemoryBlock burstWav()
{
    juce::AudioBuffer<float> audio (1, 24000);

    for (int i = 0; i < audio.getNumSamples(); ++i)
    {
        const float t = (float) i / 48000.0f;
        audio.setSample (0, i, std::exp (-t * 9.0f) * (0.7f * std::sin (6.2832f * 110.0f * t) + 0.25f * std::sin (6.2832f * 1370.0f * t)));
    }

    juce::MemoryBlock bytes;
    juce::WavAudioFormat format;
    std::unique_ptr<juce::AudioFormatWriter> writer (
        format.createWriterFor (new juce::MemoryOutputStream (bytes, false), 48000.0, 1, 16, {}, 0));
    writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    writer.reset();
    return bytes;
}

void sections (ThwomperV2AudioProcessor& processor, bool on)
{
    set (processor, "metalDispBypass", on ? 0.0f : 1.0f);
    set (processor, "metalCombBypass", on ? 0.0f : 1.0f);
}

struct State
{
    const char* name;
    std::function<void (ThwomperV2AudioProcessor&)> prepare;
};

const State states[] = {
    { "sound-default", [] (ThwomperV2AudioProcessor&) {} },
    { "sound-sample",
      [] (ThwomperV2AudioProcessor& processor)
      {
          processor.loadSampleFromWav (shownSound, burstWav());
          set (processor, "oscWaveform", 5.0f);
      } },
    { "sound-hit",
      [] (ThwomperV2AudioProcessor& processor)
      {
          set (processor, "oscDecay", 1.5f);
          set (processor, "noiseDecay", 0.6f);
          set (processor, "pitchEnvDecay", 0.4f);
          hit (processor, 0.12);
      } },
    { "sections-on",
      [] (ThwomperV2AudioProcessor& processor)
      {
          sections (processor, true);
          hit (processor, 0.2);
      } },
    { "sections-off",
      [] (ThwomperV2AudioProcessor& processor)
      {
          sections (processor, false);
          hit (processor, 0.2);
      } },
};
} // namespace

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "usage: thwomper_sound_panel_screens <folder>\n";
        return 2;
    }

    // The processor and the skin read and write the user's configuration.
    const PrivateHome home;
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    gui::initialise();

    for (const auto& state : states)
    {
        ThwomperV2AudioProcessor processor;
        processor.prepareToPlay (sampleRate, blockSize);
        SoundControlsComponent panel (processor);
        panel.setSize (1600, 880);
        panel.setSound (shownSound);
        gui::DesktopWindow window (panel);
        state.prepare (processor);
        panel.timerCallback();
        gui::pumpMessages (100);

        const auto file = folder.getChildFile (juce::String (state.name) + ".png");

        if (! gui::writePng (gui::snapshot (panel), file))
        {
            std::cerr << "thwomper_sound_panel_screens: cannot write " << file.getFullPathName() << "\n";
            return 1;
        }

        std::cout << file.getFullPathName() << "\n";
    }

    return 0;
}
