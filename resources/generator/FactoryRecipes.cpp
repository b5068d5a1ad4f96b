#include "FactoryRecipes.h"

#include <algorithm>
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

//==============================================================================
// The sound-making vocabulary. Envelope shapes are negative (convex): a decay
// falls fast at first and then tails off like a struck body, so that no sound
// stops with an audible step when its envelope ends.

// A convex curve steep enough that the last 5 ms of a decay lie far under its
// start and that no 5 ms falls by 20 dB while the sound is still loud: short
// decays get steeper curves.
float tailShape (float decaySeconds)
{
    const float span = 20.0f * std::log10 (std::max (decaySeconds, 0.008f) / 0.005f);
    const float exponent = std::clamp (90.0f / span, 2.0f, 6.0f);
    return -20.0f * std::log2 (exponent);
}

// The oscillator: waveform 0 sine, 1 triangle, 2 saw, 3 square, 4 the
// six-square cluster (hz is then its reference: partials at hz / 261.6 times
// 205..800 Hz); the amplitude decays over decaySeconds.
ParameterPatch tone (int waveform, float hz, float decaySeconds, std::optional<float> shape = {})
{
    return { { "oscWaveform", (float) waveform }, { "oscPitch", pitchOf (hz) }, { "oscDecay", decaySeconds },
             { "oscShape", shape.value_or (tailShape (decaySeconds)) } };
}

// The pitch envelope: starts semitones above the tone and falls back.
ParameterPatch sweep (float semitones, float seconds, float shape = -40)
{
    return { { "pitchEnvAmount", semitones }, { "pitchEnvDecay", seconds }, { "pitchEnvShape", shape },
             { "pitchEnvAttack", 0 } };
}

// The noise: its decay, colour (the sample-and-hold rate and low-pass) and attack.
ParameterPatch noise (float decaySeconds, float colourHz, std::optional<float> shape = {}, float attackSeconds = 0)
{
    return { { "noiseDecay", decaySeconds }, { "noiseFilterCutoff", colourHz },
             { "noiseShape", shape.value_or (tailShape (decaySeconds)) }, { "noiseAttack", attackSeconds } };
}

// The noise colour alone.
ParameterPatch noiseColour (float hz)
{
    return { { "noiseFilterCutoff", hz } };
}

// How much noise against the oscillator: 0 oscillator only, 0.5 both at full
// level, 1 noise only.
ParameterPatch noiseShare (float share)
{
    return { { "sourceMix", share } };
}

// The filter morph: 0 low-pass, 1 band-pass, 2 high-pass, 3 notch.
ParameterPatch filter (float type, float hz, float resonance = 0.71f, float envelope = 0)
{
    return { { "filterType", type }, { "filterCutoff", hz }, { "filterRes", resonance }, { "filterEnvAmount", envelope } };
}

ParameterPatch lowpass (float hz, float resonance = 0.71f) { return filter (0, hz, resonance); }
ParameterPatch bandpass (float hz, float resonance = 1.2f) { return filter (1, hz, resonance); }
ParameterPatch highpass (float hz, float resonance = 0.71f) { return filter (2, hz, resonance); }

ParameterPatch drive (float amount) { return { { "distDrive", amount } }; }
ParameterPatch phaseNoise (float amount) { return { { "xModAmount", amount } }; }
ParameterPatch level (float volume) { return { { "masterVol", volume } }; }

ParameterPatch eq (float hz, float gainDb, float q = 1.0f)
{
    return { { "eqFreq", hz }, { "eqGain", gainDb }, { "eqQ", q } };
}

// Where the sound sits: pan, and the share of decorrelated noise on the right.
ParameterPatch place (float pan, float width = 0)
{
    return { { "pan", pan }, { "noiseStereo", width } };
}

// What velocity does: volume, filter cutoff, noise, oscillator, pitch sweep, decay.
ParameterPatch dynamics (float volume, float cutoff, float noiseLevel = 0, float oscillator = 0, float pitch = 0,
                         float decay = 0)
{
    return { { "velVol", volume }, { "velCut", cutoff }, { "velNoise", noiseLevel }, { "velOsc", oscillator },
             { "velPitch", pitch }, { "velDecay", decay } };
}

// The clapper: three attacks, the first interval 2 ms + 18 ms x length.
ParameterPatch clapper (float length, float strength)
{
    return { { "stutterLength", length }, { "stutterStrength", strength } };
}

ParameterPatch choke (int group) { return { { "chokeGroup", (float) group } }; }

// The comb banks switched on, every bank silent until combBank tunes it.
ParameterPatch combs (float mix)
{
    return { { "metalCombBypass", 0 }, { "metalCombMix", mix },
             { "metalBankLevel1", 0 }, { "metalBankLevel2", 0 }, { "metalBankLevel3", 0 } };
}

// Bank 1..3: four comb lines at baseHz times the ratios, each ringing with its
// own feedback, high-passed, shifted by shiftHz and panned.
ParameterPatch combBank (int bank, float baseHz, std::array<float, 4> ratios, std::array<float, 4> feedback,
                         float bankLevel, float pan, float highpassHz = 120.0f, float shiftHz = 0.0f)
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

// The dispersion section switched on: a pre-delay with feedback through two
// diffusing allpasses; a small room or a smeared, metallic echo.
ParameterPatch dispersion (float mix, float delaySeconds, float feedbackDb, float diffusion,
                           float allpass1 = 0.5f, float allpass2 = 0.6f, float phaseDistortion = 0.0f)
{
    return { { "metalDispBypass", 0 }, { "metalDispMix", mix }, { "metalDispDelay", delaySeconds },
             { "metalFeedbackDb", feedbackDb }, { "metalAllpassDelay", diffusion },
             { "metalAllpass1", allpass1 }, { "metalAllpass2", allpass2 },
             { "metalPhaseDistortion", phaseDistortion } };
}

//==============================================================================
// The pads, each a complete sound with its velocity response and place.

// A sine swept down onto its note, with a short click of noise that opens the
// filter while it sounds. Centred.
ParameterPatch kick (float hz, float decaySeconds)
{
    return tone (0, hz, decaySeconds) + sweep (30, 0.045f, -45) + noise (0.006f, 6000) + noiseShare (0.06f)
           + filter (0, 3500, 0.71f, 0.4f) + drive (1) + eq (60, 2, 1) + level (0.7f)
           + dynamics (0.8f, 0.3f, 0.7f, 0.2f, 0.4f) + place (0);
}

// A pitched body under bright noise that decays over noiseSeconds. Centred;
// softer hits lose noise and top.
ParameterPatch snare (float hz, float noiseSeconds)
{
    return tone (1, hz, 0.12f) + sweep (12, 0.03f) + noise (noiseSeconds, 14000) + noiseShare (0.6f)
           + lowpass (9000) + drive (2) + eq (4500, 3, 0.8f) + level (0.5f)
           + dynamics (0.8f, 0.5f, 0.5f, 0, 0.3f) + place (0);
}

// Band-passed noise whose attack the clapper repeats, a little wide.
ParameterPatch clap (float centreHz, float noiseSeconds)
{
    return tone (0, 200, 0.01f) + noise (noiseSeconds, 9000) + noiseShare (1) + clapper (0.45f, 0.88f)
           + bandpass (centreHz, 1.3f) + drive (1) + eq (1500, 3, 0.8f) + level (0.7f)
           + dynamics (0.8f, 0.45f, 0.3f) + place (0.05f, 0.55f);
}

// A short band-passed blip with a tick of noise, placed off centre. The
// filter stays on the tone at any velocity.
ParameterPatch rim (float hz, float decaySeconds)
{
    return tone (1, hz, decaySeconds) + sweep (5, 0.006f) + noise (0.03f, 9000) + noiseShare (0.3f)
           + bandpass (hz * 1.05f, 2.5f) + drive (1.5f) + eq (hz, 0, 1) + level (0.45f)
           + dynamics (0.85f, 0, 0.6f) + place (-0.3f, 0.3f);
}

// A swept sine with a soft mallet of noise, placed across the stereo field.
ParameterPatch tom (float hz, float decaySeconds, float pan)
{
    return tone (0, hz, decaySeconds) + sweep (8, 0.06f) + noise (0.02f, 3000) + noiseShare (0.12f)
           + lowpass (2500) + drive (0.5f) + eq (hz, 0, 1) + level (0.75f)
           + dynamics (0.85f, 0.3f, 0.3f, 0.3f, 0.4f) + place (pan, 0.3f);
}

// The six-square cluster and noise, high-passed, in choke group 1, right of
// centre and a little wide; softer hits are darker and shorter.
ParameterPatch hat (float decaySeconds)
{
    return tone (4, 270, decaySeconds) + noise (decaySeconds, 14000) + noiseShare (0.65f)
           + highpass (7000, 1.2f) + drive (0.5f) + eq (10000, 3, 0.7f) + level (0.8f)
           + dynamics (0.95f, 0.2f, 0.5f, 0, 0, 0.3f) + place (0.3f, 0.5f) + choke (1);
}

// The closed hat stepped on: a slower, softer attack.
ParameterPatch pedalHat (float decaySeconds)
{
    return hat (decaySeconds) + noise (decaySeconds, 12000, {}, 0.004f) + level (0.65f);
}

// The metal of a kit's hats, shared by its closed, pedal and open hat: the
// high-pass and its resonance (a peak at the cutoff), the noise colour and
// share, the phase noise that roughens the cluster, the drive, and the
// cluster's reference pitch.
struct HatMetal
{
    float cutoffHz, resonance, colourHz, noiseShare, grit, drive, clusterHz;
};

ParameterPatch closedHat (const HatMetal& m, float decaySeconds)
{
    return hat (decaySeconds) + tone (4, m.clusterHz, decaySeconds) + highpass (m.cutoffHz, m.resonance)
           + noiseColour (m.colourHz) + noiseShare (m.noiseShare) + phaseNoise (m.grit) + drive (m.drive);
}

ParameterPatch pedalHat (const HatMetal& m, float decaySeconds)
{
    return closedHat (m, decaySeconds) + noise (decaySeconds, m.colourHz, {}, 0.004f) + level (0.65f);
}

ParameterPatch openHat (const HatMetal& m, float decaySeconds)
{
    return closedHat (m, decaySeconds) + level (0.6f);
}

// Mostly noise, with the cluster shimmering only in the first moments so no
// partial rings on; high-passed and wide.
ParameterPatch crash (float decaySeconds)
{
    return tone (4, 300, 0.12f) + phaseNoise (0.3f) + noise (decaySeconds, 16000, -15) + noiseShare (0.8f)
           + highpass (5000, 1.2f) + drive (0.3f) + eq (9000, 2, 0.7f) + level (0.85f)
           + dynamics (0.95f, 0.15f, 0.4f, 0, 0, 0.3f) + place (-0.15f, 0.7f);
}

