#pragma once

#include <juce_graphics/juce_graphics.h>

#include <map>
#include <vector>

// The sound panel's sections as data: the five stages and the sub-areas
// inside them, each with the key the layout registry and the skin use, the
// title painted on its panel, the section that holds it and the colour group
// whose palette colour it takes. Every other file names a section through
// this table (by its `Section` value), never by its text.
namespace soundcontrols
{
// The palette's five colour groups, in the order the layout-edit palette shows them.
enum class ColourGroup
{
    velocity,
    synthesis,
    dispersion,
    resonators,
    finish
};

struct ColourGroupRow
{
    ColourGroup group;
    const char* key;     // the skin palette's entry
    const char* label;   // the layout-edit palette's swatch
    juce::Colour defaultColour;   // while the skin's palette has none
};

const std::vector<ColourGroupRow>& colourGroups();
juce::String colourGroupKey (ColourGroup);

enum class Section
{
    velocity,
    synthesis,
    osc,
    waveform,
    pitchEnvelope,
    noiseEnvelope,
    clapper,
    filter,
    dispersion,
    resonators,
    resonator1,
    resonator2,
    resonator3,
    finish,
    dist,
    eq,
    output,
    scope,
    none
};

// How a section's panel is painted: framed with its title above (a stage
// and a resonator bank), lighter with its title inside, or not at all.
enum class PanelStyle
{
    framed,
    inset,
    none
};

struct SectionRow
{
    Section section;
    const char* key;       // the registry's and the skin's name, lower case
    const char* title;     // painted on the section's panel (upper-cased)
    Section parent;        // none for a stage
    ColourGroup group;
    PanelStyle style;
    // Painted only while the detailed controls are shown.
    bool detailedOnly;
    // A stage's natural place and size before the skin moves it: see the
    // layout (SoundPanelLayoutFunction.cpp) for how each is measured.
    // Sub-areas take theirs from the controls they hold.
    juce::Rectangle<int> natural;
};

// Every section, stages before the sub-areas they hold; the painting order
// of the panels and the order in which the layout places sub-areas.
const std::vector<SectionRow>& sectionRows();
const SectionRow& sectionRow (Section);
juce::String sectionKey (Section);
bool isStage (Section);
// The stage a section lies in (a stage's is itself).
Section stageOf (Section);

// The section with that key in any case, or none.
Section sectionNamed (const juce::String& key);
// The colour group of a section key or a colour group key, in any case;
// synthesis for any other name.
ColourGroup colourGroupOf (const juce::String& name);

// Orders sections as their keys sort, so that a map of sections lists them
// as a map of their keys would (the order the layout-edit overlay draws them
// in and settles ties between equal areas by).
struct InKeyOrder
{
    bool operator() (Section a, Section b) const;
};

template <typename Value>
using SectionMap = std::map<Section, Value, InKeyOrder>;

// The three resonator banks' sub-areas, bank 0..2.
Section resonatorBankSection (int bank);
// 0..2 for a resonator bank's sub-area, -1 for any other section.
int resonatorBankOf (Section);
} // namespace soundcontrols
