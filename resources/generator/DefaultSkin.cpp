/*
 * Builds the default skin layout in code and turns it into text. defaultContent sets the canvas
 * size, then fills the positions and sizes maps under string keys. Main sections go under their
 * section key, and sub-sections get a size plus a "<section>/offset" position. Controls get
 * "control/<key>" offsets under current keys and, through a second helper, under older keys.
 * Resonator grids get control sizes, and colour groups get palette colours. defaultSkinText
 * converts the result.
 */
#include "DefaultSkin.h"
#include "editor/skin/PanelControls.h"
#include "editor/skin/SkinLayout.h"

namespace
{
using soundcontrols::ControlId;
using soundcontrols::Section;

// Gives every listed control the same offset. operator[] overwrites, so a control listed again
// later keeps its last offset.
void addControlOffsets (SkinLayout& skin, juce::Point<int> offset, std::initializer_list<ControlId> controls)
{
    for (const auto control : controls)
        skin.positions["control/" + soundcontrols::controlKey (control)] = offset;
}

// Offsets under the keys older layouts used, kept so that a skin model can migrate them.
void addOlderControlOffsets (SkinLayout& skin, juce::Point<int> offset, std::initializer_list<const char*> keys)
{
    // The keys are used verbatim after the "control/" prefix.
    for (const auto* key : keys)
        skin.positions[juce::String ("control/") + key] = offset;
}

SkinLayout defaultContent()
{
    // Starts from the layout read from an empty text, then sets every entry below on top of it.
    auto skin = SkinLayout::fromText ({});
    skin.canvasWidth = 1624;
    skin.canvasHeight = 1040;

    using S = Section;
    // Absolute section placement. Velocity spans x 16 to 200 and y 56 to 448, covering synthesis
    // (56 to 320) and dispersion (336 to 448), which start at x 208. Resonators and finish end at
    // x 1576, like synthesis and dispersion.
    const struct { Section section; int x, y, width, height; } stages[] = {
        { S::velocity, 16, 56, 184, 392 },    { S::synthesis, 208, 56, 1368, 264 }, { S::dispersion, 208, 336, 1368, 112 },
        { S::resonators, 16, 464, 1560, 232 }, { S::finish, 16, 712, 1560, 152 },
    };

    for (const auto& stage : stages)
    {
        const auto name = soundcontrols::sectionKey (stage.section);
        skin.positions[name] = { stage.x, stage.y };
        skin.sizes[name] = { stage.width, stage.height };
    }

    // Sub-sections get only a size and an offset, never an absolute position. Negative offsets,
    // such as the resonators' -25 in y, are stored as given.
    const struct { Section section; int width, height, offsetX, offsetY; } subSections[] = {
        { S::osc, 448, 120, 13, 13 },           { S::waveform, 72, 95, -12, 8 },      { S::pitchEnvelope, 536, 120, 11, 9 },
        { S::noiseEnvelope, 488, 120, 13, 13 }, { S::clapper, 136, 120, 7, 13 },     { S::filter, 352, 120, 13, 119 },
        { S::scope, 888, 112, 8, 16 },          { S::dist, 85, 113, 13, 25 },         { S::eq, 297, 113, 25, 25 },
        { S::output, 243, 113, 19, 25 },        { S::resonator1, 480, 200, 85, -25 }, { S::resonator2, 480, 200, 45, -25 },
        { S::resonator3, 480, 200, 5, -25 },
    };

    for (const auto& subSection : subSections)
    {
        const auto name = soundcontrols::sectionKey (subSection.section);
        skin.sizes[name] = { subSection.width, subSection.height };
        skin.positions[name + "/offset"] = { subSection.offsetX, subSection.offsetY };
    }

    skin.positions["filter/anchored"] = { 0, 0 };

    using C = ControlId;
    // Control offsets grouped by value. Each call writes one "control/" entry per listed control.
    addControlOffsets (skin, { 0, 8 }, { C::sourceMix, C::oscPitch, C::oscDecay, C::oscShape, C::oscFm, C::noiseAttack,
                                         C::noiseDecay, C::noiseShape, C::noiseColour, C::noiseFilterEnvelope, C::noiseStereo,
                                         C::pitchEnvelopeAmount, C::pitchEnvelopeAttack, C::pitchEnvelopeDecay,
                                         C::pitchEnvelopeShape, C::pitchFollow, C::clapperLength, C::clapperStrength,
                                         C::filterCutoff, C::filterResonance, C::filterType, C::eqFrequency, C::eqGain, C::eqQ,
                                         C::outputVolume, C::outputPan, C::resonator1Shift, C::resonator2Shift,
                                         C::resonator3Shift });
    addControlOffsets (skin, { 0, 0 }, { C::oscLoadSample, C::resonator1Grid, C::resonator2Grid, C::resonator3Grid,
                                         C::resonator1Level, C::resonator2Level, C::resonator3Level });
    addControlOffsets (skin, { 0, 16 }, { C::resonator1Highpass, C::resonator2Highpass, C::resonator3Highpass });
    addControlOffsets (skin, { 0, -8 }, { C::resonator1Pan, C::resonator2Pan, C::resonator3Pan });
    // The velocity controls step down 8 px each, from velocityVolume at y 8 to velocityOsc at y
    // 56.
    addControlOffsets (skin, { 8, 8 }, { C::finishDrive, C::velocityVolume });
    addControlOffsets (skin, { 8, 16 }, { C::velocityCutoff });
    addControlOffsets (skin, { 8, 24 }, { C::velocityPitchEnvelope });
    addControlOffsets (skin, { 8, 32 }, { C::velocityAttack });
    addControlOffsets (skin, { 8, 40 }, { C::velocityDecay });
    addControlOffsets (skin, { 8, 48 }, { C::velocityNoise });
    addControlOffsets (skin, { 8, 56 }, { C::velocityOsc });
    // Most dispersion controls shift right by amounts falling from 128 to 72, while dispersionMix
    // moves 80 left.
    addControlOffsets (skin, { 128, 0 }, { C::dispersionDelay, C::dispersionPhaseWarp });
    addControlOffsets (skin, { 120, 0 }, { C::dispersionFeedback });
    addControlOffsets (skin, { 104, 0 }, { C::dispersionMotionDepth });
    addControlOffsets (skin, { 96, 0 }, { C::dispersionMotionRate });
    addControlOffsets (skin, { 88, 0 }, { C::dispersionTime });
    addControlOffsets (skin, { 80, 0 }, { C::dispersionDiffuseA });
    addControlOffsets (skin, { 72, 0 }, { C::dispersionDiffuseB });
    addControlOffsets (skin, { -80, 0 }, { C::dispersionMix });
    addControlOffsets (skin, { -16, 64 }, { C::resonatorsMix });
    addControlOffsets (skin, { -104, 0 }, { C::resonatorsPower });
    addControlOffsets (skin, { -576, -32 }, { C::dispersionPower });

    // Only the three resonator grids get a control size, each 468 by 106, under "control-size/"
    // keys.
    for (const auto grid : { C::resonator1Grid, C::resonator2Grid, C::resonator3Grid })
        skin.sizes["control-size/" + soundcontrols::controlKey (grid)] = { 468, 106 };

    // Older keys get offsets under their own names in the same "control/" form. The layout
    // therefore holds entries under both kinds of key.
    addOlderControlOffsets (skin, { 0, 0 }, { "2", "137", "178", "resonator-grid-1" });
    addOlderControlOffsets (skin, { 0, 8 }, { "143", "145", "147", "149", "151", "153", "167", "169", "171", "173", "175", "unknown-143" });
    addOlderControlOffsets (skin, { 8, 8 }, { "191" });
    addOlderControlOffsets (skin, { 8, 16 }, { "193" });
    addOlderControlOffsets (skin, { 8, 24 }, { "195" });
    addOlderControlOffsets (skin, { 8, 32 }, { "197" });
    addOlderControlOffsets (skin, { 8, 40 }, { "199" });
    addOlderControlOffsets (skin, { 8, 48 }, { "203" });
    addOlderControlOffsets (skin, { 8, 56 }, { "201" });
    addOlderControlOffsets (skin, { 128, 0 }, { "25", "43", "unknown-25" });
    addOlderControlOffsets (skin, { 120, 0 }, { "27" });
    addOlderControlOffsets (skin, { 104, 0 }, { "37" });
    addOlderControlOffsets (skin, { 96, 0 }, { "39" });
    addOlderControlOffsets (skin, { 88, 0 }, { "31" });
    addOlderControlOffsets (skin, { 80, 0 }, { "33" });
    addOlderControlOffsets (skin, { 72, 0 }, { "35" });
    addOlderControlOffsets (skin, { -16, 0 }, { "99" });
    addOlderControlOffsets (skin, { -32, 40 }, { "45" });
    addOlderControlOffsets (skin, { -80, 0 }, { "29" });
    addOlderControlOffsets (skin, { -96, 8 }, { "141" });
    addOlderControlOffsets (skin, { -576, -32 }, { "140" });

    using G = soundcontrols::ColourGroup;
    // One colour per colour group, stored in the palette under the group's key.
    const struct { G group; juce::uint32 argb; } colours[] = {
        { G::velocity, 0xffd68e3d }, { G::synthesis, 0xff3bd9ff }, { G::dispersion, 0xffb1e6eb }, { G::resonators, 0xff95ebb0 },
        { G::finish, 0xfffef831 },
    };

    for (const auto& colour : colours)
        skin.palette[soundcontrols::colourGroupKey (colour.group)] = juce::Colour (colour.argb);

    return skin;
}
} // namespace

// The text the skin model saves, ended by CR LF.
juce::String defaultSkinText()
{
    // Builds the layout afresh on every call.
    return defaultContent().toText() + "\r\n";
}
