#pragma once

// Drives the processor the way a host does: blocks of audio with real MIDI
// buffers and a play head, collecting the MIDI and audio that come out.

#include "processor/ThwomperV2AudioProcessor.h"
#include "tests/support/SignalPeak.h"

#include <functional>
#include <optional>
#include <vector>

namespace processortest
{
// A host's transport as the test sets it; any field may be left unreported.
class TestPlayHead : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override;

    bool reportsPosition = true;   // false: getPosition answers nothing at all
    std::optional<double> ppq;
    std::optional<double> bpm;
    bool isPlaying = true;
};

// Sets one of sound soundIndex's parameters to a value in its own units.
void setParameter (ThwomperV2AudioProcessor& processor, int soundIndex, const juce::String& name, float value);

// Every parameter of the sound back at its default, then one plain sine at
// midiPitch: no noise, clapper, metal or drive, a long decay, full volume,
// centre pan, velocity scaling the level linearly, choke group 0.
void makeSine (ThwomperV2AudioProcessor& processor, int soundIndex, int outputBus, float midiPitch = 69.0f);

// A known start whatever kit the constructor loaded: every sound a sine on
// output bus 1 without mute or solo, the identity note map, and an empty
// stopped sequencer at 120 BPM outside song mode.
void resetToKnownState (ThwomperV2AudioProcessor& processor);

// A MIDI event at a position counted in samples since the runner started.
struct TimedMidi
{
    long position;
    juce::MidiMessage message;
};

// A host event for the next block, at a position inside that block.
struct MidiIn
{
    int position;
    juce::MidiMessage message;
};

class BlockRunner
{
public:
    explicit BlockRunner (ThwomperV2AudioProcessor& processorToRun, double sampleRate = 48000.0, int preparedBlockSize = 512);

    // One block of numSamples with these host events; the events and audio that
    // come out are appended to midiOut and audio.
    void process (int numSamples, const std::vector<MidiIn>& events = {});

    // Blocks of blockSize until at least totalSamples more have passed, each
    // with the host events that fall into it.
    void processFor (long totalSamples, int blockSize, const std::vector<TimedMidi>& hostEvents = {});

    // Called before each block with the block's start and length, e.g. to move a play head.
    std::function<void (long blockStart, int numSamples)> beforeBlock;

    ThwomperV2AudioProcessor& processor;
    long samplesProcessed = 0;
    bool keepAudio = true;
    std::vector<TimedMidi> midiOut;
    std::vector<std::vector<float>> audio;   // one vector per output channel

private:
    juce::AudioBuffer<float> buffer;
    juce::MidiBuffer midi;
};

// Positions of the note-ons (velocity above 0) or note-offs for one note in the runner's MIDI output.
std::vector<long> noteOnPositions (const std::vector<TimedMidi>& events, int note);
std::vector<long> noteOffPositions (const std::vector<TimedMidi>& events, int note);

// The positions that come before end.
std::vector<long> positionsBefore (std::vector<long> positions, long end);

using testsupport::peakIn;
} // namespace processortest
