#pragma once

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
    juce::String layoutKey;     // empty: the slider has no key
    juce::String parameter;
    juce::String caption;
    SliderStyle style;
    int decimals;
    int dragSensitivity;        // pixels for the whole range; 0 keeps the framework's
    Shown shown;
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

// The nine dispersion settings that the dispersion display previews, in the
// order the preview takes them.
const std::vector<juce::String>& dispersionPreviewParameters();
} // namespace soundcontrols
