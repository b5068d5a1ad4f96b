// What the sound panel paints itself: the panels behind its stages and
// sub-areas with their titles, the title strip, the drop highlight, and that
// switching a section's bypass changes only the pixels of what it affects.
// The panel keeps most of its picture between paints, so every test also
// shows that a change reaches the screen.

#include "editor/skin/PaletteColours.h"
#include "tests/editor/SoundPanelFixture.h"

#include <vector>

namespace
{
using soundpanel::centreOf;

testing::AssertionResult differOnlyInside (const std::vector<juce::Point<int>>& pixels, const std::vector<juce::Rectangle<int>>& allowed)
{
    for (const auto p : pixels)
        if (std::none_of (allowed.begin(), allowed.end(), [p] (auto r) { return r.contains (p); }))
            return testing::AssertionFailure() << "pixel " << p.toString() << " changed outside the allowed areas";

    return testing::AssertionSuccess();
}

int countInside (const std::vector<juce::Point<int>>& pixels, juce::Rectangle<int> area)
{
    return (int) std::count_if (pixels.begin(), pixels.end(), [area] (auto p) { return area.contains (p); });
}

// Pixels of an area bright enough to be text on the panel's dark surfaces.
int brightPixels (const juce::Image& image, juce::Rectangle<int> area)
{
    int count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y).getPerceivedBrightness() > 0.45f)
                ++count;

    return count;
}

class Painting : public soundpanel::PanelTest
{
protected:
    // What the panel paints itself, without its children.
    juce::Image ownPicture() const { return ownPicture (*panel); }

    static juce::Image ownPicture (SoundControlsComponent& p, float scale = 1.0f)
    {
        juce::Image image (juce::Image::RGB, juce::roundToInt ((float) p.getWidth() * scale), juce::roundToInt ((float) p.getHeight() * scale), true);
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale (scale));
        p.paint (g);
        return image;
    }

    // The panel's whole picture, children included, after the timer has
    // brought the grids and displays up to date.
    juce::Image screen()
    {
        ticks (1);
        gui::pumpMessages (20);
        return gui::snapshot (*panel);
    }

    // Only the stages and sub-areas given, for tests of the panels themselves.
    void useLayoutRects (soundcontrols::SectionMap<juce::Rectangle<int>> rects)
    {
        panel->layout.layoutRects = std::move (rects);
        soundcontrols::placeSectionDecorations (panel->layout);
    }
};

TEST_F (Painting, ABypassSwitchChangesOnlyItsSectionsDisplaysAndItself)
{
    show();
    std::vector<juce::Rectangle<int>> grids;

    for (auto& grid : panel->resonatorGrids)
        grids.push_back (grid->getBounds());

    const struct
    {
        const char* parameter;
        PowerSwitchButton& powerSwitch;
        std::vector<juce::Rectangle<int>> displays;
    } cases[] = {
        { "metalCombBypass", panel->resonatorPowerSwitch, grids },
        { "metalDispBypass", panel->dispersionPowerSwitch, { panel->layout.dispersionActivityBounds } },
    };

    for (const auto& c : cases)
    {
        set (0, c.parameter, 1.0f);
        const auto before = screen();

        window->click (centreOf (c.powerSwitch));
        ASSERT_EQ (value (0, c.parameter), 0.0f) << c.parameter;
        const auto changed = gui::differingPixels (before, screen());

        auto allowed = c.displays;
        allowed.push_back (c.powerSwitch.getBounds());
        EXPECT_TRUE (differOnlyInside (changed, allowed)) << c.parameter;

        // Each display lights up, and so does the switch.
        for (const auto& area : allowed)
            EXPECT_GT (countInside (changed, area), 20) << c.parameter << " " << area.toString();
    }
}

