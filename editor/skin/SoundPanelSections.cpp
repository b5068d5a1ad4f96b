/*
 * Holds the sound panel's fixed tables as function-local statics built on first use: five
 * colour-group rows and eighteen section rows. Every lookup scans or indexes these vectors: by
 * enum value in sectionRow and colourGroupKey, and by key text in sectionNamed and colourGroupOf.
 * Each row's parent link lets stageOf climb to its stage. InKeyOrder orders Section values by
 * their key strings, so a SectionMap iterates like a map keyed by text.
 */
#include "editor/skin/SoundPanelSections.h"
#include "editor/skin/PaletteColours.h"

#include <array>
#include <cstring>

namespace soundcontrols
{
const std::vector<ColourGroupRow>& colourGroups()
{
    namespace defaults = paletteColours::sections;
    // Row order must match the enum's order, because colourGroupKey and defaultSectionColour index
    // this vector by the enum's value.
    static const std::vector<ColourGroupRow> rows {
        { ColourGroup::velocity, "velocity", "VEL", defaults::velocity },
        { ColourGroup::synthesis, "synthesis", "SYN", defaults::synthesis },
        { ColourGroup::dispersion, "dispersion", "DISP", defaults::dispersion },
        { ColourGroup::resonators, "resonators", "RES", defaults::resonators },
        { ColourGroup::finish, "finish", "FIN", defaults::finish },
    };
    return rows;
}

juce::String colourGroupKey (ColourGroup group)
{
    return colourGroups()[(size_t) group].key;
}

// Each row gives, in order: section, key, title, parent, colour group, panel style, the
// detailed-only flag and the natural bounds; a row with {} has an empty rectangle.
const std::vector<SectionRow>& sectionRows()
{
    using S = Section;
    using G = ColourGroup;
    using P = PanelStyle;

    // Stages: velocity and synthesis from the panel's corner; dispersion
    // below synthesis's top, resonators below dispersion's top, finish
    // below the resonators' bottom. A width of 0 or less reaches that far
    // short of the panel's right edge.
    static const std::vector<SectionRow> rows {
        { S::velocity, "velocity", "Velocity", S::none, G::velocity, P::framed, false, { 24, 52, 164, 341 } },
        { S::synthesis, "synthesis", "Synthesis", S::none, G::synthesis, P::framed, false, { 210, 52, -230, 212 } },
        { S::osc, "osc", "Osc", S::synthesis, G::synthesis, P::inset, false, {} },
        { S::waveform, "waveform", "Waveform", S::osc, G::synthesis, P::none, false, {} },
        { S::pitchEnvelope, "pitch envelope", "Pitch Envelope", S::synthesis, G::synthesis, P::inset, false, {} },
        { S::noiseEnvelope, "noise envelope", "Noise Envelope", S::synthesis, G::synthesis, P::inset, false, {} },
        { S::clapper, "clapper", "Clapper", S::synthesis, G::synthesis, P::inset, false, {} },
        { S::filter, "filter", "Filter", S::synthesis, G::synthesis, P::inset, false, {} },
        { S::dispersion, "dispersion", "Dispersion", S::none, G::dispersion, P::framed, true, { 0, 278, -230, 92 } },
        { S::resonators, "resonators", "Resonators", S::none, G::resonators, P::framed, true, { 16, 102, -16, 252 } },
        { S::resonator1, "resonator 1", "Resonator 1", S::resonators, G::resonators, P::framed, true, {} },
        { S::resonator2, "resonator 2", "Resonator 2", S::resonators, G::resonators, P::framed, true, {} },
        { S::resonator3, "resonator 3", "Resonator 3", S::resonators, G::resonators, P::framed, true, {} },
        { S::finish, "finish", "Finish", S::none, G::finish, P::framed, false, { 0, 18, -16, 112 } },
        { S::dist, "dist", "Dist", S::finish, G::finish, P::inset, false, {} },
        { S::eq, "eq", "EQ", S::finish, G::finish, P::inset, false, {} },
        { S::output, "output", "Output", S::finish, G::finish, P::inset, false, {} },
        { S::scope, "scope", "Scope", S::finish, G::finish, P::inset, false, { 644, 8, 192, 78 } },
    };
    return rows;
}

const SectionRow& sectionRow (Section section)
{
    // A linear scan; Section::none has no row, so it reaches the assertion below.
    for (const auto& row : sectionRows())
        if (row.section == section)
            return row;

    jassertfalse;
    // Without assertions, an unknown value, including none, returns the velocity row, which is why
    // sectionKey and isStage check for none first.
    return sectionRows().front();
}

juce::String sectionKey (Section section)
{
    return section == Section::none ? juce::String() : juce::String (sectionRow (section).key);
}

bool isStage (Section section)
{
    return section != Section::none && sectionRow (section).parent == Section::none;
}

Section stageOf (Section section)
{
    // Follows parent links until a row has no parent: waveform goes to osc and then to synthesis,
    // which is returned; none stays none.
    while (section != Section::none && sectionRow (section).parent != Section::none)
        section = sectionRow (section).parent;

    return section;
}

Section sectionNamed (const juce::String& key)
{
    // Every key in the table is lower case, so lowering the input makes the match
    // case-insensitive: "Resonator 1" finds resonator1.
    const auto lower = key.toLowerCase();

    for (const auto& row : sectionRows())
        if (lower == row.key)
            return row.section;

    return Section::none;
}

ColourGroup colourGroupOf (const juce::String& name)
{
    // Section keys are tried first; each stage key equals a colour-group key with that same group,
    // so both routes agree for those names.
    if (const auto section = sectionNamed (name); section != Section::none)
        return sectionRow (section).group;

    const auto lower = name.toLowerCase();

    for (const auto& row : colourGroups())
        if (lower == row.key)
            return row.group;

    // Unknown names fall back to synthesis, as defaultSectionColour does.
    return ColourGroup::synthesis;
}

bool InKeyOrder::operator() (Section a, Section b) const
{
    // none sorts as the empty string, before every section.
    const auto keyText = [] (Section section) { return section == Section::none ? "" : sectionRow (section).key; };
    // strcmp compares bytes, and with lower-case keys that is alphabetical: "dispersion" sorts
    // before "dist", and "eq" before "filter".
    return std::strcmp (keyText (a), keyText (b)) < 0;
}

Section resonatorBankSection (int bank)
{
    static constexpr std::array<Section, 3> banks { Section::resonator1, Section::resonator2, Section::resonator3 };
    // Banks below 0 or from 3 up give none instead of indexing past the array.
    return bank >= 0 && bank < (int) banks.size() ? banks[(size_t) bank] : Section::none;
}

int resonatorBankOf (Section section)
{
    // Scans through resonatorBankSection so the two functions stay inverse: resonator2 gives 1 and
    // none gives -1.
    for (int bank = 0; bank < 3; ++bank)
        if (resonatorBankSection (bank) == section)
            return bank;

    return -1;
}
} // namespace soundcontrols
