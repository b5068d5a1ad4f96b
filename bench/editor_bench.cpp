#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "tests/editor/GuiHarness.h"
#include "tests/processor/StateTestSupport.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

// The editor at its default size in a window on the X display (run the bench
// under Xvfb), with the message loop running as in a host for 10 seconds:
// what it costs the message thread (main %) and the whole process (process %,
// which includes the audio thread when the sequencer plays), in per cent of one core.
namespace
{
double cpuSeconds (int who)
{
    rusage usage {};
    getrusage (who, &usage);
    return (double) usage.ru_utime.tv_sec + (double) usage.ru_utime.tv_usec * 1e-6 + (double) usage.ru_stime.tv_sec
           + (double) usage.ru_stime.tv_usec * 1e-6;
}

// Plays the processor in real time, block by block, as a host's audio thread does.
class RealTimeAudio
{
public:
    explicit RealTimeAudio (ThwomperV2AudioProcessor& processor)
    {
        processor.prepareToPlay (sampleRate, blockSize);
        thread = std::thread ([this, &processor]
        {
            juce::AudioBuffer<float> buffer (processor.getTotalNumOutputChannels(), blockSize);
            juce::MidiBuffer midi;
            auto next = std::chrono::steady_clock::now();

            while (! stopRequested)
            {
                midi.clear();
                processor.processBlock (buffer, midi);
                next += std::chrono::microseconds ((int) (1e6 * blockSize / sampleRate));
                std::this_thread::sleep_until (next);
            }
        });
    }

    ~RealTimeAudio()
    {
        stopRequested = true;
        thread.join();
    }

private:
    static constexpr double sampleRate = 48000.0;
    static constexpr int blockSize = 512;
    std::atomic<bool> stopRequested { false };
    std::thread thread;
};

enum class Scene
{
    idleKit,
    kitPlayingSelectedSound,
    idleSequencer,
    kitPlaying,
    sequencerPlaying
};

void editorMessageLoop (benchmark::State& state, Scene scene)
{
    if (std::getenv ("DISPLAY") == nullptr)
    {
        state.SkipWithError ("needs an X display (run under xvfb-run)");
        return;
    }

    gui::initialise();
    ThwomperV2AudioProcessor processor;
    std::unique_ptr<RealTimeAudio> audio;

    const bool everyRowPlays = scene == Scene::kitPlaying || scene == Scene::sequencerPlaying;
    const bool selectedSoundPlays = scene == Scene::kitPlayingSelectedSound;

    if (everyRowPlays)
    {
        for (int row = 0; row < numSequencerRows; ++row)
            for (int step = row % 4; step < 16; step += 4)
                processor.setStep (0, row, step, true, 1.0f);
    }

    if (selectedSoundPlays)
    {
        // Sound 1, the one the KIT page shows, on every fourth step, with its
        // dispersion and resonators on: scope, playheads, activity all move.
        for (int step = 0; step < 16; step += 4)
            processor.setStep (0, 0, step, true, 1.0f);

        for (const char* name : { "metalDispBypass", "metalCombBypass" })
            processor.parameters.getParameter (soundParameterId (0, name))->setValueNotifyingHost (0.0f);
    }

    if (everyRowPlays || selectedSoundPlays)
    {
        processor.setPlaying (true);
        audio = std::make_unique<RealTimeAudio> (processor);
    }

    ThwomperV2AudioProcessorEditor editor (processor);
    gui::DesktopWindow window (editor);

    if (scene == Scene::idleSequencer || scene == Scene::sequencerPlaying)
        editor.mainPanel.sequencerButton.triggerClick();

    gui::pumpMessages (1000);

    for (auto _ : state)
    {
        const auto mainBefore = cpuSeconds (RUSAGE_THREAD);
        const auto processBefore = cpuSeconds (RUSAGE_SELF);
        const auto start = juce::Time::getMillisecondCounterHiRes();
        gui::runMessageLoop (10000);
        const auto seconds = (juce::Time::getMillisecondCounterHiRes() - start) * 0.001;
        state.counters["main %"] = 100.0 * (cpuSeconds (RUSAGE_THREAD) - mainBefore) / seconds;
        state.counters["process %"] = 100.0 * (cpuSeconds (RUSAGE_SELF) - processBefore) / seconds;
    }
}

// Times the gaps between the callbacks of a fast message-thread timer: how
// long the message thread was kept from its timers, and so from painting.
class TimerGapProbe : private juce::Timer
{
public:
    TimerGapProbe() { startTimer (2); }
    ~TimerGapProbe() override { stopTimer(); }