// The two ends of an aspect, for the traits.
constexpr bool high = true;
constexpr bool low = false;

// The kits, genre by genre. Each pad is one of the sounds above with the
// kit's own settings on top; within each pad, every kit has a sound of its
// own (its colour, length or pitch set apart from the other kits'). The last
// level of a pad is its volume: pads are balanced by their peaks against the
// kick, so that hits landing together in a groove keep their headroom, and
// each kit as a whole sits at about the same loudness.
void addDeepHouseKits (FactoryCatalogue& c)
{
    {
        const HatMetal metal { 4890, 2.34f, 6040, 0.64f, 0, 0.5f, 322 };
        c.kits.push_back ({ "Default__Deep House Kit 01.xml", "Deep House", 122,
            "Warm and round: a deep kick with a soft click, a roomy clap, a woody rim and soft, dark hats.",
            { { "deep kick", KitAspect::kickPitch, low }, { "roomy clap", KitAspect::clapLength, high }, { "dark", KitAspect::brightness, low } },
            { kick (46, 0.55f) + sweep (26, 0.05f) + drive (1.5f) + filter (0, 2200, 0.71f, 0.3f) + noiseShare (0.04f)
                  + level (0.922f),
              rim (780, 0.05f) + tone (0, 780, 0.05f) + bandpass (820, 2) + place (-0.25f, 0.2f) + level (0.291f),
              snare (217, 0.125f) + lowpass (6610) + noiseColour (8550) + noiseShare (0.7f) + eq (4940, 2.5f, 0.8f)
                  + drive (2) + level (0.613f),
              clap (860, 0.405f) + clapper (0.34f, 0.87f) + bandpass (860, 0.98f) + noiseColour (8470) + drive (1)
                  + dispersion (0.28f, 0.016f, -9.5f, 0.59f) + place (0.05f, 0.5f) + level (1),
              snare (252, 0.27f) + lowpass (4640) + noiseColour (10620) + noiseShare (0.7f) + eq (3410, 0.1f, 0.8f)
                  + drive (2) + level (0.493f),
              tom (92, 0.5f, -0.45f) + sweep (5, 0.08f) + lowpass (2000) + level (0.708f),
              closedHat (metal, 0.055f) + level (0.591f),
              tom (128, 0.42f, 0.2f) + sweep (5, 0.08f) + lowpass (2000) + level (0.784f),
              pedalHat (metal, 0.09f) + level (0.397f),
              tom (172, 0.36f, 0.45f) + sweep (5, 0.08f) + lowpass (2000) + level (0.663f),
              openHat (metal, 0.42f) + level (0.336f),
              crash (2.2f) + highpass (3390, 1.31f) + noiseColour (10680) + tone (4, 528, 0.12f) + noiseShare (0.9f)
                  + drive (1.6f) + phaseNoise (0.38f) + level (0.222f) } });
    }

    {
        const HatMetal metal { 4940, 1.96f, 8870, 0.91f, 0.16f, 0.5f, 529 };
        c.kits.push_back ({ "Default__Deep House Kit 02.xml", "Deep House", 120,
            "Dusty and dark: a low, long kick, a muffled snare, dark hats and conga-like toms.",
            { { "low, long kick", KitAspect::kickPitch, low }, { "low, long kick", KitAspect::kickLength, high }, { "dark", KitAspect::brightness, low } },
            { kick (42.5f, 0.95f) + sweep (24, 0.06f) + drive (0.8f) + filter (0, 1800, 0.71f, 0.3f) + level (1),
              rim (850, 0.06f) + bandpass (880, 3) + noiseShare (0.2f) + place (0.35f, 0.2f) + level (0.277f),
              snare (212, 0.16f) + lowpass (4910) + noiseColour (13810) + noiseShare (0.56f) + eq (3370, 3.9f, 0.8f)
                  + drive (0.3f) + level (0.858f),
              clap (1000, 0.325f) + clapper (0.33f, 0.86f) + bandpass (1000, 1.55f) + noiseColour (15640)
                  + drive (2.4f) + place (-0.1f, 0.6f) + level (0.38f),
              snare (237, 0.15f) + lowpass (7590) + noiseColour (8120) + noiseShare (0.64f) + eq (3860, 1.7f, 0.8f)
                  + drive (2) + level (0.426f),
              tom (190, 0.22f, -0.4f) + tone (1, 190, 0.22f) + sweep (3, 0.03f) + filter (0, 1800, 1.5f)
                  + level (0.769f),
              closedHat (metal, 0.06f) + level (0.333f),
              tom (250, 0.2f, 0.15f) + tone (1, 250, 0.2f) + sweep (3, 0.03f) + filter (0, 2200, 1.5f)
                  + level (0.758f),
              pedalHat (metal, 0.085f) + level (0.246f),
              tom (330, 0.18f, 0.45f) + tone (1, 330, 0.18f) + sweep (3, 0.03f) + filter (0, 2800, 1.5f)
                  + level (0.641f),
              openHat (metal, 0.62f) + level (0.234f),
              crash (1.3f) + highpass (3290, 1.92f) + noiseColour (11360) + tone (4, 361, 0.12f) + noiseShare (0.68f)
                  + drive (0.3f) + phaseNoise (0.25f) + level (0.241f) } });
    }

    {
        const HatMetal metal { 9550, 3.17f, 15810, 0.55f, 0.45f, 0.5f, 361 };
        c.kits.push_back ({ "Default__Deep House Kit 03.xml", "Deep House", 124,
            "Crisp and garage-leaning: a tight kick, a bright, snappy clap, a ringing rim and short, shimmering hats.",
            { { "tight kick", KitAspect::kickLength, low }, { "bright", KitAspect::brightness, high }, { "short, shimmering hats", KitAspect::closedHatLength, low } },
            { kick (56, 0.3f) + sweep (34, 0.03f) + drive (1.5f) + filter (0, 4500, 0.71f, 0.5f) + noiseShare (0.08f)
                  + level (0.963f),
              rim (1500, 0.045f) + place (-0.35f, 0.3f) + level (0.31f),
              snare (199, 0.385f) + lowpass (10740) + noiseColour (12620) + noiseShare (0.73f) + eq (3870, 2.5f, 0.8f)
                  + drive (1.1f) + level (0.633f),
              clap (1410, 0.18f) + clapper (0.56f, 0.86f) + bandpass (1410, 0.86f) + noiseColour (14560) + drive (1)
                  + place (0.1f, 0.6f) + level (1),
              snare (274, 0.13f) + lowpass (8160) + noiseColour (15930) + noiseShare (0.78f) + eq (6150, 3.5f, 0.8f)
                  + drive (1.4f) + level (0.464f),
              tom (110, 0.3f, -0.4f) + sweep (10, 0.04f) + level (0.856f),
              closedHat (metal, 0.036f) + level (0.23f),
              tom (150, 0.26f, 0.2f) + sweep (10, 0.04f) + level (0.874f),
              pedalHat (metal, 0.07f) + level (0.147f),
              tom (200, 0.22f, 0.45f) + sweep (10, 0.04f) + level (0.724f),
              openHat (metal, 0.6f) + level (0.161f),
              crash (2.45f) + highpass (7840, 1.62f) + noiseColour (10950) + tone (4, 545, 0.12f) + noiseShare (0.89f)
                  + drive (0.5f) + phaseNoise (0.17f) + level (0.438f) } });
    }

    {
        const HatMetal metal { 6200, 2.32f, 15280, 0.61f, 0, 0.5f, 249 };
        c.kits.push_back ({ "Default__Deep House Kit 04.xml", "Deep House", 118,
            "Late-night dub: a booming kick, an echoing rim, muted hats, deep toms and a wide, washy crash.",
            { { "booming kick", KitAspect::kickLength, high }, { "deep toms", KitAspect::tomPitch, low }, { "wide", KitAspect::width, high } },
            { kick (49, 1.15f) + sweep (22, 0.07f) + drive (0.4f) + filter (0, 1600, 0.71f, 0.3f) + level (1),
              rim (950, 0.045f) + dispersion (0.45f, 0.018f, -6, 0.5f) + place (-0.5f, 0.5f) + level (0.243f),
              snare (179, 0.085f) + lowpass (8220) + noiseColour (10730) + noiseShare (0.79f) + eq (4140, 4.4f, 0.8f)
                  + drive (1.5f) + level (0.49f),
              clap (1420, 0.24f) + clapper (0.52f, 0.88f) + bandpass (1420, 0.93f) + noiseColour (6180) + drive (1)
                  + dispersion (0.45f, 0.007f, -8.5f, 0.71f) + place (-0.15f, 0.8f) + level (1),
              snare (222, 0.12f) + lowpass (7960) + noiseColour (15330) + noiseShare (0.67f) + eq (3720, 1.8f, 0.8f)
                  + drive (2) + level (0.404f),
              tom (70, 0.7f, -0.55f) + sweep (6, 0.1f) + level (0.669f),
              closedHat (metal, 0.075f) + place (0.45f, 0.8f) + level (0.147f),
              tom (95, 0.6f, 0.1f) + sweep (6, 0.1f) + place (0.15f, 0.5f) + level (0.712f),
              pedalHat (metal, 0.15f) + place (0.45f, 0.8f) + level (0.123f),
              tom (125, 0.5f, 0.55f) + sweep (6, 0.1f) + level (0.6f),
              openHat (metal, 0.95f) + place (0.45f, 0.8f) + level (0.13f),
              crash (3.05f) + highpass (4430, 2.16f) + noiseColour (15620) + tone (4, 402, 0.12f) + noiseShare (0.85f)
                  + drive (1.3f) + phaseNoise (0.12f) + place (-0.3f, 0.8f) + level (0.187f) } });
    }

    {
        const HatMetal metal { 8820, 1.28f, 9030, 0.4f, 0, 0.5f, 236 };
        c.kits.push_back ({ "Default__Deep House Kit 05.xml", "Deep House", 121,
            "Jackin': a driven kick, a long, layered clap, a cowbell on the rim and bright, open-sounding hats.",
            { { "driven kick", KitAspect::kickDrive, high }, { "long, layered clap", KitAspect::clapLength, high }, { "bright", KitAspect::brightness, high } },
            { kick (52, 0.48f) + drive (5) + sweep (32, 0.04f) + filter (0, 3000, 0.71f, 0.5f) + level (0.664f),
              rim (820, 0.1f) + tone (3, 820, 0.1f) + bandpass (1100, 3) + noiseShare (0.1f) + place (-0.3f, 0.2f)
                  + level (0.255f),
              snare (203, 0.185f) + lowpass (10230) + noiseColour (10380) + noiseShare (0.76f) + eq (4630, 3.3f, 0.8f)
                  + drive (1.5f) + level (0.451f),
              clap (2140, 0.475f) + clapper (0.66f, 0.91f) + bandpass (2140, 1.37f) + noiseColour (6600) + drive (1)
                  + dispersion (0.23f, 0.015f, -9.5f, 0.68f) + place (0.1f, 0.65f) + level (0.493f),
              snare (307, 0.105f) + lowpass (7950) + noiseColour (17310) + noiseShare (0.78f) + eq (6830, 0.6f, 0.8f)
                  + drive (2) + level (0.441f),
              tom (105, 0.38f, -0.4f) + drive (2) + level (0.468f),
              closedHat (metal, 0.065f) + level (0.75f),
              tom (140, 0.33f, 0.15f) + drive (2) + level (0.505f),
              pedalHat (metal, 0.11f) + level (0.542f),
              tom (185, 0.28f, 0.45f) + drive (2) + level (0.408f),
              openHat (metal, 0.38f) + level (0.546f),
              crash (3.15f) + highpass (4890, 1.01f) + noiseColour (12930) + tone (4, 285, 0.12f) + noiseShare (0.66f)
                  + drive (0.3f) + phaseNoise (0.26f) + level (0.389f) } });
    }
}

