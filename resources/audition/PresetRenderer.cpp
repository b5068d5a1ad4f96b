/*
 * Drives the processor offline. The constructor prepares it at a fixed rate and block size, and
 * load selects a preset. renderHit and renderNotes feed MIDI block by block through processBlock,
 * which collects output channels 0 and 1. After each block they check the sounds' playing state to
 * decide when to stop.
 */
#include "PresetRenderer.h"

#include <cmath>
#include <stdexcept>

PresetRenderer::PresetRenderer()
    : busBuffer (processor.getTotalNumOutputChannels(), blockSize)
{
    // Must come before any processBlock call. The bus buffer spans every output channel the
    // processor reports.
    processor.prepareToPlay (sampleRate, blockSize);
}

void PresetRenderer::load (const juce::String& key, int soundIndex)
{
    // Loading an unknown key changes nothing; measuring the kit loaded before
    // under that key's name would be wrong.
    if (! processor.presetManager.listPresetKeys().contains (key))
        throw std::invalid_argument ("no preset \"" + key.toStdString() + "\"");

    processor.presetManager.loadPreset (key, soundIndex);
}

bool PresetRenderer::anySoundPlaying() const
{
    for (const auto& sound : processor.sounds)
        if (sound.isPlaying())
            return true;

    return false;
}

// Processes one block and copies bus 1 into collected from sample start;
// collected has room for it.
void PresetRenderer::processBlock (juce::AudioBuffer<float>& collected, int start, juce::MidiBuffer& midi)
{
    // Cleared each block so the previous block's output is never fed back in as input.
    busBuffer.clear();
    processor.processBlock (busBuffer, midi);

    for (int channel = 0; channel < 2; ++channel)
        collected.copyFrom (channel, start, busBuffer, channel, 0, blockSize);
}

PresetRenderer::Hit PresetRenderer::renderHit (int pad, int velocity, double maxSeconds)
{
    // With 8.5 s this is ceil (796.875) = 797 blocks at most.
    const int maxBlocks = (int) std::ceil (maxSeconds * sampleRate / blockSize);
    int blocks = 0;

    Hit hit;
    hit.audio.setSize (2, maxBlocks * blockSize);

    while (blocks < maxBlocks)
    {
        juce::MidiBuffer midi;

        if (blocks == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, firstSoundNote + pad, (juce::uint8) velocity), 0);

        processBlock (hit.audio, blocks * blockSize, midi);
        ++blocks;

        // Stops right after the block in which the pad's sound ended. voiceSeconds is therefore
        // rounded up to whole 512-sample blocks.
        if (! processor.sounds[(size_t) pad].isPlaying())
        {
            hit.voiceEnded = true;
            break;
        }
    }

    hit.voiceSeconds = blocks * blockSize / sampleRate;
    hit.audio.setSize (2, blocks * blockSize, true, false, true);
    return hit;
}

juce::AudioBuffer<float> PresetRenderer::renderNotes (const std::vector<Note>& notes, double bpm, double bars,
                                                       double tailSeconds)
{
    const double samplesPerBar = 4.0 * 60.0 / bpm * sampleRate;
    const auto barSamples = (long) std::lround (bars * samplesPerBar);
    // At 120 bpm a bar is 96000 samples. Two bars with a 4 s tail give (192000 + 192000) / 512 + 1
    // = 751 blocks at most.
    const auto maxBlocks = (barSamples + (long) std::lround (tailSeconds * sampleRate)) / blockSize + 1;

    juce::AudioBuffer<float> audio (2, (int) (maxBlocks * blockSize));
    size_t next = 0;
    long start = 0;

    for (; start < maxBlocks * blockSize; start += blockSize)
    {
        juce::MidiBuffer midi;

        // The cursor only moves forward, so notes must arrive sorted by position. Each note goes
        // into the block containing it, at its offset within that block.
        for (; next < notes.size(); ++next)
        {
            const auto position = (long) std::lround (notes[next].bars * samplesPerBar);

            if (position >= start + blockSize)
                break;

            midi.addEvent (juce::MidiMessage::noteOn (1, firstSoundNote + notes[next].pad, (juce::uint8) notes[next].velocity),
                           (int) (position - start));
        }

        processBlock (audio, (int) start, midi);

        // Stops once the block reaching the end of the bars is rendered and nothing still sounds.
        // start advances first, so that last block is kept.
        if (start + blockSize >= barSamples && ! anySoundPlaying())
        {
            start += blockSize;
            break;
        }
    }

    audio.setSize (2, (int) start, true, false, true);
    return audio;
}
