/*
 * Builds, once each, two static tables for the sound panel. The first holds the slider rows, each
 * tying a parameter to a caption, style, group and visibility. The second holds the panel's pieces
 * in child order, and these refer to rows by index. RowBuilder fills the rows with a current group
 * that every add reads, so the order of calls sets both grouping and row order. pieceOf reads a
 * table filled once; the other lookups scan the pieces and return the first match or -1.
 */
#include "editor/soundcontrols/SoundControlTable.h"

#include <array>

namespace soundcontrols
{
namespace
{
// Collects rows for buildRows; group is sticky, so it must be set before the adds that belong to
// it, and knobs changes it for every later add too.
struct RowBuilder
{
    std::vector<SliderRow> rows;
    SliderGroup group = SliderGroup::oscillator;

    void add (ControlId control, const juce::String& parameter, const juce::String& caption,
              SliderStyle style = SliderStyle::rotary, int decimals = 2, int dragSensitivity = 0, Shown shown = Shown::always)
    {
        // The values fill SliderRow in this order; bank, bank role and preview input are set
        // afterwards, by bankSlider and previews.
        rows.push_back ({ group, control, parameter, caption, style, decimals, dragSensitivity, shown });
    }

    // Marks the last row added as a dispersion preview input.
    void previews (ResonatorPreview::Input input) { rows.back().previewInput = input; }

    void hidden (const juce::String& parameter, const juce::String& caption, int decimals = 2)
    {
        // Hidden rows get no control and Shown::never, so captionRowOf gives them no caption row;
        // they still bind a parameter.
        add (ControlId::none, parameter, caption, SliderStyle::rotary, decimals, 0, Shown::never);
    }

    void bankSlider (int bank, BankRole role, const juce::String& parameterStem, const juce::String& caption, int decimals, SliderStyle style)
    {
        // The parameter is the stem plus the 1-based bank number, so bank 0's shift reads
        // metalBankShift1.
        advanced (bankControl (bank, role), parameterStem + juce::String (bank + 1), caption, decimals, 0, style);
        rows.back().bankRole = role;
        rows.back().bank = bank;
    }

    void advanced (ControlId control, const juce::String& parameter, const juce::String& caption, int decimals = 2,
                   int dragSensitivity = 0, SliderStyle style = SliderStyle::rotary)
    {
        add (control, parameter, caption, style, decimals, dragSensitivity, Shown::advanced);
    }

    struct Knob
    {
        ControlId control;
        const char* parameter;
        const char* caption;
    };

