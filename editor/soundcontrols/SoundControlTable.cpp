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

    struct Knob
    {
        const char* key;
        const char* parameter;
        const char* caption;
    };

    // A group of always shown sliders with the default decimals.
    void knobs (SliderGroup knobGroup, std::initializer_list<Knob> knobsOfGroup, SliderStyle style = SliderStyle::rotary)
    {
        group = knobGroup;

        for (const auto& knob : knobsOfGroup)
            add (knob.key, knob.parameter, knob.caption, style);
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

    // One word each: nine knobs side by side leave a caption the knob's width,
    // which the longer names ("Diffusion Time") would fill only at a smaller font.
    t.group = SliderGroup::dispersion;
    t.advanced ("dispersion-delay", "metalDispDelay", "Delay", 4, 800);
    t.advanced ("dispersion-feedback", "metalFeedbackDb", "Feedback");
    t.advanced ("dispersion-mix", "metalDispMix", "Dry/Wet");
    t.advanced ("dispersion-time", "metalAllpassDelay", "Diffusion", 3, 600);
    t.advanced ("dispersion-diffuse-a", "metalAllpass1", "Diffuse A", 3);
    t.advanced ("dispersion-diffuse-b", "metalAllpass2", "Diffuse B", 3);
    t.advanced ("dispersion-motion-depth", "metalVibratoDepth", "Depth", 3, 600);
    t.advanced ("dispersion-motion-rate", "metalVibratoSpeed", "Rate", 2, 600);
    t.hidden ("metalVibratoSmoothing", "Motion Smooth", 3);
    t.advanced ("dispersion-phase-warp", "metalPhaseDistortion", "Warp", 3);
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

    t.knobs (SliderGroup::noise, { { "noise-attack", "noiseAttack", "Attack" },
                                   { "noise-decay", "noiseDecay", "Decay" },
                                   { "noise-shape", "noiseShape", "Shape" },
                                   { "noise-colour", "noiseFilterCutoff", "Color" },
                                   { "noise-filter-envelope", "filterEnvAmount", "f.Env" },
                                   { "noise-stereo", "noiseStereo", "Stereo" } });

    t.knobs (SliderGroup::pitch, { { "pitch-envelope-amount", "pitchEnvAmount", "Env Amt" },
                                   { "pitch-envelope-attack", "pitchEnvAttack", "Attack" },
                                   { "pitch-envelope-decay", "pitchEnvDecay", "Decay" },
                                   { "pitch-envelope-shape", "pitchEnvShape", "Shape" },
                                   { "pitch-follow", "pitchFollow", "p.Follow" } });

    t.knobs (SliderGroup::clapperAndFilter, { { "clapper-length", "stutterLength", "Length" },
                                              { "clapper-strength", "stutterStrength", "Strength" },
                                              { "filter-cutoff", "filterCutoff", "Cutoff" },
                                              { "filter-resonance", "filterRes", "Res" },
                                              { "filter-type", "filterType", "Type" } });

    t.knobs (SliderGroup::finish, { { "finish-drive", "distDrive", "Drive" },
                                    { "eq-frequency", "eqFreq", "Freq" },
                                    { "eq-gain", "eqGain", "Gain" },
                                    { "eq-q", "eqQ", "Q" } });

    t.knobs (SliderGroup::output, { { "output-volume", "masterVol", "Vol" }, { "output-pan", "pan", "Pan" } });

    t.knobs (SliderGroup::velocity, { { "velocity-volume", "velVol", "Vol" },
                                      { "velocity-cutoff", "velCut", "Cutoff" },
                                      { "velocity-pitch-envelope", "velPitch", "p.Env" },
                                      { "velocity-attack", "velAttack", "Attack" },
                                      { "velocity-decay", "velDecay", "Decay" },
                                      { "velocity-osc", "velOsc", "Osc" },
                                      { "velocity-noise", "velNoise", "Noise" } },
             SliderStyle::velocity);

    return t.rows;
}
} // namespace

CaptionRow captionRowOf (const SliderRow& row)
{
    if (row.shown == Shown::never)
        return CaptionRow::none;

    switch (row.group)
    {
        case SliderGroup::oscillator:
        case SliderGroup::noise:
        case SliderGroup::pitch:
        case SliderGroup::clapperAndFilter: return CaptionRow::synthesis;
        case SliderGroup::dispersion: return row.style == SliderStyle::resonatorMix ? CaptionRow::resonators : CaptionRow::dispersion;
        case SliderGroup::banks: return CaptionRow::resonators;
        case SliderGroup::finish:
        case SliderGroup::output: return CaptionRow::finish;
        case SliderGroup::velocity: return CaptionRow::velocity;
        case SliderGroup::cymbal:
        case SliderGroup::combLevels:
        case SliderGroup::combFrequencies:
        case SliderGroup::combFeedbacks: break;
    }

    return CaptionRow::none;
}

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
