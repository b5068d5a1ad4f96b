// A host's life with the plug-in, round after round, as a strict validator
// and a busy session make it: create, prepare, play on an audio thread,
// automate every parameter and read their texts from another thread, open
// and close the editor, save and restore, release and destroy, with the
// waits between the steps drawn at random. Under the sanitizers any use of
// what a teardown freed, and any race with it, ends the run with a report.
// THWOMPER_TEARDOWN_ROUNDS sets the number of rounds (a hand run: 100 and more).

#include "tests/editor/GuiHarness.h"
#include "tests/support/AudioThreadPlayer.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

namespace
{
constexpr int blockSize = 256;

int roundsToRun (int roundsByDefault)
{
    if (const char* asked = std::getenv ("THWOMPER_TEARDOWN_ROUNDS"))
        return juce::jmax (1, juce::String (asked).getIntValue());

    return roundsByDefault;
}

// Sets every parameter to a random value, pass after pass, and reads the
// texts of some, on a thread of its own, as a host's automation does, until
// stopped. (A hosted plug-in's wrapper passes the values on and tells the
// plug-in's listeners; a processor's own listeners hear nothing, and its
// editor shows the values on its next tick.)
class AutomationThread
{
public:
    AutomationThread (const juce::Array<juce::AudioProcessorParameter*>& parametersToSet, juce::int64 seed)
        : parameters (parametersToSet),
          thread ([this, seed] { run (seed); })
    {
    }

    ~AutomationThread()
    {
        stop();
        thread.join();
    }

    // A hosted plug-in's parameter reads its text under the host's message
    // manager lock: the host's loop runs until the thread has ended.
    void stop()
    {
        stopRequested = true;
        gui::pumpUntil ([this] { return ended.load(); });
    }

    int passesMade() const noexcept { return passes.load(); }

private:
    void run (juce::int64 seed)
    {
        juce::Random random (seed);

        while (! stopRequested.load())
        {
            for (auto* parameter : parameters)
                parameter->setValue (random.nextFloat());

            for (int i = 0; i < 32 && ! parameters.isEmpty(); ++i)
            {
                auto* parameter = parameters[random.nextInt (parameters.size())];
                juce::ignoreUnused (parameter->getText (parameter->getValue(), 64), parameter->getCurrentValueAsText());
            }

            ++passes;
            std::this_thread::sleep_for (std::chrono::milliseconds (5 + random.nextInt (10)));
        }

        ended = true;
    }

    const juce::Array<juce::AudioProcessorParameter*> parameters;
    std::atomic<bool> stopRequested { false };
    std::atomic<bool> ended { false };
    std::atomic<int> passes { 0 };
    std::thread thread;
};

// A hit of the next pad every 16 blocks (85 ms).
void playHostNotes (int block, juce::MidiBuffer& midi)
{
    if (block % 16 != 0)
        return;

    const auto note = 36 + (block / 16) % 12;
    midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
    midi.addEvent (juce::MidiMessage::noteOff (1, note), blockSize / 2);
}

// One round with one instance; the random source decides the waits.
void liveOneRound (juce::AudioProcessor& instance, juce::Random& random)
{
    instance.prepareToPlay (48000.0, blockSize);

    testsupport::AudioThreadPlayer player (instance, blockSize, playHostNotes, 1);
    AutomationThread automation (instance.getParameters(), random.nextInt64());

    for (int opening = 1 + random.nextInt (2); --opening >= 0;)
    {
        // As a host does: the view goes before the window that holds it.
        std::unique_ptr<juce::AudioProcessorEditor> editor (instance.createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        gui::DesktopWindow window (*editor);
        gui::pumpMessages (20 + random.nextInt (280));
        editor.reset();
    }

    // A hosted plug-in runs its own messages on a thread of its own again
    // once its last editor has gone.
    gui::pumpMessages (random.nextInt (100));

    if (random.nextBool())
    {
        juce::MemoryBlock state;
        instance.getStateInformation (state);
        instance.setStateInformation (state.getData(), (int) state.getSize());
    }

    gui::pumpMessages (random.nextInt (50));
    automation.stop();
    player.stop();
    instance.releaseResources();

    EXPECT_GT (automation.passesMade(), 0);
    EXPECT_EQ (player.nonFiniteSamples(), 0);
}

// Every tenth round, for a long hand run.
void reportProgress (int round, int rounds)
{
    if ((round + 1) % 10 == 0)
        std::cout << round + 1 << " of " << rounds << " rounds" << std::endl;
}

juce::int64 seedOfThisRun()
{
    const auto seed = juce::Time::currentTimeMillis();
    std::cout << "seed " << seed << "\n";
    return seed;
}

class Vst3Teardown : public testing::Test
{
protected:
    void SetUp() override
    {
        juce::OwnedArray<juce::PluginDescription> found;
        format.findAllTypesForFile (found, THWOMPER_VST3_BUNDLE);
        ASSERT_EQ (found.size(), 1) << THWOMPER_VST3_BUNDLE;
        description = *found[0];
    }

    std::unique_ptr<juce::AudioPluginInstance> createInstance()
    {
        juce::String error;
        auto instance = format.createInstanceFromDescription (description, 48000.0, blockSize, error);
        EXPECT_NE (instance, nullptr) << error;
        return instance;
    }

    gui::Initialiser gui;
    juce::VST3PluginFormat format;
    juce::PluginDescription description;
};

// Every other round another instance stays alive throughout, so that the
// plug-in's copy of the framework is shut down and started again with the
// instance in some rounds and kept running in others.
TEST_F (Vst3Teardown, EveryRoundEndsCleanlyWhileTheHostAutomatesFromAnotherThread)
{
    juce::Random random (seedOfThisRun());
    const auto rounds = roundsToRun (6);

    for (int round = 0; round < rounds; ++round)
    {
        const auto bystander = round % 2 == 1 ? createInstance() : nullptr;
        auto instance = createInstance();
        ASSERT_NE (instance, nullptr);
        liveOneRound (*instance, random);

        if (HasFatalFailure())
            return;

        instance.reset();
        gui::pumpMessages (random.nextInt (50));
        reportProgress (round, rounds);
    }
}

TEST (ProcessorTeardown, EveryRoundEndsCleanlyWhileTheHostAutomatesFromAnotherThread)
{
    gui::Initialiser gui;
    juce::Random random (seedOfThisRun());
    const auto rounds = roundsToRun (6);

    for (int round = 0; round < rounds; ++round)
    {
        std::unique_ptr<juce::AudioProcessor> processor (createPluginFilter());
        liveOneRound (*processor, random);

        if (HasFatalFailure())
            return;

        processor.reset();
        gui::pumpMessages (random.nextInt (50));
        reportProgress (round, rounds);
    }
}
} // namespace
