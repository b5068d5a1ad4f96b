#include "processor/LoadMeter.h"
#include "processor/ThwomperV2AudioProcessor.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{
constexpr float velocityScale = 0.007874015718698502f;   // 1/127

// Looked up once, not per block.
const int chokeGroupPosition = soundParameterPosition ("chokeGroup");

// A note-on with a velocity on one of the twelve sound notes (36..47).
struct SoundHit
{
    int note = -1;   // -1: the event plays no sound
    int velocity = 0;
};

// Whether no value is an infinity or not a number (all exponent bits set).
bool allFinite (const float* samples, int count) noexcept
{
    constexpr std::uint32_t exponent = 0x7f800000u;
    bool anyNonFinite = false;

    for (int i = 0; i < count; ++i)
    {
        std::uint32_t bits;
        std::memcpy (&bits, samples + i, sizeof (bits));
        anyNonFinite |= (bits & exponent) == exponent;
    }

    return ! anyNonFinite;
}

SoundHit soundHitOf (const juce::MidiMessageMetadata& event) noexcept
{
    if (event.numBytes < 3 || (event.data[0] & 0xf0) != 0x90 || event.data[2] == 0)
        return {};

    const int note = event.data[1];

    if (note < firstSoundNote || note >= firstSoundNote + numSounds)
        return {};

    return { note, event.data[2] };
}
} // namespace

void ThwomperV2AudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    // The engine relies on this scope: it does not flush denormals itself.
    const juce::ScopedNoDenormals noDenormals;
    const int numSamples = buffer.getNumSamples();

    growRenderScratch (numSamples);
    clearOutputs (buffer, numSamples);

    for (auto& sound : sounds)
        sound.adoptPendingSample();

    handleMidiRemote (midi, numSamples);

    // A block without samples has no position for the editor's notes; they
    // stay queued for the next block.
    if (numSamples > 0)
        keyboardState.processNextMidiBuffer (midi, 0, numSamples, true);

    runSequencerClock (midi, numSamples);

    const auto start = std::chrono::steady_clock::now();

    // Copied once, so that the snapshots and the hits of this block agree even
    // when the message thread rewrites the map meanwhile.
    std::array<int, numSounds> noteToSound;

    for (size_t i = 0; i < noteToSound.size(); ++i)
        noteToSound[i] = noteMap[i].load (std::memory_order_relaxed);

    // A sounding sound follows parameter changes block by block; a hit sound
    // gets the current values at its first hit.
    std::array<bool, numSounds> refresh;

    for (size_t k = 0; k < sounds.size(); ++k)
        refresh[k] = sounds[k].isPlaying();

    for (const auto event : midi)
    {
        const auto hit = soundHitOf (event);

        if (hit.note < 0)
            continue;

        const int soundIndex = noteToSound[(size_t) (hit.note - firstSoundNote)];

        if (juce::isPositiveAndBelow (soundIndex, numSounds))
            refresh[(size_t) soundIndex] = true;
    }

    for (int k = 0; k < numSounds; ++k)
        if (refresh[(size_t) k])
            snapshotSoundParams (k);

    bool anySoloed = false;

    for (const auto& sound : sounds)
        anySoloed = anySoloed || sound.soloed.load();

    int soundingCount = 0;

    for (int k = 0; k < numSounds; ++k)
    {
        auto& sound = sounds[(size_t) k];

        if (refresh[(size_t) k])
            sound.SetParams (soundParams[(size_t) k]);

        if (! renderSound (k, noteToSound, midi, numSamples))
            continue;

        addToOutputBus (k, buffer, numSamples, anySoloed);

        if (sound.isPlaying())
            ++soundingCount;
    }

    activeSoundCount.store (soundingCount);
    keepOutputsFinite (buffer, numSamples);

    const double blockLoad = loadmeter::blockLoadPercent (std::chrono::steady_clock::now() - start, numSamples,
                                                          preparedSampleRate);
    cpuLoad.store (loadmeter::smoothedLoad (cpuLoad.load(), blockLoad));
}

void ThwomperV2AudioProcessor::growRenderScratch (int numSamples)
{
    if (renderScratch.getNumChannels() < 2 || renderScratch.getNumSamples() < numSamples)
        renderScratch.setSize (2, std::max (numSamples, renderScratch.getNumSamples()), true, true, true);
}

