#include "editor/soundcontrols/SoundControlsComponent.h"
#include "tests/editor/GuiHarness.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

// The sound panel's message-thread work, one operation at a time, on a
// processor prepared at 48 kHz: rebinding every control to another sound,
// one refresh of the displays (with and without the dispersion preview, half
// a second of the resonator, being recomputed), one timer tick while nothing
// plays and while the bound sound plays, and painting the whole panel.
namespace
{
struct PanelOnAProcessor
{
    PanelOnAProcessor()
    {
        processor.prepareToPlay (48000.0, 512);
        panel.setSize (1600, 880);
        panel.setSound (0);
    }

    void play (int blocks)
    {
        juce::AudioBuffer<float> buffer (processor.getTotalNumOutputChannels(), 512);

        for (int b = 0; b < blocks; ++b)
        {
            juce::MidiBuffer midi;

            if (b == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, firstSoundNote + panel.currentSound, (juce::uint8) 120), 0);

            processor.processBlock (buffer, midi);
        }
    }

    // Before everything else: the framework's GUI, started once for the process.
    struct Framework
    {
        Framework() { gui::initialise(); }
    } framework;

    ThwomperV2AudioProcessor processor;
    SoundControlsComponent panel { processor };
};

bool hasDisplay (benchmark::State& state)
{
    if (std::getenv ("DISPLAY") != nullptr)
        return true;

    state.SkipWithError ("needs an X display (run under xvfb-run)");
    return false;
}

void soundPanelSetSound (benchmark::State& state)
{
    if (! hasDisplay (state))
        return;

    PanelOnAProcessor p;
    int sound = 0;

    for (auto _ : state)
        p.panel.setSound (sound = (sound + 5) % numSounds);
}

void soundPanelRefreshDisplays (benchmark::State& state)
{
    if (! hasDisplay (state))
        return;

    PanelOnAProcessor p;
    const bool newPreview = state.range (0) != 0;
    auto* feedback = p.panel.findSlider ("metalFeedbackDb");
    int step = 0;

    for (auto _ : state)
    {
        // A dispersion setting that changes makes the preview be computed again.
        if (newPreview)
            feedback->setValue (-6.0 - (++step % 20), juce::sendNotificationSync);
        else
            p.panel.refreshDisplays();
    }
}

void soundPanelTimerTick (benchmark::State& state)
{
    if (! hasDisplay (state))
        return;

    PanelOnAProcessor p;
    const bool playing = state.range (0) != 0;
    int tick = 0;

    for (auto _ : state)
    {
        if (playing && tick++ % 4 == 0)
        {
            // Three blocks of audio between ticks, as 30 ms of a host's playing.
            state.PauseTiming();
            p.play (3);
            state.ResumeTiming();
        }

        p.panel.timerCallback();
    }
}

void soundPanelPaint (benchmark::State& state)
{
    if (! hasDisplay (state))
        return;

    PanelOnAProcessor p;
    p.play (10);
    p.panel.timerCallback();

    for (auto _ : state)
        benchmark::DoNotOptimize (p.panel.createComponentSnapshot (p.panel.getLocalBounds(), true, 1.0f));
}
} // namespace

BENCHMARK (soundPanelSetSound)->Unit (benchmark::kMillisecond);
BENCHMARK (soundPanelRefreshDisplays)->ArgName ("newPreview")->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond);
BENCHMARK (soundPanelTimerTick)->ArgName ("playing")->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond);
BENCHMARK (soundPanelPaint)->Unit (benchmark::kMillisecond);

namespace juce
{
// The framework's Linux message loop step (juce_linux_Messaging.cpp): waits for
// and runs what is pending on its message queue and X11 connection.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

// The sound panel alone in a window on the X display, its message loop
// running for 10 seconds as in a host: the message thread's CPU in per cent
// of one core, while nothing plays and while the sequencer plays a pattern of
// the selected sound with an audio thread running in real time.
namespace
{
double threadCpuSeconds()
{
    rusage usage {};
    getrusage (RUSAGE_THREAD, &usage);
    return (double) usage.ru_utime.tv_sec + (double) usage.ru_utime.tv_usec * 1e-6 + (double) usage.ru_stime.tv_sec
           + (double) usage.ru_stime.tv_usec * 1e-6;
}

void soundPanelMessageLoop (benchmark::State& state)
{
    if (! hasDisplay (state))
        return;

    PanelOnAProcessor p;
    const bool playing = state.range (0) != 0;
    std::atomic<bool> stop { false };
    std::thread audio;

    if (playing)
    {
        // Sound 1 on every fourth step, with its dispersion and resonators on.
        for (int step = 0; step < 16; step += 4)
            p.processor.setStep (0, 0, step, true, 1.0f);

        for (const char* name : { "metalDispBypass", "metalCombBypass" })
            p.processor.parameters.getParameter (soundParameterId (0, name))->setValueNotifyingHost (0.0f);

        p.processor.setPlaying (true);
        audio = std::thread ([&]
        {
            juce::AudioBuffer<float> buffer (p.processor.getTotalNumOutputChannels(), 512);
            auto next = std::chrono::steady_clock::now();

            while (! stop.load())
            {
                juce::MidiBuffer midi;
                p.processor.processBlock (buffer, midi);
                next += std::chrono::microseconds ((int) (1e6 * 512 / 48000.0));
                std::this_thread::sleep_until (next);
            }
        });
    }

    gui::DesktopWindow window (p.panel);
    gui::pumpMessages (1000);   // the first paint of the window is not measured

    for (auto _ : state)
    {
        const auto before = threadCpuSeconds();
        const auto start = juce::Time::getMillisecondCounterHiRes();

        // The message loop as a host runs it: waiting for what comes.
        while (juce::Time::getMillisecondCounterHiRes() < start + 10000.0)
            juce::dispatchNextMessageOnSystemQueue (false);

        const auto seconds = (juce::Time::getMillisecondCounterHiRes() - start) * 0.001;
        state.counters["main %"] = 100.0 * (threadCpuSeconds() - before) / seconds;
    }

    stop = true;

    if (audio.joinable())
        audio.join();
}
} // namespace

BENCHMARK (soundPanelMessageLoop)->ArgName ("playing")->Arg (0)->Arg (1)->Iterations (1)->Unit (benchmark::kSecond);
