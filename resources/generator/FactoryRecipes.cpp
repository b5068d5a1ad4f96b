#include "FactoryRecipes.h"

#include <cmath>

ParameterPatch operator+ (ParameterPatch a, const ParameterPatch& b)
{
    a.insert (a.end(), b.begin(), b.end());
    return a;
}

const KitRecipe* FactoryCatalogue::findKit (const juce::String& fileName) const
{
    for (const auto& kit : kits)
        if (fileName == kit.fileName)
            return &kit;

    return nullptr;
}

const SoundPresetRecipe* FactoryCatalogue::findSound (const juce::String& fileName) const
{
    for (const auto& sound : sounds)
        if (fileName == sound.fileName)
            return &sound;

    return nullptr;
}

namespace
{
// The oscillator pitch (a MIDI note number) of a frequency.
float pitchOf (float hz)
{
    return 69.0f + 12.0f * std::log2 (hz / 440.0f);
}

// The comb banks switched on, every bank silent until combBank tunes it.
ParameterPatch combs (float mix)
{
    return { { "metalCombBypass", 0 }, { "metalCombMix", mix },
             { "metalBankLevel1", 0 }, { "metalBankLevel2", 0 }, { "metalBankLevel3", 0 } };
}

// Bank 1..3: four comb lines at baseHz times the ratios, each ringing with its
// own feedback, high-passed, shifted by shiftHz and panned.
ParameterPatch combBank (int bank, float baseHz, std::array<float, 4> ratios, std::array<float, 4> feedback,
                         float level, float pan, float highpassHz = 120.0f, float shiftHz = 0.0f)
{
    const juce::String b (bank);
    ParameterPatch patch { { "metalBankLevel" + b, level }, { "metalBankPan" + b, pan },
                           { "metalBankHighpassCutoff" + b, highpassHz }, { "metalBankShift" + b, shiftHz } };

    for (int line = 0; line < 4; ++line)
    {
        const juce::String slot ((bank - 1) * 4 + line + 1);
        patch.push_back ({ "metalCombFrequency" + slot, baseHz * ratios[(size_t) line] });
        patch.push_back ({ "metalCombFeedbackTrim" + slot, feedback[(size_t) line] });
    }

    return patch;
}

// The dispersion section switched on: a pre-delay with feedback through two
// diffusing allpasses.
ParameterPatch dispersion (float mix, float delaySeconds, float feedbackDb, float diffusion,
                           float allpass1, float allpass2, float phaseDistortion = 0.0f)
{
    return { { "metalDispBypass", 0 }, { "metalDispMix", mix }, { "metalDispDelay", delaySeconds },
             { "metalFeedbackDb", feedbackDb }, { "metalAllpassDelay", diffusion },
             { "metalAllpass1", allpass1 }, { "metalAllpass2", allpass2 },
             { "metalPhaseDistortion", phaseDistortion } };
}

void addArchetypes (FactoryCatalogue& c)
{
    c.slotNames = { "Kick", "Rim", "Snare", "Clap", "Snare 2", "Tom Low",
                    "Hat Closed", "Tom Mid", "Hat Pedal", "Tom High", "Hat Open", "Crash" };

    // A sine swept down fast onto its note, with a short noise click.
    c.slotArchetypes[kickSlot] = {
        { "oscPitch", pitchOf (52) }, { "oscDecay", 0.6f }, { "oscShape", -15 }, { "sourceMix", 0.05f },
        { "pitchEnvAmount", 32 }, { "pitchEnvDecay", 0.06f }, { "pitchEnvShape", -50 },
        { "noiseDecay", 0.006f }, { "noiseFilterCutoff", 5000 }, { "filterCutoff", 6000 },
        { "distDrive", 1 }, { "eqFreq", 55 }, { "eqGain", 2 }, { "masterVol", 1 }, { "velVol", 0.6f } };

    // A short band-passed triangle blip and a tick of noise.
    c.slotArchetypes[rimSlot] = {
        { "oscWaveform", 1 }, { "oscPitch", pitchOf (1600) }, { "oscDecay", 0.03f }, { "oscShape", -20 },
        { "sourceMix", 0.4f }, { "noiseDecay", 0.015f }, { "noiseFilterCutoff", 9000 },
        { "pitchEnvAmount", 5 }, { "pitchEnvDecay", 0.005f },
        { "filterType", 1 }, { "filterCutoff", 1700 }, { "filterRes", 3 }, { "distDrive", 2 },
        { "masterVol", 0.8f }, { "velVol", 0.6f } };

    // A pitched body under bright noise.
    c.slotArchetypes[snareSlot] = {
        { "oscPitch", pitchOf (185) }, { "oscDecay", 0.14f }, { "oscShape", -10 },
        { "pitchEnvAmount", 12 }, { "pitchEnvDecay", 0.03f }, { "pitchEnvShape", -30 },
        { "sourceMix", 0.65f }, { "noiseDecay", 0.2f }, { "noiseShape", -25 }, { "noiseFilterCutoff", 16000 },
        { "filterCutoff", 14000 }, { "distDrive", 2 }, { "eqFreq", 5000 }, { "eqGain", 4 }, { "eqQ", 0.7f },
        { "masterVol", 0.72f }, { "velVol", 0.6f }, { "velNoise", 0.3f } };

    // Band-passed noise whose attack the clapper repeats.
    c.slotArchetypes[clapSlot] = {
        { "sourceMix", 1 }, { "noiseDecay", 0.25f }, { "noiseShape", -45 }, { "noiseFilterCutoff", 10000 },
        { "stutterLength", 0.45f }, { "stutterStrength", 0.85f },
        { "filterType", 1 }, { "filterCutoff", 1500 }, { "filterRes", 1.4f }, { "distDrive", 1 },
        { "eqFreq", 1800 }, { "eqGain", 6 }, { "eqQ", 0.7f }, { "masterVol", 0.9f }, { "velVol", 0.6f } };

    // A higher, tighter snare.
    c.slotArchetypes[snare2Slot] = {
        { "oscWaveform", 1 }, { "oscPitch", pitchOf (240) }, { "oscDecay", 0.09f }, { "oscShape", -10 },
        { "pitchEnvAmount", 14 }, { "pitchEnvDecay", 0.02f }, { "pitchEnvShape", -30 },
        { "sourceMix", 0.62f }, { "noiseDecay", 0.14f }, { "noiseShape", -15 }, { "noiseFilterCutoff", 17000 },
        { "filterCutoff", 13000 }, { "distDrive", 1.5f }, { "eqFreq", 6000 }, { "eqGain", 4 },
        { "masterVol", 0.85f }, { "velVol", 0.6f } };

    const ParameterPatch tom { { "pitchEnvAmount", 10 }, { "pitchEnvDecay", 0.1f }, { "pitchEnvShape", -25 },
                               { "oscShape", -10 }, { "sourceMix", 0.1f }, { "noiseDecay", 0.015f },
                               { "noiseFilterCutoff", 3000 }, { "filterCutoff", 5000 }, { "distDrive", 0.5f },
                               { "masterVol", 0.75f }, { "velVol", 0.6f } };
    c.slotArchetypes[tomLowSlot] = tom + ParameterPatch { { "oscPitch", pitchOf (100) }, { "oscDecay", 0.5f } };
    c.slotArchetypes[tomMidSlot] = tom + ParameterPatch { { "oscPitch", pitchOf (140) }, { "oscDecay", 0.42f } };
    c.slotArchetypes[tomHighSlot] = tom + ParameterPatch { { "oscPitch", pitchOf (190) }, { "oscDecay", 0.35f } };

    // The six-square cluster and noise, high-passed.
    const ParameterPatch hat { { "oscWaveform", 4 }, { "oscPitch", 60 }, { "sourceMix", 0.6f },
                               { "noiseFilterCutoff", 16000 }, { "filterType", 2 }, { "filterCutoff", 7000 },
                               { "filterRes", 1.5f }, { "distDrive", 1 }, { "eqFreq", 10000 }, { "eqGain", 4 },
                               { "eqQ", 0.7f }, { "chokeGroup", 1 }, { "velVol", 0.6f } };
    c.slotArchetypes[hatClosedSlot] = hat + ParameterPatch { { "oscDecay", 0.05f }, { "noiseDecay", 0.045f },
                                                             { "oscShape", -20 }, { "noiseShape", -20 }, { "masterVol", 0.6f } };
    c.slotArchetypes[hatPedalSlot] = hat + ParameterPatch { { "oscDecay", 0.1f }, { "noiseDecay", 0.09f },
                                                            { "noiseAttack", 0.004f }, { "filterCutoff", 6000 },
                                                            { "masterVol", 0.35f } };
    c.slotArchetypes[hatOpenSlot] = hat + ParameterPatch { { "oscDecay", 0.5f }, { "noiseDecay", 0.45f },
                                                           { "oscShape", 10 }, { "noiseShape", 10 }, { "masterVol", 0.35f } };

    c.slotArchetypes[crashSlot] = {
        { "oscWaveform", 4 }, { "oscPitch", 63 }, { "oscDecay", 2.0f }, { "oscShape", 10 }, { "sourceMix", 0.55f },
        { "noiseDecay", 1.8f }, { "noiseShape", 15 }, { "noiseFilterCutoff", 18000 },
        { "filterType", 2 }, { "filterCutoff", 4500 }, { "filterRes", 1 }, { "distDrive", 0.5f },
        { "eqFreq", 8000 }, { "eqGain", 3 }, { "masterVol", 0.8f }, { "velVol", 0.6f } };
}

// Each genre's changes to the archetypes: what its kits share.
void addGenres (FactoryCatalogue& c)
{
    c.genres = {
        { "All-round", {} },

        // A round, softly driven sub kick, warm snare and clapper clap, woody
        // rim, soft short hats.
        { "Deep House", {
            { kickSlot, { { "oscPitch", pitchOf (50) }, { "pitchEnvAmount", 28 }, { "pitchEnvDecay", 0.035f },
                          { "oscDecay", 0.5f }, { "oscShape", 10 }, { "distDrive", 0.6f }, { "filterCutoff", 3000 },
                          { "sourceMix", 0.04f } } },
            { rimSlot, { { "oscWaveform", 0 }, { "oscPitch", pitchOf (760) }, { "pitchEnvAmount", 12 },
                         { "pitchEnvDecay", 0.004f }, { "oscDecay", 0.045f }, { "filterCutoff", 900 },
                         { "filterRes", 2 }, { "sourceMix", 0.3f }, { "distDrive", 1 } } },
            { snareSlot, { { "oscPitch", pitchOf (180) }, { "noiseDecay", 0.28f }, { "noiseFilterCutoff", 12000 },
                           { "filterType", 0.3f }, { "filterCutoff", 7000 }, { "distDrive", 0.8f }, { "eqGain", 5 } } },
            { clapSlot, { { "filterCutoff", 1250 }, { "filterRes", 1.2f }, { "noiseDecay", 0.3f },
                          { "stutterLength", 0.55f }, { "stutterStrength", 0.8f } } },
            { hatClosedSlot, { { "sourceMix", 0.85f }, { "filterCutoff", 8000 }, { "noiseDecay", 0.06f },
                               { "oscDecay", 0.05f }, { "distDrive", 0 }, { "masterVol", 0.45f } } },
            { hatPedalSlot, { { "sourceMix", 0.85f }, { "filterCutoff", 7000 }, { "distDrive", 0 }, { "masterVol", 0.4f } } },
            { hatOpenSlot, { { "sourceMix", 0.85f }, { "filterCutoff", 7500 }, { "noiseDecay", 0.4f },
                             { "distDrive", 0 }, { "masterVol", 0.35f } } },
            { tomLowSlot, { { "pitchEnvAmount", 6 }, { "sourceMix", 0.05f }, { "masterVol", 0.6f } } },
            { tomMidSlot, { { "pitchEnvAmount", 6 }, { "sourceMix", 0.05f }, { "masterVol", 0.6f } } },
            { tomHighSlot, { { "pitchEnvAmount", 6 }, { "sourceMix", 0.05f }, { "masterVol", 0.6f } } },
            { crashSlot, { { "filterType", 1.6f }, { "filterCutoff", 6000 }, { "noiseDecay", 1.5f },
                           { "masterVol", 0.85f } } } } },

        // A tight, driven kick, a cracking bright snare, crisp short hats.
        { "DnB", {
            { kickSlot, { { "oscPitch", pitchOf (62) }, { "oscDecay", 0.22f }, { "oscShape", 10 },
                          { "pitchEnvAmount", 36 }, { "pitchEnvDecay", 0.03f }, { "distDrive", 3 },
                          { "eqFreq", 3000 }, { "eqGain", 3 }, { "sourceMix", 0.08f }, { "noiseDecay", 0.005f },
                          { "noiseFilterCutoff", 8000 }, { "filterCutoff", 9000 } } },
            { snareSlot, { { "oscPitch", pitchOf (205) }, { "oscDecay", 0.1f }, { "pitchEnvAmount", 14 },
                           { "pitchEnvDecay", 0.02f }, { "noiseDecay", 0.16f }, { "noiseFilterCutoff", 16000 },
                           { "filterCutoff", 14000 }, { "eqFreq", 4000 }, { "eqGain", 3 }, { "distDrive", 3 },
                           { "masterVol", 0.8f } } },
            { snare2Slot, { { "oscPitch", pitchOf (320) }, { "noiseDecay", 0.09f }, { "oscDecay", 0.06f },
                            { "masterVol", 0.7f } } },
            { clapSlot, { { "noiseDecay", 0.18f }, { "filterCutoff", 1800 }, { "stutterLength", 0.35f } } },
            { hatClosedSlot, { { "noiseDecay", 0.03f }, { "oscDecay", 0.03f }, { "filterCutoff", 9000 } } },
            { hatPedalSlot, { { "noiseDecay", 0.06f }, { "oscDecay", 0.06f }, { "filterCutoff", 8000 } } },
            { hatOpenSlot, { { "noiseDecay", 0.25f }, { "oscDecay", 0.25f }, { "filterCutoff", 8500 } } },
            { crashSlot, { { "noiseDecay", 1.5f }, { "oscDecay", 1.6f } } } } },

        // The classic drum machine boom: a long sine kick, snappy tonal snare,
        // clapper clap, cluster hats, a cowbell on the rim pad, swept toms.
        { "Electro", {
            { kickSlot, { { "oscPitch", pitchOf (48) }, { "oscDecay", 0.8f }, { "oscShape", 25 },
                          { "pitchEnvAmount", 24 }, { "pitchEnvDecay", 0.08f }, { "pitchEnvShape", -20 },
                          { "distDrive", 0.5f }, { "sourceMix", 0.02f }, { "filterCutoff", 4000 } } },
            { rimSlot, { { "oscWaveform", 3 }, { "oscPitch", pitchOf (800) }, { "oscDecay", 0.12f }, { "oscShape", -40 },
                         { "pitchEnvAmount", 0 }, { "sourceMix", 0.1f }, { "filterType", 1 }, { "filterCutoff", 1100 },
                         { "filterRes", 2.5f }, { "distDrive", 1 }, { "masterVol", 0.55f } } },
            { snareSlot, { { "oscWaveform", 1 }, { "oscPitch", pitchOf (220) }, { "pitchEnvAmount", 7 },
                           { "oscDecay", 0.12f }, { "noiseDecay", 0.15f }, { "noiseFilterCutoff", 12000 },
                           { "filterCutoff", 12000 } } },
            { clapSlot, { { "filterCutoff", 1100 }, { "noiseDecay", 0.35f }, { "stutterLength", 0.5f },
                          { "stutterStrength", 0.9f } } },
            { hatClosedSlot, { { "sourceMix", 0.35f }, { "oscDecay", 0.06f } } },
            { hatPedalSlot, { { "sourceMix", 0.35f } } },
            { hatOpenSlot, { { "sourceMix", 0.35f }, { "oscDecay", 0.4f }, { "noiseDecay", 0.35f } } },
            { tomLowSlot, { { "pitchEnvAmount", 14 }, { "pitchEnvDecay", 0.2f }, { "pitchEnvShape", 0 }, { "masterVol", 0.55f } } },
            { tomMidSlot, { { "pitchEnvAmount", 14 }, { "pitchEnvDecay", 0.2f }, { "pitchEnvShape", 0 }, { "masterVol", 0.55f } } },
            { tomHighSlot, { { "pitchEnvAmount", 14 }, { "pitchEnvDecay", 0.2f }, { "pitchEnvShape", 0 }, { "masterVol", 0.55f } } },
            { crashSlot, { { "sourceMix", 0.4f } } } } },

        // Heavy drive everywhere, noisy band-passed snares with grit, harsh
        // long hats, clanking cluster tones.
        { "Industrial", {
            { kickSlot, { { "oscPitch", pitchOf (50) }, { "oscDecay", 0.45f }, { "pitchEnvAmount", 40 },
                          { "pitchEnvDecay", 0.05f }, { "distDrive", 10 }, { "filterCutoff", 4000 },
                          { "filterRes", 1.5f }, { "eqFreq", 100 }, { "eqGain", 4 }, { "masterVol", 0.7f } } },
            { rimSlot, { { "oscWaveform", 4 }, { "oscPitch", 72 }, { "oscDecay", 0.08f }, { "filterCutoff", 2000 },
                         { "filterRes", 4 }, { "distDrive", 4 }, { "masterVol", 0.7f } } },
            { snareSlot, { { "sourceMix", 0.75f }, { "filterType", 0.6f }, { "filterCutoff", 3000 }, { "filterRes", 1.2f },
                           { "xModAmount", 0.3f }, { "distDrive", 8 }, { "noiseDecay", 0.25f }, { "eqFreq", 200 }, { "eqGain", 7 },
                           { "masterVol", 0.7f } } },
            { snare2Slot, { { "oscWaveform", 0 }, { "oscPitch", pitchOf (170) }, { "filterType", 3 }, { "filterCutoff", 1200 },
                            { "xModAmount", 0.6f }, { "distDrive", 6 }, { "eqFreq", 200 }, { "eqGain", 7 }, { "masterVol", 0.7f } } },
            { clapSlot, { { "distDrive", 2.5f }, { "stutterStrength", 0.95f }, { "filterCutoff", 1800 }, { "noiseDecay", 0.35f },
                          { "masterVol", 0.65f } } },
            { hatClosedSlot, { { "noiseDecay", 0.08f }, { "oscDecay", 0.08f }, { "distDrive", 4 }, { "filterCutoff", 6000 },
                               { "masterVol", 0.35f } } },
            { hatPedalSlot, { { "noiseDecay", 0.15f }, { "oscDecay", 0.15f }, { "distDrive", 4 }, { "masterVol", 0.28f } } },
            { hatOpenSlot, { { "noiseDecay", 0.8f }, { "oscDecay", 0.8f }, { "distDrive", 2 }, { "noiseShape", -20 },
                             { "oscShape", -20 }, { "masterVol", 0.22f } } },
            { tomLowSlot, { { "distDrive", 5 }, { "pitchEnvAmount", 18 }, { "masterVol", 0.5f } } },
            { tomMidSlot, { { "distDrive", 5 }, { "pitchEnvAmount", 18 }, { "masterVol", 0.5f } } },
            { tomHighSlot, { { "distDrive", 5 }, { "pitchEnvAmount", 18 }, { "masterVol", 0.5f } } },
            { crashSlot, { { "noiseDecay", 2.5f }, { "oscDecay", 2.5f }, { "distDrive", 1.5f }, { "masterVol", 0.5f } } } } },

        // Short and clicky, dry and small; the rims lead.
        { "Minimal", {
            { kickSlot, { { "oscPitch", pitchOf (58) }, { "oscDecay", 0.2f }, { "oscShape", -10 },
                          { "pitchEnvAmount", 30 }, { "pitchEnvDecay", 0.015f }, { "sourceMix", 0.1f },
                          { "noiseDecay", 0.004f }, { "distDrive", 0.5f }, { "filterCutoff", 5000 } } },
            { rimSlot, { { "masterVol", 0.6f }, { "oscDecay", 0.025f } } },
            { snareSlot, { { "noiseDecay", 0.1f }, { "oscDecay", 0.08f }, { "distDrive", 1 }, { "masterVol", 0.75f } } },
            { snare2Slot, { { "noiseDecay", 0.1f }, { "oscDecay", 0.06f }, { "masterVol", 0.65f } } },
            { clapSlot, { { "noiseDecay", 0.12f }, { "stutterLength", 0.35f }, { "masterVol", 0.75f } } },
            { hatClosedSlot, { { "noiseDecay", 0.03f }, { "oscDecay", 0.03f }, { "masterVol", 0.4f } } },
            { hatPedalSlot, { { "noiseDecay", 0.06f }, { "oscDecay", 0.06f }, { "masterVol", 0.25f } } },
            { hatOpenSlot, { { "noiseDecay", 0.2f }, { "oscDecay", 0.2f }, { "masterVol", 0.22f } } },
            { tomLowSlot, { { "oscDecay", 0.22f }, { "masterVol", 0.55f } } },
            { tomMidSlot, { { "oscDecay", 0.2f }, { "masterVol", 0.55f } } },
            { tomHighSlot, { { "oscDecay", 0.18f }, { "masterVol", 0.55f } } },
            { crashSlot, { { "noiseDecay", 1.0f }, { "oscDecay", 1.1f }, { "masterVol", 0.55f } } } } },

        // A punchy driven kick, clapper clap, short snare, tight hats.
        { "Tech", {
            { kickSlot, { { "oscPitch", pitchOf (50) }, { "oscDecay", 0.4f }, { "pitchEnvAmount", 34 },
                          { "pitchEnvDecay", 0.04f }, { "distDrive", 5 }, { "eqFreq", 60 }, { "eqGain", 3 },
                          { "masterVol", 0.8f } } },
            { clapSlot, { { "filterCutoff", 1300 }, { "noiseDecay", 0.25f }, { "stutterStrength", 0.9f }, { "masterVol", 1 } } },
            { snareSlot, { { "noiseDecay", 0.12f }, { "oscDecay", 0.1f } } },
            { hatClosedSlot, { { "noiseDecay", 0.035f }, { "oscDecay", 0.035f } } },
            { hatOpenSlot, { { "noiseDecay", 0.3f }, { "oscDecay", 0.3f } } },
            { tomLowSlot, { { "distDrive", 2 } } },
            { tomMidSlot, { { "distDrive", 2 } } },
            { tomHighSlot, { { "distDrive", 2 } } } } },

        // A long sub boom, sharp snare and clap, very short hats for rolls;
        // soft hits get softer attacks.
        { "Trap", {
            { kickSlot, { { "oscPitch", pitchOf (45) }, { "oscDecay", 1.3f }, { "oscShape", 0 },
                          { "pitchEnvAmount", 20 }, { "pitchEnvDecay", 0.05f }, { "distDrive", 1.5f },
                          { "filterCutoff", 2000 }, { "sourceMix", 0.03f }, { "velDecay", 0.2f } } },
            { snareSlot, { { "oscWaveform", 1 }, { "oscPitch", pitchOf (210) }, { "noiseDecay", 0.16f },
                           { "noiseFilterCutoff", 17000 }, { "filterCutoff", 15000 }, { "distDrive", 3 },
                           { "noiseAttack", 0.002f }, { "velAttack", -0.6f } } },
            { clapSlot, { { "filterCutoff", 1600 }, { "noiseDecay", 0.2f }, { "stutterLength", 0.35f },
                          { "noiseAttack", 0.002f }, { "velAttack", -0.6f } } },
            { hatClosedSlot, { { "noiseDecay", 0.025f }, { "oscDecay", 0.025f }, { "noiseAttack", 0.003f },
                               { "velAttack", -0.8f } } },
            { hatPedalSlot, { { "noiseDecay", 0.05f }, { "oscDecay", 0.05f }, { "velAttack", -0.8f } } },
            { hatOpenSlot, { { "noiseDecay", 0.35f }, { "oscDecay", 0.35f }, { "noiseAttack", 0.003f },
                             { "velAttack", -0.8f } } } } },

        // Gritty and saturated, darker noise.
        { "VLT", {
            { kickSlot, { { "oscPitch", pitchOf (54) }, { "oscDecay", 0.35f }, { "pitchEnvAmount", 30 },
                          { "pitchEnvDecay", 0.05f }, { "distDrive", 6 }, { "sourceMix", 0.1f },
                          { "noiseDecay", 0.02f }, { "noiseFilterCutoff", 3000 }, { "filterCutoff", 3500 },
                          { "filterRes", 1.3f }, { "masterVol", 0.8f } } },
            { snareSlot, { { "distDrive", 5 }, { "noiseFilterCutoff", 8000 }, { "filterCutoff", 9000 },
                           { "masterVol", 0.62f } } },
            { clapSlot, { { "distDrive", 2 }, { "stutterStrength", 0.95f }, { "filterCutoff", 1100 }, { "masterVol", 0.6f } } },
            { hatClosedSlot, { { "noiseFilterCutoff", 9000 }, { "filterCutoff", 6000 }, { "distDrive", 3 },
                               { "masterVol", 0.6f } } },
            { hatPedalSlot, { { "noiseFilterCutoff", 9000 }, { "distDrive", 3 }, { "masterVol", 0.45f } } },
            { hatOpenSlot, { { "noiseFilterCutoff", 9000 }, { "filterCutoff", 6000 }, { "distDrive", 3 },
                             { "masterVol", 0.4f } } },
            { tomLowSlot, { { "distDrive", 3 }, { "masterVol", 0.55f } } },
            { tomMidSlot, { { "distDrive", 3 }, { "masterVol", 0.55f } } },
            { tomHighSlot, { { "distDrive", 3 }, { "masterVol", 0.55f } } },
            { crashSlot, { { "distDrive", 2 }, { "noiseFilterCutoff", 12000 } } } } },
    };
}

// Each kit's own character on top of its genre.
void addKits (FactoryCatalogue& c)
{
    // A mallet of noise into comb lines tuned to the drum's modes.
    const auto resonantTom = combs (0.5f) + ParameterPatch { { "sourceMix", 0.35f }, { "noiseDecay", 0.03f }, { "noiseShape", -30 },
                                                            { "noiseFilterCutoff", 2500 }, { "filterCutoff", 3000 }, { "masterVol", 1 } };

    c.kits = {
        { "Default__Deep House Kit 01.xml", "Deep House", 122,
          "Warm and round: a soft sub kick, a roomy clapper clap, a woody rim and soft hats.", {
            { clapSlot, dispersion (0.3f, 0.011f, -9, 0.6f, 0.5f, 0.6f) },
            { rimSlot, { { "oscPitch", pitchOf (820) } } },
            { hatClosedSlot, { { "noiseDecay", 0.05f } } },
            { tomMidSlot, { { "oscPitch", pitchOf (135) } } } } },
        { "Default__Deep House Kit 02.xml", "Deep House", 120,
          "Dusty and dark: a lower kick with a longer tail, a muffled snare, dark hats, conga-like toms.", {
            { kickSlot, { { "oscPitch", pitchOf (47) }, { "oscDecay", 0.6f }, { "filterCutoff", 2000 } } },
            { snareSlot, { { "filterCutoff", 5000 }, { "noiseDecay", 0.32f } } },
            { hatClosedSlot, { { "filterCutoff", 6500 }, { "noiseFilterCutoff", 11000 } } },
            { hatOpenSlot, { { "filterCutoff", 6500 }, { "noiseFilterCutoff", 11000 } } },
            { tomLowSlot, { { "oscPitch", pitchOf (120) }, { "oscDecay", 0.3f }, { "pitchEnvAmount", 3 } } },
            { tomMidSlot, { { "oscPitch", pitchOf (160) }, { "oscDecay", 0.26f }, { "pitchEnvAmount", 3 } } },
            { tomHighSlot, { { "oscPitch", pitchOf (215) }, { "oscDecay", 0.22f }, { "pitchEnvAmount", 3 } } } } },
        { "Default__Deep House Kit 03.xml", "Deep House", 124,
          "Crisp and garage-leaning: a tighter kick, a brighter clap, a snappy rim, a shimmering open hat.", {
            { kickSlot, { { "oscDecay", 0.38f }, { "pitchEnvDecay", 0.025f }, { "filterCutoff", 5000 } } },
            { clapSlot, { { "filterCutoff", 1700 }, { "eqFreq", 5000 }, { "eqGain", 5 } } },
            { rimSlot, { { "oscPitch", pitchOf (1100) }, { "oscDecay", 0.03f } } },
            { hatOpenSlot, { { "sourceMix", 0.6f }, { "filterCutoff", 9000 } } },
            { snare2Slot, { { "oscPitch", pitchOf (280) }, { "noiseDecay", 0.1f } } } } },
        { "Default__Deep House Kit 04.xml", "Deep House", 118,
          "Late-night dub: a long deep kick, an echoing rim, muted hats and deep toms.", {
            { kickSlot, { { "oscPitch", pitchOf (46) }, { "oscDecay", 0.7f }, { "oscShape", 20 } } },
            { rimSlot, dispersion (0.4f, 0.018f, -8, 0.5f, 0.4f, 0.5f) },
            { hatClosedSlot, { { "filterCutoff", 9000 }, { "masterVol", 0.35f } } },
            { hatPedalSlot, { { "masterVol", 0.32f } } },
            { tomLowSlot, { { "oscPitch", pitchOf (80) }, { "oscDecay", 0.6f } } },
            { tomMidSlot, { { "oscPitch", pitchOf (110) }, { "oscDecay", 0.5f } } },
            { tomHighSlot, { { "oscPitch", pitchOf (150) }, { "oscDecay", 0.42f } } } } },
        { "Default__Deep House Kit 05.xml", "Deep House", 121,
          "Jackin': a punchy, driven kick, a long layered clap, a cowbell-like rim and bright hats.", {
            { kickSlot, { { "distDrive", 2.5f }, { "pitchEnvAmount", 34 }, { "filterCutoff", 4500 } } },
            { clapSlot, { { "stutterLength", 0.65f }, { "noiseDecay", 0.35f }, { "noiseShape", -20 } } },
            { rimSlot, { { "oscWaveform", 4 }, { "oscPitch", 67 }, { "oscDecay", 0.08f }, { "filterCutoff", 1300 } } },
            { hatClosedSlot, { { "sourceMix", 0.6f }, { "filterCutoff", 9000 } } },
            { hatOpenSlot, { { "sourceMix", 0.6f }, { "filterCutoff", 9000 } } } } },

        { "Default__DnB Kit 01.xml", "DnB", 174,
          "Classic: a tight punchy kick, a cracking snare and crisp hats.", {
            { kickSlot, { { "oscPitch", pitchOf (60) } } },
            { snareSlot, { { "oscPitch", pitchOf (200) } } },
            { rimSlot, { { "oscPitch", pitchOf (1800) } } },
            { tomLowSlot, { { "oscPitch", pitchOf (110) } } } } },
        { "Default__DnB Kit 02.xml", "DnB", 172,
          "Liquid: a rounder kick, a warm snare with a longer tail, soft hats and a ride-like crash.", {
            { kickSlot, { { "distDrive", 1 }, { "oscDecay", 0.3f }, { "eqGain", 0 } } },
            { snareSlot, { { "noiseDecay", 0.22f }, { "filterCutoff", 8000 }, { "eqGain", 2 }, { "distDrive", 1.5f } } },
            { hatClosedSlot, { { "sourceMix", 0.85f }, { "masterVol", 0.5f } } },
            { hatOpenSlot, { { "sourceMix", 0.85f }, { "masterVol", 0.25f } } },
            { crashSlot, { { "oscPitch", 70 }, { "sourceMix", 0.3f }, { "filterCutoff", 6000 }, { "oscDecay", 2.4f }, { "masterVol", 1 } } } } },
        { "Default__DnB Kit 03.xml", "DnB", 176,
          "Neuro: a distorted kick, a gritty snare with phase noise, metallic hats.", {
            { kickSlot, { { "distDrive", 8 }, { "filterRes", 1.8f } } },
            { snareSlot, { { "xModAmount", 0.35f }, { "distDrive", 6 }, { "eqFreq", 220 }, { "eqGain", 6 }, { "masterVol", 0.7f } } },
            { snare2Slot, { { "xModAmount", 0.5f }, { "distDrive", 4 }, { "eqFreq", 260 }, { "eqGain", 6 }, { "masterVol", 0.7f } } },
            { hatClosedSlot, { { "sourceMix", 0.3f } } },
            { hatOpenSlot, { { "sourceMix", 0.3f } } } } },
        { "Default__DnB Kit 04.xml", "DnB", 170,
          "Jungle: a higher kick, a ringing tuned snare, busy rims and lively toms.", {
            { kickSlot, { { "oscPitch", pitchOf (68) }, { "oscDecay", 0.18f } } },
            { snareSlot, { { "oscPitch", pitchOf (240) }, { "oscDecay", 0.16f }, { "oscShape", 15 }, { "sourceMix", 0.75f } } },
            { rimSlot, { { "oscPitch", pitchOf (1300) }, { "masterVol", 0.9f } } },
            { tomLowSlot, { { "oscPitch", pitchOf (130) }, { "pitchEnvAmount", 14 } } },
            { tomMidSlot, { { "oscPitch", pitchOf (175) }, { "pitchEnvAmount", 14 } } },
            { tomHighSlot, { { "oscPitch", pitchOf (235) }, { "pitchEnvAmount", 14 } } } } },
        { "Default__DnB Kit 05.xml", "DnB", 174,
          "Jump-up: a boomy longer kick, a hard clap-snare and short hats.", {
            { kickSlot, { { "oscPitch", pitchOf (56) }, { "oscDecay", 0.3f }, { "oscShape", 10 } } },
            { snareSlot, { { "stutterLength", 0.3f }, { "stutterStrength", 0.6f }, { "noiseDecay", 0.2f } } },
            { clapSlot, { { "distDrive", 2 }, { "stutterStrength", 0.95f }, { "masterVol", 0.75f } } },
            { hatClosedSlot, { { "noiseDecay", 0.022f }, { "oscDecay", 0.022f } } },
            { hatPedalSlot, { { "noiseDecay", 0.045f }, { "oscDecay", 0.045f } } } } },

        { "Default__Electro Kit 01.xml", "Electro", 127,
          "Drum-machine electro: a long sine boom, a snappy tonal snare, clapper clap, cluster hats, cowbell and swept toms.", {
            { kickSlot, { { "velDecay", 0.3f } } },
            { hatClosedSlot, { { "noiseAttack", 0.002f }, { "velAttack", -0.5f } } },
            { hatOpenSlot, { { "noiseAttack", 0.002f }, { "velAttack", -0.5f } } },
            { tomLowSlot, { { "oscPitch", pitchOf (90) } } } }, true },

        { "Default__Industrial Kit 01.xml", "Industrial", 132,
          "Hard-driven: a distorted pounding kick, a metal clang on the rim, a noisy snare and harsh hats.", {
            { rimSlot, combs (0.7f) + combBank (1, 420, { 1.0f, 1.58f, 2.31f, 3.19f }, { 0.93f, 0.9f, 0.88f, 0.85f }, 0.25f, -0.3f, 300, 7) },
            { kickSlot, { { "oscPitch", pitchOf (48) } } },
            { hatOpenSlot, { { "noiseDecay", 1.0f }, { "masterVol", 0.18f } } },
            { tomMidSlot, { { "distDrive", 9 } } } } },
        { "Default__Industrial Kit 02.xml", "Industrial", 128,
          "Rusty: a low distorted kick, a notch-filtered gritty snare, resonant triangle toms.", {
            { kickSlot, { { "oscPitch", pitchOf (45) }, { "distDrive", 14 } } },
            { snareSlot, { { "filterType", 2.7f }, { "filterCutoff", 1800 }, { "xModAmount", 0.6f } } },
            { tomLowSlot, { { "oscWaveform", 1 }, { "filterCutoff", 700 }, { "filterRes", 2 } } },
            { tomMidSlot, { { "oscWaveform", 1 }, { "filterCutoff", 900 }, { "filterRes", 2 } } },
            { tomHighSlot, { { "oscWaveform", 1 }, { "filterCutoff", 1100 }, { "filterRes", 2 } } } } },
        { "Default__Industrial Kit 03.xml", "Industrial", 136,
          "EBM pound: a dry saturated kick, a zapping dispersed snare, pipe-like toms.", {
            { kickSlot, { { "distDrive", 6 }, { "oscDecay", 0.3f } } },
            { snareSlot, dispersion (0.5f, 0.006f, -8, 0.8f, 0.6f, -0.5f, 0.3f) },
            { tomLowSlot, { { "oscWaveform", 3 }, { "filterCutoff", 1200 } } },
            { tomMidSlot, { { "oscWaveform", 3 }, { "filterCutoff", 1500 } } },
            { tomHighSlot, { { "oscWaveform", 3 }, { "filterCutoff", 1800 } } } } },
        { "Default__Industrial Kit 04.xml", "Industrial", 125,
          "Factory floor: a slow heavy kick, a sheet-metal crash, a clanking rim.", {
            { kickSlot, { { "oscPitch", pitchOf (55) }, { "oscDecay", 0.6f } } },
            { crashSlot, combs (0.5f) + combBank (3, 1900, { 1.0f, 1.37f, 1.93f, 2.71f }, { 0.96f, 0.95f, 0.94f, 0.93f }, 0.15f, 0.3f, 1500, 13) },
            { rimSlot, { { "oscPitch", 79 }, { "filterCutoff", 2800 } } },
            { snare2Slot, { { "oscPitch", 62 } } } } },
        { "Default__Industrial Kit 05.xml", "Industrial", 140,
          "Power noise: a maximally driven kick, white-noise snare bursts, screaming hats.", {
            { kickSlot, { { "distDrive", 20 } } },
            { snareSlot, { { "sourceMix", 0.95f }, { "filterType", 0.5f }, { "filterCutoff", 6000 } } },
            { hatClosedSlot, { { "distDrive", 8 }, { "filterRes", 3 } } },
            { hatOpenSlot, { { "distDrive", 8 }, { "filterRes", 3 } } },
            { clapSlot, { { "distDrive", 10 }, { "masterVol", 0.5f } } } } },

        { "Default__Minimal Kit 01.xml", "Minimal", 124,
          "Clicky and dry: a short kick, a rim-led groove and tiny hats.", {
            { kickSlot, { { "oscPitch", pitchOf (60) } } },
            { rimSlot, { { "oscPitch", pitchOf (1500) } } },
            { hatClosedSlot, { { "noiseDecay", 0.025f } } },
            { tomLowSlot, { { "oscPitch", pitchOf (95) } } } } },
        { "Default__Minimal Kit 02.xml", "Minimal", 126,
          "Tonal blips: pitched rims and toms like click percussion, a micro clap.", {
            { rimSlot, { { "oscWaveform", 0 }, { "oscPitch", pitchOf (1250) }, { "pitchEnvAmount", 12 } } },
            { tomLowSlot, { { "oscPitch", pitchOf (180) }, { "oscDecay", 0.12f } } },
            { tomMidSlot, { { "oscPitch", pitchOf (240) }, { "oscDecay", 0.1f } } },
            { tomHighSlot, { { "oscPitch", pitchOf (320) }, { "oscDecay", 0.09f } } },
            { clapSlot, { { "noiseDecay", 0.1f }, { "stutterLength", 0.3f }, { "stutterStrength", 0.95f } } } } },
        { "Default__Minimal Kit 03.xml", "Minimal", 122,
          "Deep minimal: a rounder sub kick, woody percussion, soft hats.", {
            { kickSlot, { { "oscPitch", pitchOf (55) }, { "oscDecay", 0.32f }, { "oscShape", 0 } } },
            { rimSlot, { { "oscWaveform", 0 }, { "oscPitch", pitchOf (700) }, { "filterCutoff", 800 } } },
            { hatClosedSlot, { { "sourceMix", 0.85f } } },
            { hatOpenSlot, { { "sourceMix", 0.85f } } },
            { snare2Slot, { { "oscPitch", pitchOf (200) }, { "filterCutoff", 6000 } } } } },
        { "Default__Minimal Kit 04.xml", "Minimal", 128,
          "Glitchy: a very short kick, high rims, bright short hats.", {
            { kickSlot, { { "oscDecay", 0.16f }, { "pitchEnvDecay", 0.01f } } },
            { rimSlot, { { "oscPitch", pitchOf (2200) }, { "filterCutoff", 2400 } } },
            { hatClosedSlot, { { "filterCutoff", 10000 }, { "noiseDecay", 0.02f }, { "oscDecay", 0.02f } } },
            { hatPedalSlot, { { "filterCutoff", 9000 } } },
            { snareSlot, { { "oscPitch", pitchOf (230) } } } } },
        { "Default__Minimal Kit 05.xml", "Minimal", 125,
          "Dubby minimal: a kick with a longer tail, a dispersed snare echo, a muted rim.", {
            { kickSlot, { { "oscDecay", 0.3f }, { "oscShape", 5 } } },
            { snareSlot, dispersion (0.4f, 0.015f, -5, 0.55f, 0.5f, 0.55f) },
            { rimSlot, { { "filterCutoff", 1200 }, { "masterVol", 0.8f } } },
            { tomMidSlot, { { "oscPitch", pitchOf (150) } } } } },

        { "Default__Rezodo.xml", "All-round", 120,
          "The polished all-rounder: a clean punchy kick, a bright snare, a ringing second snare and roomy clap, toms and rim tuned by the comb resonators, a shimmering crash.", {
            { rimSlot, combs (0.6f) + combBank (2, 850, { 1.0f, 2.76f, 5.4f, 8.93f }, { 0.95f, 0.92f, 0.88f, 0.84f }, 0.35f, 0.2f, 400)
                       + ParameterPatch { { "oscDecay", 0.01f }, { "noiseDecay", 0.006f } } },
            { snare2Slot, combs (0.3f) + combBank (1, 330, { 1.0f, 1.59f, 2.14f, 2.65f }, { 0.9f, 0.86f, 0.82f, 0.8f }, 0.3f, -0.2f, 150)
                          + dispersion (0.25f, 0.009f, -10, 0.6f, 0.5f, 0.6f) },
            { clapSlot, dispersion (0.5f, 0.014f, -5, 0.65f, 0.5f, 0.6f) },
            { tomLowSlot, resonantTom + combBank (1, 100, { 1.0f, 1.59f, 2.14f, 2.65f }, { 0.95f, 0.93f, 0.9f, 0.87f }, 0.8f, -0.35f, 60) },
            { tomMidSlot, resonantTom + combBank (1, 140, { 1.0f, 1.59f, 2.14f, 2.65f }, { 0.95f, 0.93f, 0.9f, 0.87f }, 0.8f, 0.0f, 80) },
            { tomHighSlot, resonantTom + combBank (1, 190, { 1.0f, 1.59f, 2.14f, 2.65f }, { 0.95f, 0.93f, 0.9f, 0.87f }, 0.8f, 0.35f, 100) },
            { crashSlot, combs (0.5f) + combBank (3, 2300, { 1.0f, 1.41f, 1.83f, 2.47f }, { 0.96f, 0.95f, 0.95f, 0.94f }, 0.6f, 0.4f, 2000, 9)
                         + combBank (2, 3100, { 1.0f, 1.23f, 1.67f, 2.11f }, { 0.96f, 0.95f, 0.95f, 0.94f }, 0.6f, -0.4f, 2000, -7)
                         + dispersion (0.3f, 0.004f, -12, 0.5f, 0.6f, 0.6f) } } },

        { "Default__Tech Kit 02.xml", "Tech", 130,
          "Rolling: a rounder kick, shaker-like hats, a tom groove.", {
            { kickSlot, { { "distDrive", 3 }, { "oscShape", 5 } } },
            { hatClosedSlot, { { "sourceMix", 0.9f }, { "noiseAttack", 0.006f }, { "noiseDecay", 0.05f } } },
            { tomLowSlot, { { "oscPitch", pitchOf (105) } } },
            { tomMidSlot, { { "oscPitch", pitchOf (135) } } },
            { tomHighSlot, { { "oscPitch", pitchOf (175) } } } } },
        { "Default__Tech Kit 03.xml", "Tech", 132,
          "Hard tech: a heavy-driven kick, a metallic rim, a sharp clap.", {
            { kickSlot, { { "distDrive", 9 } } },
            { rimSlot, { { "oscWaveform", 4 }, { "oscPitch", 74 }, { "filterCutoff", 2500 } } },
            { clapSlot, { { "filterCutoff", 2000 }, { "distDrive", 3 }, { "stutterStrength", 0.95f }, { "masterVol", 0.55f } } },
            { hatOpenSlot, { { "noiseDecay", 0.25f }, { "oscDecay", 0.25f } } } } },
        { "Default__Tech Kit 04.xml", "Tech", 128,
          "Tech house: a bouncy kick, a snappy snare, bongo-like toms.", {
            { kickSlot, { { "oscDecay", 0.32f }, { "distDrive", 3.5f } } },
            { snareSlot, { { "oscPitch", pitchOf (215) }, { "noiseDecay", 0.1f } } },
            { tomLowSlot, { { "oscPitch", pitchOf (200) }, { "oscDecay", 0.18f }, { "pitchEnvAmount", 4 } } },
            { tomMidSlot, { { "oscPitch", pitchOf (265) }, { "oscDecay", 0.15f }, { "pitchEnvAmount", 4 } } },
            { tomHighSlot, { { "oscPitch", pitchOf (350) }, { "oscDecay", 0.12f }, { "pitchEnvAmount", 4 } } } } },
        { "Default__Tech Kit 05.xml", "Tech", 134,
          "Warehouse: a kick with a long tail, a distorted clap, dark hats.", {
            { kickSlot, { { "oscDecay", 0.55f } } },
            { clapSlot, { { "distDrive", 5 }, { "stutterStrength", 0.95f }, { "masterVol", 0.55f } } },
            { hatClosedSlot, { { "filterCutoff", 6000 } } },
            { hatOpenSlot, { { "filterCutoff", 6000 } } },
            { crashSlot, { { "filterCutoff", 3500 } } } } },
        { "Default__Tech Kit 06.xml", "Tech", 135,
          "Acid tech: a clicky punchy kick, a resonant, envelope-swept snare, looser hats.", {
            { kickSlot, { { "sourceMix", 0.1f }, { "noiseDecay", 0.01f } } },
            { snareSlot, { { "filterCutoff", 3000 }, { "filterRes", 4 }, { "filterEnvAmount", 0.6f }, { "masterVol", 0.6f } } },
            { hatClosedSlot, { { "noiseDecay", 0.05f } } },
            { hatPedalSlot, { { "noiseDecay", 0.07f } } } } },
        { "Default__Tech kit 01.xml", "Tech", 130,
          "Peak time: a punchy driven kick, clapper clap, tight hats and a 0.3 s open hat.", {
            { kickSlot, { { "oscPitch", pitchOf (52) } } },
            { clapSlot, { { "noiseDecay", 0.22f } } },
            { snare2Slot, { { "oscPitch", pitchOf (260) } } },
            { rimSlot, { { "oscPitch", pitchOf (1500) } } } } },

        { "Default__Trap 01.xml", "Trap", 140,
          "Half-time trap: a long sub-boom kick, a sharp snare and clap, very short hats for rolls.", {}, true },

        { "VLT__Dirt Punch [vlt].xml", "VLT", 128,
          "Saturated and punchy: a dirty kick, a crunchy snare, lo-fi hats.", {
            { kickSlot, { { "distDrive", 9 } } },
            { snareSlot, { { "xModAmount", 0.2f } } },
            { clapSlot, { { "noiseDecay", 0.3f } } },
            { rimSlot, { { "distDrive", 5 } } } }, true },
        { "VLT__Elektro 2 [vlt].xml", "VLT", 126,
          "Brighter gritty electro: a booming kick, zapping toms, a handclap and cluster hats.", {
            { kickSlot, { { "oscDecay", 0.7f }, { "oscShape", 20 }, { "distDrive", 3 } } },
            { tomLowSlot, { { "pitchEnvAmount", 16 }, { "pitchEnvDecay", 0.08f } } },
            { tomMidSlot, { { "pitchEnvAmount", 16 }, { "pitchEnvDecay", 0.08f } } },
            { tomHighSlot, { { "pitchEnvAmount", 16 }, { "pitchEnvDecay", 0.08f } } },
            { hatClosedSlot, { { "sourceMix", 0.3f } } } }, true },
        { "VLT__Elektro [vlt].xml", "VLT", 124,
          "Gritty electro: a boom kick, a cowbell on the rim, cluster hats.", {
            { kickSlot, { { "oscDecay", 0.6f }, { "oscShape", 15 } } },
            { rimSlot, { { "oscWaveform", 3 }, { "oscPitch", pitchOf (760) }, { "oscDecay", 0.1f },
                         { "filterCutoff", 1050 } } },
            { hatClosedSlot, { { "sourceMix", 0.35f } } },
            { hatOpenSlot, { { "sourceMix", 0.35f } } } } },
        { "VLT__Rough [vlt].xml", "VLT", 132,
          "Raw and distorted: a rough kick, noisy hats, a ragged clap.", {
            { kickSlot, { { "distDrive", 12 } } },
            { hatClosedSlot, { { "noiseFilterCutoff", 6000 } } },
            { hatOpenSlot, { { "noiseFilterCutoff", 6000 } } },
            { clapSlot, { { "stutterLength", 0.7f } } } } },
    };
}

void addSoundPresets (FactoryCatalogue& c)
{
    const ParameterPatch samplePlayback { { "oscWaveform", 5 }, { "oscPitch", 60 }, { "pitchEnvAmount", 0 },
                                          { "oscDecay", 1.2f }, { "oscShape", 40 }, { "masterVol", 1 } };

    c.sounds = {
        // A bright cluster-and-noise crash with a dispersed shimmer.
        { "Cymbals__Synth Crash 01.xml", "Cymbals/Synth_Crash_01", crashSlot,
          ParameterPatch { { "oscPitch", 64 }, { "oscDecay", 2.2f }, { "noiseDecay", 2.0f }, { "filterCutoff", 5000 } }
              + dispersion (0.35f, 0.003f, -10, 0.45f, 0.6f, 0.55f), true },
        // A metallic closed hat, mostly the square cluster.
        { "Cymbals__Synth Hat 01.xml", "Cymbals/Synth_Hat_01", hatClosedSlot,
          { { "sourceMix", 0.3f }, { "filterCutoff", 8000 }, { "oscDecay", 0.06f }, { "noiseDecay", 0.05f }, { "masterVol", 0.8f } }, true },
        // A ride: a bell ping from tuned, shifted combs over a long wash.
        { "Cymbals__Synth Ride 01.xml", "Cymbals/Synth_Ride_01", crashSlot,
          ParameterPatch { { "oscPitch", 72 }, { "sourceMix", 0.45f }, { "oscDecay", 3.0f }, { "oscShape", 30 },
                           { "noiseDecay", 2.6f }, { "noiseShape", 25 }, { "filterCutoff", 3800 }, { "filterRes", 1.5f },
                           { "masterVol", 0.6f } }
              + combs (0.35f) + combBank (2, 2650, { 1.0f, 1.5f, 2.35f, 3.3f }, { 0.97f, 0.96f, 0.95f, 0.94f }, 0.5f, 0.2f, 1800, 5),
          true },
        { "Hihats__Hat Closed 01.xml", "Hats/Hat_Closed_01", hatClosedSlot,
          { { "sourceMix", 0.75f }, { "filterCutoff", 7500 }, { "noiseDecay", 0.05f } } },
        { "Hihats__Hat Open 01.xml", "Hats/Hat_Open_01", hatOpenSlot,
          { { "sourceMix", 0.75f }, { "filterCutoff", 7500 }, { "noiseDecay", 0.55f }, { "oscDecay", 0.55f } } },
        { "Hihats__Hat Pedal 01.xml", "Hats/Hat_Pedal_01", hatPedalSlot,
          { { "sourceMix", 0.75f }, { "noiseAttack", 0.005f }, { "noiseDecay", 0.1f } } },
        // Our own kick samples, each played at its own speed under an envelope
        // that outlasts it.
        { "Kicks__Kick 01.xml", "Kicks/Kick_01", kickSlot,
          samplePlayback + ParameterPatch { { "distDrive", 2 }, { "filterCutoff", 4000 }, { "oscDecay", 1.0f } }, false,
          KickSampleRecipe { 160, 50, 0.03f, 0.2f, 0.8f, 0.4f, 0.0f } },
        { "Kicks__Kick 02.xml", "Kicks/Kick_02", kickSlot,
          samplePlayback + ParameterPatch { { "distDrive", 3 }, { "eqFreq", 3000 }, { "eqGain", 3 }, { "oscDecay", 0.8f } }, false,
          KickSampleRecipe { 300, 56, 0.015f, 0.13f, 0.6f, 0.6f, 1.5f } },
        { "Kicks__Kick 03.xml", "Kicks/Kick_03", kickSlot,
          samplePlayback + ParameterPatch { { "distDrive", 1.5f }, { "sourceMix", 0.02f }, { "filterCutoff", 3000 },
                                            { "oscDecay", 1.5f } }, false,
          KickSampleRecipe { 120, 44, 0.05f, 0.3f, 1.0f, 0.2f, 0.8f } },
        // A classic band-passed rim, a woody one, and a tuned metallic one.
        { "Rimshots__Rim 01.xml", "Rim/Rim_01", rimSlot, {} },
        { "Rimshots__Rim 02.xml", "Rim/Rim_02", rimSlot,
          { { "oscWaveform", 0 }, { "oscPitch", pitchOf (820) }, { "pitchEnvAmount", 12 }, { "pitchEnvDecay", 0.004f },
            { "oscDecay", 0.045f }, { "filterCutoff", 950 }, { "filterRes", 2 }, { "sourceMix", 0.3f }, { "distDrive", 1 } } },
        { "Rimshots__Rim 03.xml", "Sounds/Rim/Rim_03", rimSlot,
          combs (0.6f) + combBank (2, 1150, { 1.0f, 2.32f, 4.25f, 6.63f }, { 0.95f, 0.93f, 0.9f, 0.86f }, 0.35f, 0.0f, 500, 3)
              + ParameterPatch { { "oscDecay", 0.01f }, { "noiseDecay", 0.006f } } },
        // An all-round bright snare, and a tight high one with a short room.
        { "Snares__Snare 01.xml", "Snares/Snare 01", snareSlot, {} },
        { "Snares__Snare 02.xml", "Snares/Snare 02", snare2Slot, dispersion (0.3f, 0.008f, -9, 0.6f, 0.5f, 0.6f) },
    };
}

FactoryCatalogue makeCatalogue()
{
    FactoryCatalogue c;
    addArchetypes (c);
    addGenres (c);
    addKits (c);
    addSoundPresets (c);
    return c;
}
} // namespace

const FactoryCatalogue& factoryCatalogue()
{
    static const FactoryCatalogue catalogue = makeCatalogue();
    return catalogue;
}