TEST_F (Painting, TheDropHighlightCoversTheOscillatorControlsAndNothingElse)
{
    show();
    const auto before = screen();

    panel->dropHighlight = true;
    panel->repaint();
    const auto after = screen();
    const auto area = panel->layout.waveformDropArea;
    const auto changed = gui::differingPixels (before, after);

    // Its 2-pixel border straddles the area's edge.
    EXPECT_TRUE (differOnlyInside (changed, { area.expanded (2) }));
    EXPECT_GT ((int) changed.size(), area.getWidth() * area.getHeight() / 2);
    EXPECT_TRUE (gui::pixelIs (after, { area.getCentreX(), area.getY() }, juce::Colour (0xff34d1ff)));

    // The oscillator's controls lie inside, the knobs' captions too (20 above them).
    for (auto* c : { (juce::Component*) panel->waveformBox.get(), (juce::Component*) panel->loadButton.get(),
                     (juce::Component*) panel->waveformDisplay.get(), (juce::Component*) panel->oscEnvelopeDisplay.get(),
                     (juce::Component*) panel->findSlider ("oscDecay"), (juce::Component*) panel->findSlider ("xModAmount") })
        EXPECT_TRUE (area.contains (c->getBounds())) << c->getBounds().toString();

    EXPECT_LE (area.getY(), panel->findSlider ("oscDecay")->getY() - 28);

    panel->dropHighlight = false;
    panel->repaint();
    EXPECT_TRUE (gui::differingPixels (before, screen()).empty());
}

TEST_F (Painting, StageTitlesSitAboveTheirPanelsAndSubAreaTitlesInside)
{
    // Clear of the velocity sliders' backdrops and the labels.
    const juce::Rectangle<int> stage (300, 420, 300, 200), subArea (320, 460, 200, 100);
    useLayoutRects ({ { soundcontrols::Section::velocity, stage }, { soundcontrols::Section::osc, subArea } });
    const auto picture = ownPicture();
    const auto velocity = panel->getSectionColour ("velocity");

    // The accent bar: (x + 10, y - 12, 3, 11) in the section colour at alpha 230.
    const auto background = picture.getPixelAt (stage.getX() + 4, stage.getY() - 6);
    EXPECT_TRUE (gui::pixelIs (picture, { stage.getX() + 11, stage.getY() - 6 }, background.overlaidWith (velocity.withAlpha ((juce::uint8) 230)), 1));

    // "VELOCITY" above the panel; no text in its top strip.
    EXPECT_GT (brightPixels (picture, { stage.getX() + 19, stage.getY() - 15, 120, 15 }), 30);
    EXPECT_EQ (brightPixels (picture, { stage.getX() + 19, stage.getY() + 2, 120, 14 }), 0);

    // "OSC" inside the sub-area's top, nothing above it.
    EXPECT_GT (brightPixels (picture, { subArea.getX() + 9, subArea.getY() + 3, 60, 13 }), 8);
    EXPECT_EQ (brightPixels (picture, { subArea.getX() + 9, subArea.getY() - 15, 60, 14 }), 0);

    // The panel's frame in the outline colour blended toward the section colour.
    const auto frame = picture.getPixelAt (stage.getCentreX(), stage.getBottom() - 1);
    EXPECT_NE (frame, picture.getPixelAt (stage.getCentreX(), stage.getBottom() - 4));
}

TEST_F (Painting, AStageWithoutWidthOrHeightDrawsNeitherPanelNorTitle)
{
    useLayoutRects ({});
    const auto empty = ownPicture();

    for (const auto rect : { juce::Rectangle<int> (100, 300, 0, 200), juce::Rectangle<int> (100, 300, 400, 0) })
    {
        useLayoutRects ({ { soundcontrols::Section::finish, rect }, { soundcontrols::Section::scope, rect } });
        EXPECT_TRUE (gui::differingPixels (empty, ownPicture()).empty()) << rect.toString();
    }
}

TEST_F (Painting, APaletteChangeRecoloursThePanelsAtTheNextPaint)
{
    const juce::Rectangle<int> stage (300, 420, 300, 200);
    useLayoutRects ({ { soundcontrols::Section::finish, stage } });
    const juce::Point<int> accent (stage.getX() + 11, stage.getY() - 6);
    ownPicture();

    panel->skinLayout.palette["finish"] = juce::Colour (0xffff0000);
    EXPECT_TRUE (gui::pixelIs (ownPicture(), accent, juce::Colour (0xffff0000), 26));

    panel->skinLayout.palette["finish"] = juce::Colour (0xff00ff00);
    EXPECT_TRUE (gui::pixelIs (ownPicture(), accent, juce::Colour (0xff00ff00), 26));
}