void addDnBKits (FactoryCatalogue& c)
{
    {
        const HatMetal metal { 9620, 3.47f, 11290, 0.68f, 0, 0.5f, 581 };
        c.kits.push_back ({ "Default__DnB Kit 01.xml", "DnB", 174,
            "Classic: a tight, punchy kick, a cracking bright snare and crisp, short hats.",
            { { "tight, punchy kick", KitAspect::kickLength, low }, { "bright", KitAspect::brightness, high }, { "short hats", KitAspect::closedHatLength, low } },
            { kick (61, 0.24f) + sweep (36, 0.03f) + drive (3) + eq (3000, 3, 1) + noiseShare (0.08f)
                  + filter (0, 8000, 0.71f, 0.3f) + level (0.913f),
              rim (1800, 0.045f) + place (0.35f, 0.3f) + level (0.259f),
              snare (238, 0.25f) + lowpass (11400) + noiseColour (16370) + noiseShare (0.57f) + eq (3690, 0.8f, 0.8f)
                  + drive (2) + level (0.583f),
              clap (1810, 0.135f) + clapper (0.52f, 0.92f) + bandpass (1810, 1.06f) + noiseColour (11930) + drive (1)
                  + level (0.692f),
              snare (344, 0.175f) + lowpass (10480) + noiseColour (13910) + noiseShare (0.69f) + eq (6020, 4.2f, 0.8f)
                  + drive (2) + level (0.284f),
              tom (120, 0.3f, -0.35f) + level (0.723f),
              closedHat (metal, 0.036f) + level (0.461f),
              tom (160, 0.26f, 0.2f) + level (0.731f),
              pedalHat (metal, 0.065f) + level (0.304f),
              tom (215, 0.22f, 0.45f) + level (0.605f),
              openHat (metal, 0.34f) + level (0.274f),
              crash (1.4f) + highpass (7440, 1.48f) + noiseColour (15450) + tone (4, 438, 0.12f) + noiseShare (0.74f)
                  + drive (1.5f) + phaseNoise (0.09f) + level (0.206f) } });
    }

    {
        const HatMetal metal { 5490, 1.56f, 16290, 0.5f, 0, 0.8f, 310 };
        c.kits.push_back ({ "Default__DnB Kit 02.xml", "DnB", 172,
            "Liquid: a round, clean kick, a warm snare with a long tail, soft hats and a wide, washy crash.",
            { { "clean kick", KitAspect::kickDrive, low }, { "snare with a long tail", KitAspect::snareLength, high }, { "wide", KitAspect::width, high } },
            { kick (58, 0.36f) + drive (0) + sweep (28, 0.04f) + eq (60, 3) + filter (0, 2500, 0.71f, 0.2f)
                  + level (1),
              rim (1000, 0.05f) + tone (0, 1000, 0.05f) + place (-0.4f, 0.4f) + level (0.34f),
              snare (190, 0.38f) + lowpass (5000) + noiseColour (9000) + noiseShare (0.55f)
                  + dispersion (0.25f, 0.01f, -9, 0.7f) + drive (1) + level (0.831f),
              clap (1500, 0.08f) + clapper (0.28f, 0.94f) + bandpass (1500, 1.09f) + noiseColour (6690) + drive (0.2f)
                  + place (-0.2f, 0.7f) + level (1),
              snare (205, 0.105f) + lowpass (5590) + noiseColour (8870) + noiseShare (0.46f) + eq (3590, 2.4f, 0.8f)
                  + drive (2) + phaseNoise (0.3f) + clapper (0.32f, 0.7f) + level (0.484f),
              tom (100, 0.45f, -0.55f) + level (0.89f),
              closedHat (metal, 0.085f) + place (0.45f, 0.75f) + level (0.205f),
              tom (135, 0.4f, 0.2f) + level (1),
              pedalHat (metal, 0.14f) + place (0.45f, 0.75f) + level (0.156f),
              tom (180, 0.34f, 0.55f) + level (0.8f),
              openHat (metal, 0.65f) + place (0.45f, 0.75f) + level (0.191f),
              crash (2.75f) + highpass (7760, 0.97f) + noiseColour (9150) + tone (4, 386, 0.12f) + noiseShare (0.83f)
                  + drive (1.5f) + phaseNoise (0.41f) + place (-0.3f, 0.8f) + level (0.46f) } });
    }

    {
        const HatMetal metal { 5770, 1.06f, 7860, 0.32f, 0, 1.8f, 450 };
        c.kits.push_back ({ "Default__DnB Kit 03.xml", "DnB", 176,
            "Neuro: a distorted kick, a gritty, short snare with phase noise, metallic hats and a narrow image.",
            { { "distorted kick", KitAspect::kickDrive, high }, { "short snare", KitAspect::snareLength, low }, { "narrow", KitAspect::width, low } },
            { kick (64, 0.28f) + drive (9) + filter (0, 5000, 1.8f, 0.5f) + sweep (40, 0.025f) + level (0.694f),
              rim (1400, 0.045f) + phaseNoise (0.4f) + place (-0.2f, 0.1f) + level (0.309f),
              snare (215, 0.1f) + lowpass (6800) + noiseColour (12000) + noiseShare (0.72f) + phaseNoise (0.35f)
                  + drive (6) + eq (220, 6) + level (0.471f),
              clap (1630, 0.445f) + clapper (0.37f, 0.9f) + bandpass (1630, 1.01f) + noiseColour (7960) + drive (0.1f)
                  + place (0.05f, 0.3f) + level (1),
              snare (274, 0.125f) + lowpass (4980) + noiseColour (10580) + noiseShare (0.55f) + eq (5310, 0.8f, 0.8f)
                  + drive (2) + phaseNoise (0.26f) + level (0.457f),
              tom (90, 0.3f, -0.2f) + drive (3) + place (-0.2f, 0.1f) + level (0.531f),
              closedHat (metal, 0.045f) + place (0.2f, 0.2f) + level (0.65f),
              tom (120, 0.27f, 0.2f) + drive (3) + place (0.2f, 0.1f) + level (0.5f),
              pedalHat (metal, 0.08f) + place (0.2f, 0.2f) + level (0.432f),
              tom (160, 0.24f, 0.25f) + drive (3) + place (0.25f, 0.1f) + level (0.46f),
              openHat (metal, 0.7f) + place (0.2f, 0.2f) + level (0.322f),
              crash (1.3f) + highpass (6040, 1.58f) + noiseColour (12080) + tone (4, 277, 0.12f) + noiseShare (0.8f)
                  + drive (1.3f) + phaseNoise (0.42f) + place (-0.15f, 0.3f) + level (0.222f) } });
    }

    {
        const HatMetal metal { 6930, 1.86f, 12070, 0.91f, 0, 0.5f, 270 };
        c.kits.push_back ({ "Default__DnB Kit 04.xml", "DnB", 170,
            "Jungle: a high kick, a ringing tuned snare, busy rims and high, lively toms.",
            { { "high kick", KitAspect::kickPitch, high }, { "high, lively toms", KitAspect::tomPitch, high } },
            { kick (70, 0.28f) + sweep (30, 0.03f) + drive (3) + level (0.81f),
              rim (1300, 0.05f) + place (0.4f, 0.3f) + level (0.27f),
              snare (245, 0.13f) + lowpass (9000) + noiseColour (15000) + noiseShare (0.65f) + tone (1, 245, 0.2f)
                  + eq (5000, 4, 0.8f) + level (0.461f),
              clap (1520, 0.135f) + clapper (0.4f, 0.89f) + bandpass (1520, 1.06f) + noiseColour (6400) + drive (1)
                  + level (0.65f),
              snare (281, 0.16f) + lowpass (5480) + noiseColour (16430) + noiseShare (0.74f) + eq (3440, 1.1f, 0.8f)
                  + drive (2) + level (0.489f),
              tom (150, 0.3f, -0.45f) + sweep (14, 0.05f) + level (0.72f),
              closedHat (metal, 0.06f) + level (0.319f),
              tom (200, 0.26f, 0.15f) + sweep (14, 0.05f) + level (0.837f),
              pedalHat (metal, 0.13f) + level (0.201f),
              tom (270, 0.22f, 0.5f) + sweep (14, 0.05f) + level (0.64f),
              openHat (metal, 0.36f) + level (0.253f),
              crash (2.9f) + highpass (7020, 1) + noiseColour (15190) + tone (4, 544, 0.12f) + noiseShare (0.84f)
                  + drive (0.3f) + phaseNoise (0.58f) + level (0.845f) } });
    }

    {
        const HatMetal metal { 6180, 1.93f, 19180, 0.89f, 0.14f, 0.5f, 457 };
        c.kits.push_back ({ "Default__DnB Kit 05.xml", "DnB", 174,
            "Jump-up: a boomy, long kick, a hard clap-snare and very short hats.",
            { { "boomy, long kick", KitAspect::kickLength, high }, { "very short hats", KitAspect::closedHatLength, low } },
            { kick (55, 0.7f) + sweep (30, 0.05f) + drive (2.5f) + eq (55, 3) + level (0.656f),
              rim (1100, 0.045f) + place (-0.3f, 0.3f) + level (0.257f),
              snare (205, 0.17f) + lowpass (6800) + noiseColour (12000) + noiseShare (0.72f) + clapper (0.3f, 0.65f)
                  + drive (3) + level (0.501f),
              clap (1060, 0.155f) + clapper (0.57f, 0.94f) + bandpass (1060, 0.9f) + noiseColour (10490) + drive (1)
                  + level (1),
              snare (246, 0.255f) + lowpass (5430) + noiseColour (14070) + noiseShare (0.72f) + eq (3260, 2.3f, 0.8f)
                  + drive (1.4f) + clapper (0.27f, 0.54f) + level (0.464f),
              tom (62, 0.35f, -0.4f) + level (0.707f),
              closedHat (metal, 0.036f) + level (0.247f),
              tom (85, 0.3f, 0.2f) + level (0.69f),
              pedalHat (metal, 0.06f) + level (0.156f),
              tom (111, 0.26f, 0.45f) + level (0.609f),
              openHat (metal, 0.48f) + level (0.159f),
              crash (1.2f) + highpass (5420, 2.35f) + noiseColour (18760) + tone (4, 411, 0.12f) + noiseShare (0.81f)
                  + drive (0.3f) + phaseNoise (0.58f) + level (0.202f) } });
    }
}

