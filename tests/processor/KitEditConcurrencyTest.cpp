// Mute and solo toggled from two threads at once, the audio thread's remote
// control among them: no toggle is lost. And an edit made on the audio
// thread reaches the host on the message thread. Meant to run under the
// sanitizers.

#include "ProcessorHarness.h"
#include "tests/support/AudioThreadPlayer.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

namespace juce
{
// The framework's Linux message loop step: runs what is pending; returns whether anything ran.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

using namespace processortest;

namespace
{
using Processor = ThwomperV2AudioProcessor;

constexpr int firstRowMuteNote = 60, firstRowSoloNote = 72;
constexpr int blockSize = 32;

// Counts the host announcements of state changes and the threads they came on.
struct AnnouncementCounter : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        if (! details.nonParameterStateChanged)
            return;

        ++announcements;
        offMessageThread += juce::MessageManager::existsAndIsCurrentThread() ? 0 : 1;
    }

    std::atomic<int> announcements { 0 }, offMessageThread { 0 };
};

void prepare (Processor& processor)
{
    resetToKnownState (processor);
    processor.setRateAndBufferSizeDetails (48000.0, blockSize);
    processor.prepareToPlay (48000.0, blockSize);
}

bool isOdd (int count)
{
    return count % 2 == 1;
}
} // namespace

TEST (KitEditConcurrency, TwoThreadsTogglingTheSameFlagsLoseNoToggle)
{
    juce::ScopedJuceInitialiser_GUI messageManager;
    Processor processor;
    prepare (processor);

    constexpr int editorRounds = 60000;
    // Rows 0..5 are toggled by the audio thread too.
    constexpr int sharedRows = 6;
    std::array<int, numSequencerRows> audioMutes {}, audioSolos {};

    // Two editor threads on every row's and pad's flags.
    const auto editorToggles = [&processor]
    {
        for (int round = 0; round < editorRounds; ++round)
        {
            const int i = round % numSequencerRows;
            processor.toggleRowMute (i);
            processor.toggleRowSolo (i);
            processor.togglePadMute (i);
            processor.togglePadSolo (i);
        }
    };

    {
        // The remote control's notes: every shared row's mute and solo, in every block.
        testsupport::AudioThreadPlayer audio (processor, blockSize, [&] (int, juce::MidiBuffer& midi)
        {
            for (int row = 0; row < sharedRows; ++row)
            {
                midi.addEvent (juce::MidiMessage::noteOn (1, firstRowMuteNote + row, (juce::uint8) 100), row);
                midi.addEvent (juce::MidiMessage::noteOn (1, firstRowSoloNote + row, (juce::uint8) 100), row);
                ++audioMutes[(size_t) row];
                ++audioSolos[(size_t) row];
            }
        });

        std::thread secondEditor (editorToggles);
        editorToggles();
        secondEditor.join();
        audio.stop();
        EXPECT_GT (audio.blocksPlayed(), 50);
    }

    // Each editor thread toggled every flag editorRounds / 12 times.
    constexpr int editorTogglesPerFlag = 2 * editorRounds / numSequencerRows;
    static_assert (editorRounds % numSequencerRows == 0);

    for (int i = 0; i < numSequencerRows; ++i)
    {
        SCOPED_TRACE (i);
        EXPECT_EQ (processor.rowMuted[(size_t) i].load(), isOdd (editorTogglesPerFlag + audioMutes[(size_t) i]));
        EXPECT_EQ (processor.rowSoloed[(size_t) i].load(), isOdd (editorTogglesPerFlag + audioSolos[(size_t) i]));
        EXPECT_EQ (processor.sounds[(size_t) i].muted.load(), isOdd (editorTogglesPerFlag));
        EXPECT_EQ (processor.sounds[(size_t) i].soloed.load(), isOdd (editorTogglesPerFlag));
    }

    EXPECT_TRUE (processor.presetManager.kitModified.load());
}

TEST (KitEditConcurrency, ARemoteEditOnTheAudioThreadReachesTheHostOnTheMessageThread)
{
    juce::ScopedJuceInitialiser_GUI messageManager;
    Processor processor;
    prepare (processor);
    processor.presetManager.kitModified = false;
    AnnouncementCounter counter;
    processor.addListener (&counter);

    BlockRunner runner (processor, 48000.0, blockSize);
    runner.process (blockSize, { { 3, juce::MidiMessage::noteOn (1, firstRowSoloNote + 2, (juce::uint8) 90) } });

    EXPECT_TRUE (processor.rowSoloed[2].load());
    EXPECT_TRUE (processor.presetManager.kitModified.load()) << "the kit saves solos";
    EXPECT_EQ (counter.announcements.load(), 0) << "the audio thread calls no host";

    const auto end = juce::Time::getMillisecondCounter() + 2000;

    while (counter.announcements.load() == 0 && juce::Time::getMillisecondCounter() < end)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);

    EXPECT_EQ (counter.announcements.load(), 1);
    EXPECT_EQ (counter.offMessageThread.load(), 0);
    processor.removeListener (&counter);
}