    // A group of always shown sliders with the default decimals.
    void knobs (SliderGroup knobGroup, std::initializer_list<Knob> knobsOfGroup, SliderStyle style = SliderStyle::rotary)
    {
        // The new group stays current for any add after this call.
        group = knobGroup;

        for (const auto& knob : knobsOfGroup)
            add (knob.control, knob.parameter, knob.caption, style);
    }
};

std::vector<SliderRow> buildRows()
{
    RowBuilder t;
    using C = ControlId;

    // Row order matters: addSliders in buildPieces walks the rows in this order, so moving a row
    // moves its slider's piece and child index.
    t.group = SliderGroup::oscillator;
    t.add (C::sourceMix, "sourceMix", "Mix");
    t.add (C::oscPitch, "oscPitch", "Pitch", SliderStyle::rotary, 0);
    t.add (C::oscDecay, "oscDecay", "Decay");
    t.add (C::oscShape, "oscShape", "Shape");
    t.add (C::oscFm, "xModAmount", "FM");

    t.group = SliderGroup::cymbal;
    t.hidden ("cymbalStrike", "Mix");
    t.hidden ("cymbalDecay", "Decay");
    t.hidden ("cymbalSize", "Size");
    t.hidden ("cymbalBrightness", "Brightness");
    t.hidden ("cymbalWash", "Wash");

    // One word each: nine knobs side by side leave a caption the knob's width,
    // which the longer names ("Diffusion Time") would fill only at a smaller font.
    t.group = SliderGroup::dispersion;
    using Input = ResonatorPreview::Input;
    t.advanced (C::dispersionDelay, "metalDispDelay", "Delay", 4, 800);
    t.previews (Input::delayTime);
    t.advanced (C::dispersionFeedback, "metalFeedbackDb", "Feedback");
    t.previews (Input::feedbackDecibels);
    t.advanced (C::dispersionMix, "metalDispMix", "Dry/Wet");
    t.advanced (C::dispersionTime, "metalAllpassDelay", "Diffusion", 3, 600);
    t.previews (Input::diffusionTime);
    t.advanced (C::dispersionDiffuseA, "metalAllpass1", "Diffuse A", 3);
    t.previews (Input::diffuseA);
    t.advanced (C::dispersionDiffuseB, "metalAllpass2", "Diffuse B", 3);
    t.previews (Input::diffuseB);
    t.advanced (C::dispersionMotionDepth, "metalVibratoDepth", "Depth", 3, 600);
    t.previews (Input::motionDepth);
    t.advanced (C::dispersionMotionRate, "metalVibratoSpeed", "Rate", 2, 600);
    t.previews (Input::motionRate);
    // Smoothing has no slider shown, yet it still feeds the dispersion preview, so its value
    // reaches the preview though the panel never displays it.
    t.hidden ("metalVibratoSmoothing", "Motion Smooth", 3);
    t.previews (Input::motionSmoothing);
    t.advanced (C::dispersionPhaseWarp, "metalPhaseDistortion", "Warp", 3);
    t.previews (Input::phaseWarp);
    // In the dispersion group but styled resonatorMix, which captionRowOf files under the
    // resonators caption row instead.
    t.advanced (C::resonatorsMix, "metalCombMix", "Dry/Wet", 2, 0, SliderStyle::resonatorMix);

    t.group = SliderGroup::combLevels;
    // Comb rows count from 1 in their names, e.g. metalCombLevel1 captioned Comb 1.
    for (int k = 1; k <= numCombs; ++k)
        t.hidden ("metalCombLevel" + juce::String (k), "Comb " + juce::String (k));

    t.group = SliderGroup::combFrequencies;
    for (int k = 1; k <= numCombs; ++k)
        t.hidden ("metalCombFrequency" + juce::String (k), "C" + juce::String (k) + " Hz", 0);

    t.group = SliderGroup::banks;
    // Four sliders per bank, bank by bank: all of bank 0's, then bank 1's.
    for (int bank = 0; bank < numBanks; ++bank)
    {
        t.bankSlider (bank, BankRole::shift, "metalBankShift", "Shift", 0, SliderStyle::bankHz);
        t.bankSlider (bank, BankRole::highpass, "metalBankHighpassCutoff", "HP", 0, SliderStyle::bankHz);
        t.bankSlider (bank, BankRole::level, "metalBankLevel", "Level", 1, SliderStyle::bankLevel);
        t.bankSlider (bank, BankRole::pan, "metalBankPan", "Pan", 2, SliderStyle::bankPan);
    }

    t.group = SliderGroup::combFeedbacks;
    for (int k = 1; k <= numCombs; ++k)
        t.hidden ("metalCombFeedbackTrim" + juce::String (k), "C" + juce::String (k) + " FB");

    // From here knobs sets each group, with two decimals, drag sensitivity 0 and always shown.
    t.knobs (SliderGroup::noise, { { C::noiseAttack, "noiseAttack", "Attack" },
                                   { C::noiseDecay, "noiseDecay", "Decay" },
                                   { C::noiseShape, "noiseShape", "Shape" },
                                   { C::noiseColour, "noiseFilterCutoff", "Color" },
                                   { C::noiseFilterEnvelope, "filterEnvAmount", "f.Env" },
                                   { C::noiseStereo, "noiseStereo", "Stereo" } });

    t.knobs (SliderGroup::pitch, { { C::pitchEnvelopeAmount, "pitchEnvAmount", "Env Amt" },
                                   { C::pitchEnvelopeAttack, "pitchEnvAttack", "Attack" },
                                   { C::pitchEnvelopeDecay, "pitchEnvDecay", "Decay" },
                                   { C::pitchEnvelopeShape, "pitchEnvShape", "Shape" },
                                   { C::pitchFollow, "pitchFollow", "p.Follow" } });

    t.knobs (SliderGroup::clapperAndFilter, { { C::clapperLength, "stutterLength", "Length" },
                                              { C::clapperStrength, "stutterStrength", "Strength" },
                                              { C::filterCutoff, "filterCutoff", "Cutoff" },
                                              { C::filterResonance, "filterRes", "Res" },
                                              { C::filterType, "filterType", "Type" } });

    t.knobs (SliderGroup::finish, { { C::finishDrive, "distDrive", "Drive" },
                                    { C::eqFrequency, "eqFreq", "Freq" },
                                    { C::eqGain, "eqGain", "Gain" },
                                    { C::eqQ, "eqQ", "Q" } });

    t.knobs (SliderGroup::output, { { C::outputVolume, "masterVol", "Vol" }, { C::outputPan, "pan", "Pan" } });

    // The velocity knobs alone pass a style, SliderStyle::velocity, for the whole group.
    t.knobs (SliderGroup::velocity, { { C::velocityVolume, "velVol", "Vol" },
                                      { C::velocityCutoff, "velCut", "Cutoff" },
                                      { C::velocityPitchEnvelope, "velPitch", "p.Env" },
                                      { C::velocityAttack, "velAttack", "Attack" },
                                      { C::velocityDecay, "velDecay", "Decay" },
                                      { C::velocityOsc, "velOsc", "Osc" },
                                      { C::velocityNoise, "velNoise", "Noise" } },
             SliderStyle::velocity);

    return t.rows;
}
} // namespace

CaptionRow captionRowOf (const SliderRow& row)
{
    // Hidden rows are settled first, so no group can give them a caption row.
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
        // The cymbal and comb groups hold only hidden rows, which returned above; they, and any
        // group not listed, end at none.
        case SliderGroup::cymbal:
        case SliderGroup::combLevels:
        case SliderGroup::combFrequencies:
        case SliderGroup::combFeedbacks: break;
    }