void addElectroAndIndustrialKits (FactoryCatalogue& c)
{
    {
        const HatMetal metal { 8990, 1.81f, 11880, 0.34f, 0, 0.5f, 337 };
        c.kits.push_back ({ "Default__Electro Kit 01.xml", "Electro", 127,
            "Drum-machine electro: a long sine boom, a snappy tonal snare, a clapper clap, cluster hats, a cowbell and "
            "swept toms.",
            { { "long sine boom", KitAspect::kickLength, high }, { "snappy tonal snare", KitAspect::snareLength, low } },
            { kick (45, 1.35f) + sweep (22, 0.08f, -30) + drive (0.3f) + noiseShare (0.02f)
                  + filter (0, 1500, 0.71f, 0.3f) + level (1),
              rim (900, 0.15f) + tone (4, 360, 0.15f) + bandpass (900, 2.5f) + noiseShare (0.05f) + place (0.3f, 0.1f)
                  + level (0.234f),
              snare (220, 0.13f) + lowpass (9000) + noiseColour (15000) + noiseShare (0.65f) + tone (0, 220, 0.1f)
                  + eq (5000, 4, 0.8f) + level (0.362f),
              clap (1600, 0.205f) + clapper (0.69f, 0.92f) + bandpass (1600, 1.33f) + noiseColour (7100) + drive (1)
                  + level (0.398f),
              snare (221, 0.295f) + lowpass (10720) + noiseColour (9440) + noiseShare (0.56f) + eq (3090, 1.7f, 0.8f)
                  + drive (2) + level (0.325f),
              tom (85, 0.5f, -0.5f) + sweep (14, 0.08f) + level (0.578f),
              closedHat (metal, 0.07f) + level (0.47f),
              tom (115, 0.42f, 0.15f) + sweep (14, 0.08f) + level (0.639f),
              pedalHat (metal, 0.188f) + level (0.311f),
              tom (155, 0.36f, 0.5f) + sweep (14, 0.08f) + level (0.506f),
              openHat (metal, 0.44f) + level (0.306f),
              crash (1.05f) + highpass (3520, 1.24f) + noiseColour (11560) + tone (4, 396, 0.12f) + noiseShare (0.72f)
                  + drive (0.2f) + phaseNoise (0.3f) + level (0.227f) },
            true });
    }

    {
        const HatMetal metal { 9870, 3.98f, 6800, 0.66f, 0, 3.5f, 337 };
        c.kits.push_back ({ "Default__Industrial Kit 01.xml", "Industrial", 132,
            "Hard and heavy: a distorted, pounding kick, a metal clang on the rim, a noisy snare and harsh, bright hats.",
            { { "distorted, pounding kick", KitAspect::kickDrive, high }, { "bright", KitAspect::brightness, high } },
            { kick (48, 0.5f) + drive (12) + sweep (34, 0.04f) + filter (0, 2500, 1.5f, 0.6f) + level (0.472f),
              rim (760, 0.045f) + combs (0.7f)
                  + combBank (1, 760, { 1.0f, 1.58f, 2.31f, 3.19f }, { 0.93f, 0.9f, 0.88f, 0.85f }, 0.25f, -0.3f, 300, 7)
                  + level (0.293f),
              snare (247, 0.295f) + lowpass (6690) + noiseColour (15250) + noiseShare (0.7f) + eq (4550, 3.4f, 0.8f)
                  + drive (2) + level (0.356f),
              clap (1770, 0.09f) + clapper (0.34f, 0.95f) + bandpass (1770, 1.25f) + noiseColour (12280) + drive (5)
                  + level (0.28f),
              snare (236, 0.14f) + lowpass (11150) + noiseColour (17660) + noiseShare (0.68f) + eq (3280, 0.7f, 0.8f)
                  + drive (4.4f) + level (0.288f),
              tom (80, 0.45f, -0.4f) + drive (6) + level (0.314f),
              closedHat (metal, 0.09f) + level (0.1f),
              tom (110, 0.4f, 0.15f) + drive (6) + level (0.339f),
              pedalHat (metal, 0.1f) + level (0.084f),
              tom (145, 0.35f, 0.45f) + drive (6) + level (0.27f),
              openHat (metal, 0.75f) + level (0.097f),
              crash (0.9f) + highpass (7340, 2.46f) + noiseColour (16110) + tone (4, 296, 0.12f) + noiseShare (0.72f)
                  + drive (0.3f) + phaseNoise (0.45f) + level (0.137f) } });
    }

    {
        const HatMetal metal { 4980, 2.21f, 11620, 0.65f, 0.13f, 0.8f, 215 };
        c.kits.push_back ({ "Default__Industrial Kit 02.xml", "Industrial", 128,
            "Rusty: a low, distorted kick, a notch-filtered gritty snare, resonant triangle toms and dark hats.",
            { { "low, distorted kick", KitAspect::kickPitch, low }, { "low, distorted kick", KitAspect::kickDrive, high }, { "dark", KitAspect::brightness, low } },
            { kick (41, 0.6f) + drive (14) + filter (0, 1500, 1.2f, 0.4f) + level (0.489f),
              rim (700, 0.05f) + tone (3, 700, 0.05f) + drive (4) + place (0.3f, 0.2f) + level (0.192f),
              snare (185, 0.24f) + noiseColour (12000) + noiseShare (0.65f) + phaseNoise (0.6f) + drive (4)
                  + eq (1100, -12, 1.5f) + level (0.296f),
              clap (1090, 0.205f) + clapper (0.23f, 0.91f) + bandpass (1090, 1.84f) + noiseColour (12030)
                  + drive (5.1f) + dispersion (0.2f, 0.008f, -7, 0.74f) + level (0.235f),
              snare (306, 0.09f) + lowpass (4990) + noiseColour (9100) + noiseShare (0.77f) + eq (4410, 2.2f, 0.8f)
                  + drive (2.2f) + level (0.297f),
              tom (85, 0.5f, -0.4f) + tone (1, 85, 0.5f) + lowpass (700, 2) + level (0.456f),
              closedHat (metal, 0.05f) + level (0.144f),
              tom (115, 0.45f, 0.15f) + tone (1, 115, 0.45f) + lowpass (900, 2) + level (0.531f),
              pedalHat (metal, 0.13f) + level (0.083f),
              tom (150, 0.4f, 0.45f) + tone (1, 150, 0.4f) + lowpass (1100, 2) + level (0.425f),
              openHat (metal, 0.35f) + level (0.104f),
              crash (1.9f) + highpass (3950, 2.36f) + noiseColour (9410) + tone (4, 511, 0.12f) + noiseShare (0.79f)
                  + drive (0.3f) + phaseNoise (0.4f) + level (0.161f) } });
    }

    {
        const HatMetal metal { 9810, 1.56f, 8180, 0.95f, 0.26f, 0.5f, 587 };
        c.kits.push_back ({ "Default__Industrial Kit 03.xml", "Industrial", 136,
            "EBM pound: a short, saturated kick, a zapping dispersed snare and pipe-like toms.",
            { { "short, saturated kick", KitAspect::kickLength, low }, { "short, saturated kick", KitAspect::kickDrive, high } },
            { kick (51, 0.22f) + drive (16) + sweep (40, 0.02f) + level (0.602f),
              rim (1600, 0.045f) + tone (3, 1600, 0.045f) + place (0.3f, 0.2f) + level (0.231f),
              snare (200, 0.22f) + lowpass (5000) + noiseColour (9000) + noiseShare (0.55f)
                  + dispersion (0.5f, 0.006f, -8, 0.8f, 0.6f, -0.5f, 0.3f) + sweep (24, 0.02f) + level (0.538f),
              clap (1690, 0.22f) + clapper (0.46f, 0.88f) + bandpass (1690, 2.27f) + noiseColour (6260) + drive (1.5f)
                  + dispersion (0.27f, 0.011f, -8.5f, 0.64f) + level (0.355f),
              snare (202, 0.215f) + lowpass (7920) + noiseColour (12550) + noiseShare (0.55f) + eq (3840, 3.4f, 0.8f)
                  + drive (4.5f) + clapper (0.35f, 0.6f) + level (0.27f),
              tom (110, 0.3f, -0.4f) + tone (3, 110, 0.3f) + lowpass (1200, 1.2f) + level (0.48f),
              closedHat (metal, 0.065f) + level (0.793f),
              tom (150, 0.27f, 0.15f) + tone (3, 150, 0.27f) + lowpass (1500, 1.2f) + level (0.503f),
              pedalHat (metal, 0.13f) + level (0.478f),
              tom (200, 0.24f, 0.45f) + tone (3, 200, 0.24f) + lowpass (1800, 1.2f) + level (0.42f),
              openHat (metal, 0.46f) + level (0.29f),
              crash (1.6f) + highpass (6100, 1.17f) + noiseColour (13270) + tone (4, 271, 0.12f) + noiseShare (0.8f)
                  + drive (0.3f) + phaseNoise (0.1f) + level (0.31f) } });
    }

    {
        const HatMetal metal { 5890, 1.2f, 11480, 0.9f, 0, 3, 366 };
        c.kits.push_back ({ "Default__Industrial Kit 04.xml", "Industrial", 125,
            "Factory floor: a heavy kick with a long tail, a sheet-metal crash, a clanking rim and deep toms.",
            { { "kick with a long tail", KitAspect::kickLength, high }, { "deep toms", KitAspect::tomPitch, low } },
            { kick (53, 0.9f) + drive (5) + level (0.447f),
              rim (2000, 0.045f) + tone (4, 500, 0.04f) + bandpass (2200, 3) + place (-0.3f, 0.3f) + level (0.203f),
              snare (247, 0.12f) + lowpass (11720) + noiseColour (14640) + noiseShare (0.61f) + eq (3300, 3, 0.8f)
                  + drive (2) + level (0.352f),
              clap (1130, 0.365f) + clapper (0.39f, 0.94f) + bandpass (1130, 1.06f) + noiseColour (11840) + drive (1)
                  + level (0.469f),
              snare (246, 0.115f) + lowpass (9310) + noiseColour (9680) + noiseShare (0.77f) + eq (2560, 2.8f, 0.8f)
                  + drive (2) + level (0.268f),
              tom (65, 0.6f, -0.5f) + drive (3) + level (0.33f),
              closedHat (metal, 0.07f) + level (0.126f),
              tom (85, 0.5f, 0.15f) + drive (3) + level (0.36f),
              pedalHat (metal, 0.12f) + level (0.094f),
              tom (110, 0.45f, 0.5f) + drive (3) + level (0.296f),
              openHat (metal, 0.62f) + level (0.112f),
              crash (2.8f) + highpass (7500, 1.2f) + noiseColour (18000) + combs (0.5f)
                  + combBank (3, 1900, { 1.0f, 1.37f, 1.93f, 2.71f }, { 0.55f, 0.55f, 0.5f, 0.5f }, 0.5f, 0.3f, 1500, 13)
                  + level (0.378f) } });
    }

    {
        const HatMetal metal { 8270, 1.38f, 9070, 0.71f, 0.37f, 3.5f, 406 };
        c.kits.push_back ({ "Default__Industrial Kit 05.xml", "Industrial", 140,
            "Power noise: a massively distorted kick, white-noise snare bursts, screaming bright hats and a wide crash.",
            { { "distorted kick", KitAspect::kickDrive, high }, { "bright", KitAspect::brightness, high }, { "wide", KitAspect::width, high } },
            { kick (50, 0.4f) + drive (22) + level (0.445f),
              rim (900, 0.07f) + drive (8) + place (-0.5f, 0.6f) + level (0.157f),
              snare (250, 0.125f) + lowpass (11020) + noiseColour (17090) + noiseShare (0.75f) + eq (2800, 3, 0.8f)
                  + drive (2) + level (0.306f),
              clap (1630, 0.32f) + clapper (0.46f, 0.87f) + bandpass (1630, 0.83f) + noiseColour (13340)
                  + drive (5.2f) + dispersion (0.21f, 0.017f, -8, 0.62f) + place (0.2f, 0.8f) + level (0.293f),
              snare (261, 0.27f) + lowpass (9410) + noiseColour (17850) + noiseShare (0.76f) + eq (2570, 2.2f, 0.8f)
                  + drive (4.4f) + level (0.229f),
              tom (95, 0.4f, -0.6f) + drive (10) + level (0.275f),
              closedHat (metal, 0.1f) + place (0.5f, 0.8f) + level (0.102f),
              tom (125, 0.35f, 0.2f) + drive (10) + place (0.25f, 0.6f) + level (0.3f),
              pedalHat (metal, 0.094f) + place (0.5f, 0.8f) + level (0.097f),
              tom (165, 0.3f, 0.6f) + drive (10) + level (0.247f),
              openHat (metal, 0.48f) + place (0.5f, 0.8f) + level (0.085f),
              crash (2.35f) + highpass (6820, 1.1f) + noiseColour (8320) + tone (4, 333, 0.12f) + noiseShare (0.88f)
                  + drive (1.6f) + phaseNoise (0.19f) + place (-0.4f, 0.8f) + level (0.205f) } });
    }
}

