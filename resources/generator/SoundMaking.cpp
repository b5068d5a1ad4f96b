/*
 * Builds ParameterPatch lists of parameter names and values. Small helpers each set one group of
 * parameters, and the pad recipes add these helpers together. Each overload that takes a kit's
 * colour starts from the plain pad and appends patches that retune its filter, noise and drive.
 * Frequencies become oscillator pitches as MIDI note numbers, and a decay given without a shape
 * gets a curve from tailShape.
 */
#include "SoundMaking.h"

#include <algorithm>
#include <cmath>

namespace recipe
{
namespace
{
// The oscillator pitch (a MIDI note number) of a frequency.
float pitchOf (float hz)
{
    // For example, 440 Hz gives 69 and 55 Hz gives 69 - 36 = 33.
    return 69.0f + 12.0f * std::log2 (hz / 440.0f);
}

// A convex curve steep enough that the last 5 ms of a decay lie far under its
// start and that no 5 ms falls by 20 dB while the sound is still loud: short
// decays get steeper curves.
float tailShape (float decaySeconds)
{
    // span is the decay's length relative to 5 ms, in dB: 20 * log10(decay / 0.005), with anything
    // under 8 ms treated as 8 ms. For example, 0.5 s gives span 40, exponent 2.25 and a shape of
    // about -23.4; 0.05 s gives span 20, exponent 4.5 and about -43.4.
    const float span = 20.0f * std::log10 (std::max (decaySeconds, 0.008f) / 0.005f);
    // The clamp keeps every computed shape between -20 (exponent 2) and about -51.7 (exponent 6);
    // an 8 ms decay reaches the upper limit of 6.
    const float exponent = std::clamp (90.0f / span, 2.0f, 6.0f);
    return -20.0f * std::log2 (exponent);
}
} // namespace

ParameterPatch tone (int waveform, float hz, float decaySeconds, std::optional<float> shape)
{
    // The waveform is cast because every patch value is a float.
    return { { "oscWaveform", (float) waveform }, { "oscPitch", pitchOf (hz) }, { "oscDecay", decaySeconds },
             { "oscShape", shape.value_or (tailShape (decaySeconds)) } };
}

ParameterPatch sweep (float semitones, float seconds, float shape)
{
    // The attack is written as 0 every time, so adding a sweep also overrides any pitch envelope
    // attack set earlier.
    return { { "pitchEnvAmount", semitones }, { "pitchEnvDecay", seconds }, { "pitchEnvShape", shape },
             { "pitchEnvAttack", 0 } };
}

ParameterPatch noise (float decaySeconds, float colourHz, std::optional<float> shape, float attackSeconds)
{
    // noise also writes the colour, the shape and the attack, so a later noise() call replaces an
    // earlier noiseColour, and a shape left unset is recomputed from the new decay.
    return { { "noiseDecay", decaySeconds }, { "noiseFilterCutoff", colourHz },
             { "noiseShape", shape.value_or (tailShape (decaySeconds)) }, { "noiseAttack", attackSeconds } };
}

ParameterPatch noiseColour (float hz)
{
    return { { "noiseFilterCutoff", hz } };
}

ParameterPatch noiseShare (float share)
{
    return { { "sourceMix", share } };
}

ParameterPatch filter (float type, float hz, float resonance, float envelope)
{
    return { { "filterType", type }, { "filterCutoff", hz }, { "filterRes", resonance }, { "filterEnvAmount", envelope } };
}

// These helpers leave the envelope at filter's default of 0, so appending one after a pad also
// clears the pad's filter envelope amount.
ParameterPatch lowpass (float hz, float resonance) { return filter (0, hz, resonance); }
ParameterPatch bandpass (float hz, float resonance) { return filter (1, hz, resonance); }
ParameterPatch highpass (float hz, float resonance) { return filter (2, hz, resonance); }
ParameterPatch drive (float amount) { return { { "distDrive", amount } }; }
ParameterPatch phaseNoise (float amount) { return { { "xModAmount", amount } }; }
ParameterPatch level (float volume) { return { { "masterVol", volume } }; }

ParameterPatch eq (float hz, float gainDb, float q)
{
    return { { "eqFreq", hz }, { "eqGain", gainDb }, { "eqQ", q } };
}

ParameterPatch place (float pan, float width)
{
    return { { "pan", pan }, { "noiseStereo", width } };
}

ParameterPatch dynamics (float volume, float cutoff, float noiseLevel, float oscillator, float pitch, float decay)
{
    return { { "velVol", volume }, { "velCut", cutoff }, { "velNoise", noiseLevel }, { "velOsc", oscillator },
             { "velPitch", pitch }, { "velDecay", decay } };
}

ParameterPatch clapper (float length, float strength)
{
    return { { "stutterLength", length }, { "stutterStrength", strength } };
}

ParameterPatch choke (int group) { return { { "chokeGroup", (float) group } }; }

ParameterPatch combs (float mix)
{
    // All three bank levels start at 0, so combs must come before the combBank calls; placed after
    // them, it would silence the banks again.
    return { { "metalCombBypass", 0 }, { "metalCombMix", mix },
             { "metalBankLevel1", 0 }, { "metalBankLevel2", 0 }, { "metalBankLevel3", 0 } };
}

ParameterPatch combBank (int bank, float baseHz, std::array<float, 4> ratios, std::array<float, 4> feedback,
                         float bankLevel, float pan, float highpassHz, float shiftHz)
{
    const juce::String b (bank);
    ParameterPatch patch { { "metalBankLevel" + b, bankLevel }, { "metalBankPan" + b, pan },
                           { "metalBankHighpassCutoff" + b, highpassHz }, { "metalBankShift" + b, shiftHz } };

    for (int line = 0; line < 4; ++line)
    {
        const juce::String slot ((bank - 1) * 4 + line + 1);
        patch.push_back ({ "metalCombFrequency" + slot, baseHz * ratios[(size_t) line] });
        patch.push_back ({ "metalCombFeedbackTrim" + slot, feedback[(size_t) line] });
    }

    return patch;
}

ParameterPatch dispersion (float mix, float delaySeconds, float feedbackDb, float diffusion, float allpass1,
                           float allpass2, float phaseDistortion)
{
    return { { "metalDispBypass", 0 }, { "metalDispMix", mix }, { "metalDispDelay", delaySeconds },
             { "metalFeedbackDb", feedbackDb }, { "metalAllpassDelay", diffusion },
             { "metalAllpass1", allpass1 }, { "metalAllpass2", allpass2 },
             { "metalPhaseDistortion", phaseDistortion } };
}

ParameterPatch kick (float hz, float decaySeconds)
{
    // dynamics gets five values here, so the velocity-to-decay amount is 0; place(0) leaves the
    // width at 0.
    return tone (0, hz, decaySeconds) + sweep (30, 0.045f, -45) + noise (0.006f, 6000) + noiseShare (0.06f)
           + filter (0, 3500, 0.71f, 0.4f) + drive (1) + eq (60, 2, 1) + level (0.7f)
           + dynamics (0.8f, 0.3f, 0.7f, 0.2f, 0.4f) + place (0);
}

ParameterPatch snare (float hz, float noiseSeconds)
{
    return tone (1, hz, 0.12f) + sweep (12, 0.03f) + noise (noiseSeconds, 14000) + noiseShare (0.6f)
           + lowpass (9000) + drive (2) + eq (4500, 3, 0.8f) + level (0.5f)
           + dynamics (0.8f, 0.5f, 0.5f, 0, 0.3f) + place (0);
}

ParameterPatch snare (float hz, float noiseSeconds, const SnareColour& c)
{
    // The colour patches come after the base snare and override it: the low-pass goes back to
    // resonance 0.71, and the presence peak always uses Q 0.8.
    return snare (hz, noiseSeconds) + lowpass (c.lowpassHz) + noiseColour (c.colourHz) + noiseShare (c.noiseShare)
           + eq (c.presenceHz, c.presenceDb, 0.8f) + drive (c.drive);
}

ParameterPatch clap (float centreHz, float noiseSeconds)
{
    // A noise share of 1 leaves the 10 ms, 200 Hz tone at the noise-only end of the mix.
    return tone (0, 200, 0.01f) + noise (noiseSeconds, 9000) + noiseShare (1) + clapper (0.45f, 0.88f)
           + bandpass (centreHz, 1.3f) + drive (1) + eq (1500, 3, 0.8f) + level (0.7f)
           + dynamics (0.8f, 0.45f, 0.3f) + place (0.05f, 0.55f);
}

ParameterPatch clap (float centreHz, float noiseSeconds, const Clapping& c)
{
    // Re-issuing bandpass with the same centre changes only the resonance, which replaces the base
    // 1.3.
    return clap (centreHz, noiseSeconds) + clapper (c.spacing, c.strength) + bandpass (centreHz, c.resonance)
           + noiseColour (c.colourHz) + drive (c.drive);
}

ParameterPatch rim (float hz, float decaySeconds)
{
    return tone (1, hz, decaySeconds) + sweep (5, 0.006f) + noise (0.03f, 9000) + noiseShare (0.3f)
           + bandpass (hz * 1.05f, 2.5f) + drive (1.5f) + eq (hz, 0, 1) + level (0.45f)
           + dynamics (0.85f, 0, 0.6f) + place (-0.3f, 0.3f);
}

ParameterPatch tom (float hz, float decaySeconds, float pan)
{
    return tone (0, hz, decaySeconds) + sweep (8, 0.06f) + noise (0.02f, 3000) + noiseShare (0.12f)
           + lowpass (2500) + drive (0.5f) + eq (hz, 0, 1) + level (0.75f)
           + dynamics (0.85f, 0.3f, 0.3f, 0.3f, 0.4f) + place (pan, 0.3f);
}

ParameterPatch hat (float decaySeconds)
{
    return tone (4, 270, decaySeconds) + noise (decaySeconds, 14000) + noiseShare (0.65f)
           + highpass (7000, 1.2f) + drive (0.5f) + eq (10000, 3, 0.7f) + level (0.8f)
           + dynamics (0.95f, 0.2f, 0.5f, 0, 0, 0.3f) + place (0.3f, 0.5f) + choke (1);
}

ParameterPatch pedalHat (float decaySeconds)
{
    // The second noise() resets the colour to 12 kHz and adds a 4 ms attack, while the decay is
    // kept.
    return hat (decaySeconds) + noise (decaySeconds, 12000, {}, 0.004f) + level (0.65f);
}

ParameterPatch closedHat (const CymbalMetal& m, float decaySeconds)
{
    // Re-issuing tone keeps waveform 4 and the decay; only the cluster's reference pitch changes,
    // and the shape is recomputed to the same value.
    return hat (decaySeconds) + tone (4, m.clusterHz, decaySeconds) + highpass (m.cutoffHz, m.resonance)
           + noiseColour (m.colourHz) + noiseShare (m.noiseShare) + phaseNoise (m.grit) + drive (m.drive);
}

ParameterPatch pedalHat (const CymbalMetal& m, float decaySeconds)
{
    // Passing m.colourHz keeps the kit's noise colour through the noise() call that adds the
    // slower attack.
    return closedHat (m, decaySeconds) + noise (decaySeconds, m.colourHz, {}, 0.004f) + level (0.65f);
}

ParameterPatch openHat (const CymbalMetal& m, float decaySeconds)
{
    return closedHat (m, decaySeconds) + level (0.6f);
}

ParameterPatch crash (float decaySeconds)
{
    // The noise shape -15 is flatter than any tailShape result, which never rises above -20. The
    // cluster decays in 0.12 s whatever decaySeconds is.
    return tone (4, 300, 0.12f) + phaseNoise (0.3f) + noise (decaySeconds, 16000, -15) + noiseShare (0.8f)
           + highpass (5000, 1.2f) + drive (0.3f) + eq (9000, 2, 0.7f) + level (0.85f)
           + dynamics (0.95f, 0.15f, 0.4f, 0, 0, 0.3f) + place (-0.15f, 0.7f);
}

ParameterPatch crash (float decaySeconds, const CymbalMetal& m)
{
    // noiseColour is used instead of noise, so the -15 shape and the decay of the base crash are
    // kept.
    return crash (decaySeconds) + highpass (m.cutoffHz, m.resonance) + noiseColour (m.colourHz)
           + tone (4, m.clusterHz, 0.12f) + noiseShare (m.noiseShare) + drive (m.drive) + phaseNoise (m.grit);
}
} // namespace recipe
