/*
 * Tests the CLAP wrapper, created in-process with ClapPlugin::create against a TestHost, by making
 * parameter and state edits the way the editor does and checking what reaches the host. dragPitch
 * performs one gesture on the s03_oscPitch parameter, after which the host must get a flush
 * request and a begin, value and end triple, either from a params flush or from process. Further
 * tests cover many drags with no flush leading to a values rescan, whole and ordered delivery
 * while an editor thread races processing, and dirty marks for edits on the main thread and on
 * other threads.
 */
#include "processor/ThwomperV2AudioProcessor.h"
#include "targets/clap/ClapPlugin.h"
#include "tests/targets/ClapTestHost.h"

#include <gtest/gtest.h>
#include <atomic>
#include <functional>
#include <thread>

// The wrapper driven in-process through its CLAP function table, so that a
// test can act as the editor does: change the processor's parameters.
namespace
{
// The parameter id the wrapper puts on the events for s03_oscPitch, as expectOneDrag checks.
constexpr clapabi::Id s03OscPitch = 189608938;

class ClapWrapperTest : public testing::Test
{
protected:
    // host is declared before instance, so it is built first and outlives the instance that holds
    // a reference to it.
    ClapWrapperTest() : instance (ClapPlugin::create (*host.table()), host) {}

    // What an editor's slider attachment does for one drag.
    void dragPitch (float plainValue)
    {
        // Every processor parameter is scanned, and only the one with the matching id gets a
        // begin, set and end gesture, with the plain value converted to the 0..1 range first.
        for (auto* parameter : ClapPlugin::from (&instance.plugin()).getProcessor().getParameters())
        {
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter); ranged->getParameterID() == "s03_oscPitch")
            {
                ranged->beginChangeGesture();
                ranged->setValueNotifyingHost (ranged->convertTo0to1 (plainValue));
                ranged->endChangeGesture();
            }
        }
    }

    static void expectOneDrag (const OutputEventList& out, double value)
    {
        const auto events = out.all();
        // ASSERT_EQ returns from this helper on failure, so events[1] is read only once exactly
        // three events are known to exist.
        ASSERT_EQ (out.types(), (std::vector<std::uint16_t> { clapabi::eventParamGestureBegin, clapabi::eventParamValue,
                                                               clapabi::eventParamGestureEnd }));

        for (const auto* header : events)
        {
            EXPECT_EQ (header->time, 0u);
            // The id is read through the gesture layout for all three events, since each must
            // carry the same parameter id.
            EXPECT_EQ (reinterpret_cast<const clapabi::ParamGestureEvent*> (header)->paramId, s03OscPitch);
        }

        EXPECT_DOUBLE_EQ (reinterpret_cast<const clapabi::ParamValueEvent*> (events[1])->value, value);
    }

    TestHost host;
    PluginInstance instance;
};
} // namespace

TEST_F (ClapWrapperTest, AnEditorChangeReachesTheHostThroughFlush)
{
    dragPitch (72.0f);
    EXPECT_GE (host.flushRequests, 1);

    InputEventList in;
    OutputEventList out;
    // One flush must deliver the whole drag, and the second flush below, with nothing new, must
    // yield no events.
    instance.extension<clapabi::PluginParams> (clapabi::extParams).flush (&instance.plugin(), in.table(), out.table());
    expectOneDrag (out, 72.0);

    out.clear();
    instance.extension<clapabi::PluginParams> (clapabi::extParams).flush (&instance.plugin(), in.table(), out.table());
    EXPECT_TRUE (out.all().empty());
}

TEST_F (ClapWrapperTest, AnEditorChangeReachesTheHostThroughProcess)
{
    ASSERT_TRUE (instance.activate (48000.0, 256));
    ProcessRunner runner (instance.plugin(), 256);

    dragPitch (50.5f);
    // A drag made before the block shows up in that block's output, at time 0.
    runner.process (256);
    expectOneDrag (runner.out, 50.5);
}

TEST_F (ClapWrapperTest, ChangesTheHostCannotTakeInTimeMakeItRereadTheValues)
{
    // Nothing flushes or processes during 4000 drags; the wrapper is expected to request a
    // main-thread callback and, once the loop runs, exactly one values rescan.
    for (int i = 0; i < 4000; ++i)
        dragPitch ((float) (i % 100));

    EXPECT_TRUE (host.callbackRequested);
    // The callback runs only from the main loop, so the rescan appears only after this.
    host.runMainLoop (instance.plugin(), std::chrono::milliseconds (20));
    EXPECT_EQ (host.rescans, std::vector<std::uint32_t> { clapabi::paramRescanValues });
}

