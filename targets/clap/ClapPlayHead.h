#pragma once

#include "targets/clap/ClapAbi.h"

#include <juce_audio_basics/juce_audio_basics.h>

// The host's transport at the start of the current block, as the processor's
// play head. Written and read on the audio thread only.
class ClapPlayHead : public juce::AudioPlayHead
{
public:
    // transport may be null: a host without a transport reports no position.
    void setTransport (const clapabi::TransportEvent* transport, double sampleRate) noexcept;

    juce::Optional<PositionInfo> getPosition() const override;

private:
    juce::Optional<PositionInfo> position;
};
