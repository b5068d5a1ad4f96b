/*
 * Runs one sound on the audio thread as two voices: a playing voice that takes each new hit, and a
 * tail voice that fades the previous hit out over tailLength samples so hits never cut off
 * abruptly. render mixes both voices into the destination. It then writes a mono copy into a scope
 * ring and publishes envelope states through relaxed atomics, so another thread can read them
 * while playback runs. A loading thread passes a new sample through the pendingSample slot; the
 * audio thread adopts it and returns the old one through retiredSample, so the audio thread never
 * frees it. The name and the latest sample are published as atomically swapped shared pointers.
 */
#include "engine/Sound.h"

#include <algorithm>
#include <memory>
#include <type_traits>

// swapVoices is noexcept and made of these moves, so a throwing move would terminate the program
// rather than propagate.
static_assert (std::is_nothrow_move_constructible_v<SoundVoice> && std::is_nothrow_move_assignable_v<SoundVoice>,
               "voices are exchanged on the audio thread by moves");

Sound::Sound()
{
    // Sized once here: a fade chunk is never longer than the fade itself.
    tailScratch.setSize (2, tailLength);
}

// Each of the three slots owns its LoadedSample outright, so whatever is still posted, current or
// returned is freed here.
Sound::~Sound()
{
    delete currentSample;
    delete pendingSample.load();
    delete retiredSample.load();
}

void Sound::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    playingVoice.prepare (newSampleRate);
    tailVoice.prepare (newSampleRate);

    // Some of what the snapshot configures depends on the rate, so the next
    // snapshot is applied again even when its values have not changed.
    paramsValid = false;
}

void Sound::SetParams (const SoundParams& snapshot)
{
    // Both voices get every change, so a voice swapped into the tail keeps the same settings as
    // the playing one.
    if (paramsValid && params.approximatelyEquals (snapshot))
        return;

    params = snapshot;
    paramsValid = true;

    const auto metal = MetalResonator::Parameters::fromSnapshot (snapshot);
    playingVoice.setParams (snapshot, metal);
    tailVoice.setParams (snapshot, metal);
}

void Sound::swapVoices (SoundVoice& a, SoundVoice& b) noexcept
{
    SoundVoice temporary (std::move (a));
    a = std::move (b);
    b = std::move (temporary);
}

void Sound::startTailFromPlayingVoice() noexcept
{
    // Whatever the tail still held is dropped at once: only one hit fades.
    swapVoices (playingVoice, tailVoice);
    // The fade gain is tailRemaining / tailLength, so it starts at 1 and falls linearly from the
    // first tail sample.
    tailRemaining = tailLength;
    tailFading = true;
}

void Sound::noteOn (int noteNumber, float velocity)
{
    // A hit this soft is ignored entirely: it neither retriggers nor resets playTime.
    if (velocity <= SoundVoice::minimumVelocity)
        return;

    playTime.store (0.0f, std::memory_order_relaxed);

    // After the swap the playing voice holds whatever the tail held, and the noteOn below restarts
    // it for the new hit.
    if (playingVoice.isActive())
        startTailFromPlayingVoice();

    playingVoice.noteOn (noteNumber, velocity, params);
}

void Sound::moveVoiceToTail()
{
    if (! playingVoice.isActive())
        return;

    startTailFromPlayingVoice();
    // The swap left the old tail's state in the playing voice; resetting it leaves only the fading
    // hit sounding.
    playingVoice.reset();
}

bool Sound::isPlaying() const noexcept
{
    return playingVoice.isActive() || tailFading;
}

