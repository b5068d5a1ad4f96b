/*
 * Turns the host's transport event for each block into the framework's position info, copying only
 * the fields whose flags say the host filled them. Beat and second positions arrive in fixed point
 * and are divided by the shared factor. The sample position is derived from seconds and the sample
 * rate. getPosition returns the stored snapshot unchanged.
 */
#include "targets/clap/ClapPlayHead.h"

namespace
{
double fromFixedPoint (std::int64_t value)
{
    // A fixed-point value of twice the factor reads as 2.0 beats or seconds.
    return (double) value / clapabi::fixedPointFactor;
}
} // namespace

void ClapPlayHead::setTransport (const clapabi::TransportEvent* transport, double sampleRate) noexcept
{
    if (transport == nullptr)
    {
        // An empty optional, so getPosition reports no position at all rather than a zeroed one.
        position = {};
        return;
    }

    const auto& t = *transport;
    const auto has = [&] (std::uint32_t flag) { return (t.flags & flag) != 0; };
    PositionInfo info;

    if (has (clapabi::transportHasTempo))
        info.setBpm (t.tempo);

    if (has (clapabi::transportHasBeatsTimeline))
    {
        info.setPpqPosition (fromFixedPoint (t.songPosBeats));
        info.setPpqPositionOfLastBarStart (fromFixedPoint (t.barStart));
        info.setBarCount (t.barNumber);

        // Loop points are only set when the beats timeline is present, while the looping flag
        // below is set from the loop bit alone.
        if (has (clapabi::transportIsLoopActive))
            info.setLoopPoints (LoopPoints { fromFixedPoint (t.loopStartBeats), fromFixedPoint (t.loopEndBeats) });
    }

    if (has (clapabi::transportHasSecondsTimeline))
    {
        const auto seconds = fromFixedPoint (t.songPosSeconds);
        info.setTimeInSeconds (seconds);
        // Example: 1.5 seconds at 48000 Hz gives 72000 samples; llround rounds to nearest instead
        // of truncating fractional positions.
        info.setTimeInSamples ((std::int64_t) std::llround (seconds * sampleRate));
    }

    if (has (clapabi::transportHasTimeSignature))
        info.setTimeSignature (TimeSignature { t.timeSignatureNumerator, t.timeSignatureDenominator });

    info.setIsPlaying (has (clapabi::transportIsPlaying));
    info.setIsRecording (has (clapabi::transportIsRecording));
    info.setIsLooping (has (clapabi::transportIsLoopActive));
    position = info;
}

juce::Optional<juce::AudioPlayHead::PositionInfo> ClapPlayHead::getPosition() const
{
    return position;
}