    return CaptionRow::none;
}

const std::vector<SliderRow>& sliderRows()
{
    // Built on the first call; C++ makes that first initialisation thread safe, and the same
    // vector is returned from then on.
    static const auto rows = buildRows();
    return rows;
}

namespace
{
std::vector<Piece> buildPieces()
{
    using C = ControlId;
    using S = Section;
    // child counts the panel's children in push order, so reordering or adding a call renumbers
    // every later piece.
    std::vector<Piece> pieces;
    int child = 0;
    const auto& rows = sliderRows();

    // Display kinds get false in the seventh Piece field; every other kind, sliders included, gets
    // true.
    const auto isDisplay = [] (PieceKind kind)
    {
        return kind == PieceKind::oscEnvelopeDisplay || kind == PieceKind::waveformDisplay || kind == PieceKind::noiseEnvelopeDisplay
            || kind == PieceKind::pitchEnvelopeDisplay || kind == PieceKind::filterDisplay || kind == PieceKind::eqDisplay
            || kind == PieceKind::oscilloscope;
    };

    const auto addNamed = [&] (PieceKind kind, ControlId control)
    {
        // A named piece copies bank, bank role and section from its control's row.
        const auto& row = controlRow (control);
        pieces.push_back ({ kind, -1, control, row.bank, row.bankRole, child++, ! isDisplay (kind), row.section });
    };

    const auto addUnnamed = [&] (PieceKind kind, Section section)
    {
        // Unnamed pieces carry no control, row or bank; the caller gives the section.
        pieces.push_back ({ kind, -1, ControlId::none, -1, BankRole::none, child++, ! isDisplay (kind), section });
    };

    // Each slider is followed by its caption label.
    const auto addSliders = [&] (SliderGroup group)
    {
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].group == group)
            {
                // Hidden rows have no control, so their section is none; they still get a piece
                // and two children.
                const auto section = rows[i].control != ControlId::none ? controlRow (rows[i].control).section : Section::none;
                pieces.push_back ({ PieceKind::slider, (int) i, rows[i].control, rows[i].bank, rows[i].bankRole, child, true, section });
                child += 2;
            }
    };

    addSliders (SliderGroup::oscillator);
    addNamed (PieceKind::waveformBox, C::oscWaveform);
    addNamed (PieceKind::loadButton, C::oscLoadSample);
    addUnnamed (PieceKind::oscEnvelopeDisplay, S::osc);
    addUnnamed (PieceKind::waveformDisplay, S::waveform);

    // Every group that buildRows fills is walked exactly once here, so every row, hidden or not,
    // gets exactly one piece.
    for (auto group : { SliderGroup::cymbal, SliderGroup::dispersion, SliderGroup::combLevels, SliderGroup::combFrequencies,
                        SliderGroup::banks, SliderGroup::combFeedbacks })
        addSliders (group);

    // The grids follow every bank slider, one per bank in bank order, so pieceOfKind on
    // resonatorGrid finds bank 0's.
    for (int bank = 0; bank < numBanks; ++bank)
        addNamed (PieceKind::resonatorGrid, bankControl (bank, BankRole::grid));

    addNamed (PieceKind::dispersionPower, C::dispersionPower);
    addNamed (PieceKind::resonatorPower, C::resonatorsPower);
    addUnnamed (PieceKind::advancedButton, S::synthesis);
    addSliders (SliderGroup::noise);
    addUnnamed (PieceKind::noiseEnvelopeDisplay, S::noiseEnvelope);
    addSliders (SliderGroup::pitch);
    addUnnamed (PieceKind::pitchEnvelopeDisplay, S::pitchEnvelope);
    addSliders (SliderGroup::clapperAndFilter);
    addUnnamed (PieceKind::filterDisplay, S::filter);
    addSliders (SliderGroup::finish);
    addUnnamed (PieceKind::eqDisplay, S::eq);
    addSliders (SliderGroup::output);
    addSliders (SliderGroup::velocity);
    addNamed (PieceKind::outputSelector, C::outputRouting);
    addNamed (PieceKind::chokeSelector, C::outputChoke);
    addUnnamed (PieceKind::oscilloscope, S::scope);
    addUnnamed (PieceKind::copyButton, S::none);
    addUnnamed (PieceKind::pasteButton, S::none);
    addUnnamed (PieceKind::evolveButton, S::none);
    return pieces;
}

