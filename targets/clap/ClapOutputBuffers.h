#pragma once

#include "targets/clap/ClapAbi.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <vector>

// The processor's output channels (two per output bus) laid over the host's
// output buffers. A channel the host does not provide (fewer ports or
// channels than announced, or 64-bit only) is rendered into scratch memory
// and dropped.
class ClapOutputBuffers
{
public:
    // Main thread, while inactive.
    void prepare (int numChannels, int maxFrames);

    // Audio thread: no allocation. frames must not exceed the prepared maximum.
    juce::AudioBuffer<float>& wrap (const clapabi::Process&);

private:
    juce::AudioBuffer<float> scratch;
    std::vector<float*> channels;
    juce::AudioBuffer<float> view;
};