TEST_F (ClapWrapperTest, EditorChangesMadeWhileTheHostProcessesArriveWholeAndInOrder)
{
    constexpr std::uint32_t frames = 64;
    constexpr int drags = 400;
    ASSERT_TRUE (instance.activate (48000.0, frames));
    ProcessRunner runner (instance.plugin(), frames);

    std::atomic<bool> editorDone { false };
    // The editor thread drags while the loop below processes blocks, so gestures are queued
    // concurrently with process.
    std::thread editor ([&]
    {
        for (int i = 0; i < drags; ++i)
            dragPitch ((float) (i % 120));

        editorDone = true;
    });

    std::vector<std::uint16_t> types;
    std::vector<double> values;

    const auto collect = [&]
    {
        runner.process (frames);

        for (const auto* header : runner.out.all())
        {
            // MIDI output is skipped because only parameter events are checked.
            if (header->type == clapabi::eventMidi)
                continue;

            types.push_back (header->type);

            if (header->type == clapabi::eventParamValue)
                values.push_back (reinterpret_cast<const clapabi::ParamValueEvent*> (header)->value);
        }
    };

    while (! editorDone)
        collect();

    editor.join();
    // The final block after join picks up drags queued after the last block processed during the
    // loop.
    collect();

    // Every drag must arrive whole: 3 events each, 3 * 400 = 1200 in all.
    ASSERT_EQ (types.size(), 3u * drags);

    for (std::size_t i = 0; i < types.size(); i += 3)
        ASSERT_EQ (std::vector<std::uint16_t> (types.begin() + (long) i, types.begin() + (long) i + 3),
                   (std::vector<std::uint16_t> { clapabi::eventParamGestureBegin, clapabi::eventParamValue,
                                                 clapabi::eventParamGestureEnd }))
            << "drag " << i / 3;

    // Values must arrive in drag order, with drag i carrying i % 120, so drag 125 carries 5.
    for (int i = 0; i < drags; ++i)
        ASSERT_DOUBLE_EQ (values[(std::size_t) i], (double) (i % 120));
}

// Sequencer, note-map, mute, solo, name, sample and kit edits change the saved
// state without a parameter. Made on the host's main thread (where the editor
// runs), the host hears of them at once, also a host that never calls the
// plug-in back on its main thread; once until it saves.
TEST_F (ClapWrapperTest, AnEditOnTheMainThreadMarksTheProjectDirtyAtOnceOncePerSave)
{
    auto& processor = dynamic_cast<ThwomperV2AudioProcessor&> (ClapPlugin::from (&instance.plugin()).getProcessor());

    const struct
    {
        const char* what;
        std::function<void()> edit;
    } edits[] = {
        { "a step", [&] { processor.toggleStep (0, 1, 2, 1.0f); } },
        { "a mute", [&] { processor.toggleRowMute (3); } },
        { "a pad assignment", [&] { processor.setNoteMapEntry (0, (processor.noteMap[0].load() + 1) % numSounds); } },
        { "a parameter", [&] { dragPitch (processor.parameters.getRawParameterValue ("s03_oscPitch")->load() + 1.0f); } },
        { "a switch", [&]
          {
              // As the editor's power switch sets its two-state parameter.
              auto* bypass = processor.parameters.getParameter ("s03_metalDispBypass");
              bypass->beginChangeGesture();
              bypass->setValueNotifyingHost (bypass->getValue() >= 0.5f ? 0.0f : 1.0f);
              bypass->endChangeGesture();
          } },
    };

    std::vector<std::uint8_t> saved;

    // Each edit is made twice before the save; only the first may mark the project dirty, and the
    // save lets the next edit mark it again.
    for (const auto& e : edits)
    {
        SCOPED_TRACE (e.what);
        const auto before = host.stateMarkedDirty;
        e.edit();
        EXPECT_EQ (host.stateMarkedDirty - before, 1);

        e.edit();
        EXPECT_EQ (host.stateMarkedDirty - before, 1) << "the host knows already";

        ASSERT_TRUE (ChunkedStreams::save (instance.plugin(), saved, 4096)) << "the host saves the project";
    }

    EXPECT_FALSE (host.callbackRequested) << "nothing waits for the main-thread callback";
}

TEST_F (ClapWrapperTest, AnEditOnAnotherThreadMarksTheProjectDirtyFromTheMainThreadCallback)
{
    auto& processor = dynamic_cast<ThwomperV2AudioProcessor&> (ClapPlugin::from (&instance.plugin()).getProcessor());
    // The edit finishes on another thread before the checks, so the dirty mark must wait for the
    // main-thread callback.
    std::thread ([&] { processor.toggleRowSolo (4); }).join();
    EXPECT_EQ (host.stateMarkedDirty, 0) << "not from the caller's thread";
    EXPECT_TRUE (host.callbackRequested);

    // Running the loop delivers the requested callback, in which the mark is made.
    host.runMainLoop (instance.plugin(), std::chrono::milliseconds (20));
    EXPECT_EQ (host.stateMarkedDirty, 1);
}
