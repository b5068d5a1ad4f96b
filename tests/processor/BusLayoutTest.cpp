/*
 * Checks the processor's output layout: twelve enabled stereo outputs named "Output 1" to "Output
 * 12", and no inputs. Each layout a host may request is judged by isBusesLayoutSupported, and
 * every judgement leaves an ACCEPT or REJECT line as the last debug log message. The table pairs
 * each layout with its verdict and the exact line, so the wording of the log is fixed by the test
 * too.
 */
#include "state/DebugLog.h"
#include "processor/ThwomperV2AudioProcessor.h"

#include <gtest/gtest.h>

namespace
{
using Layout = juce::AudioProcessor::BusesLayout;

Layout stereoOutputs (int count)
{
    Layout layout;

    for (int i = 0; i < count; ++i)
        layout.outputBuses.add (juce::AudioChannelSet::stereo());

    return layout;
}

struct LayoutCase
{
    const char* description;
    Layout layout;
    bool accepted;
    const char* logLine;
};

// The index is zero-based, and the REJECT lines name that same index. The fifth bus is logged as
// "Output bus 4".
Layout withBus (Layout layout, int bus, juce::AudioChannelSet set)
{
    layout.outputBuses.getReference (bus) = set;
    return layout;
}

Layout withMonoInput (Layout layout)
{
    layout.inputBuses.add (juce::AudioChannelSet::mono());
    return layout;
}

std::vector<LayoutCase> layoutCases()
{
    // Three to twelve stereo outputs are accepted. The main output at index 0 has its own message,
    // and any other bus that is mono, disabled or quadraphonic is rejected by index.
    return {
        { "twelve stereo", stereoOutputs (12), true, "ACCEPT: Layout with 12 buses" },
        { "three stereo", stereoOutputs (3), true, "ACCEPT: Layout with 3 buses" },
        { "input buses are not examined", withMonoInput (stereoOutputs (12)), true, "ACCEPT: Layout with 12 buses" },
        { "two buses", stereoOutputs (2), false, "REJECT: Bus count out of range (3-12): 2" },
        { "thirteen buses", stereoOutputs (13), false, "REJECT: Bus count out of range (3-12): 13" },
        { "no buses", stereoOutputs (0), false, "REJECT: Bus count out of range (3-12): 0" },
        { "main mono", withBus (stereoOutputs (12), 0, juce::AudioChannelSet::mono()), false, "REJECT: Main output not stereo" },
        { "fifth disabled", withBus (stereoOutputs (12), 4, juce::AudioChannelSet::disabled()), false, "REJECT: Output bus 4 not stereo" },
        { "last one mono", withBus (stereoOutputs (12), 11, juce::AudioChannelSet::mono()), false, "REJECT: Output bus 11 not stereo" },
        { "second quadraphonic", withBus (stereoOutputs (12), 1, juce::AudioChannelSet::quadraphonic()), false, "REJECT: Output bus 1 not stereo" },
    };
}
} // namespace

TEST (BusLayout, EachRequestedLayoutIsJudgedAndLogged)
{
    ThwomperV2AudioProcessor processor;

    for (const auto& c : layoutCases())
    {
        SCOPED_TRACE (c.description);
        EXPECT_EQ (processor.isBusesLayoutSupported (c.layout), c.accepted);
        // Each call overwrites the last message, so reading it right away ties the line to this
        // layout.
        EXPECT_EQ (getLastLogMessage(), juce::String (c.logLine));
    }
}

TEST (BusLayout, TwelveStereoOutputsAndNoInputs)
{
    ThwomperV2AudioProcessor processor;

    ASSERT_EQ (processor.getBusCount (false), 12);
    EXPECT_EQ (processor.getBusCount (true), 0);
    EXPECT_EQ (processor.getTotalNumOutputChannels(), 24);
    EXPECT_EQ (processor.getTotalNumInputChannels(), 0);

    for (int bus = 0; bus < 12; ++bus)
    {
        EXPECT_EQ (processor.getBus (false, bus)->getName(), "Output " + juce::String (bus + 1));
        EXPECT_TRUE (processor.getBus (false, bus)->isEnabled());
    }
}

TEST (BusLayout, DisablingAnyBusIsRefusedAndTheLayoutStays)
{
    ThwomperV2AudioProcessor processor;

    // Disabling the sixth bus asks for an unsupported layout. It is refused with a REJECT line,
    // and all 24 channels stay.
    EXPECT_FALSE (processor.getBus (false, 5)->enable (false));
    EXPECT_TRUE (processor.getBus (false, 5)->isEnabled());
    EXPECT_TRUE (getLastLogMessage().startsWith ("REJECT: "));
    EXPECT_EQ (processor.getTotalNumOutputChannels(), 24);
}
