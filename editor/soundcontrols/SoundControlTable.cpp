#include "editor/soundcontrols/SoundControlTable.h"
#include "state/SoundParameterTable.h"

namespace soundcontrols
{
namespace
{
struct RowBuilder
{
    std::vector<SliderRow> rows;
    SliderGroup group = SliderGroup::oscillator;

    void add (const juce::String& key, SoundParameter parameter, const juce::String& caption,
              SliderStyle style = SliderStyle::rotary, int decimals = 2, int dragSensitivity = 0, Shown shown = Shown::always)
    {
        rows.push_back ({ group, key, soundParameterName (parameter), caption, style, decimals, dragSensitivity, shown });
    }

    // Marks the last row added as a dispersion preview input.
    void previews (ResonatorPreview::Input input) { rows.back().previewInput = input; }

    void hidden (SoundParameter parameter, const juce::String& caption, int decimals = 2)
    {
        add ({}, parameter, caption, SliderStyle::rotary, decimals, 0, Shown::never);
    }

    // `firstBank` is the first bank's parameter of the role.
    void bankSlider (int bank, BankRole role, SoundParameter firstBank, const juce::String& caption, int decimals, SliderStyle style)
    {
        const auto n = juce::String (bank + 1);
        advanced ("resonator-" + n + "-" + bankRoleName (role), numberedSoundParameter (firstBank, bank), caption, decimals, 0, style);
        rows.back().bankRole = role;
        rows.back().bank = bank;
    }

    void advanced (const juce::String& key, SoundParameter parameter, const juce::String& caption, int decimals = 2,
                   int dragSensitivity = 0, SliderStyle style = SliderStyle::rotary)
    {
        add (key, parameter, caption, style, decimals, dragSensitivity, Shown::advanced);
    }

    struct Knob
    {
        const char* key;
        SoundParameter parameter;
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
    using P = SoundParameter;

    t.group = SliderGroup::oscillator;
    t.add ("source-mix", P::sourceMix, "Mix");
    t.add ("osc-pitch", P::oscPitch, "Pitch", SliderStyle::rotary, 0);
    t.add ("osc-decay", P::oscDecay, "Decay");
    t.add ("osc-shape", P::oscShape, "Shape");
    t.add ("osc-fm", P::xModAmount, "FM");

    t.group = SliderGroup::cymbal;
    t.hidden (P::cymbalStrike, "Mix");
    t.hidden (P::cymbalDecay, "Decay");
    t.hidden (P::cymbalSize, "Size");
    t.hidden (P::cymbalBrightness, "Brightness");
    t.hidden (P::cymbalWash, "Wash");

    // One word each: nine knobs side by side leave a caption the knob's width,
    // which the longer names ("Diffusion Time") would fill only at a smaller font.
    t.group = SliderGroup::dispersion;
    using Input = ResonatorPreview::Input;
    t.advanced ("dispersion-delay", P::metalDispDelay, "Delay", 4, 800);
    t.previews (Input::delayTime);
    t.advanced ("dispersion-feedback", P::metalFeedbackDb, "Feedback");
    t.previews (Input::feedbackDecibels);
    t.advanced ("dispersion-mix", P::metalDispMix, "Dry/Wet");
    t.advanced ("dispersion-time", P::metalAllpassDelay, "Diffusion", 3, 600);
    t.previews (Input::diffusionTime);
    t.advanced ("dispersion-diffuse-a", P::metalAllpass1, "Diffuse A", 3);
    t.previews (Input::diffuseA);
    t.advanced ("dispersion-diffuse-b", P::metalAllpass2, "Diffuse B", 3);
    t.previews (Input::diffuseB);
    t.advanced ("dispersion-motion-depth", P::metalVibratoDepth, "Depth", 3, 600);
    t.previews (Input::motionDepth);
    t.advanced ("dispersion-motion-rate", P::metalVibratoSpeed, "Rate", 2, 600);
    t.previews (Input::motionRate);
    t.hidden (P::metalVibratoSmoothing, "Motion Smooth", 3);
    t.previews (Input::motionSmoothing);
    t.advanced ("dispersion-phase-warp", P::metalPhaseDistortion, "Warp", 3);
    t.previews (Input::phaseWarp);
    t.advanced ("resonators-mix", P::metalCombMix, "Dry/Wet", 2, 0, SliderStyle::resonatorMix);

