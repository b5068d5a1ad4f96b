// Every factory preset played through the real processor and measured: one row
// per preset and pad with the checks its role asks for (level, tail, velocity,
// stereo image, and what the pad's name promises), then the sound presets'
// independence from the kit under them. The kits as a whole: FactoryKitTest.cpp.

#include "FactoryRenders.h"
#include "resources/audition/SteadyPartials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
using namespace factorytest;

constexpr double minus30dB = 0.0316;
constexpr double minus3dB = 0.708;

bool isTrap (const PadRow& row)
{
    return row.key.contains ("Trap");
}

class FactoryPad : public ::testing::TestWithParam<PadRow>
{
};

// Every sound: clean numbers, a usable level with headroom, no offset, an end.
TEST_P (FactoryPad, IsCleanAndLevelled)
{
    const auto& m = measurementOf (GetParam());

    EXPECT_TRUE (m.at64.allFinite && m.at100.allFinite && m.at127.allFinite);
    EXPECT_LE (m.at127.peak, minus3dB) << "velocity 127 peaks at or below -3 dBFS";
    EXPECT_GE (m.at100.peak, minus30dB) << "velocity 100 must be heard";
    EXPECT_LE (std::max (m.at100.dcOffset, m.at127.dcOffset), 0.005f);
    EXPECT_TRUE (m.voiceEnded) << "the voice must stop by itself";
    EXPECT_LE (m.voiceSeconds, 8.0 + PresetRenderer::blockSize / PresetRenderer::sampleRate);
}

// No gate or cut: after its peak the level never falls by more than 20 dB in
// 5 ms while it is above -40 dB, and the end is no step.
TEST_P (FactoryPad, DecaysWithoutACut)
{
    const auto& m = measurementOf (GetParam());

    for (const auto* hit : { &m.at64, &m.at100, &m.at127 })
        EXPECT_TRUE (hit->endsWithoutCut()) << "falls by more than " << tailStepDb << " dB in 5 ms from "
                                            << hit->cutFromDb << " dB under the peak";
}

bool darkensWhenSoft (Role role)
{
    return role == Role::snare || role == Role::clap || role == Role::hatClosed || role == Role::hatPedal
           || role == Role::hatOpen || role == Role::cymbal;
}

// Velocity plays: 64 is 4 to 12 dB quieter than 127, and the bright sounds are
// also darker (a centroid at least 5 % lower).
TEST_P (FactoryPad, PlaysWithVelocity)
{
    const auto& row = GetParam();
    const auto& m = measurementOf (row);

    EXPECT_GE (m.velocityDropDb(), 4.0);
    EXPECT_LE (m.velocityDropDb(), 12.0);

    if (darkensWhenSoft (row.role))
    {
        EXPECT_LE (m.velocityDarkening(), 0.95) << "centroid at 64 over centroid at 127";
    }
}

// Hats, toms, clap, crash and the rim have a stereo image; kick and snares sit
// in the centre; nothing cancels in mono.
TEST_P (FactoryPad, SitsInTheStereoField)
{
    const auto& row = GetParam();
    const auto& h = measurementOf (row).at100;

    if (isStereoPad (row.pad))
    {
        EXPECT_GE (h.sideToMidDb, -20.0) << "placed or wide";
    }
    else
    {
        EXPECT_LE (std::abs (h.balanceDb), 1.0) << "centred";
        EXPECT_LE (h.sideToMidDb, -20.0) << "no wide image";
    }

    EXPECT_GE (h.monoLossDb, -3.0) << "the mono sum keeps its level";
}

// A crash or cymbal washes: no narrow partial stands out for long, unless it
// is a ride whose bell is meant to ring.
TEST_P (FactoryPad, CymbalsDoNotBuzz)
{
    const auto& row = GetParam();

    if (row.role == Role::cymbal && ! row.key.contains ("Ride"))
    {
        EXPECT_LE (measurementOf (row).steadyPartialSeconds, steadyPartialLimitSeconds);
    }
}