void ThwomperV2AudioProcessor::clearOutputs (juce::AudioBuffer<float>& buffer, int numSamples) const
{
    const int end = std::min (getTotalNumOutputChannels(), buffer.getNumChannels());

    for (int channel = getTotalNumInputChannels(); channel < end; ++channel)
        buffer.clear (channel, 0, numSamples);
}

// The host is never handed a value that is not a number, whatever a sound
// was given to play: such values become silence. The engine's sound is left
// as it is; the look at each sample costs a mask and a compare.
void ThwomperV2AudioProcessor::keepOutputsFinite (juce::AudioBuffer<float>& buffer, int numSamples) const noexcept
{
    const int end = std::min (getTotalNumOutputChannels(), buffer.getNumChannels());

    for (int channel = getTotalNumInputChannels(); channel < end; ++channel)
    {
        auto* samples = buffer.getWritePointer (channel);

        if (allFinite (samples, numSamples))
            continue;

        for (int i = 0; i < numSamples; ++i)
            if (! std::isfinite (samples[i]))
                samples[i] = 0.0f;
    }
}

// Renders sound k's block into the scratch, split at its own hits. Returns
// false, rendering nothing, when the sound neither sounds nor is hit.
bool ThwomperV2AudioProcessor::renderSound (int soundIndex, const std::array<int, numSounds>& noteToSound,
                                            const juce::MidiBuffer& midi, int numSamples)
{
    auto& sound = sounds[(size_t) soundIndex];
    bool active = sound.isPlaying();

    if (active)
        renderScratch.clear (0, numSamples);

    int last = 0;

    for (const auto event : midi)
    {
        const auto hit = soundHitOf (event);

        if (hit.note < 0 || noteToSound[(size_t) (hit.note - firstSoundNote)] != soundIndex)
            continue;

        const int position = event.samplePosition;

        if (! active)
        {
            renderScratch.clear (0, numSamples);
            active = true;
        }

        if (position > last && sound.isPlaying())
            sound.render (renderScratch, last, position - last);

        if (soundParams[(size_t) soundIndex].chokeGroup > 0)
            chokeOthersInGroup (soundIndex);

        sound.noteOn (hit.note, (float) hit.velocity * velocityScale);
        last = position;
    }

    if (active && last < numSamples && sound.isPlaying())
        sound.render (renderScratch, last, numSamples - last);

    return active;
}

// Sounds earlier in the order have already rendered this block and fade from
// the next one; later sounds fade from the start of this block.
void ThwomperV2AudioProcessor::chokeOthersInGroup (int soundIndex)
{
    const int group = soundParams[(size_t) soundIndex].chokeGroup;

    for (int other = 0; other < numSounds; ++other)
    {
        if (other == soundIndex)
            continue;

        const auto liveGroup = (int) soundParamPointers[(size_t) other][(size_t) chokeGroupPosition]->load();

        if (liveGroup == group)
            sounds[(size_t) other].moveVoiceToTail();
    }
}

// A muted sound, or an unsoloed one while another is soloed, is rendered and
// counted but not heard; so is one routed to a missing or disabled bus.
void ThwomperV2AudioProcessor::addToOutputBus (int soundIndex, juce::AudioBuffer<float>& buffer, int numSamples,
                                               bool anySoloed) const
{
    const auto& sound = sounds[(size_t) soundIndex];

    if (sound.muted.load() || (anySoloed && ! sound.soloed.load()))
        return;

    const int bus = soundParams[(size_t) soundIndex].outputBus - 1;

    if (! juce::isPositiveAndBelow (bus, getBusCount (false)))
        return;

    const int busChannels = getChannelCountOfBus (false, bus);
    const int first = getChannelIndexInProcessBlockBuffer (false, bus, 0);
    const int available = buffer.getNumChannels();

    if (busChannels >= 2)
    {
        for (int side = 0; side < 2; ++side)
            if (first + side < available)
                buffer.addFrom (first + side, 0, renderScratch, side, 0, numSamples);
    }
    else if (busChannels == 1 && first < available)
    {
        buffer.addFrom (first, 0, renderScratch, 0, 0, numSamples, 0.5f);
        buffer.addFrom (first, 0, renderScratch, 1, 0, numSamples, 0.5f);
    }
}