void Sound::render (juce::AudioBuffer<float>& destination, int startSample, int numSamples)
{
    // A bad range or a buffer with fewer than two channels renders nothing and does not advance
    // playTime.
    if (startSample < 0 || numSamples < 0 || startSample + numSamples > destination.getNumSamples()
        || destination.getNumChannels() < 2)
        return;

    // Taken before rendering, so the block in which a hit or fade ends still counts toward
    // playTime.
    const bool wasPlaying = isPlaying();

    if (playingVoice.isActive())
        playingVoice.generate (destination, startSample, numSamples, params);

    if (tailFading)
        renderTail (destination, startSample, numSamples);

    writeScope (destination, startSample, numSamples);
    publishEnvelopes();

    if (wasPlaying)
        playTime.store (playTime.load (std::memory_order_relaxed)
                            + static_cast<float> (numSamples) / static_cast<float> (sampleRate),
                        std::memory_order_relaxed);
}

void Sound::renderTail (juce::AudioBuffer<float>& destination, int startSample, int numSamples)
{
    if (tailRemaining <= 0)
    {
        tailFading = false;
        return;
    }

    // count never exceeds tailRemaining, which never exceeds tailLength, so it always fits the
    // scratch sized in the constructor.
    const int count = std::min (tailRemaining, numSamples);

    // The scratch is cleared first, so nothing left from an earlier block enters the mix.
    for (int c = 0; c < 2; ++c)
        juce::FloatVectorOperations::clear (tailScratch.getWritePointer (c), count);

    tailVoice.generate (tailScratch, 0, count, params);

    float* left = destination.getWritePointer (0, startSample);
    float* right = destination.getWritePointer (1, startSample);
    const float* tailLeft = tailScratch.getReadPointer (0);
    const float* tailRight = tailScratch.getReadPointer (1);

    for (int i = 0; i < count; ++i)
    {
        // The gain is taken before the decrement: were tailLength 4, the gains would run 1, 0.75,
        // 0.5, 0.25, never reaching 0.
        const float gain = static_cast<float> (tailRemaining) / static_cast<float> (tailLength);
        --tailRemaining;
        left[i] += gain * tailLeft[i];
        right[i] += gain * tailRight[i];
    }

    if (tailRemaining == 0)
        tailFading = false;
}

void Sound::writeScope (const juce::AudioBuffer<float>& destination, int startSample, int numSamples) noexcept
{
    const float* left = destination.getReadPointer (0, startSample);
    const float* right = destination.getReadPointer (1, startSample);
    int index = scopeWriteIndex.load (std::memory_order_relaxed);

    // In runs up to the ring's end, so that no sample pays for the wrap.
    for (int i = 0; i < numSamples;)
    {
        // With the index 3 short of the ring's end and 10 samples to write, the first run is 3;
        // the index then wraps to 0 and the next run is 7.
        const int run = std::min (numSamples - i, scopeLength - index);

        for (int k = 0; k < run; ++k)
            scopeRing[static_cast<size_t> (index + k)].store (0.5f * (left[i + k] + right[i + k]), std::memory_order_relaxed);

        i += run;
        index = (index + run) % scopeLength;
    }

    // The release pairs with the acquire in getScopePicture, so a reader that sees this index also
    // sees the samples written before it.
    scopeWriteIndex.store (index, std::memory_order_release);
}

void Sound::publishEnvelopes() noexcept
{
    // Entry e of publishedEnvelopes is fed from sources[e], and getEnvelopePosition reads it by
    // the Envelope value, so this order decides which index is which envelope.
    const VoiceEnvelope* sources[] = { &playingVoice.getAmpEnvelope(), &playingVoice.getNoiseEnvelope(),
                                       &playingVoice.getPitchEnvelope() };

    // Each field is a separate relaxed atomic, so a reader can get fields taken from different
    // blocks.
    for (size_t e = 0; e < publishedEnvelopes.size(); ++e)
    {
        auto& published = publishedEnvelopes[e];
        published.stage.store (static_cast<int> (sources[e]->stage), std::memory_order_relaxed);
        published.level.store (sources[e]->level, std::memory_order_relaxed);
        published.attackIncrement.store (sources[e]->attackIncrement, std::memory_order_relaxed);
        published.decayDecrement.store (sources[e]->decayDecrement, std::memory_order_relaxed);
    }
}