void addMinimalKits (FactoryCatalogue& c)
{
    {
        const HatMetal metal { 5800, 1.28f, 7880, 0.99f, 0.12f, 0.5f, 312 };
        c.kits.push_back ({ "Default__Minimal Kit 01.xml", "Minimal", 124,
            "Clicky and dry: a short kick, a rim-led groove, tiny, short hats and a dry clap.",
            { { "short kick", KitAspect::kickLength, low }, { "short hats", KitAspect::closedHatLength, low }, { "dry clap", KitAspect::clapLength, low } },
            { kick (59, 0.24f) + sweep (40, 0.02f) + drive (4) + noiseShare (0.1f) + noise (0.004f, 9000)
                  + filter (0, 6000, 0.71f, 0.5f) + level (0.763f),
              rim (1450, 0.045f) + place (-0.25f, 0.25f) + level (0.323f),
              snare (222, 0.14f) + lowpass (4740) + noiseColour (17820) + noiseShare (0.77f) + eq (3230, 3.6f, 0.8f)
                  + drive (2) + level (0.633f),
              clap (1360, 0.11f) + clapper (0.64f, 0.95f) + bandpass (1360, 1.08f) + noiseColour (8350) + drive (1)
                  + level (0.608f),
              snare (341, 0.12f) + lowpass (6410) + noiseColour (15890) + noiseShare (0.69f) + eq (4640, 2.2f, 0.8f)
                  + drive (2) + level (0.491f),
              tom (120, 0.2f, -0.4f) + level (0.833f),
              closedHat (metal, 0.036f) + level (0.853f),
              tom (165, 0.17f, 0.2f) + level (0.857f),
              pedalHat (metal, 0.08f) + level (0.472f),
              tom (220, 0.14f, 0.45f) + level (0.715f),
              openHat (metal, 0.8f) + level (0.454f),
              crash (1) + highpass (5360, 1.71f) + noiseColour (9940) + tone (4, 467, 0.12f) + noiseShare (0.79f)
                  + drive (1) + phaseNoise (0.38f) + level (0.269f) } });
    }

    {
        const HatMetal metal { 7380, 1.88f, 13750, 0.48f, 0.04f, 0.5f, 262 };
        c.kits.push_back ({ "Default__Minimal Kit 02.xml", "Minimal", 126,
            "Tonal blips: pitched rims, high toms like click percussion and a micro clap.",
            { { "high toms", KitAspect::tomPitch, high }, { "micro clap", KitAspect::clapLength, low } },
            { kick (60, 0.42f) + drive (2) + level (0.87f),
              rim (1250, 0.06f) + tone (0, 1250, 0.06f) + sweep (12, 0.005f) + noiseShare (0.1f) + place (0.4f, 0.1f)
                  + level (0.284f),
              snare (179, 0.34f) + lowpass (7280) + noiseColour (17570) + noiseShare (0.51f) + eq (3000, 3.3f, 0.8f)
                  + drive (0.1f) + level (0.917f),
              clap (1630, 0.09f) + clapper (0.54f, 0.96f) + bandpass (1630, 2.17f) + noiseColour (11370) + drive (6)
                  + level (0.415f),
              snare (244, 0.16f) + lowpass (8450) + noiseColour (14290) + noiseShare (0.64f) + eq (4320, 4.9f, 0.8f)
                  + drive (0.6f) + level (0.49f),
              tom (188, 0.13f, -0.5f) + sweep (4, 0.02f) + level (0.793f),
              closedHat (metal, 0.055f) + level (0.249f),
              tom (254, 0.11f, 0.1f) + sweep (4, 0.02f) + place (0.2f, 0.3f) + level (0.841f),
              pedalHat (metal, 0.1f) + level (0.159f),
              tom (338, 0.1f, 0.5f) + sweep (4, 0.02f) + level (0.738f),
              openHat (metal, 0.725f) + level (0.193f),
              crash (3.2f) + highpass (6180, 1.61f) + noiseColour (11760) + tone (4, 329, 0.12f) + noiseShare (0.69f)
                  + drive (1.1f) + phaseNoise (0.27f) + level (0.239f) } });
    }

    {
        const HatMetal metal { 5520, 2.26f, 6870, 0.36f, 0, 0.5f, 242 };
        c.kits.push_back ({ "Default__Minimal Kit 03.xml", "Minimal", 122,
            "Minimal dub: a round sub kick, woody percussion and soft, muted hats.",
            { { "sub kick", KitAspect::kickPitch, low } },
            { kick (40, 0.45f) + sweep (20, 0.04f) + drive (3) + filter (0, 1500, 0.71f, 0.3f) + level (0.783f),
              rim (880, 0.07f) + tone (0, 880, 0.07f) + bandpass (910, 2) + place (-0.4f, 0.2f) + level (0.268f),
              snare (221, 0.2f) + lowpass (6190) + noiseColour (9680) + noiseShare (0.72f) + eq (2540, 0.2f, 0.8f)
                  + drive (2) + level (0.694f),
              clap (1350, 0.24f) + clapper (0.36f, 0.87f) + bandpass (1350, 1.35f) + noiseColour (6470) + drive (1)
                  + level (0.562f),
              snare (292, 0.115f) + lowpass (8110) + noiseColour (14680) + noiseShare (0.55f) + eq (6160, 4.9f, 0.8f)
                  + drive (2) + level (0.35f),
              tom (130, 0.18f, -0.4f) + tone (1, 130, 0.18f) + level (0.791f),
              closedHat (metal, 0.05f) + level (0.571f),
              tom (175, 0.16f, 0.2f) + tone (1, 175, 0.16f) + level (0.783f),
              pedalHat (metal, 0.14f) + level (0.28f),
              tom (235, 0.14f, 0.45f) + tone (1, 235, 0.14f) + level (0.688f),
              openHat (metal, 0.55f) + level (0.312f),
              crash (1.65f) + highpass (4010, 2.2f) + noiseColour (15100) + tone (4, 455, 0.12f) + noiseShare (0.79f)
                  + drive (1.8f) + phaseNoise (0.53f) + level (0.21f) } });
    }

    {
        const HatMetal metal { 9240, 2.48f, 8720, 0.54f, 0, 0.3f, 245 };
        c.kits.push_back ({ "Default__Minimal Kit 04.xml", "Minimal", 128,
            "Glitchy: a very short, high kick, pinging rims and bright, short hats.",
            { { "very short, high kick", KitAspect::kickLength, low }, { "very short, high kick", KitAspect::kickPitch, high }, { "bright, short hats", KitAspect::brightness, high }, { "bright, short hats", KitAspect::closedHatLength, low } },
            { kick (67, 0.2f) + sweep (30, 0.012f) + drive (3) + level (0.805f),
              rim (2200, 0.045f) + place (0.45f, 0.3f) + level (0.266f),
              snare (231, 0.19f) + lowpass (7730) + noiseColour (15920) + noiseShare (0.76f) + eq (6220, 5, 0.8f)
                  + drive (2) + level (0.456f),
              clap (2080, 0.405f) + clapper (0.58f, 0.96f) + bandpass (2080, 0.86f) + noiseColour (9850)
                  + drive (4.2f) + level (0.526f),
              snare (225, 0.155f) + lowpass (10070) + noiseColour (14820) + noiseShare (0.75f) + eq (5360, 4.7f, 0.8f)
                  + drive (2) + level (0.297f),
              tom (140, 0.15f, -0.4f) + level (0.755f),
              closedHat (metal, 0.036f) + level (0.566f),
              tom (190, 0.13f, 0.2f) + level (0.776f),
              pedalHat (metal, 0.065f) + level (0.399f),
              tom (250, 0.11f, 0.45f) + level (0.68f),
              openHat (metal, 0.7f) + level (0.34f),
              crash (1.05f) + highpass (7410, 1.17f) + noiseColour (8910) + tone (4, 596, 0.12f) + noiseShare (0.66f)
                  + drive (1.9f) + phaseNoise (0.01f) + level (0.319f) } });
    }

    {
        const HatMetal metal { 8040, 4.92f, 18130, 0.64f, 0.02f, 0.5f, 301 };
        c.kits.push_back ({ "Default__Minimal Kit 05.xml", "Minimal", 125,
            "Dubby minimal: a kick with a long tail, a dispersed snare echo, a muted rim and a long open hat.",
            { { "kick with a long tail", KitAspect::kickLength, high }, { "long open hat", KitAspect::openHatLength, high } },
            { kick (50, 0.8f) + drive (0.8f) + level (1),
              rim (900, 0.045f) + bandpass (950, 1.5f) + place (0.3f, 0.2f) + level (0.29f),
              snare (190, 0.13f) + lowpass (11000) + noiseColour (18000) + noiseShare (0.55f)
                  + dispersion (0.4f, 0.015f, -5, 0.55f) + level (0.512f),
              clap (1260, 0.145f) + clapper (0.39f, 0.86f) + bandpass (1260, 0.84f) + noiseColour (6950)
                  + drive (2.7f) + dispersion (0.36f, 0.017f, -9.5f, 0.59f) + level (0.823f),
              snare (226, 0.185f) + lowpass (11130) + noiseColour (9890) + noiseShare (0.7f) + eq (6410, 0.7f, 0.8f)
                  + drive (2) + clapper (0.31f, 0.63f) + level (0.461f),
              tom (75, 0.4f, -0.4f) + level (0.729f),
              closedHat (metal, 0.075f) + level (0.142f),
              tom (101, 0.35f, 0.2f) + level (0.763f),
              pedalHat (metal, 0.17f) + level (0.118f),
              tom (135, 0.3f, 0.45f) + level (0.666f),
              openHat (metal, 1.1f) + level (0.133f),
              crash (1.15f) + highpass (4020, 2.3f) + noiseColour (19840) + tone (4, 262, 0.12f) + noiseShare (0.89f)
                  + drive (0.3f) + phaseNoise (0.28f) + level (0.24f) } });
    }
}