    t.group = SliderGroup::combLevels;
    for (int k = 1; k <= numCombs; ++k)
        t.hidden (numberedSoundParameter (P::metalCombLevel1, k - 1), "Comb " + juce::String (k));

    t.group = SliderGroup::combFrequencies;
    for (int k = 1; k <= numCombs; ++k)
        t.hidden (numberedSoundParameter (P::metalCombFrequency1, k - 1), "C" + juce::String (k) + " Hz", 0);

    t.group = SliderGroup::banks;
    for (int bank = 0; bank < numBanks; ++bank)
    {
        t.bankSlider (bank, BankRole::shift, P::metalBankShift1, "Shift", 0, SliderStyle::bankHz);
        t.bankSlider (bank, BankRole::highpass, P::metalBankHighpassCutoff1, "HP", 0, SliderStyle::bankHz);
        t.bankSlider (bank, BankRole::level, P::metalBankLevel1, "Level", 1, SliderStyle::bankLevel);
        t.bankSlider (bank, BankRole::pan, P::metalBankPan1, "Pan", 2, SliderStyle::bankPan);
    }

    t.group = SliderGroup::combFeedbacks;
    for (int k = 1; k <= numCombs; ++k)
        t.hidden (numberedSoundParameter (P::metalCombFeedbackTrim1, k - 1), "C" + juce::String (k) + " FB");

    t.knobs (SliderGroup::noise, { { "noise-attack", P::noiseAttack, "Attack" },
                                   { "noise-decay", P::noiseDecay, "Decay" },
                                   { "noise-shape", P::noiseShape, "Shape" },
                                   { "noise-colour", P::noiseFilterCutoff, "Color" },
                                   { "noise-filter-envelope", P::filterEnvAmount, "f.Env" },
                                   { "noise-stereo", P::noiseStereo, "Stereo" } });

    t.knobs (SliderGroup::pitch, { { "pitch-envelope-amount", P::pitchEnvAmount, "Env Amt" },
                                   { "pitch-envelope-attack", P::pitchEnvAttack, "Attack" },
                                   { "pitch-envelope-decay", P::pitchEnvDecay, "Decay" },
                                   { "pitch-envelope-shape", P::pitchEnvShape, "Shape" },
                                   { "pitch-follow", P::pitchFollow, "p.Follow" } });

    t.knobs (SliderGroup::clapperAndFilter, { { "clapper-length", P::stutterLength, "Length" },
                                              { "clapper-strength", P::stutterStrength, "Strength" },
                                              { "filter-cutoff", P::filterCutoff, "Cutoff" },
                                              { "filter-resonance", P::filterRes, "Res" },
                                              { "filter-type", P::filterType, "Type" } });

    t.knobs (SliderGroup::finish, { { "finish-drive", P::distDrive, "Drive" },
                                    { "eq-frequency", P::eqFreq, "Freq" },
                                    { "eq-gain", P::eqGain, "Gain" },
                                    { "eq-q", P::eqQ, "Q" } });

    t.knobs (SliderGroup::output, { { "output-volume", P::masterVol, "Vol" }, { "output-pan", P::pan, "Pan" } });

