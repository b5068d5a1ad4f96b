#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <functional>
#include <thread>

namespace testsupport
{
// Plays a processor on a thread of its own, as a host's audio thread does:
// block after block with the notes that writeNotes puts into each, until
// stopped and for at least minimumBlocks, counting output samples that are
// not finite. The processor must be prepared for blockSize.
class AudioThreadPlayer
{
public:
    using NoteWriter = std::function<void (int block, juce::MidiBuffer& midi)>;

    AudioThreadPlayer (juce::AudioProcessor& processor, int blockSize, NoteWriter writeNotes, int minimumBlocks = 50);
    ~AudioThreadPlayer();

    // Waits for the thread to end.
    void stop();

    int blocksPlayed() const noexcept { return blocks.load(); }
    int nonFiniteSamples() const noexcept { return nonFinite.load(); }

private:
    void play (juce::AudioProcessor& processor, int blockSize, const NoteWriter& writeNotes, int minimumBlocks);

    std::atomic<bool> stopRequested { false };
    std::atomic<int> blocks { 0 }, nonFinite { 0 };
    std::thread thread;
};
} // namespace testsupport
