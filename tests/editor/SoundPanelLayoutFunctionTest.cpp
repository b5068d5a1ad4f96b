// The sound panel's layout as a function of the panel's size and the skin,
// without any window: what holds for every skin and size (sections inside
// their parents, controls inside their sections, stages apart), how the
// arrangement follows the panel's width, and skin entries that move, resize
// or squeeze sections, or sit under older keys; the captions' fonts, what the
// panel paints and the layout-edit overlay.

#include "editor/soundcontrols/LayoutClamp.h"
#include "editor/soundcontrols/PanelLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{
using soundcontrols::ControlId;
using soundcontrols::PanelLayout;
using soundcontrols::Section;
using Rect = juce::Rectangle<int>;

// A null pointer marks the skin compiled into the program, kept apart from an empty sections
// string.
const char* const builtIn = nullptr;

SkinLayout skinFrom (const char* sections)
{
    // Any sections string is wrapped into a version 4 document; "" gives
    // {"version":4,"sections":{}}.
    if (sections == builtIn)
        return SkinLayout::fromText (SkinLayout::embeddedDefaultText());

    return SkinLayout::fromText (juce::String (R"({"version":4,"sections":{)") + sections + "}}");
}

struct Case
{
    const char* name;
    const char* sections;   // builtIn: the skin compiled into the program
    int width, height;
    bool stagesApart;       // whether the skin leaves the stages side by side
};

// Every parameterised test runs on each case. stagesApart false marks skins that stack or squeeze
// stages, where the apartness and full registration checks do not apply.
const Case cases[] = {
    { "built-in skin, smallest", builtIn, 900, 600, true },
    { "built-in skin, large", builtIn, 2400, 1200, true },
    { "empty skin", "", 1600, 880, true },
    { "a stage moved and resized, a sub-area and a control moved",
      R"("finish":{"x":40,"y":760,"width":1000,"height":160},"eq/offset":{"x":48,"y":8},"control/filter-cutoff":{"x":-64,"y":16},)"
      R"("resonators":{"width":700,"height":300})",
      1600, 880, false },
    // Sections squeezed to next to nothing stay in their parents, and their controls with them.
    { "hidden sections", R"("dispersion":{"width":1,"height":1},"osc":{"width":1,"height":1},"scope":{"width":1,"height":1},)"
                         R"("resonator 2":{"width":1,"height":1})",
      1600, 880, false },
    { "stages stacked on one place", R"("velocity":{"x":400,"y":400},"synthesis":{"x":400,"y":400},"finish":{"x":400,"y":400})", 1200, 700,
      false },
};

// Lets gtest print a case by its name and size in failure messages.
void PrintTo (const Case& c, std::ostream* os)
{
    *os << c.name << " at " << c.width << " x " << c.height;
}

// Inside the inset of another rectangle, or larger than it on the side it sticks out.
testing::AssertionResult insideInset (Rect inner, Rect outer)
{
    // Checked per axis. Along an axis where the inner rectangle is larger than the allowed area it
    // passes wherever it lies; a 300 wide control in a 200 wide inset passes on x. Otherwise both
    // edges must lie within the area.
    const auto allowed = layoutclamp::innerArea (outer);
    const bool xFits = inner.getWidth() > allowed.getWidth() || (inner.getX() >= allowed.getX() && inner.getRight() <= allowed.getRight());
    const bool yFits = inner.getHeight() > allowed.getHeight() || (inner.getY() >= allowed.getY() && inner.getBottom() <= allowed.getBottom());

    if (xFits && yFits)
        return testing::AssertionSuccess();

    return testing::AssertionFailure() << inner.toString() << " outside the inset of " << outer.toString();
}

class LayoutFunction : public testing::TestWithParam<Case>
{
protected:
    // Lays the case out afresh on each call.
    PanelLayout layOut() const
    {
        const auto& c = GetParam();
        return soundcontrols::layOutPanel ({ c.width, c.height }, skinFrom (c.sections));
    }
};

