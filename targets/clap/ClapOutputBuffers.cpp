/*
 * prepare sizes the scratch buffer and the pointer array; wrap, once per block, points each
 * processor channel at a host channel or a scratch channel, and view refers to those pointers
 * without copying audio.
 */
#include "targets/clap/ClapOutputBuffers.h"

void ClapOutputBuffers::prepare (int numChannels, int maxFrames)
{
    scratch.setSize (numChannels, maxFrames);
    // assign may allocate, so sizing happens here and wrap only overwrites.
    channels.assign ((std::size_t) numChannels, nullptr);
}

juce::AudioBuffer<float>& ClapOutputBuffers::wrap (const clapabi::Process& process)
{
    constexpr std::uint32_t channelsPerPort = 2;

    for (std::size_t channel = 0; channel < channels.size(); ++channel)
    {
        // Two channels per port: channel 5 is port 2, channel 1.
        const auto port = (std::uint32_t) channel / channelsPerPort;
        const auto portChannel = (std::uint32_t) channel % channelsPerPort;
        float* hostChannel = nullptr;

        if (port < process.audioOutputsCount && process.audioOutputs != nullptr)
        {
            auto& output = process.audioOutputs[port];
            // Cleared so the host does not take the rendered output as constant.
            output.constantMask = 0;

            if (output.data32 != nullptr && portChannel < output.channelCount)
                hostChannel = output.data32[portChannel];
        }

        channels[channel] = hostChannel != nullptr ? hostChannel : scratch.getWritePointer ((int) channel);
    }

    // The view covers only this block's frames; more than prepared would run past the scratch
    // channels.
    view.setDataToReferTo (channels.data(), (int) channels.size(), (int) process.framesCount);
    return view;
}
