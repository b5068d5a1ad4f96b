#include "editor/soundcontrols/SoundControlsComponent.h"
#include "tests/editor/GuiHarness.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

// The sound panel's message-thread work, one operation at a time, on a
// processor prepared at 48 kHz: rebinding every control to another sound,
// one refresh of the displays (with and without the dispersion preview, half
// a second of the resonator, being recomputed), one timer tick while nothing
// plays and while the bound sound plays, one full layout pass from the
// built-in skin, and painting the whole panel.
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

void soundPanelLayout (benchmark::State& state)
{
    if (! hasDisplay (state))
        return;

    PanelOnAProcessor p;

    for (auto _ : state)
        p.panel.resized();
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
BENCHMARK (soundPanelLayout)->Unit (benchmark::kMicrosecond);
BENCHMARK (soundPanelPaint)->Unit (benchmark::kMillisecond);