TEST_P (LayoutFunction, EverySectionIsRegisteredInsideItsParent)
{
    const auto layout = layOut();

    // Every section row needs a rectangle, a natural position and size, and a minimum size;
    // top-level sections have no parent entry.
    for (const auto& row : soundcontrols::sectionRows())
    {
        ASSERT_EQ (layout.layoutRects.count (row.section), 1u) << row.key;
        EXPECT_TRUE (layout.naturalPositions.count (row.section) == 1 && layout.naturalSizes.count (row.section) == 1) << row.key;
        EXPECT_EQ (layout.layoutMinSizes.count (row.section), 1u) << row.key;

        if (row.parent == Section::none)
        {
            EXPECT_EQ (layout.layoutParents.count (row.section), 0u) << row.key;
            continue;
        }

        ASSERT_EQ (layout.layoutParents.at (row.section), row.parent) << row.key;
        // A child section must lie inside its parent's inset.
        EXPECT_TRUE (insideInset (layout.rectOf (row.section), layout.rectOf (row.parent))) << row.key;
    }
}

TEST_P (LayoutFunction, EveryRegisteredControlLiesInsideItsSection)
{
    const auto layout = layOut();
    const auto& pieces = soundcontrols::panelPieces();

    // Every control that is ever shown is registered while the stages keep
    // their room (one squeezed to a pixel leaves its controls outside it).
    for (size_t p = 0; p < pieces.size() && GetParam().stagesApart; ++p)
    {
        // The loop condition ends the loop at once for cases whose stages are not apart. A piece
        // with no slider row (row < 0) counts as shown.
        const bool shown = pieces[p].row < 0 || soundcontrols::sliderRows()[(size_t) pieces[p].row].shown != soundcontrols::Shown::never;

        // Only pieces that are controls with a ControlId need a section.
        if (pieces[p].isControl && pieces[p].control != soundcontrols::ControlId::none && shown)
            EXPECT_EQ (layout.controlSections.count ((int) p), 1u) << soundcontrols::controlKeyOf ((int) p);
    }

    for (const auto& [piece, section] : layout.controlSections)
    {
        // For such bank sliders, only a strip one pixel wide at the left edge is tested.
        const auto bounds = layout.boundsOf (piece);
        // A bank's sliders are widened to their grid after the offsets: only their left edge is held.
        const bool bankSlider = pieces[(size_t) piece].bankRole != soundcontrols::BankRole::none
                             && pieces[(size_t) piece].bankRole != soundcontrols::BankRole::grid;
        EXPECT_TRUE (insideInset (bankSlider ? bounds.withWidth (1) : bounds, layout.layoutRects.at (section)))
            << soundcontrols::controlKeyOf (piece) << " in " << soundcontrols::sectionKey (section);
    }
}

TEST_P (LayoutFunction, StagesLieApartWhereTheSkinLeavesThemApart)
{
    if (! GetParam().stagesApart)
        GTEST_SKIP() << "the skin puts stages over each other";

    const auto layout = layOut();
    std::vector<const soundcontrols::SectionRow*> stages;

    // The top-level sections are the stages, and five are expected.
    for (const auto& row : soundcontrols::sectionRows())
        if (row.parent == Section::none)
            stages.push_back (&row);

    ASSERT_EQ (stages.size(), 5u);

    // Each pair of stages is checked once, ten pairs for five stages.
    for (size_t a = 0; a < stages.size(); ++a)
        for (size_t b = a + 1; b < stages.size(); ++b)
            EXPECT_FALSE (layout.rectOf (stages[a]->section).intersects (layout.rectOf (stages[b]->section)))
                << stages[a]->key << " and " << stages[b]->key;
}

TEST_P (LayoutFunction, TheSameSizeAndSkinGiveTheSameLayout)
{
    // Two layouts of the same input must agree in every map compared.
    const auto first = layOut(), second = layOut();
    EXPECT_EQ (first.layoutRects, second.layoutRects);
    EXPECT_EQ (first.pieceBounds, second.pieceBounds);
    EXPECT_EQ (first.captionBounds, second.captionBounds);
    EXPECT_EQ (first.controlAnchors, second.controlAnchors);
}