    t.knobs (SliderGroup::velocity, { { "velocity-volume", P::velVol, "Vol" },
                                      { "velocity-cutoff", P::velCut, "Cutoff" },
                                      { "velocity-pitch-envelope", P::velPitch, "p.Env" },
                                      { "velocity-attack", P::velAttack, "Attack" },
                                      { "velocity-decay", P::velDecay, "Decay" },
                                      { "velocity-osc", P::velOsc, "Osc" },
                                      { "velocity-noise", P::velNoise, "Noise" } },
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

namespace
{
std::vector<Piece> buildPieces()
{
    std::vector<Piece> pieces;
    int child = 0;
    const auto& rows = sliderRows();

    const auto add = [&] (PieceKind kind, const juce::String& key = {}, int bank = -1)
    {
        const bool display = kind == PieceKind::oscEnvelopeDisplay || kind == PieceKind::waveformDisplay
                          || kind == PieceKind::noiseEnvelopeDisplay || kind == PieceKind::pitchEnvelopeDisplay
                          || kind == PieceKind::filterDisplay || kind == PieceKind::eqDisplay || kind == PieceKind::oscilloscope;
        pieces.push_back ({ kind, -1, key, bank, bank >= 0 ? BankRole::grid : BankRole::none, child++, ! display });
    };

    // Each slider is followed by its caption label.
    const auto addSliders = [&] (SliderGroup group)
    {
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].group == group)
            {
                pieces.push_back ({ PieceKind::slider, (int) i, rows[i].layoutKey, rows[i].bank, rows[i].bankRole, child, true });
                child += 2;
            }
    };

    addSliders (SliderGroup::oscillator);
    add (PieceKind::waveformBox, "osc-waveform");
    add (PieceKind::loadButton, "osc-load-sample");
    add (PieceKind::oscEnvelopeDisplay);
    add (PieceKind::waveformDisplay);

    for (auto group : { SliderGroup::cymbal, SliderGroup::dispersion, SliderGroup::combLevels, SliderGroup::combFrequencies,
                        SliderGroup::banks, SliderGroup::combFeedbacks })
        addSliders (group);

    for (int bank = 0; bank < numBanks; ++bank)
        add (PieceKind::resonatorGrid, "resonator-" + juce::String (bank + 1) + "-" + bankRoleName (BankRole::grid), bank);

    add (PieceKind::dispersionPower, "dispersion-power");
    add (PieceKind::resonatorPower, "resonators-power");
    add (PieceKind::advancedButton);
    addSliders (SliderGroup::noise);
    add (PieceKind::noiseEnvelopeDisplay);
    addSliders (SliderGroup::pitch);
    add (PieceKind::pitchEnvelopeDisplay);
    addSliders (SliderGroup::clapperAndFilter);
    add (PieceKind::filterDisplay);
    addSliders (SliderGroup::finish);
    add (PieceKind::eqDisplay);
    addSliders (SliderGroup::output);
    addSliders (SliderGroup::velocity);
    add (PieceKind::outputSelector, "output-routing");
    add (PieceKind::chokeSelector, "output-choke");
    add (PieceKind::oscilloscope);
    add (PieceKind::copyButton);
    add (PieceKind::pasteButton);
    add (PieceKind::evolveButton);
    return pieces;
}
} // namespace

const std::vector<Piece>& panelPieces()
{
    static const auto pieces = buildPieces();
    return pieces;
}

juce::String bankRoleName (BankRole role)
{
    switch (role)
    {
        case BankRole::grid: return "grid";
        case BankRole::highpass: return "highpass";
        case BankRole::shift: return "shift";
        case BankRole::level: return "level";
        case BankRole::pan: return "pan";
        case BankRole::none: break;
    }

    return {};
}

namespace
{
template <typename Test>
int firstPiece (Test&& test)
{
    const auto& pieces = panelPieces();

    for (size_t i = 0; i < pieces.size(); ++i)
        if (test (pieces[i]))
            return (int) i;

    return -1;
}
} // namespace

int pieceWithKey (const juce::String& key)
{
    return key.isEmpty() ? -1 : firstPiece ([&key] (const Piece& p) { return p.key == key; });
}

int pieceOfRow (size_t row)
{
    return firstPiece ([row] (const Piece& p) { return p.row == (int) row; });
}

int pieceOfKind (PieceKind kind)
{
    return firstPiece ([kind] (const Piece& p) { return p.kind == kind; });
}

int bankPiece (int bank, BankRole role)
{
    return firstPiece ([bank, role] (const Piece& p) { return p.bank == bank && p.bankRole == role; });
}
} // namespace soundcontrols
