/*
 * Implements the harness: a play head reporting only what the test sets, helpers to set a sound's
 * parameters in plain units, a plain-sine sound, a full reset, and the block runner. Constructing
 * a BlockRunner prepares the processor. After that, process feeds one block and processFor feeds a
 * stream of absolutely positioned events split into blocks. Every output event is stored with its
 * position counted from the runner's start, and audio is appended per channel when keepAudio is
 * set.
 */
#include "ProcessorHarness.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace processortest
{
// An empty Optional tells the processor there is no position at all. Otherwise only the fields the
// test set are reported, and isPlaying is always reported.
juce::Optional<juce::AudioPlayHead::PositionInfo> TestPlayHead::getPosition() const
{
    if (! reportsPosition)
        return {};

    PositionInfo info;

    if (ppq)
        info.setPpqPosition (*ppq);

    if (bpm)
        info.setBpm (*bpm);

    info.setIsPlaying (isPlaying);
    return info;
}

// The value is converted to the normalised range and set through the host path. A parameter name
// that does not exist fails the assertion and returns before dereferencing.
void setParameter (ThwomperV2AudioProcessor& processor, int soundIndex, const juce::String& name, float value)
{
    auto* parameter = processor.parameters.getParameter (soundParameterId (soundIndex, name));
    ASSERT_NE (parameter, nullptr) << name;
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

// Every parameter is first put back to its table default, so nothing from the previous kit
// survives. Then the sine settings are laid over it.
void makeSine (ThwomperV2AudioProcessor& processor, int soundIndex, int outputBus, float midiPitch)
{
    for (const auto& descriptor : soundParameterTable())
        setParameter (processor, soundIndex, descriptor.name, descriptor.defaultValue);

    const std::pair<const char*, float> sine[] = {
        { "oscWaveform", 0.0f },   { "oscPitch", midiPitch }, { "oscDecay", 10.0f },    { "oscShape", 0.0f },
        { "sourceMix", 0.0f },     { "noiseAttack", 0.0f },   { "noiseDecay", 0.001f }, { "noiseShape", 0.0f },
        { "filterCutoff", 10000.0f }, { "eqGain", 0.0f },     { "masterVol", 1.0f },    { "pan", 0.0f },
        { "velVol", 1.0f },        { "chokeGroup", 0.0f },    { "outputBus", (float) outputBus },
    };

    for (const auto& [name, value] : sine)
        setParameter (processor, soundIndex, name, value);
}

// The transport and song mode are stopped before the steps are cleared. queuedPattern is cleared
// after selectPattern, so no selection is left pending.
void resetToKnownState (ThwomperV2AudioProcessor& processor)
{
    for (int k = 0; k < numSounds; ++k)
    {
        makeSine (processor, k, 1);
        processor.sounds[(size_t) k].muted = false;
        processor.sounds[(size_t) k].soloed = false;
        processor.noteMap[(size_t) k] = k;
    }

    processor.setPlaying (false);
    processor.setSongMode (false);

    for (int p = 0; p < numPatterns; ++p)
        for (int r = 0; r < numSequencerRows; ++r)
            for (int s = 0; s < maxStepsPerBar; ++s)
                processor.setStep (p, r, s, false, 1.0f);

    for (int r = 0; r < numSequencerRows; ++r)
    {
        // Resolution 2 is also the constructor's default, as ProcessorObjectTest checks.
        processor.rowResolution[(size_t) r] = 2;
        processor.rowMuted[(size_t) r] = false;
        processor.rowSoloed[(size_t) r] = false;
    }

    for (auto& slot : processor.songChain)
        slot = 0;

    processor.selectPattern (0);
    processor.queuedPattern = -1;
    processor.bpm = 120.0f;
}

// audio gets one vector per output channel. Both the rate details and prepareToPlay are set before
// any block runs.
BlockRunner::BlockRunner (ThwomperV2AudioProcessor& processorToRun, double sampleRate, int preparedBlockSize)
    : processor (processorToRun),
      audio ((size_t) processorToRun.getTotalNumOutputChannels())
{
    processor.setRateAndBufferSizeDetails (sampleRate, preparedBlockSize);
    processor.prepareToPlay (sampleRate, preparedBlockSize);
}

// beforeBlock sees samplesProcessed before it is advanced, so blockStart is the absolute start of
// this block.
void BlockRunner::process (int numSamples, const std::vector<MidiIn>& events)
{
    if (beforeBlock)
        beforeBlock (samplesProcessed, numSamples);

    // The arguments keep no old content, skip clearing, and avoid reallocating when the buffer
    // shrinks.
    buffer.setSize (processor.getTotalNumOutputChannels(), numSamples, false, false, true);

    // A host hands over whatever its buffers held before.
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), 0.25f, numSamples);

    // The buffer still holds the previous block's output, so it is cleared before this block's
    // input is added.
    midi.clear();

    for (const auto& event : events)
        midi.addEvent (event.message, event.position);

    processor.processBlock (buffer, midi);

    // processBlock leaves its output in midi. Positions become absolute, so an event at 10 in the
    // second 512-sample block is stored as 522.
    for (const auto event : midi)
        midiOut.push_back ({ samplesProcessed + event.samplePosition, event.getMessage() });

    if (keepAudio)
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            audio[(size_t) channel].insert (audio[(size_t) channel].end(), buffer.getReadPointer (channel),
                                            buffer.getReadPointer (channel) + numSamples);

    samplesProcessed += numSamples;
}

// Only whole blocks are run, so the total can overshoot. Asking for 1000 samples with blockSize
// 512 processes 1024. hostEvents use absolute positions, and events before the current position
// are never sent.
void BlockRunner::processFor (long totalSamples, int blockSize, const std::vector<TimedMidi>& hostEvents)
{
    const long end = samplesProcessed + totalSamples;

    while (samplesProcessed < end)
    {
        std::vector<MidiIn> events;

        for (const auto& event : hostEvents)
            if (event.position >= samplesProcessed && event.position < samplesProcessed + blockSize)
                events.push_back ({ (int) (event.position - samplesProcessed), event.message });

        process (blockSize, events);
    }
}

std::vector<long> noteOnPositions (const std::vector<TimedMidi>& events, int note)
{
    std::vector<long> positions;

    for (const auto& event : events)
        if (event.message.isNoteOn() && event.message.getNoteNumber() == note)
            positions.push_back (event.position);

    return positions;
}

std::vector<long> noteOffPositions (const std::vector<TimedMidi>& events, int note)
{
    std::vector<long> positions;

    // Passing false excludes note-ons with velocity 0, so only true note-offs count.
    for (const auto& event : events)
        if (event.message.isNoteOff (false) && event.message.getNoteNumber() == note)
            positions.push_back (event.position);

    return positions;
}

// Takes the vector by value and returns it without every position at or after end.
std::vector<long> positionsBefore (std::vector<long> positions, long end)
{
    positions.erase (std::remove_if (positions.begin(), positions.end(), [end] (long p) { return p >= end; }), positions.end());
    return positions;
}
} // namespace processortest