TEST_P (LayoutFunction, ThePalettesSwatchesSitApartAtTheTopRight)
{
    const auto layout = layOut();
    const auto& groups = soundcontrols::colourGroups();
    // One swatch per colour group, in the groups' order. Each lies right of the panel's middle,
    // within its width, and not over its left neighbour.
    ASSERT_EQ (layout.paletteSwatches.size(), groups.size());

    for (size_t i = 0; i < groups.size(); ++i)
    {
        const auto& swatch = layout.paletteSwatches[i];
        EXPECT_EQ (swatch.group, groups[i].group);
        EXPECT_GT (swatch.bounds.getX(), GetParam().width / 2);
        EXPECT_LE (swatch.bounds.getRight(), GetParam().width);

        if (i > 0)
            EXPECT_GE (swatch.bounds.getX(), layout.paletteSwatches[i - 1].bounds.getRight());
    }
}

TEST_P (LayoutFunction, CaptionsSideBySideShareTheLargestFontAtWhichEachShowsWhole)
{
    const auto layout = layOut();
    const auto& rows = soundcontrols::sliderRows();
    // Sliders grouped by caption row; sliders with no caption row are left out.
    std::map<soundcontrols::CaptionRow, std::vector<size_t>> rowsOf;

    for (size_t i = 0; i < rows.size(); ++i)
        if (soundcontrols::captionRowOf (rows[i]) != soundcontrols::CaptionRow::none)
            rowsOf[soundcontrols::captionRowOf (rows[i])].push_back (i);

    ASSERT_FALSE (rowsOf.empty());

    const auto showsWhole = [&layout, &rows] (size_t i, float height)
    {
        // The room is the caption's width less a border on each side.
        const auto room = layout.captionBounds[(size_t) soundcontrols::pieceOfRow (i)].getWidth() - 2 * soundcontrols::captionBorder;
        return juce::Font (height).getStringWidthFloat (rows[i].caption) <= (float) room;
    };

    for (const auto& [captionRow, members] : rowsOf)
    {
        // The row's shared height is read from its first member.
        const auto height = layout.captionFontHeights[(size_t) soundcontrols::pieceOfRow (members.front())];
        EXPECT_GE (height, soundcontrols::smallestCaptionFontHeight);
        EXPECT_LE (height, soundcontrols::captionFontHeight);
        bool allWhole = true, allWholeLarger = true;

        for (const auto i : members)
        {
            EXPECT_EQ (layout.captionFontHeights[(size_t) soundcontrols::pieceOfRow (i)], height) << rows[i].parameter << ": one font a row";
            allWhole = allWhole && showsWhole (i, height);
            // Half a point larger tests whether a bigger font would still show every caption
            // whole.
            allWholeLarger = allWholeLarger && showsWhole (i, height + 0.5f);
        }

        // Together the two checks say the height shows all captions whole and half a point more
        // would not, except at either end of the allowed range.
        EXPECT_TRUE (allWhole || height == soundcontrols::smallestCaptionFontHeight) << "whole unless at the smallest";
        EXPECT_TRUE (! allWholeLarger || height == soundcontrols::captionFontHeight) << "the largest that shows them whole";
    }
}