void addTechKits (FactoryCatalogue& c)
{
    {
        const HatMetal metal { 7710, 4.37f, 10300, 0.41f, 0, 0.5f, 425 };
        c.kits.push_back ({ "Default__Rezodo.xml", "All-round", 120,
            "The polished all-rounder: a clean, punchy kick, a crisp snare, a ringing second snare, a roomy clap, toms and "
            "rim tuned by the comb resonators and a shimmering crash.",
            { { "clean, punchy kick", KitAspect::kickDrive, low }, { "roomy clap", KitAspect::clapLength, high } },
            { kick (52, 0.4f) + drive (0.5f) + sweep (32, 0.04f) + noiseShare (0.06f) + level (1),
              rim (850, 0.01f) + noise (0.006f, 9000) + combs (0.6f)
                  + combBank (2, 850, { 1.0f, 2.76f, 5.4f, 8.93f }, { 0.95f, 0.92f, 0.88f, 0.84f }, 0.35f, 0.25f, 400)
                  + level (0.381f),
              snare (229, 0.235f) + lowpass (5760) + noiseColour (13450) + noiseShare (0.68f) + eq (5590, 4.1f, 0.8f)
                  + drive (2) + level (0.531f),
              clap (1260, 0.245f) + clapper (0.61f, 0.93f) + bandpass (1260, 0.98f) + noiseColour (9790) + drive (1)
                  + dispersion (0.49f, 0.018f, -6, 0.57f) + place (0.05f, 0.7f) + level (1),
              snare (240, 0.115f) + lowpass (6800) + noiseColour (12000) + noiseShare (0.55f) + combs (0.3f)
                  + combBank (1, 330, { 1.0f, 1.59f, 2.14f, 2.65f }, { 0.9f, 0.86f, 0.82f, 0.8f }, 0.3f, 0, 150)
                  + level (0.449f),
              tom (100, 0.5f, 0) + noiseShare (0.35f) + noise (0.03f, 2500) + combs (0.5f)
                  + combBank (1, 100, { 1.0f, 1.59f, 2.14f, 2.65f }, { 0.95f, 0.93f, 0.9f, 0.87f }, 0.8f, -0.45f, 60)
                  + level (0.911f),
              closedHat (metal, 0.09f) + level (0.208f),
              tom (140, 0.42f, 0) + noiseShare (0.35f) + noise (0.03f, 2500) + combs (0.5f)
                  + combBank (1, 140, { 1.0f, 1.59f, 2.14f, 2.65f }, { 0.95f, 0.93f, 0.9f, 0.87f }, 0.8f, 0.25f, 80)
                  + level (0.888f),
              pedalHat (metal, 0.085f) + level (0.172f),
              tom (190, 0.35f, 0) + noiseShare (0.35f) + noise (0.03f, 2500) + combs (0.5f)
                  + combBank (1, 190, { 1.0f, 1.59f, 2.14f, 2.65f }, { 0.95f, 0.93f, 0.9f, 0.87f }, 0.8f, 0.5f, 100)
                  + level (0.799f),
              openHat (metal, 0.38f) + level (0.195f),
              crash (1.3f) + highpass (4500, 1.2f) + noiseColour (12000) + dispersion (0.3f, 0.004f, -12, 0.5f)
                  + place (-0.2f, 0.8f) + level (0.318f) } });
    }

    {
        const HatMetal metal { 7970, 1.56f, 11570, 0.68f, 0, 0.5f, 521 };
        c.kits.push_back ({ "Default__Tech kit 01.xml", "Tech", 130,
            "Peak time: a punchy, driven kick, a clapper clap, tight hats and a long open hat.",
            { { "driven kick", KitAspect::kickDrive, high }, { "tight hats", KitAspect::closedHatLength, low }, { "long open hat", KitAspect::openHatLength, high } },
            { kick (50.5f, 0.34f) + drive (6) + sweep (34, 0.035f) + level (0.535f),
              rim (1330, 0.06f) + place (-0.35f, 0.25f) + level (0.246f),
              snare (192, 0.16f) + lowpass (11800) + noiseColour (10210) + noiseShare (0.59f) + eq (2780, 0.9f, 0.8f)
                  + drive (4.3f) + phaseNoise (0.22f) + level (0.525f),
              clap (1250, 0.13f) + clapper (0.24f, 0.86f) + bandpass (1250, 0.91f) + noiseColour (10180) + drive (1)
                  + level (1),
              snare (246, 0.145f) + lowpass (5630) + noiseColour (8790) + noiseShare (0.53f) + eq (4290, 4.5f, 0.8f)
                  + drive (2) + phaseNoise (0.4f) + clapper (0.28f, 0.66f) + level (0.308f),
              tom (98, 0.32f, -0.4f) + level (0.643f),
              closedHat (metal, 0.036f) + level (0.493f),
              tom (131, 0.28f, 0.2f) + level (0.711f),
              pedalHat (metal, 0.07f) + level (0.307f),
              tom (173, 0.24f, 0.45f) + level (0.579f),
              openHat (metal, 1.3f) + level (0.269f),
              crash (2.05f) + highpass (6870, 2.3f) + noiseColour (10540) + tone (4, 223, 0.12f) + noiseShare (0.74f)
                  + drive (1.2f) + phaseNoise (0.24f) + level (0.189f) } });
    }

    {
        const HatMetal metal { 4760, 2.82f, 9110, 1, 0.04f, 1.6f, 231 };
        c.kits.push_back ({ "Default__Tech Kit 02.xml", "Tech", 130,
            "Rolling: a round, low kick, shaker-like loose hats and a groove of deep toms.",
            { { "low kick", KitAspect::kickPitch, low }, { "loose hats", KitAspect::closedHatLength, high }, { "deep toms", KitAspect::tomPitch, low } },
            { kick (44, 0.62f) + drive (3) + level (0.619f),
              rim (1180, 0.045f) + place (0.4f, 0.3f) + level (0.217f),
              snare (245, 0.13f) + lowpass (9380) + noiseColour (9560) + noiseShare (0.73f) + eq (5790, 1.2f, 0.8f)
                  + drive (2) + phaseNoise (0.18f) + level (0.477f),
              clap (880, 0.345f) + clapper (0.65f, 0.87f) + bandpass (880, 0.93f) + noiseColour (11150) + drive (1)
                  + level (0.958f),
              snare (319, 0.225f) + lowpass (6590) + noiseColour (8280) + noiseShare (0.67f) + eq (4330, 3, 0.8f)
                  + drive (2) + phaseNoise (0.37f) + clapper (0.28f, 0.65f) + level (0.281f),
              tom (68, 0.55f, -0.5f) + level (0.574f),
              closedHat (metal, 0.12f) + level (0.128f),
              tom (88, 0.5f, 0.2f) + level (0.588f),
              pedalHat (metal, 0.175f) + level (0.097f),
              tom (115, 0.42f, 0.5f) + level (0.519f),
              openHat (metal, 0.48f) + level (0.121f),
              crash (1.45f) + highpass (4810, 2.09f) + noiseColour (11580) + tone (4, 538, 0.12f) + noiseShare (0.75f)
                  + drive (0.3f) + phaseNoise (0.04f) + level (0.182f) } });
    }

    {
        const HatMetal metal { 9790, 1.57f, 6810, 0.95f, 0, 0.5f, 244 };
        c.kits.push_back ({ "Default__Tech Kit 03.xml", "Tech", 132,
            "Hard tech: a heavily distorted kick, a metallic rim, a sharp, short clap and bright hats.",
            { { "distorted kick", KitAspect::kickDrive, high }, { "short clap", KitAspect::clapLength, low }, { "bright", KitAspect::brightness, high } },
            { kick (49, 0.3f) + drive (11) + level (0.484f),
              rim (2500, 0.05f) + tone (4, 520, 0.05f) + bandpass (2500, 2) + place (-0.35f, 0.3f) + level (0.301f),
              snare (183, 0.245f) + lowpass (9320) + noiseColour (14050) + noiseShare (0.6f) + eq (5610, 2.7f, 0.8f)
                  + drive (3.8f) + level (0.503f),
              clap (2020, 0.105f) + clapper (0.58f, 0.96f) + bandpass (2020, 0.93f) + noiseColour (9900) + drive (1)
                  + level (1),
              snare (382, 0.2f) + lowpass (7870) + noiseColour (14640) + noiseShare (0.65f) + eq (5530, 1.5f, 0.8f)
                  + drive (1.2f) + phaseNoise (0.3f) + clapper (0.3f, 0.59f) + level (0.54f),
              tom (138, 0.3f, -0.4f) + level (0.786f),
              closedHat (metal, 0.05f) + level (0.737f),
              tom (182, 0.26f, 0.2f) + level (0.801f),
              pedalHat (metal, 0.11f) + level (0.451f),
              tom (238, 0.22f, 0.45f) + level (0.684f),
              openHat (metal, 0.8f) + level (0.429f),
              crash (1.2f) + highpass (7680, 1.36f) + noiseColour (11700) + tone (4, 444, 0.12f) + noiseShare (0.79f)
                  + drive (0.2f) + phaseNoise (0.24f) + level (0.474f) } });
    }

    {
        const HatMetal metal { 6170, 4.43f, 9630, 0.66f, 0.13f, 0.5f, 322 };
        c.kits.push_back ({ "Default__Tech Kit 04.xml", "Tech", 128,
            "Tech house: a bouncy, short kick, a snappy snare and bongo-like high toms.",
            { { "short kick", KitAspect::kickLength, low }, { "snappy snare", KitAspect::snareLength, low }, { "high toms", KitAspect::tomPitch, high } },
            { kick (53.5f, 0.26f) + drive (3.5f) + level (0.598f),
              rim (1250, 0.045f) + place (0.3f, 0.3f) + level (0.211f),
              snare (229, 0.12f) + lowpass (5100) + noiseColour (9640) + noiseShare (0.46f) + eq (3810, 1.6f, 0.8f)
                  + drive (3.7f) + phaseNoise (0.25f) + level (0.431f),
              clap (1550, 0.305f) + clapper (0.32f, 0.93f) + bandpass (1550, 2.26f) + noiseColour (11100)
                  + drive (5.9f) + level (0.28f),
              snare (274, 0.16f) + lowpass (6380) + noiseColour (11680) + noiseShare (0.77f) + eq (4590, 2.4f, 0.8f)
                  + drive (2) + level (0.337f),
              tom (210, 0.15f, -0.45f) + sweep (4, 0.02f) + level (0.55f),
              closedHat (metal, 0.07f) + level (0.13f),
              tom (280, 0.13f, 0.15f) + sweep (4, 0.02f) + level (0.607f),
              pedalHat (metal, 0.1f) + level (0.099f),
              tom (370, 0.11f, 0.5f) + sweep (4, 0.02f) + level (0.493f),
              openHat (metal, 0.46f) + level (0.124f),
              crash (2.05f) + highpass (6330, 2.4f) + noiseColour (15490) + tone (4, 228, 0.12f) + noiseShare (0.77f)
                  + drive (0.3f) + phaseNoise (0.07f) + level (0.165f) } });
    }

    {
        const HatMetal metal { 5310, 4.99f, 17940, 0.57f, 0.28f, 0.5f, 475 };
        c.kits.push_back ({ "Default__Tech Kit 05.xml", "Tech", 134,
            "Warehouse: a kick with a long tail, a crunchy clap, dark hats and a dark, wide crash.",
            { { "kick with a long tail", KitAspect::kickLength, high }, { "dark", KitAspect::brightness, low }, { "wide", KitAspect::width, high } },
            { kick (46.5f, 0.85f) + drive (4) + level (0.593f),
              rim (850, 0.045f) + place (-0.5f, 0.6f) + level (0.209f),
              snare (166, 0.105f) + lowpass (6620) + noiseColour (13510) + noiseShare (0.61f) + eq (4230, 4.5f, 0.8f)
                  + drive (2) + level (0.388f),
              clap (1030, 0.095f) + clapper (0.28f, 0.87f) + bandpass (1030, 1.11f) + noiseColour (11800)
                  + drive (5.1f) + place (0.2f, 0.8f) + level (0.269f),
              snare (242, 0.2f) + lowpass (5490) + noiseColour (12430) + noiseShare (0.48f) + eq (4330, 2.9f, 0.8f)
                  + drive (3.1f) + clapper (0.3f, 0.64f) + level (0.309f),
              tom (90, 0.45f, -0.6f) + level (0.54f),
              closedHat (metal, 0.06f) + place (0.5f, 0.8f) + level (0.102f),
              tom (120, 0.4f, 0.2f) + place (0.25f, 0.6f) + level (0.607f),
              pedalHat (metal, 0.072f) + place (0.5f, 0.8f) + level (0.079f),
              tom (160, 0.35f, 0.6f) + level (0.492f),
              openHat (metal, 0.65f) + place (0.5f, 0.8f) + level (0.101f),
              crash (2.55f) + highpass (3860, 2.02f) + noiseColour (13740) + tone (4, 238, 0.12f) + noiseShare (0.67f)
                  + drive (1.6f) + phaseNoise (0.39f) + place (-0.35f, 0.8f) + level (0.155f) } });
    }

    {
        const HatMetal metal { 5980, 1.11f, 6180, 0.8f, 0, 0.5f, 386 };
        c.kits.push_back ({ "Default__Tech Kit 06.xml", "Tech", 135,
            "Acid tech: a clicky, high kick, a resonant swept snare, loose hats and a narrow image.",
            { { "clicky, high kick", KitAspect::kickPitch, high }, { "loose hats", KitAspect::closedHatLength, high }, { "narrow", KitAspect::width, low } },
            { kick (63, 0.36f) + noiseShare (0.12f) + noise (0.01f, 9000) + drive (2) + level (0.705f),
              rim (1700, 0.045f) + place (0.2f, 0.1f) + level (0.236f),
              snare (210, 0.18f) + filter (0, 3000, 4, 0.6f) + level (0.409f),
              clap (1840, 0.085f) + clapper (0.39f, 0.95f) + bandpass (1840, 0.96f) + noiseColour (6340)
                  + drive (2.6f) + place (0.05f, 0.25f) + level (0.557f),
              snare (381, 0.285f) + lowpass (5090) + noiseColour (8770) + noiseShare (0.67f) + eq (3500, 3.8f, 0.8f)
                  + drive (2) + phaseNoise (0.45f) + level (0.273f),
              tom (200, 0.3f, -0.2f) + place (-0.2f, 0.1f) + level (0.655f),
              closedHat (metal, 0.11f) + place (0.2f, 0.15f) + level (0.507f),
              tom (270, 0.27f, 0.15f) + place (0.15f, 0.1f) + level (0.667f),
              pedalHat (metal, 0.14f) + place (0.2f, 0.15f) + level (0.408f),
              tom (360, 0.24f, 0.25f) + place (0.25f, 0.1f) + level (0.572f),
              openHat (metal, 0.6f) + place (0.2f, 0.15f) + level (0.465f),
              crash (2.8f) + highpass (5990, 2.34f) + noiseColour (14710) + tone (4, 446, 0.12f) + noiseShare (0.82f)
                  + drive (0.3f) + phaseNoise (0.49f) + place (0.1f, 0.3f) + level (0.191f) } });
    }
}

