/*
 * Drives the processor and the KIT page's sound panel into the states that thwomper_screens
 * pictures. Each state first calls show, which prepares the processor at 48 kHz with 512-sample
 * blocks and selects sound 0's pad. Parameter changes go through set, and hit renders whole blocks
 * on the calling thread. After changing the processor, a state calls the panel's timerCallback
 * itself, so its displays hold the new values when the picture is taken.
 */
#include "tests/editor/screens/SoundPanelScreenStates.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>

namespace soundpanelscreens
{
namespace
{
// show and hit use this rate; burstWav writes its own 48000 literal.
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int shownSound = 0;

// The plain value is converted into the parameter's 0 to 1 range, and a name with no parameter
// behind it is ignored.
void set (ThwomperV2AudioProcessor& processor, const juce::String& name, float plainValue)
{
    if (auto* p = processor.parameters.getParameter (soundParameterId (shownSound, name)))
        p->setValueNotifyingHost (p->convertTo0to1 (plainValue));
}

// Selects the shown sound's pad, then brings the panel's displays up to date.
void show (ThwomperV2AudioProcessor& processor, ThwomperV2AudioProcessorEditor& editor)
{
    // This must come before hit, whose processBlock calls need a prepared processor.
    processor.prepareToPlay (sampleRate, blockSize);
    editor.mainPanel.selectSound (shownSound);
    editor.mainPanel.soundPanel.timerCallback();
}

// Renders a hit of the shown sound for the given time, as the audio thread would.
void hit (ThwomperV2AudioProcessor& processor, double seconds)
{
    juce::AudioBuffer<float> buffer (processor.getTotalNumOutputChannels(), blockSize);

    // Only whole blocks are rendered: 0.12 s gives 0.12 × 48000 / 512 = 11.25, so 11 blocks (5632
    // samples), and 0.2 s gives 18.
    for (int b = 0; b < (int) (seconds * sampleRate / blockSize); ++b)
    {
        juce::MidiBuffer midi;

        // Only the first block carries the note-on, at sample 0 with velocity 120; later blocks
        // have no MIDI, so they render the sound after its start.
        if (b == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, firstSoundNote + shownSound, (juce::uint8) 120), 0);

        processor.processBlock (buffer, midi);
    }
}

// A decaying two-tone burst as WAV bytes, as a sound preset holds a sample.
juce::MemoryBlock burstWav()
{
    // 24000 samples at 48 kHz is half a second of audio.
    juce::AudioBuffer<float> audio (1, 24000);

    for (int i = 0; i < audio.getNumSamples(); ++i)
    {
        const float t = (float) i / 48000.0f;
        const float tones = 0.7f * std::sin (juce::MathConstants<float>::twoPi * 110.0f * t)
                            + 0.25f * std::sin (juce::MathConstants<float>::twoPi * 1370.0f * t);
        // With exp(-9t), the burst has fallen to about 1% by its last sample at t = 0.5.
        audio.setSample (0, i, std::exp (-t * 9.0f) * tones);
    }

    juce::MemoryBlock bytes;
    juce::WavAudioFormat format;
    // The writer takes the stream, which writes into bytes from its start rather than appending.
    std::unique_ptr<juce::AudioFormatWriter> writer (
        format.createWriterFor (new juce::MemoryOutputStream (bytes, false), 48000.0, 1, 16, {}, 0));
    writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    // The writer is destroyed before bytes is returned, so the WAV data is finished in the block
    // first.
    writer.reset();
    return bytes;
}

void sections (ThwomperV2AudioProcessor& processor, ThwomperV2AudioProcessorEditor& editor, bool on)
{
    show (processor, editor);
    // A bypass of 1 turns a section off, so on sets 0.
    set (processor, "metalDispBypass", on ? 0.0f : 1.0f);
    set (processor, "metalCombBypass", on ? 0.0f : 1.0f);
    hit (processor, 0.2);
    editor.mainPanel.soundPanel.timerCallback();
}
} // namespace

void defaultSound (ThwomperV2AudioProcessor& processor, ThwomperV2AudioProcessorEditor& editor, gui::DesktopWindow&)
{
    show (processor, editor);
}

void soundWithSample (ThwomperV2AudioProcessor& processor, ThwomperV2AudioProcessorEditor& editor, gui::DesktopWindow&)
{
    show (processor, editor);
    processor.loadSampleFromWav (shownSound, burstWav());
    set (processor, "oscWaveform", 5.0f);
    editor.mainPanel.soundPanel.timerCallback();
}

void soundBeingHit (ThwomperV2AudioProcessor& processor, ThwomperV2AudioProcessorEditor& editor, gui::DesktopWindow&)
{
    show (processor, editor);
    set (processor, "oscDecay", 1.5f);
    set (processor, "noiseDecay", 0.6f);
    set (processor, "pitchEnvDecay", 0.4f);
    hit (processor, 0.12);
    editor.mainPanel.soundPanel.timerCallback();
}

void sectionsOn (ThwomperV2AudioProcessor& processor, ThwomperV2AudioProcessorEditor& editor, gui::DesktopWindow&)
{
    sections (processor, editor, true);
}

void sectionsOff (ThwomperV2AudioProcessor& processor, ThwomperV2AudioProcessorEditor& editor, gui::DesktopWindow&)
{
    sections (processor, editor, false);
}

void dropHighlight (ThwomperV2AudioProcessor& processor, ThwomperV2AudioProcessorEditor& editor, gui::DesktopWindow&)
{
    show (processor, editor);
    auto& panel = editor.mainPanel.soundPanel;
    // The flag is set without a drag, and repaint only queues the paint, which the message pump
    // after prepare carries out.
    panel.dropHighlight = true;
    panel.repaint();
}
} // namespace soundpanelscreens
