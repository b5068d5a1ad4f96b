/*
 * Decides whether two parameter snapshots differ enough to matter, treating a NaN as a difference.
 * Float scalars are checked in a loop over a table of pointers-to-member with an absolute
 * tolerance; integers, flags and arrays are compared exactly.
 */
#include "engine/SoundParams.h"

#include <cmath>
#include <iterator>

namespace
{
using ScalarField = float SoundParams::*;

// Only the float fields listed here are checked by tolerance, so a float field added to
// SoundParams but left out of this table never counts as a difference.
constexpr ScalarField scalarFields[] = {
    &SoundParams::oscPitch, &SoundParams::oscDecay, &SoundParams::oscShape, &SoundParams::xModAmount,
    &SoundParams::cymbalStrike, &SoundParams::cymbalDecay, &SoundParams::cymbalSize,
    &SoundParams::cymbalBrightness, &SoundParams::cymbalWash, &SoundParams::metalDispDelay,
    &SoundParams::metalDispFeedback, &SoundParams::metalAllpass, &SoundParams::metalDrive,
    &SoundParams::metalCombFeedback, &SoundParams::metalDamping, &SoundParams::metalSpread,
    &SoundParams::metalDispMix, &SoundParams::metalVibratoDepth, &SoundParams::metalVibratoSpeed,
    &SoundParams::metalVibratoSmoothing, &SoundParams::metalAllpassDelay, &SoundParams::metalAllpass1,
    &SoundParams::metalAllpass2, &SoundParams::metalPhaseDistortion, &SoundParams::metalFeedbackDb,
    &SoundParams::metalCombMix, &SoundParams::sourceMix, &SoundParams::noiseAttack, &SoundParams::noiseDecay,
    &SoundParams::noiseShape, &SoundParams::noiseFilterCutoff, &SoundParams::pitchEnvAmount,
    &SoundParams::pitchEnvAttack, &SoundParams::pitchEnvDecay, &SoundParams::pitchEnvShape,
    &SoundParams::noiseStereo, &SoundParams::pitchFollow, &SoundParams::filterCutoff, &SoundParams::filterRes,
    &SoundParams::filterType, &SoundParams::filterEnvAmount, &SoundParams::distDrive, &SoundParams::eqFreq,
    &SoundParams::eqGain, &SoundParams::eqQ, &SoundParams::stutterLength, &SoundParams::stutterStrength,
    &SoundParams::masterVol, &SoundParams::pan, &SoundParams::velVol, &SoundParams::velCut,
    &SoundParams::velPitch, &SoundParams::velNoise, &SoundParams::velOsc, &SoundParams::velDecay,
    &SoundParams::velAttack
};

// Pins the table at 56 entries, so any edit to the list must also change this count.
static_assert (std::size (scalarFields) == 56);
} // namespace

bool SoundParams::approximatelyEquals (const SoundParams& other) const noexcept
{
    // Written as "not less than" so that a NaN on either side counts as a difference.
    for (auto field : scalarFields)
        if (! (std::abs (this->*field - other.*field) < 0.00001f))
            return false;

    // Element-wise == on floats already treats NaN as unequal.
    return oscWaveform == other.oscWaveform
        && outputBus == other.outputBus
        && chokeGroup == other.chokeGroup
        && metalDispBypass == other.metalDispBypass
        && metalCombBypass == other.metalCombBypass
        && metalCombLevel == other.metalCombLevel
        && metalCombFrequency == other.metalCombFrequency
        && metalCombFeedbackTrim == other.metalCombFeedbackTrim
        && metalBankShift == other.metalBankShift
        && metalBankHighpassCutoff == other.metalBankHighpassCutoff
        && metalBankLevel == other.metalBankLevel
        && metalBankPan == other.metalBankPan;
}
