// The natural arrangement of the five stages, each moved and resized by
// the skin on the 8-pixel grid: the header's actions, the velocity column,
// synthesis, dispersion, the resonator banks and the finish stage with the
// scope, and the knobs' captions.

#include "editor/soundcontrols/PanelLayoutPass.h"

namespace soundcontrols::layoutpass
{
namespace
{
using C = ControlId;

// Snaps both coordinates to the skin grid.
Point snapped (int x, int y)
{
    return { SkinLayout::snapToGrid (x), SkinLayout::snapToGrid (y) };
}

// A value moved in layout-edit mode wins over the skin's stored one; null when neither holds the name.
template <typename Value>
const Value* movedOrStored (const std::map<juce::String, Value>& moved, const std::map<juce::String, Value>& stored,
                            const juce::String& name)
{
    // The result points into one of the maps and stays valid only while that map is unchanged.
    if (const auto found = moved.find (name); found != moved.end())
        return &found->second;

    if (const auto found = stored.find (name); found != stored.end())
        return &found->second;

    return nullptr;
}
} // namespace

// Each stage takes the rectangle of the stage before it as its origin. Captions come before
// sub-areas so the sub-areas enclose them, and sub-areas come before anchors because they move
// their members. Offsets come before bank fitting and the drop area, which read the final grid and
// control bounds. out is moved out at the end, so a pass runs once.
PanelLayout LayoutPass::run()
{
    placeHeader();
    placeVelocity();
    const auto synthesis = placeSynthesis();
    const auto dispersion = placeDispersion (synthesis);
    const auto resonators = placeResonators (dispersion);
    placeFinish (resonators);
    placeKnobCaptions();
    placeSubAreas();
    limitSynthesisToItsSubAreas (synthesis);
    captureControlAnchors();
    applyControlOffsets();
    fitBankSlidersToTheirGrids();
    out.waveformDropArea = oscillatorDropArea();
    fitCaptionFonts();
    placeControlLabels();
    placePaletteSwatches();
    placeStageRoom();
    placeSectionDecorations (out);
    return std::move (out);
}

// Returns the fallback as given when neither the layout-edit moves nor the skin hold the name; a
// found value goes through skin.boundedPosition and toPixels for each coordinate.
Point LayoutPass::skinPosition (const juce::String& name, Point fallback) const
{
    const auto* value = movedOrStored (out.movedPositions, skin.positions, name);

    if (value == nullptr)
        return fallback;

    const auto position = skin.boundedPosition (*value);
    return { out.toPixels (position.x), out.toPixels (position.y) };
}

// Same lookup order and conversion as skinPosition, for sizes.
Size LayoutPass::skinSize (const juce::String& name, Size fallback) const
{
    const auto* value = movedOrStored (out.movedSizes, skin.sizes, name);

    if (value == nullptr)
        return fallback;

    const auto stored = skin.boundedSize (*value);
    return { out.toPixels (stored.width), out.toPixels (stored.height) };
}

// Besides storing the rectangle, copies the section's recorded natural size, if any, in as its
// minimum and records its parent link, which limitSynthesisToItsSubAreas reads. Callers that set
// layoutMinSizes after this call, as dispersion, resonators, finish and scope do, replace that
// minimum.
void LayoutPass::registerRect (Section section, Rect rect)
{
    out.layoutRects[section] = rect;

    if (const auto natural = out.naturalSizes.find (section); natural != out.naturalSizes.end())
        out.layoutMinSizes[section] = natural->second;

    if (const auto parent = sectionRow (section).parent; parent != Section::none)
        out.layoutParents[section] = parent;
}

// Records the natural place and size and returns the skin's position and size, or those naturals.
// It registers nothing, so callers place their pieces and then call registerRect.
Rect LayoutPass::stage (Section section, Point natural, Size naturalSize)
{
    out.naturalPositions[section] = natural;
    out.naturalSizes[section] = naturalSize;
    const auto name = sectionKey (section);
    const auto at = skinPosition (name, natural);
    const auto sized = skinSize (name, naturalSize);
    return { at.x, at.y, sized.width, sized.height };
}

// Right-aligned 50-wide buttons 4 apart: with a width of 1000, paste sits at 946, copy at 892 and
// evolve at 838.
void LayoutPass::placeHeader()
{
    const int width = size.width;
    place (PieceKind::pasteButton, { width - 54, 4, 50, 24 });
    place (PieceKind::copyButton, { width - 108, 4, 50, 24 });
    place (PieceKind::evolveButton, { width - 162, 4, 50, 24 });
}

// Stacks the seven velocity controls from the skin position, each 28 tall with a 12-tall caption
// just above it. The fallback is the snapped natural position, and stage gets the same one, so
// both agree.
void LayoutPass::placeVelocity()
{
    const auto table = natural (Section::velocity);
    const auto naturalAt = snapped (table.getX(), table.getY());
    const auto name = sectionKey (Section::velocity);
    const auto at = skinPosition (name, naturalAt);
    int y = at.y + 22;

    for (const auto control : { C::velocityVolume, C::velocityCutoff, C::velocityPitchEnvelope, C::velocityAttack, C::velocityDecay,
                             C::velocityNoise, C::velocityOsc })
    {
        // As wide as the natural column, whatever width the skin gives it.
        place (control, { at.x, y, table.getWidth(), 28 });
        placeCaption (pieceOf (control), { at.x, y - 12, table.getWidth(), 12 }, juce::Justification::centred);
        // Steps 45 per control, which leaves 17 for the next caption with 5 to spare; from at.y +
        // 22, the seventh control starts at at.y + 292.
        y += 28 + 17;
    }

    registerRect (Section::velocity, stage (Section::velocity, naturalAt, { table.getWidth(), table.getHeight() }));
}

// Places the pieces at fixed offsets from the skin position of synthesis. First-row knobs sit at
// sy + 22, the second row starts at k = sy + secondRow, and the filter knobs sit 18 lower than the
// first row, at sy + 40. The stage is registered only after its pieces are placed.
Rect LayoutPass::placeSynthesis()
{
    const auto table = natural (Section::synthesis);
    const auto synthesis = stage (Section::synthesis, snapped (table.getX(), table.getY()),
                                  { panelWidthLess (Section::synthesis), table.getHeight() });
    const int sx = synthesis.getX(), sy = synthesis.getY(), k = sy + secondRow;

    knobRow (sx, sy + 22, { { C::sourceMix, 0 }, { C::oscDecay, 148 }, { C::oscShape, 212 }, { C::oscFm, 374 } });
    place (PieceKind::waveformBox, { sx + 84, sy, 58, 20 });
    place (PieceKind::loadButton, { sx + 84, sy + 22, 58, 20 });
    place (PieceKind::waveformDisplay, { sx + 92, sy + 45, 54, 40 });
    place (PieceKind::oscEnvelopeDisplay, { sx + 276, sy + 32, displayWidth, displayHeight });

    // Six pitch knobs 64 apart end at offset 778, leaving 842 for the pitch envelope display.
    int x = sx + 458;

    for (const auto control : { C::oscPitch, C::pitchFollow, C::pitchEnvelopeAmount, C::pitchEnvelopeAttack, C::pitchEnvelopeDecay,
                             C::pitchEnvelopeShape })
    {
        knob (control, x, sy + 22);
        x += 64;
    }

    place (PieceKind::pitchEnvelopeDisplay, { sx + 842, sy + 32, displayWidth, displayHeight });

    knobRow (sx, k + 22, { { C::noiseAttack, 0 }, { C::noiseDecay, 64 }, { C::noiseShape, 128 }, { C::noiseColour, 290 },
                           { C::noiseFilterEnvelope, 354 }, { C::noiseStereo, 418 }, { C::clapperLength, 502 }, { C::clapperStrength, 566 } });
    place (PieceKind::noiseEnvelopeDisplay, { sx + 192, k + 32, displayWidth, displayHeight });

    knobRow (sx, sy + 40, { { C::filterType, 640 }, { C::filterResonance, 704 }, { C::filterCutoff, 924 } });
    place (PieceKind::filterDisplay, { sx + 768, sy + 50, juce::jmax (displayWidth, 150), displayHeight });

    // Never shown, but kept where they would be.
    const auto& rows = sliderRows();
    int cymbal = 0;

    // The n-th cymbal row goes 64 * n right of offset 650 on the second row; only cymbal rows are
    // counted.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].group == SliderGroup::cymbal)
            bounds (pieceOfRow (i)) = { sx + 650 + 64 * cymbal++, k + 22, knobWidth, knobHeight };

    place (PieceKind::advancedButton, { sx + 650, k + 2, 76, 18 });
    registerRect (Section::synthesis, synthesis);
    return synthesis;
}

// The natural position is relative to synthesis, so a moved synthesis carries dispersion with it.
// The width keeps the right edge at synthesis.getX() + panelWidthLess (Section::dispersion)
// wherever the skin moves the stage: moving it 16 right makes it 16 narrower, unless the skin
// stores a size.
Rect LayoutPass::placeDispersion (Rect synthesis)
{
    const auto table = natural (Section::dispersion);
    const Point naturalAt { synthesis.getX() + table.getX(), synthesis.getY() + table.getY() };
    const auto at = skinPosition (sectionKey (Section::dispersion), naturalAt);
    const auto dispersion = stage (Section::dispersion, naturalAt,
                                   { panelWidthLess (Section::dispersion) + synthesis.getX() - at.x, table.getHeight() });
    const int dx = dispersion.getX(), dy = dispersion.getY(), dw = dispersion.getWidth(), dh = dispersion.getHeight();
    int i = 0;

    // Nine knobs 64 apart, from offset 0 to 512; the power switch follows at 584.
    for (const auto control : { C::dispersionDelay, C::dispersionFeedback, C::dispersionMix, C::dispersionTime, C::dispersionDiffuseA,
                             C::dispersionDiffuseB, C::dispersionMotionDepth, C::dispersionMotionRate, C::dispersionPhaseWarp })
        knob (control, dx + 64 * i++, dy + 22);

    place (PieceKind::dispersionPower, { dx + 584, dy + 40, 24, 24 });

    // The activity view starts 180 left of the right edge, held between offsets 180 and 712. With
    // dw 1000 it starts at 712 and is 284 wide; with dw 300 it starts at 180 and keeps its 180
    // minimum width. Its height is dh - 20, held within 48..160.
    const int activityX = juce::jmax (dx + 180, juce::jmin (dx + 712, dx + dw - 180));
    out.dispersionActivityBounds = { activityX, dy + 13, juce::jmax (180, dx + dw - activityX - 4), juce::jlimit (48, 160, dh - 20) };

    registerRect (Section::dispersion, dispersion);
    // Replaces the natural minimum that registerRect just set.
    out.layoutMinSizes[Section::dispersion] = { 896, 76 };
    return dispersion;
}

// Follows dispersion vertically but takes its natural x from the table alone; its width keeps the
// natural right edge at panelWidthLess (Section::resonators) as the skin moves it.
Rect LayoutPass::placeResonators (Rect dispersion)
{
    const auto table = natural (Section::resonators);
    const Point naturalAt { table.getX(), dispersion.getY() + table.getY() };
    const auto at = skinPosition (sectionKey (Section::resonators), naturalAt);
    const auto resonators = stage (Section::resonators, naturalAt, { panelWidthLess (Section::resonators) - at.x, table.getHeight() });
    const int rx = resonators.getX(), ry = resonators.getY(), rh = resonators.getHeight();

    place (PieceKind::resonatorPower, { rx + 108, ry + 4, 24, 24 });
    place (C::resonatorsMix, { rx + 22, ry + 74, 68, 78 });

    const int bankArea = juce::jmax (540, resonators.getWidth());
    // Three columns with two 24 gaps. A 900-wide area gives banks 284 wide at rx, rx + 308 and rx
    // + 616, each with a 214-wide grid and 176-wide sliders at x + 38. That 176 matches what
    // fitBankSlidersToTheirGrids later derives from the grid width.
    const int bankWidth = (bankArea - 48) / 3;
    const int gridHeight = juce::jlimit (88, 180, rh - 160);

    // Registered at least 540 wide, even when the skin gives less.
    registerRect (Section::resonators, { rx, ry, bankArea, rh });
    out.layoutMinSizes[Section::resonators] = { 540, 248 };

    const auto& rows = sliderRows();

    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].group == SliderGroup::combLevels || rows[i].group == SliderGroup::combFrequencies
            || rows[i].group == SliderGroup::combFeedbacks)
            bounds (pieceOfRow (i)) = {};

    for (int bank = 0; bank < numBanks; ++bank)
    {
        const int x = rx + bank * (bankWidth + 24);
        bounds (bankPiece (bank, BankRole::grid)) = { x, ry + 54, bankWidth - 70, gridHeight };
        // Sliders start 6 below the grid and step 28; each is 20 tall, with a 34-wide caption to
        // its left.
        int y = ry + 60 + gridHeight;

        for (auto role : { BankRole::highpass, BankRole::shift, BankRole::level, BankRole::pan })
        {
            const int slider = bankPiece (bank, role);
            bounds (slider) = { x + 38, y, bankWidth - 108, 20 };
            placeCaption (slider, { x + 2, y, 34, 20 }, juce::Justification::centredLeft);
            y += 28;
        }
    }

    return resonators;
}

