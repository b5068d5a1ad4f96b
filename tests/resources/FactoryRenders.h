#pragma once

// Every factory preset played through the real processor and measured once per
// test program, on a few threads: each pad of each kit, and each sound preset in
// the pad it is made for, on the start-up kit and on a second kit.

#include "resources/audition/KitSurvey.h"

#include <map>
#include <ostream>
#include <vector>

namespace factorytest
{
// What a pad is meant to sound like; the checks of the render test follow from it.
enum class Role
{
    kick, rim, snare, clap, tom, hatClosed, hatPedal, hatOpen, cymbal
};

struct PadRow
{
    juce::String key;    // a factory preset key
    int pad;             // 0..11
    Role role;
    bool isKit;
};

// "Kits/Factory/Default/Rezodo, pad 3" in test output.
void PrintTo (const PadRow& row, std::ostream* out);

// One row per pad of every factory kit, then one per factory sound preset.
const std::vector<PadRow>& padRows();

// The kits under the sound presets: the start-up kit, and one far from it.
extern const char* const baseKit;
extern const char* const otherBaseKit;

struct Measured
{
    std::vector<KitMeasurement> kits;                                  // in the order of padRows()
    std::map<std::pair<juce::String, int>, PadMeasurement> pads;        // by key and pad
    std::map<juce::String, PadMeasurement> soundsOnOtherKit;           // by sound preset key
};

// Rendered and measured at the first call.
const Measured& measured();

const PadMeasurement& measurementOf (const PadRow& row);
} // namespace factorytest
