/*
 * Plays a processor on a std::thread that starts in the constructor and calls processBlock over
 * and over, with MIDI written fresh for each block by the caller's writer. It counts blocks and
 * non-finite output samples in atomics, which the test thread can read while the player runs. stop
 * sets a flag and joins the thread, and the destructor calls stop.
 */
#include "tests/support/AudioThreadPlayer.h"

#include <cmath>

namespace testsupport
{
// The thread is the last member declared, so stopRequested and the counters are set up before play
// starts on it. The processor is captured by reference and must outlive the player.
AudioThreadPlayer::AudioThreadPlayer (juce::AudioProcessor& processor, int blockSize, NoteWriter writeNotes, int minimumBlocks)
    : thread ([this, &processor, blockSize, writeNotes = std::move (writeNotes), minimumBlocks]
              { play (processor, blockSize, writeNotes, minimumBlocks); })
{
}

AudioThreadPlayer::~AudioThreadPlayer()
{
    stop();
}

void AudioThreadPlayer::stop()
{
    stopRequested = true;

    // The joinable check makes a second stop, such as the destructor's after an explicit one, do
    // nothing.
    if (thread.joinable())
        thread.join();
}

void AudioThreadPlayer::play (juce::AudioProcessor& processor, int blockSize, const NoteWriter& writeNotes, int minimumBlocks)
{
    juce::AudioBuffer<float> buffer (processor.getTotalNumOutputChannels(), blockSize);
    juce::MidiBuffer midi;

    // The loop ends only when a stop is requested and minimumBlocks have played. For example, a
    // stop after 10 blocks with the default 50 still plays 40 more.
    for (int block = 0; ! stopRequested.load() || block < minimumBlocks; ++block)
    {
        midi.clear();
        writeNotes (block, midi);
        processor.processBlock (buffer, midi);

        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            for (int i = 0; i < blockSize; ++i)
                if (! std::isfinite (buffer.getSample (channel, i)))
                    ++nonFinite;

        ++blocks;
    }
}
} // namespace testsupport
