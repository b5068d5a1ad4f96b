/*
 * Holds the table that maps each ControlId to its skin-file key and its section, and for resonator
 * bank controls also its bank and role, and answers lookups from it. The table is indexed by id
 * value, a rule checked at compile time, so controlRow is a direct index. bankControl goes the
 * other way, from bank and role to id, by a linear search. The none id has no row: controlKey
 * turns it into an empty key, and the other lookups assert in debug builds.
 */
#include "editor/skin/PanelControls.h"

#include <array>

namespace soundcontrols
{
namespace
{
using C = ControlId;
using S = Section;
using R = BankRole;

// Sized by numControlIds, the count of ids before none. A row left out would not be rejected by
// the compiler but value-initialised with id 0 and a null key, which is why rowsInIdOrder follows.
// Each resonator bank has one row for each of its five roles, and these are the only rows whose
// bank is not -1.
constexpr std::array<ControlRow, numControlIds> rows { {
    { C::sourceMix, "source-mix", S::osc, -1, R::none },
    { C::oscPitch, "osc-pitch", S::pitchEnvelope, -1, R::none },
    { C::oscDecay, "osc-decay", S::osc, -1, R::none },
    { C::oscShape, "osc-shape", S::osc, -1, R::none },
    { C::oscFm, "osc-fm", S::osc, -1, R::none },
    { C::oscWaveform, "osc-waveform", S::waveform, -1, R::none },
    { C::oscLoadSample, "osc-load-sample", S::waveform, -1, R::none },
    { C::dispersionDelay, "dispersion-delay", S::dispersion, -1, R::none },
    { C::dispersionFeedback, "dispersion-feedback", S::dispersion, -1, R::none },
    { C::dispersionMix, "dispersion-mix", S::dispersion, -1, R::none },
    { C::dispersionTime, "dispersion-time", S::dispersion, -1, R::none },
    { C::dispersionDiffuseA, "dispersion-diffuse-a", S::dispersion, -1, R::none },
    { C::dispersionDiffuseB, "dispersion-diffuse-b", S::dispersion, -1, R::none },
    { C::dispersionMotionDepth, "dispersion-motion-depth", S::dispersion, -1, R::none },
    { C::dispersionMotionRate, "dispersion-motion-rate", S::dispersion, -1, R::none },
    { C::dispersionPhaseWarp, "dispersion-phase-warp", S::dispersion, -1, R::none },
    { C::dispersionPower, "dispersion-power", S::dispersion, -1, R::none },
    { C::resonatorsMix, "resonators-mix", S::resonators, -1, R::none },
    { C::resonatorsPower, "resonators-power", S::resonators, -1, R::none },
    { C::resonator1Shift, "resonator-1-shift", S::resonator1, 0, R::shift },
    { C::resonator1Highpass, "resonator-1-highpass", S::resonator1, 0, R::highpass },
    { C::resonator1Level, "resonator-1-level", S::resonator1, 0, R::level },
    { C::resonator1Pan, "resonator-1-pan", S::resonator1, 0, R::pan },
    { C::resonator1Grid, "resonator-1-grid", S::resonator1, 0, R::grid },
    { C::resonator2Shift, "resonator-2-shift", S::resonator2, 1, R::shift },
    { C::resonator2Highpass, "resonator-2-highpass", S::resonator2, 1, R::highpass },
    { C::resonator2Level, "resonator-2-level", S::resonator2, 1, R::level },
    { C::resonator2Pan, "resonator-2-pan", S::resonator2, 1, R::pan },
    { C::resonator2Grid, "resonator-2-grid", S::resonator2, 1, R::grid },
    { C::resonator3Shift, "resonator-3-shift", S::resonator3, 2, R::shift },
    { C::resonator3Highpass, "resonator-3-highpass", S::resonator3, 2, R::highpass },
    { C::resonator3Level, "resonator-3-level", S::resonator3, 2, R::level },
    { C::resonator3Pan, "resonator-3-pan", S::resonator3, 2, R::pan },
    { C::resonator3Grid, "resonator-3-grid", S::resonator3, 2, R::grid },
    { C::noiseAttack, "noise-attack", S::noiseEnvelope, -1, R::none },
    { C::noiseDecay, "noise-decay", S::noiseEnvelope, -1, R::none },
    { C::noiseShape, "noise-shape", S::noiseEnvelope, -1, R::none },
    { C::noiseColour, "noise-colour", S::noiseEnvelope, -1, R::none },
    { C::noiseFilterEnvelope, "noise-filter-envelope", S::noiseEnvelope, -1, R::none },
    { C::noiseStereo, "noise-stereo", S::noiseEnvelope, -1, R::none },
    { C::pitchEnvelopeAmount, "pitch-envelope-amount", S::pitchEnvelope, -1, R::none },
    { C::pitchEnvelopeAttack, "pitch-envelope-attack", S::pitchEnvelope, -1, R::none },
    { C::pitchEnvelopeDecay, "pitch-envelope-decay", S::pitchEnvelope, -1, R::none },
    { C::pitchEnvelopeShape, "pitch-envelope-shape", S::pitchEnvelope, -1, R::none },
    { C::pitchFollow, "pitch-follow", S::pitchEnvelope, -1, R::none },
    { C::clapperLength, "clapper-length", S::clapper, -1, R::none },
    { C::clapperStrength, "clapper-strength", S::clapper, -1, R::none },
    { C::filterCutoff, "filter-cutoff", S::filter, -1, R::none },
    { C::filterResonance, "filter-resonance", S::filter, -1, R::none },
    { C::filterType, "filter-type", S::filter, -1, R::none },
    { C::finishDrive, "finish-drive", S::dist, -1, R::none },
    { C::eqFrequency, "eq-frequency", S::eq, -1, R::none },
    { C::eqGain, "eq-gain", S::eq, -1, R::none },
    { C::eqQ, "eq-q", S::eq, -1, R::none },
    { C::outputVolume, "output-volume", S::output, -1, R::none },
    { C::outputPan, "output-pan", S::output, -1, R::none },
    { C::outputRouting, "output-routing", S::output, -1, R::none },
    { C::outputChoke, "output-choke", S::output, -1, R::none },
    { C::velocityVolume, "velocity-volume", S::velocity, -1, R::none },
    { C::velocityCutoff, "velocity-cutoff", S::velocity, -1, R::none },
    { C::velocityPitchEnvelope, "velocity-pitch-envelope", S::velocity, -1, R::none },
    { C::velocityAttack, "velocity-attack", S::velocity, -1, R::none },
    { C::velocityDecay, "velocity-decay", S::velocity, -1, R::none },
    { C::velocityOsc, "velocity-osc", S::velocity, -1, R::none },
    { C::velocityNoise, "velocity-noise", S::velocity, -1, R::none },
} };

// Compares each row's id with its position. Row 0 with sourceMix passes, while a zero-filled last
// row at index 64 fails because its id reads 0.
constexpr bool rowsInIdOrder()
{
    for (size_t i = 0; i < rows.size(); ++i)
        if ((size_t) rows[i].id != i)
            return false;

    return true;
}

// A row left out or out of place would give another control's key.
static_assert (rowsInIdOrder(), "one row per control id, in id order");
} // namespace

const ControlRow& controlRow (ControlId id)
{
    jassert (id != ControlId::none);
    // In release builds an out-of-range id, none included, is clamped to the last row,
    // velocityNoise, instead of reading past the table; debug builds stop at the assertion first.
    return rows[juce::jmin ((size_t) id, rows.size() - 1)];
}

juce::String controlKey (ControlId id)
{
    // none gives an empty key rather than the key of the last row that controlRow would clamp it
    // to.
    return id == ControlId::none ? juce::String() : juce::String (controlRow (id).key);
}

ControlId bankControl (int bank, BankRole role)
{
    // Example: bank 1 with role level matches only the resonator-2-level row and returns
    // resonator2Level. Rows outside a bank carry bank -1 and role none, so any bank 0..2 with a
    // real role finds exactly one row.
    for (const auto& row : rows)
        if (row.bank == bank && row.bankRole == role)
            return row.id;

    // Reached when no row matches, as for bank 3 or for role none with bank 0..2; release builds
    // then return none, which controlKey maps to an empty key.
    jassertfalse;
    return ControlId::none;
}
} // namespace soundcontrols
