// The layout-edit mode through real presses and drags in the panel's window:
// moving and resizing stages, sub-sections and controls, the resonator banks
// kept alike, the palette, what the skin file then holds, and a colour
// selector that outlives the panel. Meant to run under the sanitizers too.

#include "tests/editor/WindowedPanelFixture.h"

#include <juce_gui_extra/juce_gui_extra.h>

namespace
{
using Rect = juce::Rectangle<int>;
using Point = juce::Point<int>;

class LayoutEdit : public soundpanel::WindowedPanelTest
{
protected:
    void SetUp() override
    {
        WindowedPanelTest::SetUp();
        panel->setLayoutEditMode (true);
        // A first picture, as a person in the mode would see before pressing.
        gui::snapshot (*panel);
    }

    void drag (Point from, Point to)
    {
        window->mouseDown (from.toFloat());
        window->mouseDrag (((from + to) / 2).toFloat());
        window->mouseDrag (to.toFloat());
        window->mouseUp (to.toFloat());
    }

    // The "sections" object of the skin file on disk.
    static juce::var sectionsOnDisk()
    {
        return juce::JSON::parse (SkinLayout::getSkinFile().loadFileAsString()).getProperty ("sections", {});
    }

    static Point positionOnDisk (const juce::String& name)
    {
        const auto entry = sectionsOnDisk().getProperty (name, {});
        return { (int) entry.getProperty ("x", -9999), (int) entry.getProperty ("y", -9999) };
    }

    static SkinLayout::Size sizeOnDisk (const juce::String& name)
    {
        const auto entry = sectionsOnDisk().getProperty (name, {});
        return { (int) entry.getProperty ("width", -9999), (int) entry.getProperty ("height", -9999) };
    }

    // The colour selector in the call-out open on the panel, or nullptr.
    juce::ColourSelector* openColourSelector() const
    {
        for (auto* callOut : gui::childrenOfType<juce::CallOutBox> (*panel))
            if (auto selectors = gui::childrenOfType<juce::ColourSelector> (*callOut); ! selectors.empty())
                return selectors.front();

        return nullptr;
    }