// What the pad's name promises, measured on the hit at velocity 100.
TEST_P (FactoryPad, SoundsLikeItsName)
{
    const auto& row = GetParam();
    const auto& h = measurementOf (row).at100;

    switch (row.role)
    {
        case Role::kick:
            EXPECT_GE (h.energyFraction (0, 150), 0.6) << "most of a kick's energy lies below 150 Hz";
            EXPECT_GE (h.peakHzAfter30ms, 35.0);
            EXPECT_LE (h.peakHzAfter30ms, 90.0);
            EXPECT_GE (h.lengthSeconds, isTrap (row) ? 0.8 : 0.15);
            EXPECT_LE (h.lengthSeconds, 2.5);
            break;

        case Role::snare:
            EXPECT_GE (h.energyFraction (2000, 30000), 0.25) << "bright";
            EXPECT_GE (h.energyFraction (120, 350), 0.05) << "with body";
            EXPECT_GE (h.lengthSeconds, 0.08);
            EXPECT_LE (h.lengthSeconds, 0.6);
            break;

        case Role::clap:
            EXPECT_GE (h.centroidHz, 800.0);
            EXPECT_LE (h.centroidHz, 3500.0);
            EXPECT_GE (h.energyFraction (2000, 30000), 0.15) << "bright";
            EXPECT_GE (h.energyFraction (400, 2000), 0.2) << "with body";
            EXPECT_GE (h.attacksIn60ms, 3) << "the clapper repeats the attack";
            break;

        case Role::rim:
            EXPECT_LE (h.lengthSeconds, 0.2);
            EXPECT_GE (h.centroidHz, 800.0);
            EXPECT_LE (h.centroidHz, 5000.0);
            break;

        case Role::tom:
            EXPECT_GE (h.pitchClarity, 0.6) << "pitched";
            EXPECT_GE (h.pitchHz, 50.0);
            EXPECT_LE (h.pitchHz, 400.0);
            break;

        case Role::hatClosed:
        case Role::hatPedal:
        case Role::hatOpen:
            EXPECT_LE (h.energyFraction (0, 1000), 0.1) << "little below 1 kHz";
            EXPECT_GE (h.centroidHz, 5000.0);
            EXPECT_LE (h.lengthSeconds, row.role == Role::hatOpen ? 2.5 : 0.25);

            if (row.role == Role::hatOpen)
            {
                EXPECT_GE (h.lengthSeconds, 0.3) << "an open hat rings on";
            }
            break;

        case Role::cymbal:
            EXPECT_GE (h.centroidHz, 4000.0);
            EXPECT_GE (h.lengthSeconds, 0.8);
            break;
    }
}

std::string rowName (const ::testing::TestParamInfo<PadRow>& info)
{
    const auto name = info.param.key.fromLastOccurrenceOf ("/", false, false) + "_pad" + juce::String (info.param.pad + 1);
    return name.retainCharacters ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_").toStdString();
}

INSTANTIATE_TEST_SUITE_P (Factory, FactoryPad, ::testing::ValuesIn (padRows()), rowName);

//==============================================================================
// A sound preset sets all that makes its sound: on a very different kit it sounds the same.
TEST (FactorySoundPresets, SoundTheSameOnAnyKit)
{
    for (const auto& row : padRows())
    {
        if (row.isKit)
            continue;

        SCOPED_TRACE (row.key);
        const auto& onBase = measurementOf (row).at100;
        const auto& onOther = measured().soundsOnOtherKit.at (row.key).at100;

        EXPECT_NEAR (onOther.peak, onBase.peak, 1.0e-4f);
        EXPECT_NEAR (onOther.rmsFirst100ms, onBase.rmsFirst100ms, 1.0e-4f);
        EXPECT_NEAR (onOther.lengthSeconds, onBase.lengthSeconds, 0.006);
        EXPECT_NEAR (onOther.centroidHz, onBase.centroidHz, 1.0);
        EXPECT_NEAR (onOther.sideToMidDb, onBase.sideToMidDb, 0.1);
    }
}

TEST (FactorySoundPresets, OpenHatOutlastsTheClosedOne)
{
    const auto& closed = measured().pads.at ({ "Sounds/Factory/Hihats/Hat Closed 01", 6 }).at100;
    const auto& open = measured().pads.at ({ "Sounds/Factory/Hihats/Hat Open 01", 10 }).at100;

    EXPECT_GE (open.lengthSeconds, 1.5 * closed.lengthSeconds);
}

// The kick presets play their own samples: without the sample the hit is another sound.
TEST (FactorySoundPresets, KicksPlayTheirSamples)
{
    PresetRenderer renderer;

    for (const char* key : { "Sounds/Factory/Kicks/Kick 01", "Sounds/Factory/Kicks/Kick 02", "Sounds/Factory/Kicks/Kick 03" })
    {
        SCOPED_TRACE (key);
        renderer.load (baseKit, -1);
        renderer.load (key, 0);
        const auto withSample = renderer.renderHit (0, 100).audio;

        renderer.processor.loadSampleFromWav (0, {});
        const auto without = renderer.renderHit (0, 100).audio;

        const int length = std::min (withSample.getNumSamples(), without.getNumSamples());
        double difference = 0.0, energy = 0.0;

        for (int i = 0; i < withSample.getNumSamples(); ++i)
        {
            const float other = i < length ? without.getSample (0, i) : 0.0f;
            difference += std::pow (withSample.getSample (0, i) - other, 2.0);
            energy += std::pow (withSample.getSample (0, i), 2.0);
        }

        EXPECT_GT (difference, 0.8 * energy) << "most of the hit comes from the sample";
    }
}
} // namespace
