// The layout-edit mode on its own, with no panel and no window: a skin, the
// layout laid out from it again whenever the mode asks, and presses, drags
// and releases at points the layout names. What each press picks up, what a
// drag writes into the skin and how the next layout places it, the resonator
// banks kept alike, the colour picked for a swatch, and the overlay painted
// into an image.

#include "editor/soundcontrols/LayoutClamp.h"
#include "editor/soundcontrols/LayoutEditMode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace
{
using soundcontrols::BankRole;
using soundcontrols::ControlId;
using soundcontrols::PanelLayout;
using soundcontrols::Section;
using Rect = juce::Rectangle<int>;
using Point = juce::Point<int>;

// Used for every layout here, both in the fixture and in the mode's relayout callback, so layouts
// from the two places compare equal.
constexpr SkinLayout::Size panelSize { 1600, 880 };

class LayoutEditModeTest : public testing::Test
{
protected:
    // The mode is declared after every member its callbacks touch, because members are built in
    // declaration order.
    SkinLayout skin = SkinLayout::fromText (SkinLayout::embeddedDefaultText());
    PanelLayout layout = soundcontrols::layOutPanel (panelSize, skin);
    // The counts of the relayout and repaint calls the mode makes. Tests reset or snapshot them to
    // see what one action asked for.
    int layoutsAsked = 0, repaintsAsked = 0;
    // Each colour request, with the swatch's bounds and the colour it showed.
    std::vector<std::pair<Rect, juce::Colour>> coloursAsked;

    // Three callbacks: rebuild the layout from the skin as it now stands, ask for a repaint, and
    // ask for a colour for a swatch.
    LayoutEditMode mode { skin, layout,
                          { [this]
                            {
                                ++layoutsAsked;
                                layout = soundcontrols::layOutPanel (panelSize, skin);
                            },
                            [this] { ++repaintsAsked; },
                            [this] (Rect swatch, juce::Colour current) { coloursAsked.push_back ({ swatch, current }); } } };

    // Every test starts with the mode on; the tests of the off state switch it off themselves.
    void SetUp() override { mode.setOn (true); }

    // The press must be taken. The two drags, to the midpoint and then the target, each make the
    // mode lay out again, which the drag test counts. A piece of -1 means no control is under the
    // press.
    void drag (Point from, Point to, int piece = -1)
    {
        ASSERT_TRUE (mode.press (from, piece));
        mode.drag ((from + to) / 2);
        mode.drag (to);
        mode.release();
    }

    Point skinPosition (const juce::String& key) const
    {
        // A key the skin lacks reads as (0, 0), the same as a zero offset.
        const auto found = skin.positions.find (key);
        return found != skin.positions.end() ? found->second : Point();
    }
};

// Where a press lands, found from the layout, and what it should pick up.
struct PressCase
{
    const char* name;
    // Computed from the current layout, so each case follows wherever the default skin puts its
    // target.
    std::function<Point (const PanelLayout&)> at;
    // The control under the press, as passed to mode.press, or -1.
    int piece;
    Section section;       // the stage or sub-area picked up, or none
    bool resizing;         // a section's or a grid's corner
    int pickedPiece;       // the control picked up, or -1
};

TEST_F (LayoutEditModeTest, APressPicksUpWhatTheLayoutsHitZonesHold)
{
    // The grid of bank 0 and the filter cutoff knob, used as both the piece under the press and
    // the piece expected to be picked up.
    const int grid = soundcontrols::bankPiece (0, BankRole::grid), cutoff = soundcontrols::pieceOf (ControlId::filterCutoff);
    // Header points sit just above a section's top edge. The two-corners case presses halfway
    // between the resonators' bottom-right corner and resonator3's, where the smaller area should
    // win.
    const PressCase cases[] = {
        { "a stage's header", [] (auto& l) { return l.rectOf (Section::finish).getPosition() + Point (60, -8); }, -1, Section::finish,
          false, -1 },
        { "a sub-area's header inside its stage", [] (auto& l) { return l.layoutRects.at (Section::clapper).getPosition() + Point (30, -6); }, -1,
          Section::clapper, false, -1 },
        { "two corners in reach: the smaller area",
          [] (auto& l) { return (l.layoutRects.at (Section::resonators).getBottomRight() + l.layoutRects.at (Section::resonator3).getBottomRight()) / 2; },
          -1, Section::resonator3, true, -1 },
        { "a grid's corner", [grid] (auto& l) { return l.boundsOf (grid).getBottomRight() - Point (4, 4); }, grid, Section::none, true, grid },
        { "a knob", [cutoff] (auto& l) { return l.boundsOf (cutoff).getCentre(); }, cutoff, Section::none, false, cutoff },
        { "the panel away from every zone", [] (auto& l) { return Point (l.panelSize.width / 2, 10); }, -1, Section::none, false, -1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        layoutsAsked = 0;
        EXPECT_TRUE (mode.press (c.at (layout), c.piece));
        EXPECT_EQ (soundcontrols::sectionKey (mode.dragSection), soundcontrols::sectionKey (c.section));
        EXPECT_EQ (mode.dragPiece, c.pickedPiece);
        // A picked-up control reports resizing in dragControlResizing, a section in dragResizing.
        EXPECT_EQ (c.pickedPiece >= 0 ? mode.dragControlResizing : mode.dragResizing, c.resizing);
        EXPECT_EQ (layoutsAsked, 0) << "a press alone moves nothing";
        // Each case is released, so the next starts with nothing held.
        mode.release();
    }

    // No case presses a swatch.
    EXPECT_TRUE (coloursAsked.empty());
}

TEST_F (LayoutEditModeTest, OutsideTheModeEveryPressIsLeftToThePanel)
{
    mode.setOn (false);
    const auto before = layout.layoutRects;
    const auto header = layout.layoutRects.at (Section::finish).getPosition() + Point (60, -8);

    EXPECT_FALSE (mode.press (header, -1));
    mode.drag (header + Point (-300, -300));
    mode.release();
    EXPECT_TRUE (mode.dragSection == Section::none);
    // A fresh layout from the skin matches the old rects, so the drag wrote nothing.
    EXPECT_EQ (soundcontrols::layOutPanel (panelSize, skin).layoutRects, before);
}

// A drag from a point the layout names, by a distance, and what the next layout shows of it.
struct DragCase
{
    const char* name;
    Section section;       // dragged by its header
    Point by;
    std::function<void (const PanelLayout& before, const PanelLayout& after, const SkinLayout&)> check;
};

TEST_F (LayoutEditModeTest, ADraggedSectionIsWrittenIntoTheSkinAndLaidOutThere)
{
    const DragCase cases[] = {
        { "a stage past the top left stops at the room's corner", Section::finish, { -3000, -3000 },
          [] (auto&, auto& after, auto& s)
          {
              EXPECT_EQ (after.layoutRects.at (Section::finish).getPosition(), after.stageRoom.getPosition());
              EXPECT_EQ (s.positions.at ("finish"), after.stageRoom.getPosition());
          } },
        { "a stage past the bottom right stays in the room", Section::finish, { 3000, 3000 },
          [] (auto&, auto& after, auto&)
          {
              EXPECT_EQ (after.layoutRects.at (Section::finish).getBottomRight(), after.stageRoom.getBottomRight());
          } },
        { "a sub-area moves on the grid, stored as an offset from its natural place", Section::clapper, { 21, 0 },
          [] (auto& before, auto& after, auto& s)
          {
              const auto moved = after.layoutRects.at (Section::clapper);
              EXPECT_EQ (moved.getX(), SkinLayout::snapToGrid (before.layoutRects.at (Section::clapper).getX() + 21));
              EXPECT_EQ (s.positions.at ("clapper/offset"), moved.getPosition() - after.naturalPositions.at (Section::clapper));
          } },
        { "a sub-area stays inside its stage", Section::clapper, { -3000, 3000 },
          [] (auto&, auto& after, auto&)
          {
              const auto inner = layoutclamp::innerArea (after.layoutRects.at (Section::synthesis));
              EXPECT_TRUE (inner.contains (after.layoutRects.at (Section::clapper))) << after.layoutRects.at (Section::clapper).toString();
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A fresh skin and layout for each case, so an earlier drag's clamped position doesn't
        // carry into the next.
        skin = SkinLayout::fromText (SkinLayout::embeddedDefaultText());
        layout = soundcontrols::layOutPanel (panelSize, skin);
        const auto before = layout;
        // A point 6 pixels above the section's top edge, on its header.
        const auto header = layout.layoutRects.at (c.section).getPosition() + Point (30, -6);
        layoutsAsked = 0;

        drag (header, header + c.by);
        EXPECT_GE (layoutsAsked, 2) << "laid out again at every drag";
        c.check (before, layout, skin);
        // Release drops what was held.
        EXPECT_TRUE (mode.dragSection == Section::none);
    }
}

TEST_F (LayoutEditModeTest, AResizedCornerHoldsTheSectionsSmallestSizeAndTheBanksFollow)
{
    // Two pixels inside resonator2's corner. A 2000-pixel pull to the top left shrinks it as far
    // as its smallest size allows, and all three banks are expected to follow in the skin and in
    // the layout.
    const auto corner = layout.layoutRects.at (Section::resonator2).getBottomRight() - Point (2, 2);
    drag (corner, corner - Point (2000, 2000));

    const auto minimum = layout.layoutMinSizes.at (Section::resonator2);

    for (const auto bank : { Section::resonator1, Section::resonator2, Section::resonator3 })
    {
        const auto name = soundcontrols::sectionKey (bank);
        EXPECT_EQ (skin.sizes.at (name), minimum) << name;
        EXPECT_EQ (layout.layoutRects.at (bank).getWidth(), minimum.width) << name;
        EXPECT_EQ (layout.layoutRects.at (bank).getHeight(), minimum.height) << name;
    }
}

TEST_F (LayoutEditModeTest, AMovedControlIsWrittenAsAnOffsetAndStaysInsideItsSection)
{
    const int cutoff = soundcontrols::pieceOf (ControlId::filterCutoff);
    const auto start = layout.boundsOf (cutoff);
    const auto offsetBefore = skinPosition ("control/filter-cutoff");

    // The offset from the control's anchor is stored on the grid: the next
    // layout puts it within half a step of where it was dropped.
    drag (start.getCentre(), start.getCentre() + Point (-16, 8), cutoff);
    // Only the control's offset key is read; (0, 0) means it had none.
    const auto offset = skinPosition ("control/filter-cutoff");
    EXPECT_NE (offset, offsetBefore);
    EXPECT_EQ (offset, Point (SkinLayout::snapToGrid (offset.x), SkinLayout::snapToGrid (offset.y)));
    const auto dropped = start.translated (-16, 8);
    EXPECT_LE (std::abs (layout.boundsOf (cutoff).getX() - dropped.getX()), 4) << layout.boundsOf (cutoff).toString();
    EXPECT_LE (std::abs (layout.boundsOf (cutoff).getY() - dropped.getY()), 4) << layout.boundsOf (cutoff).toString();

    const auto moved = layout.boundsOf (cutoff);
    // A drag far past the bottom right stops with the control's corner on the inner area of the
    // section the layout assigns it to.
    drag (moved.getCentre(), moved.getCentre() + Point (3000, 3000), cutoff);
    const auto inner = layoutclamp::innerArea (layout.layoutRects.at (layout.controlSections.at (cutoff)));
    EXPECT_EQ (layout.boundsOf (cutoff).getBottomRight(), inner.getBottomRight());
}

TEST_F (LayoutEditModeTest, AResizedGridIsMirroredToTheOtherBanksOnRelease)
{
    // Bank 1's grid, stored under "control-size/resonator-2-grid". Its size is set piece by piece
    // here, so the skin can be checked between the drag and the release.
    const int grid = soundcontrols::bankPiece (1, BankRole::grid);
    const auto corner = layout.boundsOf (grid).getBottomRight() - Point (4, 4);

    ASSERT_TRUE (mode.press (corner, grid));
    mode.drag (corner - Point (1000, 1000));
    // After a 1000-pixel pull the size read is 160 by 80, taken as the grid's smallest size.
    EXPECT_EQ (skin.sizes.at ("control-size/resonator-2-grid"), (SkinLayout::Size { 160, 80 }));
    const auto otherBank = skin.sizes.find ("control-size/resonator-1-grid");
    EXPECT_TRUE (otherBank == skin.sizes.end() || otherBank->second != (SkinLayout::Size { 160, 80 })) << "not before the release";
    mode.release();

    // After the release every bank's grid is laid out at that size.
    for (int bank = 0; bank < soundcontrols::numBanks; ++bank)
    {
        EXPECT_EQ (layout.boundsOf (soundcontrols::bankPiece (bank, BankRole::grid)).getWidth(), 160) << bank;
        EXPECT_EQ (layout.boundsOf (soundcontrols::bankPiece (bank, BankRole::grid)).getHeight(), 80) << bank;
    }
}

TEST_F (LayoutEditModeTest, ASwatchAsksForAColourAndThePickRecoloursItsGroupOnly)
{
    // With no swatch pressed, picking a colour leaves the palette as the default skin has it.
    mode.pickColour (juce::Colour (0xff102030));
    EXPECT_EQ (skin.palette, SkinLayout::fromText (SkinLayout::embeddedDefaultText()).palette) << "no swatch pressed yet";

    const auto& swatch = layout.paletteSwatches.at (2);
    // Pressing swatch 2 asks for a colour once, with the swatch's bounds and its group's current
    // colour.
    ASSERT_TRUE (mode.press (swatch.bounds.getCentre(), -1));
    ASSERT_EQ (coloursAsked.size(), 1u);
    EXPECT_EQ (coloursAsked[0].first, swatch.bounds);
    EXPECT_EQ (coloursAsked[0].second, groupColourIn (skin, swatch.group));
    mode.release();

    const auto repaints = repaintsAsked;
    // The alpha of 0x80 is dropped; the group is stored fully opaque. Dispersion shares swatch 2's
    // group and finish does not.
    mode.pickColour (juce::Colour (0x80203040));
    EXPECT_EQ (skin.palette.at (soundcontrols::colourGroupKey (swatch.group)), juce::Colour (0xff203040)) << "opaque";
    EXPECT_EQ (sectionColourIn (skin, Section::dispersion), juce::Colour (0xff203040));
    EXPECT_NE (sectionColourIn (skin, Section::finish), juce::Colour (0xff203040));
    EXPECT_GT (repaintsAsked, repaints);
    EXPECT_EQ (layoutsAsked, 0) << "colours need no new layout";
}

// Stages, which have no parent, are expected to be written at their absolute position. Sub-areas
// are written as an offset from their natural place under "name/offset". Every section gets its
// size.
TEST_F (LayoutEditModeTest, LeavingTheModeWritesEveryStageAndSubAreaWhereItIs)
{
    const auto rects = layout.layoutRects;
    mode.setOn (false);

    for (const auto& [section, rect] : rects)
    {
        const auto name = soundcontrols::sectionKey (section);
        EXPECT_EQ (skin.sizes.at (name), (SkinLayout::Size { rect.getWidth(), rect.getHeight() })) << name;

        if (layout.layoutParents.count (section) == 0)
            EXPECT_EQ (skin.positions.at (name), rect.getPosition()) << name;
        else
            EXPECT_EQ (skin.positions.at (name + "/offset"), rect.getPosition() - layout.naturalPositions.at (section)) << name;
    }

    // Laying out the written skin reproduces the rects exactly.
    EXPECT_EQ (soundcontrols::layOutPanel (panelSize, skin).layoutRects, rects) << "the written skin lays out the same";
}

TEST_F (LayoutEditModeTest, TheOverlayIsPaintedWhereTheLayoutPutsItOnlyWhileOn)
{
    const auto paint = [this]
    {
        // The image is cleared, so any pixel the overlay leaves reads opaque black. A non-black
        // pixel means something was painted there.
        juce::Image image (juce::Image::RGB, panelSize.width, panelSize.height, true);
        juce::Graphics g (image);
        mode.paintOverlay (g);
        return image;
    };

    // Inside and just outside the banner, the palette frame and a section's tag.
    const auto tag = layout.editHandles.at (Section::finish).tag;
    // Each point is paired with whether the overlay is expected to paint it while the mode is on.
    // The points just past the banner's and the frame's corners are expected to stay black.
    const std::pair<Point, bool> probes[] = {
        { layout.editBanner.getCentre(), true },   { layout.editBanner.getTopLeft() - Point (3, 3), false },
        { layout.paletteTitle.getCentre().translated (0, -8), true }, { layout.paletteFrame.getBottomLeft() + Point (-3, 3), false },
        { tag.getTopLeft() + Point (4, 8), true },
    };

    const auto on = paint();

    for (const auto& [p, painted] : probes)
        EXPECT_EQ (on.getPixelAt (p.x, p.y) != juce::Colour (0xff000000), painted) << p.toString();

    // Once the mode is off, every probe, even the ones painted before, is expected to read black.
    mode.setOn (false);
    const auto off = paint();

    for (const auto& [p, painted] : probes)
        EXPECT_EQ (off.getPixelAt (p.x, p.y), juce::Colour (0xff000000)) << p.toString();
}
} // namespace
