#pragma once

#include "AuditionGrooves.h"
#include "PadMeasurement.h"
#include "SoundDifference.h"

#include <array>

// Every pad of a kit and its groove, measured.
struct KitMeasurement
{
    juce::String key;
    const KitRecipe* recipe = nullptr;
    std::array<PadMeasurement, numSounds> pads;
    GrooveMeasurement groove;
};

// Loads the kit, measures its pads (the crash for steady partials too) and its groove.
KitMeasurement measureKit (PresetRenderer& renderer, const juce::String& key);

// Whether a pad of one kit sounds audibly different from the same pad of every
// other kit, and the other kit whose pad comes closest.
struct PadDistinctness
{
    bool distinct = true;
    int closestKit = -1;
    SoundDifference closest;
};

// [kit][pad], for kits in the order given.
std::vector<std::array<PadDistinctness, numSounds>> surveyDistinctness (const std::vector<KitMeasurement>& kits);

// The measurement behind an aspect of a kit's character.
double aspectValue (KitAspect aspect, const KitMeasurement& kit);

// Whether a musician expects the pad's stereo image to be wide or placed (hats,
// toms, clap, crash, the rim as percussion); the others (kick and snares) stay
// centred.
bool isStereoPad (int pad);

// Only the crash pad is measured for steady partials.
PartialCheck partialCheckFor (int pad);

// Whether a trait holds: the kit lies among the kits furthest to the claimed
// side (at most traitShare of them), in the aspect's measurement.
constexpr double traitShare = 0.4;
bool traitHolds (const Trait& trait, const KitMeasurement& kit, const std::vector<KitMeasurement>& all);
