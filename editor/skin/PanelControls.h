#pragma once

#include "editor/skin/SoundPanelSections.h"

#include <juce_core/juce_core.h>

// The sound panel's named controls as data: one row per control a skin can
// move, with its key in the skin file and the section that holds it. Code
// names a control by its `ControlId`; the key text is only read and written
// at the skin file.
namespace soundcontrols
{
enum class ControlId
{
    sourceMix,
    oscPitch,
    oscDecay,
    oscShape,
    oscFm,
    oscWaveform,
    oscLoadSample,
    dispersionDelay,
    dispersionFeedback,
    dispersionMix,
    dispersionTime,
    dispersionDiffuseA,
    dispersionDiffuseB,
    dispersionMotionDepth,
    dispersionMotionRate,
    dispersionPhaseWarp,
    dispersionPower,
    resonatorsMix,
    resonatorsPower,
    resonator1Shift,
    resonator1Highpass,
    resonator1Level,
    resonator1Pan,
    resonator1Grid,
    resonator2Shift,
    resonator2Highpass,
    resonator2Level,
    resonator2Pan,
    resonator2Grid,
    resonator3Shift,
    resonator3Highpass,
    resonator3Level,
    resonator3Pan,
    resonator3Grid,
    noiseAttack,
    noiseDecay,
    noiseShape,
    noiseColour,
    noiseFilterEnvelope,
    noiseStereo,
    pitchEnvelopeAmount,
    pitchEnvelopeAttack,
    pitchEnvelopeDecay,
    pitchEnvelopeShape,
    pitchFollow,
    clapperLength,
    clapperStrength,
    filterCutoff,
    filterResonance,
    filterType,
    finishDrive,
    eqFrequency,
    eqGain,
    eqQ,
    outputVolume,
    outputPan,
    outputRouting,
    outputChoke,
    velocityVolume,
    velocityCutoff,
    velocityPitchEnvelope,
    velocityAttack,
    velocityDecay,
    velocityOsc,
    velocityNoise,
    none
};

constexpr size_t numControlIds = (size_t) ControlId::none;

// A resonator bank's controls: its grid and its four sliders, the sliders
// listed top to bottom as the bank shows them.
enum class BankRole
{
    none,
    grid,
    highpass,
    shift,
    level,
    pan
};

struct ControlRow
{
    ControlId id;
    const char* key;     // the skin's "control/" + key and "control-size/" + key
    Section section;     // the stage or sub-area that holds it
    int bank;            // 0..2 for a resonator bank's control, else -1
    BankRole bankRole;
};

// Every named control, in `ControlId` order.
const ControlRow& controlRow (ControlId);
juce::String controlKey (ControlId);
// A resonator bank's control of that role (not none), bank 0..2.
ControlId bankControl (int bank, BankRole);
} // namespace soundcontrols