std::array<float, Sound::scopeLength> Sound::getScopePicture() const noexcept
{
    std::array<float, scopeLength> picture;
    // The write index is the slot the next write will overwrite, which is the oldest sample, so
    // the picture runs from oldest to newest. Writes during the copy can mix two blocks.
    const int oldest = scopeWriteIndex.load (std::memory_order_acquire);

    for (int i = 0; i < scopeLength; ++i)
        picture[static_cast<size_t> (i)] = scopeRing[static_cast<size_t> ((oldest + i) % scopeLength)].load (std::memory_order_relaxed);

    return picture;
}

Sound::EnvelopePosition Sound::getEnvelopePosition (Envelope which) const noexcept
{
    const auto& published = publishedEnvelopes[static_cast<size_t> (which)];
    EnvelopePosition position;
    position.stage = static_cast<VoiceEnvelope::Stage> (published.stage.load (std::memory_order_relaxed));
    position.level = published.level.load (std::memory_order_relaxed);
    position.attackIncrement = published.attackIncrement.load (std::memory_order_relaxed);
    position.decayDecrement = published.decayDecrement.load (std::memory_order_relaxed);
    return position;
}

//==============================================================================
void Sound::setSample (const juce::AudioBuffer<float>& source, double sourceSampleRate)
{
    // The copy is made on the calling thread, and one buffer is shared between readers of
    // getLatestSample and the voices.
    auto audio = std::make_shared<juce::AudioBuffer<float>>();
    audio->makeCopyOf (source);

    auto incoming = std::make_unique<LoadedSample>();
    incoming->audio = audio;
    incoming->sourceRate = sourceSampleRate;
    latestSampleRate.store (sourceSampleRate, std::memory_order_relaxed);
    // Readers see the new sample at once, even before the audio thread adopts it.
    std::atomic_store (&latestSample, std::shared_ptr<const juce::AudioBuffer<float>> (std::move (audio)));

    // A sample posted earlier and not yet adopted never reached the audio
    // thread, so it can be freed here.
    delete pendingSample.exchange (incoming.release(), std::memory_order_acq_rel);

    // Emptied only after posting: from here on the return slot can only be
    // filled by an adoption of the sample just posted, so the audio thread
    // never finds the slot full while this sample waits.
    delete retiredSample.exchange (nullptr, std::memory_order_acquire);
}

void Sound::adoptPendingSample() noexcept
{
    // Checked before the exchange below, which is the step that takes ownership.
    if (pendingSample.load (std::memory_order_relaxed) == nullptr)
        return;

    // Only while setSample is between posting and collecting can the return
    // slot still be full; the new sample then waits for the next block.
    if (retiredSample.load (std::memory_order_acquire) != nullptr)
        return;

    LoadedSample* incoming = pendingSample.exchange (nullptr, std::memory_order_acq_rel);

    if (incoming == nullptr)
        return;

    // The replaced sample goes back through the return slot; the next setSample or the destructor
    // frees it, never the audio thread.
    retiredSample.store (currentSample, std::memory_order_release);
    currentSample = incoming;

    const auto& audio = *incoming->audio;
    // Only channel 0 is played. A sample with no channels gives the voices null data.
    const float* data = audio.getNumChannels() > 0 ? audio.getReadPointer (0) : nullptr;
    playingVoice.useSample (data, audio.getNumSamples(), incoming->sourceRate);
    tailVoice.useSample (data, audio.getNumSamples(), incoming->sourceRate);
}

std::shared_ptr<const juce::AudioBuffer<float>> Sound::getLatestSample() const noexcept
{
    return std::atomic_load (&latestSample);
}

double Sound::getLatestSampleRate() const noexcept
{
    return latestSampleRate.load (std::memory_order_relaxed);
}

juce::String Sound::getName() const
{
    const auto published = std::atomic_load (&name);
    // Before any setName the pointer is null and an empty name is returned.
    return published != nullptr ? *published : juce::String();
}

void Sound::setName (const juce::String& newName)
{
    std::atomic_store (&name, std::make_shared<const juce::String> (newName));
}