TEST_F (Painting, TheTitleStripNamesTheSoundOrAsksForOne)
{
    const auto stripText = [] (const juce::Image& picture)
    {
        // The leftmost column with text in it, and whether there is any.
        for (int x = 0; x < picture.getWidth(); ++x)
            if (brightPixels (picture, { x, 0, 1, 32 }) > 0)
                return x;

        return -1;
    };

    // A sound without a name is "Sound " + its number, indented by 10.
    processor->renameSound (2, "");
    panel->setSound (2);
    const auto unnamed = ownPicture();
    EXPECT_GE (stripText (unnamed), 10);

    juce::Image expected (juce::Image::RGB, panel->getWidth(), 32, true);
    {
        juce::Graphics g (expected);
        g.fillAll (paletteColours::titleStrip);
        g.setColour (paletteColours::text);
        g.setFont (juce::Font (16.0f, juce::Font::bold));
        g.drawText ("Sound 3", 10, 0, panel->getWidth() - 20, 32, juce::Justification::centredLeft, true);
    }
    const juce::Rectangle<int> nameArea (0, 0, 400, 32);
    EXPECT_TRUE (gui::differingPixels (unnamed.getClippedImage (nameArea), expected.getClippedImage (nameArea)).empty());

    // A rename shows at the next paint.
    processor->renameSound (2, "Snare Two");
    EXPECT_FALSE (gui::differingPixels (unnamed.getClippedImage (nameArea), ownPicture().getClippedImage (nameArea)).empty());

    // Before any sound is bound, the prompt starts at the left edge.
    SoundControlsComponent unbound (*processor);
    unbound.setSize (soundpanel::panelWidth, soundpanel::panelHeight);
    EXPECT_LT (stripText (ownPicture (unbound)), 4);
}

TEST_F (Painting, ADisplayUnderAStageMovedOverItStaysUnderIt)
{
    // The finish stage moved over the dispersion display: the display is
    // painted first, the finish panel over it.
    auto rects = panel->layout.layoutRects;
    const auto display = panel->layout.dispersionActivityBounds;
    ASSERT_FALSE (display.isEmpty());
    rects[soundcontrols::Section::finish] = display.withTrimmedLeft (display.getWidth() / 2);
    useLayoutRects (rects);
    const auto picture = ownPicture();

    const auto inside = rects[soundcontrols::Section::finish].getCentre();
    const auto finishFill = paletteColours::surfaceDeep.interpolatedWith (panel->getSectionColour ("finish"), 0.1075f);
    EXPECT_TRUE (gui::pixelIs (picture, inside, finishFill, 3));
    EXPECT_TRUE (gui::pixelIs (picture, { display.getX() + 3, display.getBottom() - 4 }, paletteColours::displayBackground, 3));
}

TEST_F (Painting, PaintingInPiecesGivesThePictureOfPaintingAtOnce)
{
    // As a moving highlight repaints a few columns of the dispersion display.
    set (0, "metalDispBypass", 0.0f);
    ticks (1);
    panel->dispersionActivity = 0.4f;
    const auto whole = ownPicture();

    juce::Image pieces (juce::Image::RGB, panel->getWidth(), panel->getHeight(), true);
    juce::Graphics g (pieces);

    for (int x = 0; x < panel->getWidth(); x += 37)
    {
        const juce::Graphics::ScopedSaveState saved (g);
        g.reduceClipRegion (x, 0, 37, panel->getHeight());
        panel->paint (g);
    }

    // The software renderer's coverage of a path cut by a clip can differ by
    // a level or two; a column left out differs by far more.
    EXPECT_TRUE (gui::differingPixels (whole, pieces, 2).empty());
}

TEST_F (Painting, APictureAtAnotherScaleIsPaintedAgainNotStretched)
{
    ownPicture();
    const auto afterFullSize = ownPicture (*panel, 0.75f);

    SoundControlsComponent fresh (*processor);
    fresh.setSize (panel->getWidth(), panel->getHeight());
    fresh.setSound (0);
    EXPECT_TRUE (gui::differingPixels (afterFullSize, ownPicture (fresh, 0.75f)).empty());
}
} // namespace