TEST_P (LayoutFunction, WhatThePanelPaintsSitsWithItsControlsAndSections)
{
    const auto layout = layOut();

    for (const auto& row : soundcontrols::sectionRows())
    {
        // Sections with no panel style paint nothing, so no entry is required.
        if (row.style == soundcontrols::PanelStyle::none)
            continue;

        ASSERT_EQ (layout.sectionPaint.count (row.section), 1u) << row.key;
        const auto& paint = layout.sectionPaint.at (row.section);
        EXPECT_EQ (paint.panel, layout.rectOf (row.section)) << row.key;

        // An empty panel has nothing inside it to check.
        if (paint.panel.isEmpty())
            continue;

        EXPECT_TRUE (paint.reach.contains (paint.panel)) << row.key;
        // (A panel squeezed narrower than the bar's end leaves it standing out.)
        EXPECT_TRUE (paint.accentBar.isEmpty() || paint.panel.getWidth() < 13 || paint.reach.toFloat().contains (paint.accentBar)) << row.key;
        // A title with no width may lie anywhere. Any other must leave the reach unchanged when
        // united with it.
        EXPECT_TRUE (paint.reach.getUnion (paint.title) == paint.reach || paint.title.getWidth() <= 0) << row.key << ": the title within its reach";
    }

    // The filter letters at the type knob's four corners, low-pass bottom left, then clockwise.
    const auto knob = layout.boundsOf (soundcontrols::ControlId::filterType);
    // The dial is the knob's square top, as tall as it is wide.
    const auto dial = knob.withHeight (knob.getWidth());
    const juce::Point<int> corners[] = { dial.getBottomLeft(), dial.getTopLeft(), dial.getTopRight(), dial.getBottomRight() };
    ASSERT_EQ (layout.filterLetterBoxes.size(), 4u);

    // Each letter box's centre must lie within 12 pixels of its corner.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_LT (layout.filterLetterBoxes[i].getCentre().getDistanceFrom (corners[i]), 12.0f) << i;

    // "Choke" and "Out" over their selectors, level with the volume knob's caption.
    const auto volume = soundcontrols::pieceOf (soundcontrols::ControlId::outputVolume);
    // Both labels are checked against their selectors the same way.
    for (const auto& [label, kind] : { std::pair (layout.chokeLabel, soundcontrols::PieceKind::chokeSelector),
                                       std::pair (layout.outLabel, soundcontrols::PieceKind::outputSelector) })
    {
        const auto selector = layout.boundsOf (soundcontrols::pieceOfKind (kind));
        EXPECT_EQ (label.getHorizontalRange(), selector.getHorizontalRange());
        EXPECT_LE (label.getBottom(), selector.getY());
        EXPECT_EQ (label.getY(), layout.captionBounds[(size_t) volume].getY());
    }

    // A backdrop behind each velocity slider and its caption.
    const auto& rows = soundcontrols::sliderRows();
    // Backdrops are matched to the velocity rows in table order, one each.
    size_t backdrop = 0;

    for (size_t i = 0; i < rows.size(); ++i)
    {
        if (rows[i].group != soundcontrols::SliderGroup::velocity)
            continue;

        ASSERT_LT (backdrop, layout.velocityBackdrops.size());
        const auto p = (size_t) soundcontrols::pieceOfRow (i);
        EXPECT_TRUE (layout.velocityBackdrops[backdrop++].contains (layout.pieceBounds[p].getUnion (layout.captionBounds[p]).toFloat())) << rows[i].parameter;
    }

    // No backdrop may be left over.
    EXPECT_EQ (backdrop, layout.velocityBackdrops.size());
}

TEST_P (LayoutFunction, TheLayoutEditOverlayFramesThePaletteAndHandlesEverySection)
{
    const auto layout = layOut();

    // The palette frame must hold every swatch and the title. The title must stay off the first
    // swatch, and the banner must end above the frame and share its right edge.
    for (const auto& swatch : layout.paletteSwatches)
        EXPECT_TRUE (layout.paletteFrame.contains (swatch.bounds)) << swatch.label;

    EXPECT_TRUE (layout.paletteFrame.contains (layout.paletteTitle));
    EXPECT_FALSE (layout.paletteTitle.intersects (layout.paletteSwatches.front().bounds));
    EXPECT_LE (layout.editBanner.getBottom(), layout.paletteFrame.getY());
    EXPECT_EQ (layout.editBanner.getRight(), layout.paletteFrame.getRight());

    for (const auto& [section, rect] : layout.layoutRects)
    {
        const auto name = soundcontrols::sectionKey (section);
        ASSERT_EQ (layout.editHandles.count (section), 1u) << name;
        const auto& handles = layout.editHandles.at (section);
        // Sections 8 pixels wide or less skip the tag check.
        EXPECT_TRUE (rect.getWidth() <= 8 || handles.header.contains (handles.tag.getPosition())) << name << ": the tag on the header";
        EXPECT_TRUE (handles.header.contains (rect.getPosition())) << name;
        // The grip's centre must be found near some section's corner, except for empty sections.
        EXPECT_TRUE (rect.isEmpty() || layout.sectionWithCornerNear (handles.grip.getCentre()) != soundcontrols::Section::none) << name;
    }

    // The room for stages starts 8 pixels below the title strip.
    EXPECT_EQ (layout.stageRoom.getY(), soundcontrols::titleStripHeight + 8);
    EXPECT_LE (layout.stageRoom.getRight(), GetParam().width);
    EXPECT_LE (layout.stageRoom.getBottom(), GetParam().height);
}

// Tests are named by index, since case names hold spaces and gtest allows only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P (SkinsAndSizes, LayoutFunction, testing::ValuesIn (cases),
                          [] (const testing::TestParamInfo<Case>& info) { return "case" + std::to_string (info.index); });