    void restart() { longestGap = 0.0; last = juce::Time::getMillisecondCounterHiRes(); }
    double longestGapMs() const { return std::max (longestGap, juce::Time::getMillisecondCounterHiRes() - last); }

private:
    void timerCallback() override
    {
        const auto now = juce::Time::getMillisecondCounterHiRes();
        longestGap = std::max (longestGap, now - last);
        last = now;
    }

    double longestGap = 0.0;
    double last = juce::Time::getMillisecondCounterHiRes();
};

// A host restores a kit with a one-second stereo sample in all twelve sounds
// on its own thread while the editor is open (on the sequencer, playing):
// the longest gap between message-thread timer callbacks during the restore
// ("gap ms", the worst of five restores) and how long a restore took.
void editorDuringRestore (benchmark::State& state)
{
    if (std::getenv ("DISPLAY") == nullptr)
    {
        state.SkipWithError ("needs an X display (run under xvfb-run)");
        return;
    }

    gui::initialise();
    ThwomperV2AudioProcessor processor;
    constexpr double sampleRate = 48000.0;
    const auto wav = statetest::wavBytes (statetest::testTone (2, (int) sampleRate, sampleRate), sampleRate, 16);

    for (int sound = 0; sound < numSounds; ++sound)
        processor.loadSampleFromWav (sound, wav);

    juce::MemoryBlock block;
    processor.getStateInformation (block);

    for (int row = 0; row < numSequencerRows; ++row)
        for (int step = row % 4; step < 16; step += 4)
            processor.setStep (0, row, step, true, 1.0f);

    processor.setPlaying (true);
    RealTimeAudio audio (processor);
    ThwomperV2AudioProcessorEditor editor (processor);
    gui::DesktopWindow window (editor);
    editor.mainPanel.sequencerButton.triggerClick();
    gui::pumpMessages (1000);

    TimerGapProbe probe;

    for (auto _ : state)
    {
        double worstGap = 0.0, restoreMs = 0.0;

        for (int restore = 0; restore < 5; ++restore)
        {
            gui::pumpMessages (200);
            std::atomic<bool> done { false };
            probe.restart();

            std::thread host ([&]
            {
                const auto start = juce::Time::getMillisecondCounterHiRes();
                processor.setStateInformation (block.getData(), (int) block.getSize());
                restoreMs = std::max (restoreMs, juce::Time::getMillisecondCounterHiRes() - start);
                done = true;
            });

            gui::pumpUntil ([&] { return done.load(); }, 60000);
            worstGap = std::max (worstGap, probe.longestGapMs());
            host.join();
        }

        state.counters["gap ms"] = worstGap;
        state.counters["restore ms"] = restoreMs;
    }
}
} // namespace

BENCHMARK_CAPTURE (editorMessageLoop, idleKit, Scene::idleKit)->Iterations (1)->Unit (benchmark::kSecond);
BENCHMARK_CAPTURE (editorMessageLoop, kitPlayingSelectedSound, Scene::kitPlayingSelectedSound)->Iterations (1)->Unit (benchmark::kSecond);
BENCHMARK_CAPTURE (editorMessageLoop, idleSequencer, Scene::idleSequencer)->Iterations (1)->Unit (benchmark::kSecond);
BENCHMARK_CAPTURE (editorMessageLoop, kitPlaying, Scene::kitPlaying)->Iterations (1)->Unit (benchmark::kSecond);
BENCHMARK_CAPTURE (editorMessageLoop, sequencerPlaying, Scene::sequencerPlaying)->Iterations (1)->Unit (benchmark::kSecond);
BENCHMARK (editorDuringRestore)->Iterations (1)->Unit (benchmark::kMillisecond);
