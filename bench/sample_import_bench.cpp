#include "bench/GapTimer.h"
#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "tests/editor/GuiHarness.h"
#include "tests/processor/HostileAudioFiles.h"
#include "tests/support/PeakMemory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

// Importing a sample file into a sound: a 9.6 MB WAV of 1,200,000 empty
// chunks, a 64 KB FLAC claiming 8 channels of 16,777,215 frames, and an honest
// one-second stereo WAV. Through the processor alone: wall time and the growth
// of the process's peak memory ("peak MB"). The WAVs dropped on the sound
// panel of an open editor (a drop takes no FLAC): the longest gap between the
// callbacks of a 1 ms timer on the message thread from the drop until the
// sound holds the sample ("gap ms").
namespace
{
enum class Shape
{
    emptyChunkWav,
    claimingFlac,
    honestWav
};

juce::File writtenFile (Shape shape)
{
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);

    switch (shape)
    {
        case Shape::emptyChunkWav:
        {
            const auto bytes = hostile::wavOfEmptyChunks (1200000);
            const auto file = home.getChildFile ("empty-chunks.wav");
            file.replaceWithData (bytes.getData(), bytes.getSize());
            return file;
        }
        case Shape::claimingFlac:
        {
            const auto bytes = hostile::flacClaimingFrames (8, 16777215, 64 * 1024);
            const auto file = home.getChildFile ("claims.flac");
            file.replaceWithData (bytes.getData(), bytes.getSize());
            return file;
        }
        case Shape::honestWav:
        default:
        {
            const auto bytes = hostile::stereoWav (1.0);
            const auto file = home.getChildFile ("tone.wav");
            file.replaceWithData (bytes.getData(), bytes.getSize());
            return file;
        }
    }
}

void sampleImport (benchmark::State& state, Shape shape)
{
    juce::ScopedJuceInitialiser_GUI juce;
    const auto file = writtenFile (shape);
    ThwomperV2AudioProcessor processor;
    long long peak = 0;

    for (auto _ : state)
        peak = std::max (peak, peakmemory::growthOf ([&] { processor.loadSampleFile (1, file); }));

    state.counters["file MB"] = (double) file.getSize() / (1 << 20);
    state.counters["peak MB"] = (double) peak / (1 << 20);
}

void sampleImportWithEditorOpen (benchmark::State& state, Shape shape)
{
    if (std::getenv ("DISPLAY") == nullptr)
    {
        state.SkipWithError ("needs an X display (run under xvfb-run)");
        return;
    }

    gui::initialise();
    const auto file = writtenFile (shape);
    double longestGap = 0.0;

    for (auto _ : state)
    {
        ThwomperV2AudioProcessor processor;
        ThwomperV2AudioProcessorEditor editor (processor);
        gui::DesktopWindow window (editor);
        auto& panel = editor.mainPanel.soundPanel;
        panel.setSound (0);
        gui::pumpMessages (500);

        const auto before = processor.sounds[0].getLatestSample();
        GapTimer timer;
        gui::pumpUntil ([&] { return timer.isRunning(); });
        const auto start = juce::Time::getMillisecondCounterHiRes();
        juce::MessageManager::callAsync ([&]
        {
            const auto at = panel.layout.waveformDropArea.getCentre();
            panel.filesDropped (juce::StringArray (file.getFullPathName()), at.x, at.y);
        });
        gui::pumpUntil ([&]
        {
            return processor.sounds[0].getLatestSample() != before || juce::Time::getMillisecondCounterHiRes() - start > 2000.0;
        }, 30000);
        gui::pumpMessages (50);
        longestGap = std::max (longestGap, timer.longestMilliseconds());
    }

    state.counters["gap ms"] = longestGap;
}
} // namespace

BENCHMARK_CAPTURE (sampleImport, emptyChunkWav, Shape::emptyChunkWav)->Iterations (3)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (sampleImport, claimingFlac, Shape::claimingFlac)->Iterations (3)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (sampleImport, honestWav, Shape::honestWav)->Iterations (10)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (sampleImportWithEditorOpen, emptyChunkWav, Shape::emptyChunkWav)->Iterations (1)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (sampleImportWithEditorOpen, honestWav, Shape::honestWav)->Iterations (1)->Unit (benchmark::kMillisecond);