    // Whether a press there reaches the panel: on the panel itself or on a registered control.
    testing::AssertionResult reachesPanel (Point p) const
    {
        auto* at = panel->getComponentAt (p);

        if (at == panel.get() || panel->layout.controlAnchors.count (panel->pieceIndexOf (at)) != 0)
            return testing::AssertionSuccess();

        return testing::AssertionFailure() << p.toString() << " is on a " << typeid (*at).name();
    }
};

// The finish stage is moved through its header strip and stopped at the panel's edges; positions
// are checked both in the live layout and in the skin file.
TEST_F (LayoutEdit, AStageDraggedPastTheTopLeftStopsAt8And40)
{
    const auto finish = panel->layout.layoutRects[soundcontrols::Section::finish];
    // This is a precondition: the stage starts at (16, 712) with size 1560 x 152, and the clamp
    // arithmetic below depends on those numbers.
    ASSERT_EQ (finish, Rect (16, 712, 1560, 152));
    // The press point is 8 pixels above the stage's top edge and 60 pixels in from its left end,
    // on the header. That selects a move rather than a resize.
    const Point header { finish.getX() + 60, finish.getY() - 8 };
    ASSERT_TRUE (reachesPanel (header));

    window->mouseDown (header.toFloat());
    EXPECT_EQ (soundcontrols::sectionKey (panel->layoutEditor.dragSection), "finish");
    EXPECT_FALSE (panel->layoutEditor.dragResizing);
    // Moving 500 left and 900 up would put the stage at (16 - 500, 712 - 900) = (-484, -188). The
    // editor holds it at the top-left limit (8, 40) instead.
    window->mouseDrag ((header + Point (-500, -900)).toFloat());
    EXPECT_EQ (panel->layout.layoutRects[soundcontrols::Section::finish].getPosition(), Point (8, 40)) << "laid out again at every drag";
    EXPECT_EQ (positionOnDisk ("finish"), Point (8, 40)) << "and written at every drag";

    // Right and down, the stage stays inside the panel: x at most 8 + 1584 - 1560, y at most 40 + 832 - 152, on the grid.
    window->mouseDrag ((header + Point (3000, 3000)).toFloat());
    window->mouseUp ((header + Point (3000, 3000)).toFloat());
    // The stage is held at x = 8 + 1584 - 1560 = 32 and y = 40 + 832 - 152 = 720. The grid keeps
    // both values unchanged.
    EXPECT_EQ (positionOnDisk ("finish"), Point (32, 720));
    EXPECT_EQ (panel->layout.layoutRects[soundcontrols::Section::finish].getPosition(), Point (32, 720));
    // Release clears the dragged section, so the next press starts a new drag.
    EXPECT_TRUE (panel->layoutEditor.dragSection == soundcontrols::Section::none);
}

// A press near two corners resizes the smaller area, and the resonator banks are kept the same
// size.
TEST_F (LayoutEdit, ACornerPressResizesTheSmallestAreaAndTheBanksFollow)
{
    const auto resonators = panel->layout.layoutRects[soundcontrols::Section::resonators];
    const auto bank3 = panel->layout.layoutRects[soundcontrols::Section::resonator3];
    // This point lies midway between the stage's and bank 3's bottom-right corners, within 22
    // pixels of both. The press is therefore ambiguous, and the editor must choose bank 3, the
    // smaller area.
    const auto p = (resonators.getBottomRight() + bank3.getBottomRight()) / 2;
    ASSERT_LT (p.getDistanceFrom (resonators.getBottomRight()), 22);
    ASSERT_LT (p.getDistanceFrom (bank3.getBottomRight()), 22);
    ASSERT_TRUE (reachesPanel (p));

    window->mouseDown (p.toFloat());
    EXPECT_EQ (soundcontrols::sectionKey (panel->layoutEditor.dragSection), "resonator 3");
    EXPECT_TRUE (panel->layoutEditor.dragResizing);
    // The resize begins from the size the skin holds for bank 3, recorded at the press.
    EXPECT_EQ (panel->layoutEditor.dragStartSize, (SkinLayout::Size { 480, 200 })) << "the skin's size";

    // Far up and left: no smaller than the bank's minimum.
    window->mouseDrag ((p - Point (2000, 2000)).toFloat());
    // Dragging 2000 pixels back would make the size negative, so the bank is held at its minimum
    // instead. That minimum is at least 160 x 80.
    const auto minimum = panel->layout.layoutMinSizes[soundcontrols::Section::resonator3];
    EXPECT_GE (minimum.width, 160);
    EXPECT_GE (minimum.height, 80);
    EXPECT_EQ (panel->layout.layoutRects[soundcontrols::Section::resonator3].getWidth(), minimum.width);
    EXPECT_EQ (panel->layout.layoutRects[soundcontrols::Section::resonator3].getHeight(), minimum.height);
    window->mouseUp ((p - Point (2000, 2000)).toFloat());

    // Only bank 3 was dragged, yet after release all three banks carry the clamped size, both on
    // disk and on screen.
    for (const auto* bank : { "resonator 1", "resonator 2", "resonator 3" })
    {
        EXPECT_EQ (sizeOnDisk (bank), minimum) << bank;
        EXPECT_EQ (panel->layout.layoutRects[soundcontrols::sectionNamed (bank)].getWidth(), minimum.width) << bank;
    }

    // Resizing a bank does not change its parent stage.
    EXPECT_EQ (sizeOnDisk ("resonators"), (SkinLayout::Size { 1560, 232 })) << "the stage is untouched";
}

// Stages are limited by the canvas, while sub-sections stay inside their parent section.
TEST_F (LayoutEdit, StagesGrowToTheCanvasSubSectionsOnlyInsideTheirParent)
{
    // Just outside the corner: the scope's corner inside it is more than 22 pixels away.
    const auto finish = panel->layout.layoutRects[soundcontrols::Section::finish];
    // This point is three pixels past the finish stage's bottom-right corner, so the press resizes
    // the stage. The corner of the scope inside it is too far away to compete.
    const auto outside = finish.getBottomRight() + Point (3, 3);
    ASSERT_TRUE (reachesPanel (outside));
    window->mouseDown (outside.toFloat());
    ASSERT_EQ (soundcontrols::sectionKey (panel->layoutEditor.dragSection), "finish");
    window->mouseDrag ((outside + Point (1000, 0)).toFloat());
    window->mouseUp ((outside + Point (1000, 0)).toFloat());
    // A 1000-pixel widening would overshoot, so the stage's width stops at the canvas width, 1624.
    EXPECT_EQ (sizeOnDisk ("finish"), (SkinLayout::Size { 1624, 152 })) << "as wide as the canvas at most";

    const auto synthesis = panel->layout.layoutRects[soundcontrols::Section::synthesis];
    // This point is two pixels inside the bottom-right corner of osc, a sub-section inside the
    // synthesis stage.
    const auto corner = panel->layout.layoutRects[soundcontrols::Section::osc].getBottomRight() - Point (2, 2);
    ASSERT_TRUE (reachesPanel (corner));
    window->mouseDown (corner.toFloat());
    ASSERT_EQ (soundcontrols::sectionKey (panel->layoutEditor.dragSection), "osc");
    window->mouseDrag ((corner + Point (3000, 3000)).toFloat());
    window->mouseUp ((corner + Point (3000, 3000)).toFloat());
    // A sub-section grows only as far as 6 pixels inside its parent's right and bottom edges.
    EXPECT_EQ (panel->layout.layoutRects[soundcontrols::Section::osc].getRight(), synthesis.getRight() - 6);
    EXPECT_EQ (panel->layout.layoutRects[soundcontrols::Section::osc].getBottom(), synthesis.getBottom() - 6);

    // From the built-in size again, shrunk: no smaller than its natural size.
    panel->skinLayout = SkinLayout::fromText (SkinLayout::embeddedDefaultText());
    // Laying out the built-in skin again returns osc to its built-in size before the shrinking
    // drag.
    panel->resized();
    drag (corner, corner - Point (3000, 3000));
    // Shrinking by 3000 pixels stops at osc's natural size, and that size is what gets written to
    // the skin.
    EXPECT_EQ (sizeOnDisk ("osc"), panel->layout.naturalSizes[soundcontrols::Section::osc]);
}

// A sub-section's move is snapped to the grid, clamped to its parent, and stored as an offset.
TEST_F (LayoutEdit, ASubSectionMovesOnTheGridInsideItsParent)
{
    const auto clapper = panel->layout.layoutRects[soundcontrols::Section::clapper];
    const Point header { clapper.getX() + 30, clapper.getY() - 6 };
    ASSERT_TRUE (reachesPanel (header));
    // The natural position is where clapper sits with no offset. The skin stores any move relative
    // to this point.
    const auto natural = panel->layout.naturalPositions[soundcontrols::Section::clapper];

    drag (header, header + Point (21, 0));
    const auto moved = panel->layout.layoutRects[soundcontrols::Section::clapper];
    // The 21-pixel move is snapped, so x becomes the grid value nearest the old x + 21 rather than
    // exactly x + 21.
    EXPECT_EQ (moved.getX(), SkinLayout::snapToGrid (clapper.getX() + 21));
    EXPECT_EQ (positionOnDisk ("clapper/offset"), moved.getPosition() - natural) << "an offset from the natural place, not snapped";

    // Held inside the synthesis section (208, 56, 1368, 264) 6 pixels in,
    // then snapped, then held again: x 214 -> 216, y 314 - 120 = 194 -> 192.
    ASSERT_EQ (panel->layout.layoutRects[soundcontrols::Section::synthesis], Rect (208, 56, 1368, 264));
    // The end point lies far outside the parent on both axes, so only the clamps and the snap
    // decide where clapper ends up.
    drag (header + Point (21, 0), header + Point (-3000, 3000));
    EXPECT_EQ (panel->layout.layoutRects[soundcontrols::Section::clapper], Rect (216, 192, 136, 120));
}

// A resonator grid control is resized: it is limited below and by its bank's area, and its size is
// copied to every bank.
TEST_F (LayoutEdit, AGridIsResizedNoSmallerThan160By80AndEveryBankTakesItsSize)
{
    auto& grid = *panel->resonatorGrids[0];
    // Bank 1's grid starts at (102, 494) with size 468 x 106, which fixes the corner point used
    // below.
    ASSERT_EQ (grid.getBounds(), Rect (102, 494, 468, 106));
    // Pressing four pixels inside the grid's bottom-right corner resizes the control instead of
    // moving it.
    const auto corner = grid.getBounds().getBottomRight() - Point (4, 4);
    ASSERT_TRUE (reachesPanel (corner));

    window->mouseDown (corner.toFloat());
    // The press records the grid's piece index and a control resize, not a section drag.
    EXPECT_EQ (panel->layoutEditor.dragPiece, panel->pieceIndexOf (&grid));
    EXPECT_TRUE (panel->layoutEditor.dragControlResizing);
    window->mouseDrag ((corner - Point (1000, 1000)).toFloat());
    // While the drag is in progress, only bank 1's size is written. Bank 2 keeps 468 x 106 until
    // the release copies the size to the other banks.
    EXPECT_EQ (sizeOnDisk ("control-size/resonator-1-grid"), (SkinLayout::Size { 160, 80 }));
    EXPECT_EQ (sizeOnDisk ("control-size/resonator-2-grid"), (SkinLayout::Size { 468, 106 })) << "mirrored on release";
    window->mouseUp ((corner - Point (1000, 1000)).toFloat());

    // After release, every bank's grid is 160 x 80 on disk and on screen, and each pan slider
    // narrows with its grid.
    for (size_t bank = 0; bank < 3; ++bank)
    {
        const auto key = "control-size/resonator-" + juce::String (bank + 1) + "-grid";
        EXPECT_EQ (sizeOnDisk (key), (SkinLayout::Size { 160, 80 })) << key;
        EXPECT_EQ (panel->resonatorGrids[bank]->getWidth(), 160);
        EXPECT_EQ (panel->resonatorGrids[bank]->getHeight(), 80);
        EXPECT_EQ (panel->bankPanSliders[bank]->getWidth(), 122) << "160 - 38";
    }

    // Growing is limited by the bank's area: 6 pixels inside its right edge.
    const auto grown = grid.getBounds().getBottomRight() - Point (4, 4);
    drag (grown, grown + Point (2000, 0));
    EXPECT_EQ (grid.getRight(), panel->layout.layoutRects[soundcontrols::Section::resonator1].getRight() - 6);
}

// A slider moved in one bank is copied at the same offset to the same slider in the other banks.
TEST_F (LayoutEdit, AMovedBankSliderIsCopiedToTheOtherBanks)
{
    auto& shift = *panel->bankShiftSliders[1];
    // This point is 10 pixels in from the left edge of bank 2's shift slider, at half its height,
    // which is a move press on the control.
    const Point on { shift.getX() + 10, shift.getY() + shift.getHeight() / 2 };
    ASSERT_TRUE (reachesPanel (on));
    // No file exists yet, so the helper's -9999 fallbacks come back.
    ASSERT_EQ (positionOnDisk ("control/resonator-2-shift"), Point (-9999, -9999)) << "no file yet";

    // The built-in skin's (0, 8), moved 8 to the left (its right edge already
    // touches the bank's inner edge).
    drag (on, on + Point (-8, 0));
    // What is stored is the slider's offset, and that same offset appears under the bank 1 and
    // bank 3 keys as well.
    EXPECT_EQ (positionOnDisk ("control/resonator-2-shift"), Point (-8, 8));
    EXPECT_EQ (positionOnDisk ("control/resonator-1-shift"), Point (-8, 8));
    EXPECT_EQ (positionOnDisk ("control/resonator-3-shift"), Point (-8, 8));
    EXPECT_EQ (positionOnDisk ("control/resonator-1-pan"), Point (0, -8)) << "the other sliders keep theirs";
}

// A palette swatch opens a colour selector, and a pick recolours frames and tags at once, knobs on
// the next layout, and the skin's palette entry.
TEST_F (LayoutEdit, TheSwatchesOpenAColourSelectorWhosePickRecoloursTheGroup)
{
    const int w = soundpanel::panelWidth;
    ASSERT_EQ (panel->layout.paletteSwatches.size(), 5u);
    // There are five swatches along y 72, each 62 wide on a 65-pixel step. The last one is 60 wide
    // and ends 15 pixels from the panel's right edge.
    const std::tuple<const char*, const char*, Rect> swatches[] = {
        { "velocity", "VEL", { w - 335, 72, 62, 26 } },   { "synthesis", "SYN", { w - 270, 72, 62, 26 } },
        { "dispersion", "DISP", { w - 205, 72, 62, 26 } }, { "resonators", "RES", { w - 140, 72, 62, 26 } },
        { "finish", "FIN", { w - 75, 72, 60, 26 } },
    };

    for (size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ (soundcontrols::colourGroupKey (panel->layout.paletteSwatches[i].group), std::get<0> (swatches[i]));
        EXPECT_EQ (panel->layout.paletteSwatches[i].label, std::get<1> (swatches[i]));
        EXPECT_EQ (panel->layout.paletteSwatches[i].bounds, std::get<2> (swatches[i]));
    }

    const auto oldColour = panel->getSectionColour ("dispersion");
    // Clicking the centre of the third swatch opens the selector for the dispersion group and
    // marks that entry as the one being edited.
    window->click (std::get<2> (swatches[2]).getCentre().toFloat());
    EXPECT_EQ (panel->layoutEditor.editingPaletteEntry, "dispersion");
    auto* selector = openColourSelector();
    ASSERT_NE (selector, nullptr);
    // The selector opens showing the group's current colour, and it is 300 by 360.
    EXPECT_EQ (selector->getCurrentColour(), oldColour);
    EXPECT_EQ (selector->getLocalBounds().getBottomRight(), Point (300, 360));

    // The dispersion stage's tag, left of its text.
    const auto tagPoint = panel->layout.layoutRects[soundcontrols::Section::dispersion].getPosition() + Point (10, -3);
    // This pixel of the dispersion tag is read before the pick so it can be compared afterwards.
    const auto tagBefore = gui::snapshot (*panel).getPixelAt (tagPoint.x, tagPoint.y);

    const juce::Colour picked (0xff203040);
    selector->setCurrentColour (picked);
    // The selector reports its change through a message, so the test pumps the message loop until
    // the panel's section colour matches the pick.
    ASSERT_TRUE (gui::pumpUntil ([&] { return panel->getSectionColour ("dispersion") == picked; }));
    const auto tagAfter = gui::snapshot (*panel).getPixelAt (tagPoint.x, tagPoint.y);
    EXPECT_NE (tagAfter, tagBefore) << "frames and tags take the colour at once";
    // After the pick, the tag pixel is darker than before.
    EXPECT_LT (tagAfter.getBrightness(), tagBefore.getBrightness());
    const auto palette = juce::JSON::parse (SkinLayout::getSkinFile().loadFileAsString()).getProperty ("palette", {});
    // The palette entry is stored as the colour's 32-bit ARGB number and is compared here as a
    // 64-bit integer.
    EXPECT_EQ ((juce::int64) palette.getProperty ("dispersion", 0), (juce::int64) 0xff203040);

    // Knobs keep their colour until the next layout pass.
    auto& delay = *panel->findSlider ("metalDispDelay");
    EXPECT_EQ (delay.findColour (juce::Slider::rotarySliderFillColourId), oldColour);
    // A layout pass gives the knob the picked fill colour.
    panel->resized();
    EXPECT_EQ (delay.findColour (juce::Slider::rotarySliderFillColourId), picked);
}

// Turning the mode off writes every section to the skin, and after that drags no longer edit
// anything.
TEST_F (LayoutEdit, LeavingTheModeWritesEveryStageAndSubSection)
{
    // The rectangles copied before leaving the mode are the values expected on disk.
    const auto rects = panel->layout.layoutRects;
    panel->setLayoutEditMode (false);

    for (const auto& [section, rect] : rects)
    {
        const auto name = soundcontrols::sectionKey (section);
        EXPECT_EQ (sizeOnDisk (name), (SkinLayout::Size { rect.getWidth(), rect.getHeight() })) << name;

        // Stages have no parent and are stored by absolute position. Sub-sections are stored as an
        // offset from their natural position.
        if (panel->layout.layoutParents.count (section) == 0)
            EXPECT_EQ (positionOnDisk (name), rect.getPosition()) << name;
        else
            EXPECT_EQ (positionOnDisk (name + "/offset"), rect.getPosition() - panel->layout.naturalPositions[section]) << name;
    }

    // Outside the mode a drag changes nothing.
    const auto finish = panel->layout.layoutRects[soundcontrols::Section::finish];
    // This is the same header press that moves the stage in edit mode, dragged to the origin. Here
    // it must leave the rectangle unchanged.
    drag ({ finish.getX() + 60, finish.getY() - 8 }, { 0, 0 });
    EXPECT_EQ (panel->layout.layoutRects[soundcontrols::Section::finish], finish);
}

// The panel is destroyed while its colour selector is still open. Picks made around that moment
// must leave the skin file untouched.
TEST_F (LayoutEdit, ClosingTheEditorWithTheColourSelectorOpenThenPickingDoesNothing)
{
    // Clicking swatch 4, the finish group's, opens the selector.
    window->click (panel->layout.paletteSwatches[4].bounds.getCentre().toFloat());
    // A SafePointer becomes null once the selector is deleted, so the test can check whether it
    // still exists before using it.
    juce::Component::SafePointer<juce::ColourSelector> selector (openColourSelector());
    ASSERT_NE (selector, nullptr);
    // This is the skin text before either pick, which both must leave as it was.
    const auto before = SkinLayout::getSkinFile().loadFileAsString();

    // A pick whose change message is still on its way when the host closes the editor.
    selector->setCurrentColour (juce::Colour (0xff00ff00));
    // Resetting the window and then the panel imitates the host closing the editor while the
    // call-out is still open.
    window.reset();
    panel.reset();

    // And one after, while the selector is still there (it goes a moment later).
    if (selector != nullptr)
        selector->setCurrentColour (juce::Colour (0xffff0000));

    // Messages are pumped until the selector is gone and no modal component remains, giving any
    // queued change message its chance to arrive after the panel has gone.
    EXPECT_TRUE (gui::pumpUntil ([&] { return selector == nullptr && juce::Component::getCurrentlyModalComponent() == nullptr; }));
    EXPECT_EQ (SkinLayout::getSkinFile().loadFileAsString(), before);
}
} // namespace