void addTrapAndVltKits (FactoryCatalogue& c)
{
    const ParameterPatch rollingHat { { "velAttack", -0.6f } };

    {
        const HatMetal metal { 7140, 1.14f, 7710, 0.92f, 0.08f, 2.9f, 208 };
        c.kits.push_back ({ "Default__Trap 01.xml", "Trap", 140,
            "Half-time trap: a long sub-boom kick, a sharp snare and clap, very short hats for rolls and a long open hat.",
            { { "long sub-boom kick", KitAspect::kickLength, high }, { "long sub-boom kick", KitAspect::kickPitch, low }, { "very short hats", KitAspect::closedHatLength, low }, { "long open hat", KitAspect::openHatLength, high } },
            { kick (43, 1.6f) + sweep (24, 0.06f) + drive (1.5f) + level (0.654f),
              rim (2000, 0.045f) + place (0.35f, 0.3f) + level (0.196f),
              snare (210, 0.165f) + lowpass (7530) + noiseColour (15810) + noiseShare (0.7f) + eq (4310, 4.5f, 0.8f)
                  + drive (2) + level (0.282f),
              clap (1790, 0.28f) + clapper (0.55f, 0.88f) + bandpass (1790, 1.89f) + noiseColour (9470) + drive (1)
                  + level (0.264f),
              snare (317, 0.21f) + lowpass (10060) + noiseColour (8340) + noiseShare (0.77f) + eq (3740, 3.2f, 0.8f)
                  + drive (2) + level (0.252f),
              tom (80, 0.6f, -0.45f) + level (0.512f),
              closedHat (metal, 0.036f) + rollingHat + level (0.438f),
              tom (110, 0.5f, 0.2f) + level (0.562f),
              pedalHat (metal, 0.065f) + rollingHat + level (0.272f),
              tom (150, 0.42f, 0.5f) + level (0.465f),
              openHat (metal, 1) + rollingHat + level (0.17f),
              crash (1.45f) + highpass (3540, 0.98f) + noiseColour (10590) + tone (4, 332, 0.12f) + noiseShare (0.83f)
                  + drive (0.2f) + phaseNoise (0.22f) + level (0.428f) },
            true });
    }

    {
        const HatMetal metal { 5610, 1.85f, 8590, 0.88f, 0, 4.7f, 559 };
        c.kits.push_back ({ "VLT__Dirt Punch [vlt].xml", "VLT", 128,
            "Saturated and punchy: a saturated kick, a crunchy snare and lo-fi, dark hats.",
            { { "saturated kick", KitAspect::kickDrive, high }, { "dark", KitAspect::brightness, low } },
            { kick (55.5f, 0.36f) + drive (9) + filter (0, 3000, 1.3f, 0.4f) + level (0.44f),
              rim (1000, 0.045f) + drive (5) + place (0.3f, 0.2f) + level (0.197f),
              snare (183, 0.2f) + lowpass (10640) + noiseColour (9360) + noiseShare (0.51f) + eq (6100, 1.1f, 0.8f)
                  + drive (4.8f) + level (0.405f),
              clap (920, 0.205f) + clapper (0.38f, 0.96f) + bandpass (920, 1.11f) + noiseColour (15000) + drive (1)
                  + level (0.56f),
              snare (336, 0.19f) + lowpass (4640) + noiseColour (14160) + noiseShare (0.54f) + eq (2910, 3.8f, 0.8f)
                  + drive (2) + level (0.247f),
              tom (95, 0.4f, -0.4f) + drive (3) + level (0.329f),
              closedHat (metal, 0.09f) + level (0.101f),
              tom (125, 0.35f, 0.2f) + drive (3) + level (0.352f),
              pedalHat (metal, 0.2f) + level (0.082f),
              tom (165, 0.3f, 0.45f) + drive (3) + level (0.287f),
              openHat (metal, 0.36f) + level (0.102f),
              crash (1.15f) + highpass (6830, 0.96f) + noiseColour (10670) + tone (4, 473, 0.12f) + noiseShare (0.8f)
                  + drive (0.3f) + phaseNoise (0.09f) + level (0.765f) },
            true });
    }

    {
        const HatMetal metal { 9040, 1.44f, 8800, 0.37f, 0, 1.3f, 351 };
        c.kits.push_back ({ "VLT__Elektro 2 [vlt].xml", "VLT", 126,
            "Brighter gritty electro: a high, booming kick, zapping toms, a handclap and bright cluster hats.",
            { { "high, booming kick", KitAspect::kickPitch, high }, { "bright cluster hats", KitAspect::brightness, high } },
            { kick (62, 0.7f) + drive (3) + level (0.481f),
              rim (1900, 0.045f) + level (0.18f),
              snare (171, 0.29f) + lowpass (10200) + noiseColour (12840) + noiseShare (0.72f) + eq (3260, 4, 0.8f)
                  + drive (2.1f) + level (0.277f),
              clap (1880, 0.32f) + clapper (0.57f, 0.86f) + bandpass (1880, 1.37f) + noiseColour (15350) + drive (1)
                  + level (0.365f),
              snare (262, 0.195f) + lowpass (9390) + noiseColour (11750) + noiseShare (0.65f) + eq (6560, 4.3f, 0.8f)
                  + drive (4.4f) + clapper (0.38f, 0.65f) + level (0.184f),
              tom (110, 0.35f, -0.45f) + sweep (16, 0.05f) + level (0.447f),
              closedHat (metal, 0.045f) + level (0.435f),
              tom (145, 0.3f, 0.2f) + sweep (16, 0.05f) + level (0.478f),
              pedalHat (metal, 0.09f) + level (0.26f),
              tom (195, 0.26f, 0.5f) + sweep (16, 0.05f) + level (0.395f),
              openHat (metal, 0.46f) + level (0.213f),
              crash (1.9f) + highpass (6780, 1.26f) + noiseColour (8620) + tone (4, 252, 0.12f) + noiseShare (0.82f)
                  + drive (0.3f) + phaseNoise (0.19f) + level (0.336f) },
            true });
    }

    {
        const HatMetal metal { 7330, 1.19f, 17070, 0.35f, 0, 1.4f, 227 };
        c.kits.push_back ({ "VLT__Elektro [vlt].xml", "VLT", 124,
            "Gritty electro: a boom kick with a long tail, a cowbell on the rim, cluster hats and a narrow image.",
            { { "boom kick with a long tail", KitAspect::kickLength, high }, { "narrow", KitAspect::width, low } },
            { kick (51, 1.0f) + sweep (24, 0.06f) + drive (2) + level (0.551f),
              rim (760, 0.1f) + tone (3, 760, 0.1f) + bandpass (1050, 2.5f) + noiseShare (0.1f) + place (0.2f, 0.05f)
                  + level (0.217f),
              snare (216, 0.23f) + lowpass (8590) + noiseColour (9590) + noiseShare (0.55f) + eq (6430, 1.8f, 0.8f)
                  + drive (4.9f) + phaseNoise (0.21f) + clapper (0.28f, 0.6f) + level (0.388f),
              clap (1550, 0.11f) + clapper (0.68f, 0.89f) + bandpass (1550, 1.72f) + noiseColour (14980)
                  + drive (1.1f) + place (-0.05f, 0.25f) + level (0.377f),
              snare (251, 0.095f) + lowpass (9440) + noiseColour (14140) + noiseShare (0.77f) + eq (5260, 1.3f, 0.8f)
                  + drive (2) + level (0.311f),
              tom (160, 0.4f, -0.2f) + place (-0.2f, 0.1f) + level (0.581f),
              closedHat (metal, 0.065f) + place (0.2f, 0.15f) + level (0.213f),
              tom (216, 0.35f, 0.15f) + place (0.15f, 0.1f) + level (0.56f),
              pedalHat (metal, 0.13f) + place (0.2f, 0.15f) + level (0.164f),
              tom (288, 0.3f, 0.25f) + place (0.25f, 0.1f) + level (0.522f),
              openHat (metal, 0.58f) + place (0.2f, 0.15f) + level (0.18f),
              crash (2.05f) + highpass (4670, 1.18f) + noiseColour (14770) + tone (4, 555, 0.12f) + noiseShare (0.67f)
                  + drive (1.2f) + phaseNoise (0.31f) + place (-0.1f, 0.3f) + level (0.17f) } });
    }

    {
        const HatMetal metal { 7210, 3.38f, 6750, 1, 0.33f, 0.5f, 268 };
        c.kits.push_back ({ "VLT__Rough [vlt].xml", "VLT", 132,
            "Raw and distorted: a rough, distorted kick, noisy, long hats and a ragged, long clap.",
            { { "distorted kick", KitAspect::kickDrive, high }, { "noisy, long hats", KitAspect::closedHatLength, high }, { "ragged, long clap", KitAspect::clapLength, high } },
            { kick (58, 0.5f) + drive (12) + level (0.402f),
              rim (1150, 0.045f) + drive (3) + level (0.152f),
              snare (171, 0.255f) + lowpass (9230) + noiseColour (10530) + noiseShare (0.6f) + eq (5490, 2.2f, 0.8f)
                  + drive (2) + clapper (0.32f, 0.58f) + level (0.32f),
              clap (1710, 0.385f) + clapper (0.55f, 0.87f) + bandpass (1710, 1.39f) + noiseColour (7690)
                  + drive (3.6f) + level (0.213f),
              snare (292, 0.125f) + lowpass (6940) + noiseColour (9810) + noiseShare (0.73f) + eq (4330, 1, 0.8f)
                  + drive (4.9f) + phaseNoise (0.46f) + clapper (0.31f, 0.58f) + level (0.232f),
              tom (126, 0.4f, -0.4f) + level (0.423f),
              closedHat (metal, 0.13f) + level (0.192f),
              tom (164, 0.35f, 0.2f) + level (0.424f),
              pedalHat (metal, 0.18f) + level (0.151f),
              tom (214, 0.3f, 0.45f) + level (0.356f),
              openHat (metal, 0.6f) + level (0.151f),
              crash (1) + highpass (6570, 2.4f) + noiseColour (12360) + tone (4, 336, 0.12f) + noiseShare (0.72f)
                  + drive (0.3f) + phaseNoise (0.6f) + level (0.127f) } });
    }
}