TEST (LayoutFunctionSize, TheStagesThatReachTheRightEdgeGrowWithThePanel)
{
    // The same empty skin at widths 1600 and 2000, so every difference comes from the extra 400
    // pixels.
    const auto skin = skinFrom ("");
    const auto narrow = soundcontrols::layOutPanel ({ 1600, 880 }, skin), wide = soundcontrols::layOutPanel ({ 2000, 880 }, skin);

    for (const auto stage : { Section::synthesis, Section::dispersion, Section::resonators, Section::finish })
    {
        // These four stages keep their place and take all 400 pixels.
        EXPECT_EQ (wide.rectOf (stage).getWidth() - narrow.rectOf (stage).getWidth(), 400) << soundcontrols::sectionKey (stage);
        EXPECT_EQ (wide.rectOf (stage).getPosition(), narrow.rectOf (stage).getPosition()) << soundcontrols::sectionKey (stage);
    }

    // Velocity stays as it is, and the scope's right edge moves by 400.
    EXPECT_EQ (wide.rectOf (Section::velocity), narrow.rectOf (Section::velocity));
    EXPECT_EQ (wide.rectOf (Section::scope).getRight() - narrow.rectOf (Section::scope).getRight(), 400);

    // Each bank takes a third of the resonators' wider room.
    for (int bank = 0; bank < soundcontrols::numBanks; ++bank)
    {
        const auto grid = soundcontrols::bankPiece (bank, soundcontrols::BankRole::grid);
        // 400 / 3 is 133 in integer arithmetic; the tolerance of 1 allows for each bank's
        // rounding.
        EXPECT_NEAR (wide.boundsOf (grid).getWidth() - narrow.boundsOf (grid).getWidth(), 400 / 3, 1) << bank;
    }

    // The header's actions keep to the right edge, the knobs to the left.
    const auto paste = soundcontrols::pieceOfKind (soundcontrols::PieceKind::pasteButton);
    // Paste moves with the right edge, while the cutoff knob stays put.
    EXPECT_EQ (wide.boundsOf (paste).getRight() - narrow.boundsOf (paste).getRight(), 400);
    EXPECT_EQ (wide.boundsOf (ControlId::filterCutoff), narrow.boundsOf (ControlId::filterCutoff));
}

TEST (LayoutFunctionSkin, AStagesSkinPlaceMovesItsControlsAndSubAreasAlong)
{
    const auto natural = soundcontrols::layOutPanel ({ 1600, 880 }, skinFrom (""));
    const auto moved = soundcontrols::layOutPanel ({ 1600, 880 }, skinFrom (R"("finish":{"x":40,"y":744})"));
    // The shift from finish's natural top left, (16, 706), to the skin's (40, 744) is (24, 38).
    const juce::Point<int> by { 40 - 16, 744 - 706 };

    EXPECT_EQ (natural.rectOf (Section::finish).getPosition(), juce::Point<int> (16, 706));
    EXPECT_EQ (moved.rectOf (Section::finish).getPosition(), juce::Point<int> (40, 744));
    // The stage's control and its sub-area move by the same shift.
    EXPECT_EQ (moved.boundsOf (ControlId::eqGain), natural.boundsOf (ControlId::eqGain) + by);
    EXPECT_EQ (moved.rectOf (Section::output).getPosition(), natural.rectOf (Section::output).getPosition() + by);
    EXPECT_EQ (moved.boundsOf (ControlId::oscPitch), natural.boundsOf (ControlId::oscPitch)) << "another stage's knob stays";
}