// Like resonators, finish sits below the previous stage and keeps its natural right edge fixed.
// The scope is placed here by hand. Its natural position is snapped, and its size stretches to 8
// short of the right edge of finish and 16 short of its height, never below the table's size. It
// is then shifted by its skin offset and fitted with clampStart inside finish less parentInset.
void LayoutPass::placeFinish (Rect resonators)
{
    const auto table = natural (Section::finish);
    const Point naturalAt { resonators.getX() + table.getX(), resonators.getBottom() + table.getY() };
    const auto at = skinPosition (sectionKey (Section::finish), naturalAt);
    const auto finish = stage (Section::finish, naturalAt, { panelWidthLess (Section::finish) - at.x, table.getHeight() });
    const int fx = finish.getX(), fy = finish.getY(), fw = finish.getWidth(), fh = finish.getHeight();

    knobRow (fx, fy + 22, { { C::finishDrive, 0 }, { C::eqFrequency, 84 }, { C::eqGain, 148 }, { C::eqQ, 310 }, { C::outputVolume, 394 },
                            { C::outputPan, 458 } });
    place (PieceKind::eqDisplay, { fx + 212, fy + 32, displayWidth, displayHeight });
    place (PieceKind::chokeSelector, { fx + 522, fy + 34, 50, 56 });
    place (PieceKind::outputSelector, { fx + 578, fy + 34, 40, 56 });

    // The scope: kept inside the finish stage, its frame around the trace and its title.
    const auto scopeTable = natural (Section::scope);
    const auto scopeName = sectionKey (Section::scope);
    const auto scopeNatural = snapped (fx + scopeTable.getX(), fy + scopeTable.getY());
    const Size scopeNaturalSize { juce::jmax (scopeTable.getWidth(), fx + fw - 8 - scopeNatural.x),
                                  juce::jmax (scopeTable.getHeight(), fh - 16) };
    out.naturalPositions[Section::scope] = scopeNatural;
    out.naturalSizes[Section::scope] = scopeNaturalSize;

    const auto scopeSize = skinSize (scopeName, scopeNaturalSize);
    const auto offset = skinOffset (scopeName + "/offset");
    const int x = layoutclamp::clampStart (scopeNatural.x + offset.x, fx + parentInset, juce::jmax (0, fw - 2 * parentInset), scopeSize.width);
    const int y = layoutclamp::clampStart (scopeNatural.y + offset.y, fy + parentInset, juce::jmax (0, fh - 2 * parentInset), scopeSize.height);
    // The trace sits 6 in from the scope's sides and 20 below its top, leaving room for the title,
    // and ends 6 above its bottom: a 300 by 100 scope gets a 288 by 74 trace at x + 6, y + 20.
    place (PieceKind::oscilloscope,
           { x + 6, y + 20, juce::jmax (0, scopeSize.width - 12), juce::jmax (0, juce::jmax (0, scopeSize.height - 12) - 14) });

    registerRect (Section::finish, finish);
    registerRect (Section::scope, { x, y, scopeSize.width, scopeSize.height });
    // Set after registerRect, so these replace the natural minimums.
    out.layoutMinSizes[Section::scope] = { 180, 54 };
    out.layoutMinSizes[Section::finish] = { 830, 108 };
}

// Gives each rotary and resonator-mix knob a 16-tall centred caption ending 2 above it. It reads
// the knobs' placed bounds, so it runs after every stage and before placeSubAreas, whose areas
// include captions.
void LayoutPass::placeKnobCaptions()
{
    const auto& rows = sliderRows();

    for (size_t i = 0; i < rows.size(); ++i)
    {
        if (rows[i].style != SliderStyle::rotary && rows[i].style != SliderStyle::resonatorMix)
            continue;

        const int p = pieceOfRow (i);
        const auto knobBounds = bounds (p);
        placeCaption (p, { knobBounds.getX(), knobBounds.getY() - 18, knobBounds.getWidth(), 16 }, juce::Justification::centred);
    }
}
} // namespace soundcontrols::layoutpass
