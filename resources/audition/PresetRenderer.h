#pragma once

#include "processor/ThwomperV2AudioProcessor.h"

#include <vector>

// Plays presets through the real processor, as a host would: a preset loaded
// by key, pads hit by MIDI notes, the sum of output bus 1 collected. Build it
// with HOME pointing at a private folder: the processor creates preset folders.
class PresetRenderer
{
public:
    static constexpr double sampleRate = 48000.0;
    static constexpr int blockSize = 512;

    PresetRenderer();

    // A kit whatever soundIndex is; a sound preset into sound soundIndex.
    void load (const juce::String& key, int soundIndex);

    struct Hit
    {
        juce::AudioBuffer<float> audio;   // stereo, output bus 1
        double voiceSeconds = 0.0;        // when the sound stopped playing
        bool voiceEnded = false;
    };

    // One hit of pad 0..11 (MIDI note 36 + pad) at sample 0, rendered block by
    // block until the sound has stopped, for at most maxSeconds.
    Hit renderHit (int pad, int velocity, double maxSeconds = 8.5);

    // A hit of a pad at a step of a bar.
    struct Note
    {
        int pad;
        double bars;   // position in bars from the start
        int velocity;
    };

    // The notes in order of position, at bpm, followed by up to tailSeconds
    // until every sound has stopped.
    juce::AudioBuffer<float> renderNotes (const std::vector<Note>& notes, double bpm, double bars, double tailSeconds = 4.0);

    ThwomperV2AudioProcessor processor;

private:
    bool anySoundPlaying() const;
    void processBlock (juce::AudioBuffer<float>& collected, int start, juce::MidiBuffer& midi);

    juce::AudioBuffer<float> busBuffer;
};
