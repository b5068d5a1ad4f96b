#pragma once

#include "editor/skin/PanelControls.h"
#include "editor/soundcontrols/ResonatorPreview.h"

#include <juce_core/juce_core.h>

#include <vector>

// The sliders of the sound controls panel as data: one row per slider, in the
// order the panel creates them (the order is the panel's child order, which
// the skin's older numeric control keys refer to). Parameter names are
// without the sound prefix ("oscPitch", bound as "s03_oscPitch" for sound 3).
namespace soundcontrols
{
enum class SliderStyle
{
    rotary,          // knob, editable text box below 50 x 20
    resonatorMix,    // knob, text box below 56 x 18
    velocity,        // horizontal, text box left 40 x 20
    bankHz,          // HzSlider: horizontal, text box right 66 x 18, no display refresh
    bankLevel,       // BankLevelSlider in decibels, bound through its own attachment
    bankPan          // horizontal, text box right 66 x 18
};

// When a slider and its caption are shown: always, while the detailed
// controls are shown, or never (bound all the same, so that the parameter
// keeps tracking its value).
enum class Shown { always, advanced, never };

// The groups of sliders, in creation order; the panel creates its other
// children between groups.
enum class SliderGroup
{
    oscillator,
    cymbal,
    dispersion,
    combLevels,
    combFrequencies,
    banks,
    combFeedbacks,
    noise,
    pitch,
    clapperAndFilter,
    finish,
    output,
    velocity
};

struct SliderRow
{
    SliderGroup group;
    ControlId control;          // none: the slider has no key (and is never shown)
    juce::String parameter;
    juce::String caption;
    SliderStyle style;
    int decimals;
    int dragSensitivity;        // pixels for the whole range; 0 keeps the framework's
    Shown shown;
    BankRole bankRole = BankRole::none;
    int bank = -1;              // 0..2 for a bank's slider
    // The dispersion preview's input this slider's value is; -1 for none.
    int previewInput = -1;
};

// Captions seen side by side, which share one font size: a section's knobs,
// the resonator banks' sliders with their mix knob, the velocity column.
// Captions never shown belong to none.
enum class CaptionRow
{
    synthesis,
    dispersion,
    resonators,
    finish,
    velocity,
    none
};

CaptionRow captionRowOf (const SliderRow&);

constexpr int numCombs = 12;
constexpr int numBanks = 3;
constexpr int combsPerBank = 4;

// Every slider of the panel, in creation order.
const std::vector<SliderRow>& sliderRows();

// Every child of the panel, in the order the panel creates them (which is the
// child order: a slider's caption label follows it).
enum class PieceKind
{
    slider,
    waveformBox,
    loadButton,
    oscEnvelopeDisplay,
    waveformDisplay,
    resonatorGrid,
    dispersionPower,
    resonatorPower,
    advancedButton,
    noiseEnvelopeDisplay,
    pitchEnvelopeDisplay,
    filterDisplay,
    eqDisplay,
    outputSelector,
    chokeSelector,
    oscilloscope,
    copyButton,
    pasteButton,
    evolveButton
};

struct Piece
{
    PieceKind kind;
    int row;               // the slider's row in sliderRows(); -1 for others
    ControlId control;     // none for a piece without a key
    int bank;              // 0..2 for a resonator bank's grid or slider, else -1
    BankRole bankRole;
    int childIndex;        // its index among the panel's children
    // A control the layout registry records and a layout edit may move:
    // everything but the displays, the scope and the captions.
    bool isControl;
    // The stage or sub-area that holds it: a named control's from the
    // control table; none for a piece that lies in no section (the header's
    // actions, the sliders never shown). The sub-areas are laid out around
    // the pieces they hold, and a control is kept inside its section.
    Section section;
};

const std::vector<Piece>& panelPieces();
// The piece of a named control (every one has a piece), a slider row or a
// kind (the first of that kind), or -1.
int pieceOf (ControlId);
int pieceOfRow (size_t row);
int pieceOfKind (PieceKind);
// The piece of a bank's role, or -1.
int bankPiece (int bank, BankRole);
} // namespace soundcontrols