void addKits (FactoryCatalogue& c)
{
    addDeepHouseKits (c);
    addDnBKits (c);
    addElectroAndIndustrialKits (c);
    addMinimalKits (c);
    addTechKits (c);
    addTrapAndVltKits (c);
}

void addSoundPresets (FactoryCatalogue& c)
{
    // Our own kick samples, each played at its own speed under an envelope
    // that outlasts it; the sample's own fade ends it.
    const ParameterPatch samplePlayback = kick (60, 2.0f) + tone (5, 261.626f, 2.0f, 20) + ParameterPatch { { "oscPitch", 60 } } + sweep (0, 0.01f)
                                          + noiseShare (0) + lowpass (8000) + eq (60, 0, 1);

    c.sounds = {
        // A bright cluster-and-noise crash with a dispersed shimmer.
        { "Cymbals__Synth Crash 01.xml", "Cymbals/Synth_Crash_01", crashSlot,
          crash (2.2f) + highpass (5500, 1.2f) + noise (2.2f, 17000, -15) + dispersion (0.35f, 0.003f, -10, 0.45f, 0.6f, 0.55f),
          true },
        // A metallic closed hat, mostly the square cluster.
        { "Cymbals__Synth Hat 01.xml", "Cymbals/Synth_Hat_01", hatClosedSlot,
          hat (0.06f) + noiseShare (0.3f) + highpass (8000, 1.3f), true },
        // A ride: a bell ping from tuned, shifted combs over a long wash; its
        // bell is meant to ring.
        { "Cymbals__Synth Ride 01.xml", "Cymbals/Synth_Ride_01", crashSlot,
          crash (2.8f) + tone (4, 520, 0.6f) + noiseShare (0.45f) + highpass (3800, 1.5f) + level (0.7f)
              + combs (0.35f) + combBank (2, 2650, { 1.0f, 1.5f, 2.35f, 3.3f }, { 0.97f, 0.96f, 0.95f, 0.94f }, 0.5f, 0.2f, 1800, 5),
          true },
        { "Hihats__Hat Closed 01.xml", "Hats/Hat_Closed_01", hatClosedSlot, hat (0.05f) + noiseShare (0.75f) + highpass (7500, 1.2f) },
        { "Hihats__Hat Open 01.xml", "Hats/Hat_Open_01", hatOpenSlot, hat (0.55f) + noiseShare (0.75f) + level (0.6f) },
        { "Hihats__Hat Pedal 01.xml", "Hats/Hat_Pedal_01", hatPedalSlot, pedalHat (0.1f) + noiseShare (0.75f) },
        { "Kicks__Kick 01.xml", "Kicks/Kick_01", kickSlot,
          samplePlayback + drive (2) + lowpass (4000) + level (0.8f), false,
          KickSampleRecipe { 160, 50, 0.03f, 0.2f, 0.8f, 0.4f, 0.0f } },
        { "Kicks__Kick 02.xml", "Kicks/Kick_02", kickSlot,
          samplePlayback + drive (3) + eq (3000, 3) + level (0.75f), false,
          KickSampleRecipe { 300, 56, 0.015f, 0.13f, 0.6f, 0.6f, 1.5f } },
        { "Kicks__Kick 03.xml", "Kicks/Kick_03", kickSlot,
          samplePlayback + drive (1.5f) + lowpass (3000) + level (0.8f), false,
          KickSampleRecipe { 120, 44, 0.05f, 0.3f, 1.0f, 0.2f, 0.8f } },
        // A classic band-passed rim, a woody one, and a tuned metallic one.
        { "Rimshots__Rim 01.xml", "Rim/Rim_01", rimSlot, rim (1600, 0.045f) },
        { "Rimshots__Rim 02.xml", "Rim/Rim_02", rimSlot, rim (820, 0.05f) + tone (0, 820, 0.05f) + bandpass (860, 2) + place (0.3f, 0.2f) },
        { "Rimshots__Rim 03.xml", "Sounds/Rim/Rim_03", rimSlot,
          rim (1150, 0.01f) + noise (0.006f, 9000) + combs (0.6f)
              + combBank (2, 1150, { 1.0f, 2.32f, 4.25f, 6.63f }, { 0.95f, 0.93f, 0.9f, 0.86f }, 0.35f, -0.3f, 500, 3) },
        // An all-round bright snare, and a tight high one with a short room.
        { "Snares__Snare 01.xml", "Snares/Snare 01", snareSlot, snare (190, 0.2f) + noise (0.2f, 16000) + lowpass (10000) },
        { "Snares__Snare 02.xml", "Snares/Snare 02", snare2Slot, snare (240, 0.14f) + dispersion (0.3f, 0.008f, -9, 0.6f) },
    };
}

FactoryCatalogue makeCatalogue()
{
    FactoryCatalogue c;
    c.slotNames = { "Kick", "Rim", "Snare", "Clap", "Snare 2", "Tom Low",
                    "Hat Closed", "Tom Mid", "Hat Pedal", "Tom High", "Hat Open", "Crash" };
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