// Scans panelPieces, building it if need be, and returns the index of the first piece passing
// test, or -1.
template <typename Test>
int firstPiece (Test&& test)
{
    const auto& pieces = panelPieces();

    for (size_t i = 0; i < pieces.size(); ++i)
        if (test (pieces[i]))
            return (int) i;

    return -1;
}

std::array<int, numControlIds> buildPiecesOfControls()
{
    // Each ControlId value below numControlIds costs one scan of the pieces, numControlIds scans
    // in all, paid once.
    std::array<int, numControlIds> found {};

    for (size_t id = 0; id < numControlIds; ++id)
    {
        found[id] = firstPiece ([id] (const Piece& p) { return p.control == (ControlId) id; });
        // Every named control is one of the panel's pieces.
        jassert (found[id] >= 0);
    }

    return found;
}
} // namespace

const std::vector<Piece>& panelPieces()
{
    // Built on first use; that first call builds sliderRows too, since buildPieces reads the rows.
    static const auto pieces = buildPieces();
    return pieces;
}

int pieceOf (ControlId control)
{
    // The table is filled on the first call; none returns -1 without indexing it.
    static const auto piecesOfControls = buildPiecesOfControls();
    return control != ControlId::none ? piecesOfControls[(size_t) control] : -1;
}

int pieceOfRow (size_t row)
{
    // Every row has a piece, so a row index below sliderRows().size() never gives -1.
    return firstPiece ([row] (const Piece& p) { return p.row == (int) row; });
}

int pieceOfKind (PieceKind kind)
{
    // Kinds with several pieces give the first pushed, e.g. bank 0's grid, or the oscillator's
    // first slider for slider.
    return firstPiece ([kind] (const Piece& p) { return p.kind == kind; });
}

int bankPiece (int bank, BankRole role)
{
    // bankPiece (1, BankRole::level) returns the piece of bank 1's Level slider, bound to
    // metalBankLevel2, or -1 when no piece matches.
    return firstPiece ([bank, role] (const Piece& p) { return p.bank == bank && p.bankRole == role; });
}
} // namespace soundcontrols
