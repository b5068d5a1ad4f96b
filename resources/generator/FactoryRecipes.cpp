#include "FactoryRecipes.h"

#include <algorithm>
#include <cmath>

ParameterPatch operator+ (ParameterPatch a, const ParameterPatch& b)
{
    a.insert (a.end(), b.begin(), b.end());
    return a;
}

ParameterPatch KitRecipe::padPatch (int slot) const
{
    auto patch = pads[(size_t) slot];
    float volume = 0.8f;   // the layout's default

    for (const auto& change : patch)
        if (change.name == "masterVol")
            volume = change.value;

    patch.push_back ({ "masterVol", std::min (1.0f, volume * std::pow (10.0f, trimDb / 20.0f)) });
    return patch;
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

// How much noise against the oscillator: 0 oscillator only, 0.5 both at full
// level, 1 noise only.
// The noise colour alone.
ParameterPatch noiseColour (float hz)
{
    return { { "noiseFilterCutoff", hz } };
}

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
           + dynamics (0.9f, 0.2f, 0.5f, 0, 0, 0.3f) + place (0.3f, 0.5f) + choke (1);
}

// The closed hat stepped on: a slower, softer attack.
ParameterPatch pedalHat (float decaySeconds)
{
    return hat (decaySeconds) + noise (decaySeconds, 12000, {}, 0.004f) + level (0.65f);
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
// kit's own settings on top.
void addDeepHouseKits (FactoryCatalogue& c)
{
    c.kits.push_back ({ "Default__Deep House Kit 01.xml", "Deep House", 122,
        "Warm and round: a deep kick with a soft click, a roomy clap, a woody rim and soft, dark hats.",
        { { "deep kick", KitAspect::kickPitch, low }, { "roomy clap", KitAspect::clapLength, high },
          { "dark", KitAspect::brightness, low } },
        { kick (46, 0.55f) + sweep (26, 0.05f) + drive (0.5f) + filter (0, 2200, 0.71f, 0.3f) + noiseShare (0.04f),
          rim (780, 0.05f) + tone (0, 780, 0.05f) + bandpass (820, 2) + place (-0.25f, 0.2f),
          snare (175, 0.1f) + lowpass (5000) + noiseColour (9000) + noiseShare (0.55f) + eq (3500, 2, 0.8f) + drive (1),
          clap (950, 0.38f) + dispersion (0.35f, 0.012f, -8, 0.6f) + place (0.05f, 0.5f),
          snare (230, 0.09f) + lowpass (5000) + noiseColour (9000) + noiseShare (0.55f) + dispersion (0.2f, 0.008f, -10, 0.5f),
          tom (92, 0.5f, -0.45f) + sweep (5, 0.08f) + lowpass (2000),
          hat (0.038f) + highpass (5000, 1.25f) + noiseColour (8000) + noiseShare (0.35f) + level (0.7f),
          tom (128, 0.42f, 0.2f) + sweep (5, 0.08f) + lowpass (2000),
          pedalHat (0.065f) + highpass (4700, 1.25f) + noiseColour (7200) + noiseShare (0.35f),
          tom (172, 0.36f, 0.45f) + sweep (5, 0.08f) + lowpass (2000),
          hat (0.35f) + highpass (5000, 1.25f) + noiseColour (8000) + noiseShare (0.35f) + level (0.6f),
          crash (1) + highpass (3500, 1.2f) + noiseColour (9000) }, 3.3f });

c.kits.push_back ({ "Default__Deep House Kit 02.xml", "Deep House", 120,
        "Dusty and dark: a low, long kick, a muffled snare, dark hats and conga-like toms.",
        { { "low, long kick", KitAspect::kickPitch, low }, { "low, long kick", KitAspect::kickLength, high },
          { "dark", KitAspect::brightness, low } },
        { kick (42.5f, 0.95f) + sweep (24, 0.06f) + drive (0.8f) + filter (0, 1800, 0.71f, 0.3f),
          rim (850, 0.06f) + bandpass (880, 3) + noiseShare (0.2f) + place (0.35f, 0.2f),
          snare (165, 0.13f) + lowpass (6800) + noiseColour (12000) + noiseShare (0.72f) + eq (2500, 2) + drive (1.5f),
          clap (1200, 0.1f) + clapper (0.55f, 0.9f) + place (-0.1f, 0.6f),
          snare (200, 0.115f) + lowpass (6800) + noiseColour (12000) + noiseShare (0.72f) + clapper (0.3f, 0.6f),
          tom (190, 0.22f, -0.4f) + tone (1, 190, 0.22f) + sweep (3, 0.03f) + filter (0, 1800, 1.5f),
          hat (0.05f) + highpass (6200, 1.25f) + noiseColour (10500) + noiseShare (0.9f) + drive (0),
          tom (250, 0.2f, 0.15f) + tone (1, 250, 0.2f) + sweep (3, 0.03f) + filter (0, 2200, 1.5f),
          pedalHat (0.085f) + highpass (5828, 1.25f) + noiseColour (9450) + noiseShare (0.9f) + drive (0),
          tom (330, 0.18f, 0.45f) + tone (1, 330, 0.18f) + sweep (3, 0.03f) + filter (0, 2800, 1.5f),
          hat (0.46f) + highpass (6200, 1.25f) + noiseColour (10500) + noiseShare (0.9f) + drive (0) + level (0.6f),
          crash (1.3f) + highpass (4500, 1.2f) + noiseColour (12000) }, 1.5f });

c.kits.push_back ({ "Default__Deep House Kit 03.xml", "Deep House", 124,
        "Crisp and garage-leaning: a tight kick, a bright, snappy clap, a ringing rim and short, shimmering hats.",
        { { "tight kick", KitAspect::kickLength, low }, { "bright", KitAspect::brightness, high },
          { "short, shimmering hats", KitAspect::closedHatLength, low } },
        { kick (56, 0.3f) + sweep (34, 0.03f) + drive (1.5f) + filter (0, 4500, 0.71f, 0.5f) + noiseShare (0.08f),
          rim (1500, 0.045f) + place (-0.35f, 0.3f),
          snare (210, 0.17f) + lowpass (9000) + noiseColour (15000) + noiseShare (0.55f) + eq (6000, 4),
          clap (1500, 0.13f) + clapper (0.35f, 0.9f) + eq (5000, 4, 0.8f) + place (0.1f, 0.6f),
          snare (280, 0.15f) + lowpass (9000) + noiseColour (15000) + noiseShare (0.55f),
          tom (110, 0.3f, -0.4f) + sweep (10, 0.04f),
          hat (0.038f) + highpass (7500, 1.25f) + noiseColour (13500) + noiseShare (0.65f),
          tom (150, 0.26f, 0.2f) + sweep (10, 0.04f),
          pedalHat (0.065f) + highpass (7050, 1.25f) + noiseColour (12150) + noiseShare (0.65f),
          tom (200, 0.22f, 0.45f) + sweep (10, 0.04f),
          hat (0.6f) + highpass (7500, 1.25f) + noiseColour (13500) + noiseShare (0.65f) + level (0.6f),
          crash (1.7f) + highpass (5800, 1.2f) + noiseColour (15000) }, 1.5f });

c.kits.push_back ({ "Default__Deep House Kit 04.xml", "Deep House", 118,
        "Late-night dub: a booming kick, an echoing rim, muted hats, deep toms and a wide, washy crash.",
        { { "booming kick", KitAspect::kickLength, high }, { "deep toms", KitAspect::tomPitch, low },
          { "wide", KitAspect::width, high } },
        { kick (49, 1.15f) + sweep (22, 0.07f) + drive (0.4f) + filter (0, 1600, 0.71f, 0.3f),
          rim (950, 0.045f) + dispersion (0.45f, 0.018f, -6, 0.5f) + place (-0.5f, 0.5f),
          snare (180, 0.22f) + lowpass (11000) + noiseColour (18000) + noiseShare (0.72f) + dispersion (0.3f, 0.014f, -9, 0.7f),
          clap (1850, 0.17f) + dispersion (0.4f, 0.016f, -7, 0.65f) + place (-0.15f, 0.8f),
          snare (150, 0.19f) + lowpass (11000) + noiseColour (18000) + noiseShare (0.72f),
          tom (70, 0.7f, -0.55f) + sweep (6, 0.1f),
          hat (0.065f) + highpass (8800, 1.25f) + noiseColour (17500) + noiseShare (0.35f) + level (0.6f) + place (0.45f, 0.8f),
          tom (95, 0.6f, 0.1f) + sweep (6, 0.1f) + place (0.15f, 0.5f),
          pedalHat (0.11f) + highpass (8272, 1.25f) + noiseColour (15750) + noiseShare (0.35f) + place (0.45f, 0.8f),
          tom (125, 0.5f, 0.55f) + sweep (6, 0.1f),
          hat (0.78f) + highpass (8800, 1.25f) + noiseColour (17500) + noiseShare (0.35f) + place (0.45f, 0.8f) + level (0.55f),
          crash (2.2f) + highpass (7500, 1.2f) + noiseColour (18000) + place (-0.3f, 0.8f) }, 1.0f });

c.kits.push_back ({ "Default__Deep House Kit 05.xml", "Deep House", 121,
        "Jackin': a driven kick, a long, layered clap, a cowbell on the rim and bright, open-sounding hats.",
        { { "driven kick", KitAspect::kickDrive, high }, { "long, layered clap", KitAspect::clapLength, high },
          { "bright", KitAspect::brightness, high } },
        { kick (52, 0.48f) + drive (5) + sweep (32, 0.04f) + filter (0, 3000, 0.71f, 0.5f) + level (0.8f),
          rim (700, 0.1f) + tone (3, 700, 0.1f) + bandpass (950, 3) + noiseShare (0.1f) + place (-0.3f, 0.2f),
          snare (195, 0.29f) + lowpass (9000) + noiseColour (15000) + noiseShare (0.55f) + drive (3),
          clap (1500, 0.5f) + clapper (0.65f, 0.92f) + dispersion (0.25f, 0.01f, -10, 0.6f) + place (0.1f, 0.65f),
          snare (240, 0.245f) + lowpass (9000) + noiseColour (15000) + noiseShare (0.55f) + clapper (0.35f, 0.7f),
          tom (105, 0.38f, -0.4f) + drive (2),
          hat (0.085f) + highpass (7500, 1.25f) + noiseColour (13500) + noiseShare (0.65f),
          tom (140, 0.33f, 0.15f) + drive (2),
          pedalHat (0.14f) + highpass (7050, 1.25f) + noiseColour (12150) + noiseShare (0.65f),
          tom (185, 0.28f, 0.45f) + drive (2),
          hat (0.35f) + highpass (7500, 1.25f) + noiseColour (13500) + noiseShare (0.65f) + level (0.6f),
          crash (2.8f) + highpass (5800, 1.2f) + noiseColour (15000) }, -2.5f });
}

void addDnBKits (FactoryCatalogue& c)
{
    c.kits.push_back ({ "Default__DnB Kit 01.xml", "DnB", 174,
        "Classic: a tight, punchy kick, a cracking bright snare and crisp, short hats.",
        { { "tight, punchy kick", KitAspect::kickLength, low }, { "bright", KitAspect::brightness, high },
          { "short hats", KitAspect::closedHatLength, low } },
        { kick (61, 0.24f) + sweep (36, 0.03f) + drive (3) + eq (3000, 3, 1) + noiseShare (0.08f) + filter (0, 8000, 0.71f, 0.3f),
          rim (1800, 0.045f) + place (0.35f, 0.3f),
          snare (200, 0.38f) + lowpass (11000) + noiseColour (18000) + noiseShare (0.72f) + eq (4000, 4) + drive (3),
          clap (1850, 0.22f) + clapper (0.35f, 0.88f),
          snare (330, 0.09f) + lowpass (11000) + noiseColour (18000) + noiseShare (0.72f),
          tom (120, 0.3f, -0.35f),
          hat (0.038f) + highpass (8800, 1.25f) + noiseColour (17500) + noiseShare (0.9f),
          tom (160, 0.26f, 0.2f),
          pedalHat (0.085f) + highpass (8272, 1.25f) + noiseColour (15750) + noiseShare (0.9f),
          tom (215, 0.22f, 0.45f),
          hat (0.46f) + highpass (8800, 1.25f) + noiseColour (17500) + noiseShare (0.9f) + level (0.6f),
          crash (1) + highpass (7500, 1.2f) + noiseColour (18000) }, -3.5f });

c.kits.push_back ({ "Default__DnB Kit 02.xml", "DnB", 172,
        "Liquid: a round, clean kick, a warm snare with a long tail, soft hats and a wide, washy crash.",
        { { "clean kick", KitAspect::kickDrive, low }, { "snare with a long tail", KitAspect::snareLength, high },
          { "wide", KitAspect::width, high } },
        { kick (58, 0.36f) + drive (0) + sweep (28, 0.04f) + eq (60, 3) + filter (0, 2500, 0.71f, 0.2f),
          rim (1000, 0.05f) + tone (0, 1000, 0.05f) + place (-0.4f, 0.4f),
          snare (190, 0.38f) + lowpass (5000) + noiseColour (9000) + noiseShare (0.55f) + dispersion (0.25f, 0.01f, -9, 0.7f) + drive (1),
          clap (950, 0.29f) + place (-0.2f, 0.7f),
          snare (260, 0.115f) + lowpass (5000) + noiseColour (9000) + noiseShare (0.55f),
          tom (100, 0.45f, -0.55f),
          hat (0.11f) + highpass (5000, 1.25f) + noiseColour (8000) + noiseShare (0.9f) + level (0.6f) + place (0.45f, 0.75f),
          tom (135, 0.4f, 0.2f),
          pedalHat (0.18f) + highpass (4700, 1.25f) + noiseColour (7200) + noiseShare (0.9f) + place (0.45f, 0.75f),
          tom (180, 0.34f, 0.55f),
          hat (0.6f) + highpass (5000, 1.25f) + noiseColour (8000) + noiseShare (0.9f) + level (0.5f) + place (0.45f, 0.75f),
          crash (1.3f) + highpass (3500, 1.2f) + noiseColour (9000) + phaseNoise (0.6f) + place (-0.3f, 0.8f) + level (0.6f) }, 1.5f });

c.kits.push_back ({ "Default__DnB Kit 03.xml", "DnB", 176,
        "Neuro: a distorted kick, a gritty, short snare with phase noise, metallic hats and a narrow image.",
        { { "distorted kick", KitAspect::kickDrive, high }, { "short snare", KitAspect::snareLength, low },
          { "narrow", KitAspect::width, low } },
        { kick (64, 0.28f) + drive (9) + filter (0, 5000, 1.8f, 0.5f) + sweep (40, 0.025f),
          rim (1400, 0.045f) + phaseNoise (0.4f) + place (-0.2f, 0.1f),
          snare (215, 0.1f) + lowpass (6800) + noiseColour (12000) + noiseShare (0.72f) + phaseNoise (0.35f) + drive (6) + eq (220, 6) + level (0.55f),
          clap (1200, 0.13f) + drive (3) + place (0.05f, 0.3f),
          snare (270, 0.15f) + lowpass (6800) + noiseColour (12000) + noiseShare (0.72f) + phaseNoise (0.5f) + drive (4) + eq (260, 6) + level (0.55f),
          tom (90, 0.3f, -0.2f) + drive (3) + place (-0.2f, 0.1f),
          hat (0.05f) + highpass (6200, 1.25f) + noiseColour (10500) + noiseShare (0.35f) + phaseNoise (0.3f) + place (0.2f, 0.2f),
          tom (120, 0.27f, 0.2f) + drive (3) + place (0.2f, 0.1f),
          pedalHat (0.11f) + highpass (5828, 1.25f) + noiseColour (9450) + noiseShare (0.35f) + phaseNoise (0.3f) + place (0.2f, 0.2f),
          tom (160, 0.24f, 0.25f) + drive (3) + place (0.25f, 0.1f),
          hat (0.78f) + highpass (6200, 1.25f) + noiseColour (10500) + noiseShare (0.35f) + phaseNoise (0.3f) + place (0.2f, 0.2f) + level (0.6f),
          crash (1.7f) + highpass (4500, 1.2f) + noiseColour (12000) + place (-0.15f, 0.3f) + phaseNoise (0.5f) }, -2.5f });

c.kits.push_back ({ "Default__DnB Kit 04.xml", "DnB", 170,
        "Jungle: a high kick, a ringing tuned snare, busy rims and high, lively toms.",
        { { "high kick", KitAspect::kickPitch, high }, { "high, lively toms", KitAspect::tomPitch, high } },
        { kick (70, 0.21f) + sweep (30, 0.03f) + drive (2),
          rim (1300, 0.05f) + place (0.4f, 0.3f),
          snare (245, 0.13f) + lowpass (5000) + noiseColour (9000) + noiseShare (0.55f) + tone (1, 245, 0.2f),
          clap (950, 0.1f) + level (0.4f),
          snare (360, 0.19f) + lowpass (5000) + noiseColour (9000) + noiseShare (0.55f),
          tom (150, 0.3f, -0.45f) + sweep (14, 0.05f),
          hat (0.065f) + highpass (5000, 1.25f) + noiseColour (8000) + noiseShare (0.65f),
          tom (200, 0.26f, 0.15f) + sweep (14, 0.05f),
          pedalHat (0.14f) + highpass (4700, 1.25f) + noiseColour (7200) + noiseShare (0.65f),
          tom (270, 0.22f, 0.5f) + sweep (14, 0.05f),
          hat (0.35f) + highpass (5000, 1.25f) + noiseColour (8000) + noiseShare (0.65f) + level (0.6f),
          crash (2.2f) + highpass (3500, 1.2f) + noiseColour (9000) }, -1.1f });

c.kits.push_back ({ "Default__DnB Kit 05.xml", "DnB", 174,
        "Jump-up: a boomy, long kick, a hard clap-snare and very short hats.",
        { { "boomy, long kick", KitAspect::kickLength, high }, { "very short hats", KitAspect::closedHatLength, low } },
        { kick (55, 0.7f) + sweep (30, 0.05f) + drive (2.5f) + eq (55, 3),
          rim (1100, 0.045f) + place (-0.3f, 0.3f),
          snare (205, 0.17f) + lowpass (6800) + noiseColour (12000) + noiseShare (0.72f) + clapper (0.3f, 0.65f) + drive (3),
          clap (1200, 0.17f) + drive (2) + clapper (0.4f, 0.95f),
          snare (290, 0.245f) + lowpass (6800) + noiseColour (12000) + noiseShare (0.72f),
          tom (95, 0.35f, -0.4f),
          hat (0.038f) + highpass (6200, 1.25f) + noiseColour (10500) + noiseShare (0.35f),
          tom (130, 0.3f, 0.2f),
          pedalHat (0.065f) + highpass (5828, 1.25f) + noiseColour (9450) + noiseShare (0.35f),
          tom (170, 0.26f, 0.45f),
          hat (0.46f) + highpass (6200, 1.25f) + noiseColour (10500) + noiseShare (0.35f) + level (0.6f),
          crash (2.8f) + highpass (4500, 1.2f) + noiseColour (12000) }, -2.5f });
}

void addElectroAndIndustrialKits (FactoryCatalogue& c)
{
    c.kits.push_back ({ "Default__Electro Kit 01.xml", "Electro", 127,
        "Drum-machine electro: a long sine boom, a snappy tonal snare, a clapper clap, cluster hats, a cowbell and swept toms.",
        { { "long sine boom", KitAspect::kickLength, high }, { "snappy tonal snare", KitAspect::snareLength, low } },
        { kick (47.5f, 1.35f) + sweep (22, 0.08f, -30) + drive (0.3f) + noiseShare (0.02f) + filter (0, 1500, 0.71f, 0.3f),
          rim (900, 0.15f) + tone (4, 360, 0.15f) + bandpass (900, 2.5f) + noiseShare (0.05f) + place (0.3f, 0.1f),
          snare (220, 0.1f) + lowpass (9000) + noiseColour (15000) + noiseShare (0.55f) + tone (0, 220, 0.1f) + level (0.35f),
          clap (1500, 0.22f) + clapper (0.5f, 0.95f) + level (0.4f),
          snare (300, 0.09f) + lowpass (9000) + noiseColour (15000) + noiseShare (0.55f),
          tom (85, 0.5f, -0.5f) + sweep (14, 0.08f),
          hat (0.085f) + highpass (7500, 1.25f) + noiseColour (13500) + noiseShare (0.35f),
          tom (115, 0.42f, 0.15f) + sweep (14, 0.08f),
          pedalHat (0.18f) + highpass (7050, 1.25f) + noiseColour (12150) + noiseShare (0.35f),
          tom (155, 0.36f, 0.5f) + sweep (14, 0.08f),
          hat (0.6f) + highpass (7500, 1.25f) + noiseColour (13500) + noiseShare (0.35f) + level (0.6f),
          crash (1) + highpass (5800, 1.2f) + noiseColour (15000) },
        0.4f, true });

    c.kits.push_back ({ "Default__Industrial Kit 01.xml", "Industrial", 132,
        "Hard-driven: a distorted, pounding kick, a metal clang on the rim, a noisy snare and harsh, bright hats.",
        { { "distorted, pounding kick", KitAspect::kickDrive, high }, { "bright", KitAspect::brightness, high } },
        { kick (48, 0.5f) + drive (12) + sweep (34, 0.04f) + filter (0, 2500, 1.5f, 0.6f),
          rim (620, 0.045f) + combs (0.7f)
              + combBank (1, 620, { 1.0f, 1.58f, 2.31f, 3.19f }, { 0.93f, 0.9f, 0.88f, 0.85f }, 0.25f, -0.3f, 300, 7),
          snare (190, 0.29f) + lowpass (11000) + noiseColour (18000) + noiseShare (0.72f) + drive (6) + level (0.5f),
          clap (1850, 0.29f) + drive (5) + level (0.55f),
          snare (170, 0.115f) + lowpass (11000) + noiseColour (18000) + noiseShare (0.72f) + phaseNoise (0.5f) + drive (8) + level (0.5f),
          tom (80, 0.45f, -0.4f) + drive (6),
          hat (0.11f) + highpass (8800, 1.25f) + noiseColour (17500) + noiseShare (0.65f) + drive (6),
          tom (110, 0.4f, 0.15f) + drive (6),
          pedalHat (0.085f) + highpass (8272, 1.25f) + noiseColour (15750) + noiseShare (0.65f) + drive (6),
          tom (145, 0.35f, 0.45f) + drive (6),
          hat (0.78f) + highpass (8800, 1.25f) + noiseColour (17500) + noiseShare (0.65f) + drive (6) + level (0.5f),
          crash (1.3f) + highpass (7500, 1.2f) + noiseColour (18000) + drive (3) }, -6.5f });

c.kits.push_back ({ "Default__Industrial Kit 02.xml", "Industrial", 128,
        "Rusty: a low, distorted kick, a notch-filtered gritty snare, resonant triangle toms and dark hats.",
        { { "low, distorted kick", KitAspect::kickPitch, low }, { "low, distorted kick", KitAspect::kickDrive, high },
          { "dark", KitAspect::brightness, low } },
        { kick (41, 0.6f) + drive (14) + filter (0, 1500, 1.2f, 0.4f),
          rim (700, 0.05f) + tone (3, 700, 0.05f) + drive (4) + place (0.3f, 0.2f),
          snare (185, 0.24f) + filter (2.7f, 1800, 1.5f) + phaseNoise (0.6f) + dynamics (0.8f, 1, 1),
          clap (950, 0.5f) + drive (4),
          snare (160, 0.15f) + lowpass (5000) + noiseColour (9000) + noiseShare (0.55f) + drive (5),
          tom (85, 0.5f, -0.4f) + tone (1, 85, 0.5f) + lowpass (700, 2),
          hat (0.05f) + highpass (5000, 1.25f) + noiseColour (8000) + noiseShare (0.9f) + drive (2),
          tom (115, 0.45f, 0.15f) + tone (1, 115, 0.45f) + lowpass (900, 2),
          pedalHat (0.11f) + highpass (4700, 1.25f) + noiseColour (7200) + noiseShare (0.9f) + drive (2),
          tom (150, 0.4f, 0.45f) + tone (1, 150, 0.4f) + lowpass (1100, 2),
          hat (0.35f) + highpass (5000, 1.25f) + noiseColour (8000) + noiseShare (0.9f) + drive (2) + level (0.55f),
          crash (1.7f) + highpass (3500, 1.2f) + noiseColour (9000) }, -5.0f });

c.kits.push_back ({ "Default__Industrial Kit 03.xml", "Industrial", 136,
        "EBM pound: a short, saturated kick, a zapping dispersed snare and pipe-like toms.",
        { { "short, saturated kick", KitAspect::kickLength, low }, { "short, saturated kick", KitAspect::kickDrive, high } },
        { kick (51, 0.22f) + drive (16) + sweep (40, 0.02f),
          rim (1600, 0.045f) + tone (3, 1600, 0.045f) + place (0.3f, 0.2f),
          snare (200, 0.22f) + lowpass (5000) + noiseColour (9000) + noiseShare (0.55f) + dispersion (0.5f, 0.006f, -8, 0.8f, 0.6f, -0.5f, 0.3f) + sweep (24, 0.02f),
          clap (1200, 0.38f) + dispersion (0.3f, 0.005f, -8, 0.7f),
          snare (250, 0.19f) + lowpass (6800) + noiseColour (12000) + noiseShare (0.72f) + sweep (36, 0.04f),
          tom (110, 0.3f, -0.4f) + tone (3, 110, 0.3f) + lowpass (1200, 1.2f),
          hat (0.065f) + highpass (6200, 1.25f) + noiseColour (10500) + noiseShare (0.65f),
          tom (150, 0.27f, 0.15f) + tone (3, 150, 0.27f) + lowpass (1500, 1.2f),
          pedalHat (0.14f) + highpass (5828, 1.25f) + noiseColour (9450) + noiseShare (0.65f),
          tom (200, 0.24f, 0.45f) + tone (3, 200, 0.24f) + lowpass (1800, 1.2f),
          hat (0.46f) + highpass (6200, 1.25f) + noiseColour (10500) + noiseShare (0.65f) + level (0.6f),
          crash (2.2f) + highpass (4500, 1.2f) + noiseColour (12000) }, -3.5f });

c.kits.push_back ({ "Default__Industrial Kit 04.xml", "Industrial", 125,
        "Factory floor: a heavy kick with a long tail, a sheet-metal crash, a clanking rim and deep toms.",
        { { "kick with a long tail", KitAspect::kickLength, high }, { "deep toms", KitAspect::tomPitch, low } },
        { kick (53, 0.9f) + drive (5),
          rim (2000, 0.045f) + tone (4, 500, 0.04f) + bandpass (2200, 3) + place (-0.3f, 0.3f),
          snare (175, 0.22f) + lowpass (6800) + noiseColour (12000) + noiseShare (0.72f) + drive (4),
          clap (1500, 0.1f),
          snare (290, 0.245f) + lowpass (9000) + noiseColour (15000) + noiseShare (0.72f),
          tom (65, 0.6f, -0.5f) + drive (3),
          hat (0.085f) + highpass (7500, 1.25f) + noiseColour (13500) + noiseShare (0.9f) + drive (2),
          tom (85, 0.5f, 0.15f) + drive (3),
          pedalHat (0.18f) + highpass (7050, 1.25f) + noiseColour (12150) + noiseShare (0.9f) + drive (2),
          tom (110, 0.45f, 0.5f) + drive (3),
          hat (0.6f) + highpass (7500, 1.25f) + noiseColour (13500) + noiseShare (0.9f) + drive (2) + level (0.55f),
          crash (2.8f) + highpass (7500, 1.2f) + noiseColour (18000) + combs (0.5f) + combBank (3, 1900, { 1.0f, 1.37f, 1.93f, 2.71f }, { 0.55f, 0.55f, 0.5f, 0.5f }, 0.5f, 0.3f, 1500, 13) }, -4.5f });

c.kits.push_back ({ "Default__Industrial Kit 05.xml", "Industrial", 140,
        "Power noise: a massively distorted kick, white-noise snare bursts, screaming bright hats and a wide crash.",
        { { "distorted kick", KitAspect::kickDrive, high }, { "bright", KitAspect::brightness, high },
          { "wide", KitAspect::width, high } },
        { kick (50, 0.4f) + drive (22) + level (0.75f),
          rim (900, 0.07f) + drive (8) + place (-0.5f, 0.6f),
          snare (190, 0.13f) + lowpass (9000) + noiseColour (15000) + noiseShare (0.55f) + drive (5),
          clap (1850, 0.13f) + drive (10) + level (0.45f) + place (0.2f, 0.8f),
          snare (230, 0.09f) + lowpass (11000) + noiseColour (18000) + noiseShare (0.55f) + drive (8),
          tom (95, 0.4f, -0.6f) + drive (10),
          hat (0.11f) + highpass (8800, 1.25f) + noiseColour (17500) + noiseShare (0.35f) + drive (8) + place (0.5f, 0.8f),
          tom (125, 0.35f, 0.2f) + drive (10) + place (0.25f, 0.6f),
          pedalHat (0.065f) + highpass (8272, 1.25f) + noiseColour (15750) + noiseShare (0.35f) + drive (8) + place (0.5f, 0.8f),
          tom (165, 0.3f, 0.6f) + drive (10),
          hat (0.35f) + highpass (8800, 1.25f) + noiseColour (17500) + noiseShare (0.35f) + drive (8) + place (0.5f, 0.8f) + level (0.5f),
          crash (1.3f) + highpass (5800, 1.2f) + noiseColour (15000) + place (-0.4f, 0.8f) }, -6.0f });
}

void addMinimalKits (FactoryCatalogue& c)
{
    c.kits.push_back ({ "Default__Minimal Kit 01.xml", "Minimal", 124,
        "Clicky and dry: a short kick, a rim-led groove, tiny, short hats and a dry clap.",
        { { "short kick", KitAspect::kickLength, low }, { "short hats", KitAspect::closedHatLength, low },
          { "dry clap", KitAspect::clapLength, low } },
        { kick (59, 0.19f) + sweep (40, 0.02f) + drive (0.8f) + noiseShare (0.1f) + noise (0.004f, 9000) + filter (0, 6000, 0.71f, 0.5f),
          rim (1450, 0.045f) + place (-0.25f, 0.25f),
          snare (215, 0.17f) + lowpass (11000) + noiseColour (18000) + noiseShare (0.72f) + level (0.3f),
          clap (950, 0.13f) + clapper (0.25f, 0.9f),
          snare (300, 0.115f) + lowpass (5000) + noiseColour (9000) + noiseShare (0.72f),
          tom (120, 0.2f, -0.4f),
          hat (0.038f) + highpass (5000, 1.25f) + noiseColour (8000) + noiseShare (0.65f),
          tom (165, 0.17f, 0.2f),
          pedalHat (0.085f) + highpass (4700, 1.25f) + noiseColour (7200) + noiseShare (0.65f),
          tom (220, 0.14f, 0.45f),
          hat (0.78f) + highpass (5000, 1.25f) + noiseColour (8000) + noiseShare (0.65f) + level (0.6f),
          crash (2.8f) + highpass (3500, 1.2f) + noiseColour (9000) }, 6.3f });

c.kits.push_back ({ "Default__Minimal Kit 02.xml", "Minimal", 126,
        "Tonal blips: pitched rims, high toms like click percussion and a micro clap.",
        { { "high toms", KitAspect::tomPitch, high }, { "micro clap", KitAspect::clapLength, low } },
        { kick (57, 0.42f) + drive (0.5f),
          rim (1250, 0.06f) + tone (0, 1250, 0.06f) + sweep (12, 0.005f) + noiseShare (0.1f) + place (0.4f, 0.1f),
          snare (225, 0.29f) + lowpass (5000) + noiseColour (9000) + noiseShare (0.55f),
          clap (1850, 0.1f) + clapper (0.2f, 0.95f),
          snare (320, 0.15f) + lowpass (6800) + noiseColour (12000) + noiseShare (0.55f),
          tom (200, 0.13f, -0.5f) + sweep (4, 0.02f),
          hat (0.065f) + highpass (6200, 1.25f) + noiseColour (10500) + noiseShare (0.9f),
          tom (270, 0.11f, 0.1f) + sweep (4, 0.02f) + place (0.2f, 0.3f),
          pedalHat (0.11f) + highpass (5828, 1.25f) + noiseColour (9450) + noiseShare (0.9f),
          tom (360, 0.1f, 0.5f) + sweep (4, 0.02f),
          hat (0.6f) + highpass (6200, 1.25f) + noiseColour (10500) + noiseShare (0.9f) + level (0.6f),
          crash (1) + highpass (4500, 1.2f) + noiseColour (12000) }, 2.5f });

c.kits.push_back ({ "Default__Minimal Kit 03.xml", "Minimal", 122,
        "Minimal dub: a round sub kick, woody percussion and soft, muted hats.",
        { { "sub kick", KitAspect::kickPitch, low } },
        { kick (40, 0.45f) + sweep (20, 0.04f) + drive (0.3f) + filter (0, 1500, 0.71f, 0.3f),
          rim (800, 0.05f) + tone (0, 800, 0.05f) + bandpass (830, 2) + place (-0.4f, 0.2f),
          snare (180, 0.38f) + lowpass (6800) + noiseColour (12000) + noiseShare (0.72f),
          clap (1200, 0.22f) + level (0.4f),
          snare (200, 0.19f) + lowpass (5000) + noiseColour (9000) + noiseShare (0.72f),
          tom (130, 0.18f, -0.4f) + tone (1, 130, 0.18f),
          hat (0.05f) + highpass (5000, 1.25f) + noiseColour (8000) + noiseShare (0.35f),
          tom (175, 0.16f, 0.2f) + tone (1, 175, 0.16f),
          pedalHat (0.14f) + highpass (4700, 1.25f) + noiseColour (7200) + noiseShare (0.35f),
          tom (235, 0.14f, 0.45f) + tone (1, 235, 0.14f),
          hat (0.46f) + highpass (5000, 1.25f) + noiseColour (8000) + noiseShare (0.35f) + level (0.6f),
          crash (2.2f) + highpass (5800, 1.2f) + noiseColour (15000) }, 5.8f });

c.kits.push_back ({ "Default__Minimal Kit 04.xml", "Minimal", 128,
        "Glitchy: a very short, high kick, pinging rims and bright, short hats.",
        { { "very short, high kick", KitAspect::kickLength, low }, { "very short, high kick", KitAspect::kickPitch, high },
          { "bright, short hats", KitAspect::brightness, high }, { "bright, short hats", KitAspect::closedHatLength, low } },
        { kick (67, 0.16f) + sweep (30, 0.012f) + drive (1),
          rim (2200, 0.045f) + place (0.45f, 0.3f),
          snare (235, 0.1f) + lowpass (9000) + noiseColour (15000) + noiseShare (0.72f),
          clap (1500, 0.17f),
          snare (380, 0.245f) + lowpass (11000) + noiseColour (18000) + noiseShare (0.55f),
          tom (140, 0.15f, -0.4f),
          hat (0.038f) + highpass (7500, 1.25f) + noiseColour (13500) + noiseShare (0.9f),
          tom (190, 0.13f, 0.2f),
          pedalHat (0.065f) + highpass (7050, 1.25f) + noiseColour (12150) + noiseShare (0.9f),
          tom (250, 0.11f, 0.45f),
          hat (0.78f) + highpass (7500, 1.25f) + noiseColour (13500) + noiseShare (0.9f) + level (0.6f),
          crash (1.7f) + highpass (7500, 1.2f) + noiseColour (18000) }, 3.0f });

c.kits.push_back ({ "Default__Minimal Kit 05.xml", "Minimal", 125,
        "Dubby minimal: a kick with a long tail, a dispersed snare echo, a muted rim and a long open hat.",
        { { "kick with a long tail", KitAspect::kickLength, high }, { "long open hat", KitAspect::openHatLength, high } },
        { kick (54, 0.8f) + drive (0.8f),
          rim (900, 0.045f) + bandpass (950, 1.5f) + level (0.45f) + place (0.3f, 0.2f),
          snare (190, 0.13f) + lowpass (11000) + noiseColour (18000) + noiseShare (0.55f) + dispersion (0.4f, 0.015f, -5, 0.55f),
          clap (1200, 0.29f) + dispersion (0.3f, 0.02f, -6, 0.5f),
          snare (220, 0.09f) + lowpass (9000) + noiseColour (15000) + noiseShare (0.72f) + dispersion (0.3f, 0.011f, -7, 0.6f),
          tom (100, 0.4f, -0.4f),
          hat (0.085f) + highpass (8800, 1.25f) + noiseColour (17500) + noiseShare (0.65f),
          tom (135, 0.35f, 0.2f),
          pedalHat (0.18f) + highpass (8272, 1.25f) + noiseColour (15750) + noiseShare (0.65f),
          tom (180, 0.3f, 0.45f),
          hat (1) + highpass (8800, 1.25f) + noiseColour (17500) + noiseShare (0.65f) + level (0.5f),
          crash (1) + highpass (3500, 1.2f) + noiseColour (9000) }, 3.0f });
}

void addTechKits (FactoryCatalogue& c)
{
    c.kits.push_back ({ "Default__Rezodo.xml", "All-round", 120,
        "The polished all-rounder: a clean, punchy kick, a crisp snare, a ringing second snare, a roomy clap, toms and rim "
        "tuned by the comb resonators and a shimmering crash.",
        { { "clean, punchy kick", KitAspect::kickDrive, low }, { "roomy clap", KitAspect::clapLength, high } },
        { kick (52, 0.4f) + drive (0.5f) + sweep (32, 0.04f) + noiseShare (0.06f),
          rim (850, 0.01f) + noise (0.006f, 9000) + combs (0.6f)
              + combBank (2, 850, { 1.0f, 2.76f, 5.4f, 8.93f }, { 0.95f, 0.92f, 0.88f, 0.84f }, 0.35f, 0.25f, 400),
          snare (195, 0.17f) + lowpass (5000) + noiseColour (9000) + noiseShare (0.55f) + eq (5000, 4),
          clap (1500, 0.38f) + dispersion (0.5f, 0.014f, -5, 0.65f) + place (0.05f, 0.7f),
          snare (240, 0.115f) + lowpass (6800) + noiseColour (12000) + noiseShare (0.55f) + combs (0.3f) + combBank (1, 330, { 1.0f, 1.59f, 2.14f, 2.65f }, { 0.9f, 0.86f, 0.82f, 0.8f }, 0.3f, 0, 150),
          tom (100, 0.5f, 0) + noiseShare (0.35f) + noise (0.03f, 2500) + combs (0.5f)
              + combBank (1, 100, { 1.0f, 1.59f, 2.14f, 2.65f }, { 0.95f, 0.93f, 0.9f, 0.87f }, 0.8f, -0.45f, 60),
          hat (0.11f) + highpass (6200, 1.25f) + noiseColour (10500) + noiseShare (0.35f),
          tom (140, 0.42f, 0) + noiseShare (0.35f) + noise (0.03f, 2500) + combs (0.5f)
              + combBank (1, 140, { 1.0f, 1.59f, 2.14f, 2.65f }, { 0.95f, 0.93f, 0.9f, 0.87f }, 0.8f, 0.25f, 80),
          pedalHat (0.085f) + highpass (5828, 1.25f) + noiseColour (9450) + noiseShare (0.35f),
          tom (190, 0.35f, 0) + noiseShare (0.35f) + noise (0.03f, 2500) + combs (0.5f)
              + combBank (1, 190, { 1.0f, 1.59f, 2.14f, 2.65f }, { 0.95f, 0.93f, 0.9f, 0.87f }, 0.8f, 0.5f, 100),
          hat (0.35f) + highpass (6200, 1.25f) + noiseColour (10500) + noiseShare (0.35f) + level (0.6f),
          crash (1.3f) + highpass (4500, 1.2f) + noiseColour (12000) + dispersion (0.3f, 0.004f, -12, 0.5f) + place (-0.2f, 0.8f) } });

c.kits.push_back ({ "Default__Tech kit 01.xml", "Tech", 130,
        "Peak time: a punchy, driven kick, a clapper clap, tight hats and a long open hat.",
        { { "driven kick", KitAspect::kickDrive, high }, { "tight hats", KitAspect::closedHatLength, low },
          { "long open hat", KitAspect::openHatLength, high } },
        { kick (50.5f, 0.34f) + drive (6) + sweep (34, 0.035f),
          rim (1500, 0.045f) + place (-0.35f, 0.25f),
          snare (200, 0.29f) + lowpass (6800) + noiseColour (12000) + noiseShare (0.72f),
          clap (1850, 0.5f) + clapper (0.45f, 0.9f),
          snare (260, 0.15f) + lowpass (9000) + noiseColour (15000) + noiseShare (0.72f),
          tom (105, 0.32f, -0.4f),
          hat (0.038f) + highpass (8800, 1.25f) + noiseColour (17500) + noiseShare (0.65f),
          tom (140, 0.28f, 0.2f),
          pedalHat (0.065f) + highpass (8272, 1.25f) + noiseColour (15750) + noiseShare (0.65f),
          tom (185, 0.24f, 0.45f),
          hat (1.3f) + highpass (8800, 1.25f) + noiseColour (17500) + noiseShare (0.65f) + level (0.5f),
          crash (1.7f) + highpass (5800, 1.2f) + noiseColour (15000) }, -3.5f });

c.kits.push_back ({ "Default__Tech Kit 02.xml", "Tech", 130,
        "Rolling: a round, low kick, shaker-like loose hats and a groove of deep toms.",
        { { "low kick", KitAspect::kickPitch, low }, { "loose hats", KitAspect::closedHatLength, high },
          { "deep toms", KitAspect::tomPitch, low } },
        { kick (44, 0.62f) + drive (3),
          rim (1100, 0.045f) + place (0.4f, 0.3f),
          snare (185, 0.22f) + lowpass (9000) + noiseColour (15000) + noiseShare (0.55f) + level (0.35f),
          clap (950, 0.17f) + level (0.4f),
          snare (240, 0.19f) + lowpass (11000) + noiseColour (18000) + noiseShare (0.55f) + clapper (0.3f, 0.5f),
          tom (68, 0.55f, -0.5f),
          hat (0.11f) + highpass (7500, 1.25f) + noiseColour (13500) + noiseShare (0.9f),
          tom (88, 0.5f, 0.2f),
          pedalHat (0.14f) + highpass (7050, 1.25f) + noiseColour (12150) + noiseShare (0.9f),
          tom (115, 0.42f, 0.5f),
          hat (0.46f) + highpass (7500, 1.25f) + noiseColour (13500) + noiseShare (0.9f) + level (0.55f),
          crash (2.2f) + highpass (7500, 1.2f) + noiseColour (18000) }, -2.0f });

c.kits.push_back ({ "Default__Tech Kit 03.xml", "Tech", 132,
        "Hard tech: a heavily distorted kick, a metallic rim, a sharp, short clap and bright hats.",
        { { "distorted kick", KitAspect::kickDrive, high }, { "short clap", KitAspect::clapLength, low },
          { "bright", KitAspect::brightness, high } },
        { kick (49, 0.3f) + drive (11),
          rim (2500, 0.05f) + tone (4, 520, 0.05f) + bandpass (2500, 2) + place (-0.35f, 0.3f),
          snare (205, 0.38f) + lowpass (9000) + noiseColour (15000) + noiseShare (0.72f) + drive (4),
          clap (950, 0.22f) + clapper (0.3f, 0.95f),
          snare (280, 0.245f) + lowpass (11000) + noiseColour (18000) + noiseShare (0.72f) + drive (4),
          tom (110, 0.3f, -0.4f),
          hat (0.05f) + highpass (7500, 1.25f) + noiseColour (13500) + noiseShare (0.35f),
          tom (145, 0.26f, 0.2f),
          pedalHat (0.11f) + highpass (7050, 1.25f) + noiseColour (12150) + noiseShare (0.35f),
          tom (190, 0.22f, 0.45f),
          hat (0.78f) + highpass (7500, 1.25f) + noiseColour (13500) + noiseShare (0.35f) + level (0.6f),
          crash (2.8f) + highpass (5800, 1.2f) + noiseColour (15000) }, -4.0f });

c.kits.push_back ({ "Default__Tech Kit 04.xml", "Tech", 128,
        "Tech house: a bouncy, short kick, a snappy snare and bongo-like high toms.",
        { { "short kick", KitAspect::kickLength, low }, { "snappy snare", KitAspect::snareLength, low },
          { "high toms", KitAspect::tomPitch, high } },
        { kick (53.5f, 0.26f) + drive (3.5f),
          rim (1250, 0.045f) + place (0.3f, 0.3f),
          snare (215, 0.1f) + lowpass (11000) + noiseColour (18000) + noiseShare (0.55f) + level (0.35f),
          clap (1200, 0.5f) + level (0.4f),
          snare (250, 0.245f) + lowpass (5000) + noiseColour (9000) + noiseShare (0.55f),
          tom (210, 0.15f, -0.45f) + sweep (4, 0.02f),
          hat (0.085f) + highpass (5000, 1.25f) + noiseColour (8000) + noiseShare (0.65f),
          tom (280, 0.13f, 0.15f) + sweep (4, 0.02f),
          pedalHat (0.18f) + highpass (4700, 1.25f) + noiseColour (7200) + noiseShare (0.65f),
          tom (370, 0.11f, 0.5f) + sweep (4, 0.02f),
          hat (0.46f) + highpass (5000, 1.25f) + noiseColour (8000) + noiseShare (0.65f) + level (0.6f),
          crash (1) + highpass (3500, 1.2f) + noiseColour (9000) }, -1.0f });

c.kits.push_back ({ "Default__Tech Kit 05.xml", "Tech", 134,
        "Warehouse: a kick with a long tail, a distorted clap, dark hats and a dark, wide crash.",
        { { "kick with a long tail", KitAspect::kickLength, high }, { "dark", KitAspect::brightness, low },
          { "wide", KitAspect::width, high } },
        { kick (46.5f, 0.85f) + drive (4),
          rim (850, 0.045f) + place (-0.5f, 0.6f),
          snare (180, 0.13f) + lowpass (5000) + noiseColour (9000) + noiseShare (0.72f),
          clap (1500, 0.29f) + drive (5) + place (0.2f, 0.8f),
          snare (210, 0.09f) + lowpass (6800) + noiseColour (12000) + noiseShare (0.55f),
          tom (90, 0.45f, -0.6f),
          hat (0.065f) + highpass (5000, 1.25f) + noiseColour (8000) + noiseShare (0.9f) + place (0.5f, 0.8f),
          tom (120, 0.4f, 0.2f) + place (0.25f, 0.6f),
          pedalHat (0.085f) + highpass (4700, 1.25f) + noiseColour (7200) + noiseShare (0.9f) + place (0.5f, 0.8f),
          tom (160, 0.35f, 0.6f),
          hat (0.78f) + highpass (5000, 1.25f) + noiseColour (8000) + noiseShare (0.9f) + place (0.5f, 0.8f) + level (0.55f),
          crash (1.3f) + highpass (4500, 1.2f) + noiseColour (12000) + place (-0.35f, 0.8f) }, -4.5f });

c.kits.push_back ({ "Default__Tech Kit 06.xml", "Tech", 135,
        "Acid tech: a clicky, high kick, a resonant swept snare, loose hats and a narrow image.",
        { { "clicky, high kick", KitAspect::kickPitch, high }, { "loose hats", KitAspect::closedHatLength, high },
          { "narrow", KitAspect::width, low } },
        { kick (63, 0.36f) + noiseShare (0.12f) + noise (0.01f, 9000) + drive (2),
          rim (1700, 0.045f) + place (0.2f, 0.1f),
          snare (210, 0.18f) + filter (0, 3000, 4, 0.6f) + level (0.6f) + level (0.35f),
          clap (1850, 0.38f) + place (0.05f, 0.25f) + level (0.4f),
          snare (270, 0.115f) + lowpass (9000) + noiseColour (15000) + noiseShare (0.72f),
          tom (100, 0.3f, -0.2f) + place (-0.2f, 0.1f),
          hat (0.085f) + highpass (6200, 1.25f) + noiseColour (10500) + noiseShare (0.35f) + place (0.2f, 0.15f),
          tom (135, 0.27f, 0.15f) + place (0.15f, 0.1f),
          pedalHat (0.14f) + highpass (5828, 1.25f) + noiseColour (9450) + noiseShare (0.35f) + place (0.2f, 0.15f),
          tom (180, 0.24f, 0.25f) + place (0.25f, 0.1f),
          hat (0.6f) + highpass (6200, 1.25f) + noiseColour (10500) + noiseShare (0.35f) + place (0.2f, 0.15f) + level (0.6f),
          crash (1.7f) + highpass (7500, 1.2f) + noiseColour (18000) + place (0.1f, 0.3f) }, -2.0f });
}

void addTrapAndVltKits (FactoryCatalogue& c)
{
    const ParameterPatch rollingHat { { "velAttack", -0.6f } };

    c.kits.push_back ({ "Default__Trap 01.xml", "Trap", 140,
        "Half-time trap: a long sub-boom kick, a sharp snare and clap, very short hats for rolls and a long open hat.",
        { { "long sub-boom kick", KitAspect::kickLength, high }, { "long sub-boom kick", KitAspect::kickPitch, low },
          { "very short hats", KitAspect::closedHatLength, low }, { "long open hat", KitAspect::openHatLength, high } },
        { kick (43, 1.6f) + sweep (24, 0.06f) + drive (1.5f),
          rim (2000, 0.045f) + place (0.35f, 0.3f),
          snare (210, 0.17f) + lowpass (6800) + noiseColour (12000) + noiseShare (0.55f) + eq (5000, 5) + level (0.35f),
          clap (950, 0.1f) + level (0.4f),
          snare (340, 0.15f) + lowpass (5000) + noiseColour (9000) + noiseShare (0.72f),
          tom (80, 0.6f, -0.45f),
          hat (0.038f) + highpass (6200, 1.25f) + noiseColour (10500) + noiseShare (0.65f) + rollingHat,
          tom (110, 0.5f, 0.2f),
          pedalHat (0.065f) + highpass (5828, 1.25f) + noiseColour (9450) + noiseShare (0.65f) + rollingHat,
          tom (150, 0.42f, 0.5f),
          hat (1) + highpass (6200, 1.25f) + noiseColour (10500) + noiseShare (0.65f) + level (0.5f) + rollingHat,
          crash (2.2f) + highpass (3500, 1.2f) + noiseColour (9000) },
        -1.7f, true });

    c.kits.push_back ({ "VLT__Dirt Punch [vlt].xml", "VLT", 128,
        "Saturated and punchy: a saturated kick, a crunchy snare and lo-fi, dark hats.",
        { { "saturated kick", KitAspect::kickDrive, high }, { "dark", KitAspect::brightness, low } },
        { kick (55.5f, 0.36f) + drive (9) + filter (0, 3000, 1.3f, 0.4f),
          rim (1000, 0.045f) + drive (5) + place (0.3f, 0.2f),
          snare (195, 0.22f) + lowpass (5000) + noiseColour (9000) + noiseShare (0.72f) + drive (5) + phaseNoise (0.2f),
          clap (1200, 0.13f) + drive (3),
          snare (230, 0.19f) + lowpass (6800) + noiseColour (12000) + noiseShare (0.55f) + drive (5),
          tom (95, 0.4f, -0.4f) + drive (3),
          hat (0.11f) + highpass (6200, 1.25f) + noiseColour (10500) + noiseShare (0.9f) + drive (3),
          tom (125, 0.35f, 0.2f) + drive (3),
          pedalHat (0.18f) + highpass (5828, 1.25f) + noiseColour (9450) + noiseShare (0.9f) + drive (3),
          tom (165, 0.3f, 0.45f) + drive (3),
          hat (0.35f) + highpass (6200, 1.25f) + noiseColour (10500) + noiseShare (0.9f) + drive (3) + level (0.55f),
          crash (2.8f) + highpass (4500, 1.2f) + noiseColour (12000) },
        -6.3f, true });

    c.kits.push_back ({ "VLT__Elektro 2 [vlt].xml", "VLT", 126,
        "Brighter gritty electro: a high, booming kick, zapping toms, a handclap and bright cluster hats.",
        { { "high, booming kick", KitAspect::kickPitch, high }, { "bright cluster hats", KitAspect::brightness, high } },
        { kick (62, 0.7f) + drive (3),
          rim (1900, 0.045f),
          snare (225, 0.29f) + lowpass (11000) + noiseColour (18000) + noiseShare (0.55f),
          clap (1500, 0.17f),
          snare (310, 0.115f) + lowpass (9000) + noiseColour (15000) + noiseShare (0.55f),
          tom (110, 0.35f, -0.45f) + sweep (16, 0.05f),
          hat (0.05f) + highpass (8800, 1.25f) + noiseColour (17500) + noiseShare (0.35f),
          tom (145, 0.3f, 0.2f) + sweep (16, 0.05f),
          pedalHat (0.085f) + highpass (8272, 1.25f) + noiseColour (15750) + noiseShare (0.35f),
          tom (195, 0.26f, 0.5f) + sweep (16, 0.05f),
          hat (0.46f) + highpass (8800, 1.25f) + noiseColour (17500) + noiseShare (0.35f) + level (0.6f),
          crash (1) + highpass (5800, 1.2f) + noiseColour (15000) },
        -5.5f, true });

    c.kits.push_back ({ "VLT__Elektro [vlt].xml", "VLT", 124,
        "Gritty electro: a boom kick with a long tail, a cowbell on the rim, cluster hats and a narrow image.",
        { { "boom kick with a long tail", KitAspect::kickLength, high }, { "narrow", KitAspect::width, low } },
        { kick (51, 1.0f) + sweep (24, 0.06f) + drive (2),
          rim (760, 0.1f) + tone (3, 760, 0.1f) + bandpass (1050, 2.5f) + noiseShare (0.1f) + place (0.2f, 0.05f),
          snare (200, 0.38f) + lowpass (5000) + noiseColour (9000) + noiseShare (0.72f) + drive (3),
          clap (1850, 0.22f) + place (-0.05f, 0.25f),
          snare (260, 0.15f) + lowpass (11000) + noiseColour (18000) + noiseShare (0.72f) + drive (3),
          tom (100, 0.4f, -0.2f) + place (-0.2f, 0.1f),
          hat (0.065f) + highpass (7500, 1.25f) + noiseColour (13500) + noiseShare (0.35f) + place (0.2f, 0.15f),
          tom (135, 0.35f, 0.15f) + place (0.15f, 0.1f),
          pedalHat (0.14f) + highpass (7050, 1.25f) + noiseColour (12150) + noiseShare (0.35f) + place (0.2f, 0.15f),
          tom (180, 0.3f, 0.25f) + place (0.25f, 0.1f),
          hat (0.35f) + highpass (7500, 1.25f) + noiseColour (13500) + noiseShare (0.35f) + place (0.2f, 0.15f) + level (0.6f),
          crash (1.3f) + highpass (7500, 1.2f) + noiseColour (18000) + place (-0.1f, 0.3f) }, -4.5f });

c.kits.push_back ({ "VLT__Rough [vlt].xml", "VLT", 132,
        "Raw and distorted: a rough, distorted kick, noisy, long hats and a ragged, long clap.",
        { { "distorted kick", KitAspect::kickDrive, high }, { "noisy, long hats", KitAspect::closedHatLength, high },
          { "ragged, long clap", KitAspect::clapLength, high } },
        { kick (58, 0.5f) + drive (12),
          rim (1150, 0.045f) + drive (3),
          snare (200, 0.1f) + lowpass (6800) + noiseColour (12000) + noiseShare (0.55f) + drive (4),
          clap (950, 0.38f) + clapper (0.7f, 0.9f),
          snare (240, 0.09f) + lowpass (5000) + noiseColour (9000) + noiseShare (0.72f) + drive (5),
          tom (100, 0.4f, -0.4f),
          hat (0.085f) + highpass (8800, 1.25f) + noiseColour (17500) + noiseShare (0.9f),
          tom (130, 0.35f, 0.2f),
          pedalHat (0.18f) + highpass (8272, 1.25f) + noiseColour (15750) + noiseShare (0.9f),
          tom (170, 0.3f, 0.45f),
          hat (0.6f) + highpass (8800, 1.25f) + noiseColour (17500) + noiseShare (0.9f) + level (0.55f),
          crash (1.7f) + highpass (3500, 1.2f) + noiseColour (9000) }, -5.0f });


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