TEST (LayoutFunctionSkin, AControlOffsetUnderAnOlderKeyIsReadAndReportedForItsPresentKey)
{
    const auto piece = soundcontrols::pieceOf (ControlId::filterCutoff);
    // The older key names the control by its child index instead of its name.
    const auto childIndex = soundcontrols::panelPieces()[(size_t) piece].childIndex;
    // Builds "control/" followed by the index, holding the same offset as the present key.
    const auto older = soundcontrols::layOutPanel (
        { 1600, 880 }, skinFrom (("\"control/" + juce::String (childIndex) + "\":{\"x\":-16,\"y\":8}").toRawUTF8()));
    const auto present = soundcontrols::layOutPanel ({ 1600, 880 }, skinFrom (R"("control/filter-cutoff":{"x":-16,"y":8})"));

    EXPECT_EQ (older.boundsOf (piece), present.boundsOf (piece));
    EXPECT_NE (older.boundsOf (piece), soundcontrols::layOutPanel ({ 1600, 880 }, skinFrom ("")).boundsOf (piece));
    // movedPositions reports the offset under the present key when the older key was read, and is
    // empty when the present key was given.
    ASSERT_EQ (older.movedPositions.count ("control/filter-cutoff"), 1u);
    EXPECT_EQ (older.movedPositions.at ("control/filter-cutoff"), juce::Point<int> (-16, 8));
    EXPECT_TRUE (present.movedPositions.empty());
}
} // namespace

namespace
{
TEST (ControlTable, EveryNamedControlIsOnePieceKnownToTheSkinByItsOwnKey)
{
    const auto& pieces = soundcontrols::panelPieces();
    std::set<juce::String> keys;

    // Walks every ControlId in order.
    for (size_t id = 0; id < soundcontrols::numControlIds; ++id)
    {
        const auto control = (ControlId) id;
        const auto key = soundcontrols::controlKey (control);
        const auto piece = soundcontrols::pieceOf (control);

        // Each id needs a piece that names it back, the key prefixed with "control/", the table's
        // section, and a key that no other id uses.
        ASSERT_GE (piece, 0) << key;
        EXPECT_EQ (pieces[(size_t) piece].control, control) << key;
        EXPECT_EQ (soundcontrols::controlKeyOf (piece), "control/" + key);
        EXPECT_EQ (pieces[(size_t) piece].section, soundcontrols::controlRow (control).section) << key;
        EXPECT_NE (pieces[(size_t) piece].section, Section::none) << key;
        EXPECT_TRUE (keys.insert (key).second) << key << " twice";
    }

    // No piece carries a control beyond these ids, so pieces and ids match one to one.
    EXPECT_EQ ((size_t) std::count_if (pieces.begin(), pieces.end(), [] (const auto& p) { return p.control != ControlId::none; }),
               soundcontrols::numControlIds);
}

// Sub-areas that lie over each other once the skin has moved them: a control
// stays in its own section, whichever rectangle its centre falls in.
struct SectionCase
{
    const char* sections;
    ControlId control;
    Section section;
};

// The empty-skin cases check the table's own sections. The others stack the stages on one place,
// or shrink the filter and move the clapper's offset.
const SectionCase sectionCases[] = {
    { "", ControlId::pitchEnvelopeAttack, Section::pitchEnvelope },
    { "", ControlId::oscFm, Section::osc },
    { "", ControlId::oscPitch, Section::pitchEnvelope },
    { "", ControlId::resonatorsMix, Section::resonators },
    { R"("velocity":{"x":400,"y":400},"synthesis":{"x":400,"y":400},"finish":{"x":400,"y":400})", ControlId::velocityCutoff, Section::velocity },
    { R"("velocity":{"x":400,"y":400},"synthesis":{"x":400,"y":400},"finish":{"x":400,"y":400})", ControlId::eqQ, Section::eq },
    { R"("filter":{"width":40,"height":30},"clapper/offset":{"x":400,"y":0})", ControlId::filterType, Section::filter },
};

TEST (ControlTable, AControlKeepsItsTableSectionWhereverTheSkinMovesTheSubAreas)
{
    for (const auto& c : sectionCases)
    {
        const auto layout = soundcontrols::layOutPanel ({ 1600, 880 }, skinFrom (c.sections));
        const auto piece = soundcontrols::pieceOf (c.control);
        // The control must be registered, placed in its table section, and lie inside that
        // section's inset.
        ASSERT_EQ (layout.controlSections.count (piece), 1u) << soundcontrols::controlKey (c.control);
        EXPECT_EQ (layout.controlSections.at (piece), c.section) << soundcontrols::controlKey (c.control) << " under " << c.sections;
        EXPECT_TRUE (insideInset (layout.boundsOf (c.control), layout.rectOf (c.section)))
            << soundcontrols::controlKey (c.control) << " under " << c.sections;
    }
}
} // namespace
