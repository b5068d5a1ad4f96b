#include "editor/soundcontrols/SoundControlTable.h"

namespace soundcontrols
{
namespace
{
struct RowBuilder
{
    std::vector<SliderRow> rows;
    SliderGroup group = SliderGroup::oscillator;

    void add (const juce::String& key, const juce::String& parameter, const juce::String& caption,
              SliderStyle style = SliderStyle::rotary, int decimals = 2, int dragSensitivity = 0, Shown shown = Shown::always)
    {
        rows.push_back ({ group, key, parameter, caption, style, decimals, dragSensitivity, shown });
    }

    void hidden (const juce::String& parameter, const juce::String& caption, int decimals = 2)
    {
        add ({}, parameter, caption, SliderStyle::rotary, decimals, 0, Shown::never);
    }

    void advanced (const juce::String& key, const juce::String& parameter, const juce::String& caption, int decimals = 2,
                   int dragSensitivity = 0, SliderStyle style = SliderStyle::rotary)
    {
        add (key, parameter, caption, style, decimals, dragSensitivity, Shown::advanced);
    }

    void velocity (const juce::String& key, const juce::String& parameter, const juce::String& caption)
    {
        add (key, parameter, caption, SliderStyle::velocity);
    }
};

std::vector<SliderRow> buildRows()
{
    RowBuilder t;

    t.group = SliderGroup::oscillator;
    t.add ("source-mix", "sourceMix", "Mix");
    t.add ("osc-pitch", "oscPitch", "Pitch", SliderStyle::rotary, 0);
    t.add ("osc-decay", "oscDecay", "Decay");
    t.add ("osc-shape", "oscShape", "Shape");
    t.add ("osc-fm", "xModAmount", "FM");

    t.group = SliderGroup::cymbal;
    t.hidden ("cymbalStrike", "Mix");
    t.hidden ("cymbalDecay", "Decay");
    t.hidden ("cymbalSize", "Size");
    t.hidden ("cymbalBrightness", "Brightness");
    t.hidden ("cymbalWash", "Wash");

    t.group = SliderGroup::dispersion;
    t.advanced ("dispersion-delay", "metalDispDelay", "Delay Time", 4, 800);
    t.advanced ("dispersion-feedback", "metalFeedbackDb", "Feedback");
    t.advanced ("dispersion-mix", "metalDispMix", "Dry/Wet");
    t.advanced ("dispersion-time", "metalAllpassDelay", "Diffusion Time", 3, 600);
    t.advanced ("dispersion-diffuse-a", "metalAllpass1", "Diffuse A", 3);
    t.advanced ("dispersion-diffuse-b", "metalAllpass2", "Diffuse B", 3);
    t.advanced ("dispersion-motion-depth", "metalVibratoDepth", "Motion Depth", 3, 600);
    t.advanced ("dispersion-motion-rate", "metalVibratoSpeed", "Motion Rate", 2, 600);
    t.hidden ("metalVibratoSmoothing", "Motion Smooth", 3);
    t.advanced ("dispersion-phase-warp", "metalPhaseDistortion", "Phase Warp", 3);
    t.advanced ("resonators-mix", "metalCombMix", "Dry/Wet", 2, 0, SliderStyle::resonatorMix);

    t.group = SliderGroup::combLevels;
    for (int k = 1; k <= numCombs; ++k)
        t.hidden ("metalCombLevel" + juce::String (k), "Comb " + juce::String (k));

    t.group = SliderGroup::combFrequencies;
    for (int k = 1; k <= numCombs; ++k)
        t.hidden ("metalCombFrequency" + juce::String (k), "C" + juce::String (k) + " Hz", 0);

    t.group = SliderGroup::banks;
    for (int n = 1; n <= numBanks; ++n)
    {
        const auto bank = juce::String (n);
        t.advanced ("resonator-" + bank + "-shift", "metalBankShift" + bank, "Shift", 0, 0, SliderStyle::bankHz);
        t.advanced ("resonator-" + bank + "-highpass", "metalBankHighpassCutoff" + bank, "HP", 0, 0, SliderStyle::bankHz);
        t.advanced ("resonator-" + bank + "-level", "metalBankLevel" + bank, "Level", 1, 0, SliderStyle::bankLevel);
        t.advanced ("resonator-" + bank + "-pan", "metalBankPan" + bank, "Pan", 2, 0, SliderStyle::bankPan);
    }

    t.group = SliderGroup::combFeedbacks;
    for (int k = 1; k <= numCombs; ++k)
        t.hidden ("metalCombFeedbackTrim" + juce::String (k), "C" + juce::String (k) + " FB");

    t.group = SliderGroup::noise;
    t.add ("noise-attack", "noiseAttack", "Attack");
    t.add ("noise-decay", "noiseDecay", "Decay");
    t.add ("noise-shape", "noiseShape", "Shape");
    t.add ("noise-colour", "noiseFilterCutoff", "Color");
    t.add ("noise-filter-envelope", "filterEnvAmount", "f.Env");
    t.add ("noise-stereo", "noiseStereo", "Stereo");

    t.group = SliderGroup::pitch;
    t.add ("pitch-envelope-amount", "pitchEnvAmount", "Env Amt");
    t.add ("pitch-envelope-attack", "pitchEnvAttack", "Attack");
    t.add ("pitch-envelope-decay", "pitchEnvDecay", "Decay");
    t.add ("pitch-envelope-shape", "pitchEnvShape", "Shape");
    t.add ("pitch-follow", "pitchFollow", "p.Follow");

    t.group = SliderGroup::clapperAndFilter;
    t.add ("clapper-length", "stutterLength", "Length");
    t.add ("clapper-strength", "stutterStrength", "Strength");
    t.add ("filter-cutoff", "filterCutoff", "Cutoff");
    t.add ("filter-resonance", "filterRes", "Res");
    t.add ("filter-type", "filterType", "Type");

    t.group = SliderGroup::finish;
    t.add ("finish-drive", "distDrive", "Drive");
    t.add ("eq-frequency", "eqFreq", "Freq");
    t.add ("eq-gain", "eqGain", "Gain");
    t.add ("eq-q", "eqQ", "Q");

    t.group = SliderGroup::output;
    t.add ("output-volume", "masterVol", "Vol");
    t.add ("output-pan", "pan", "Pan");

    t.group = SliderGroup::velocity;
    t.velocity ("velocity-volume", "velVol", "Vol");
    t.velocity ("velocity-cutoff", "velCut", "Cutoff");
    t.velocity ("velocity-pitch-envelope", "velPitch", "p.Env");
    t.velocity ("velocity-attack", "velAttack", "Attack");
    t.velocity ("velocity-decay", "velDecay", "Decay");
    t.velocity ("velocity-osc", "velOsc", "Osc");
    t.velocity ("velocity-noise", "velNoise", "Noise");

    return t.rows;
}
} // namespace

const std::vector<SliderRow>& sliderRows()
{
    static const auto rows = buildRows();
    return rows;
}

const std::vector<juce::String>& dispersionPreviewParameters()
{
    static const std::vector<juce::String> names { "metalDispDelay", "metalFeedbackDb", "metalAllpassDelay",
                                                   "metalAllpass1", "metalAllpass2", "metalVibratoDepth",
                                                   "metalVibratoSpeed", "metalVibratoSmoothing", "metalPhaseDistortion" };
    return names;
}
} // namespace soundcontrols
