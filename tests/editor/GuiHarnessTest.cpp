// The harness itself: what it delivers through a window's peer reaches the
// component under the pointer and the one with the keyboard focus, and its
// snapshots show what the window shows.

#include "tests/editor/GuiHarness.h"

namespace
{
// Paints one solid colour and records each press with its position and whether the right button
// was down, each release, and each key it is given.
struct Recorder : juce::Component
{
    Recorder() { setWantsKeyboardFocus (true); }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff336699)); }
    void mouseDown (const juce::MouseEvent& e) override { downs.push_back ({ e.getPosition(), e.mods.isRightButtonDown() }); }
    void mouseUp (const juce::MouseEvent&) override { ++ups; }
    bool keyPressed (const juce::KeyPress& key) override
    {
        keys.push_back (key);
        // Only 'Q' counts as used, so pressKey can be checked both for a key used and for one
        // refused.
        return key.getKeyCode() == 'Q';
    }

    std::vector<std::pair<juce::Point<int>, bool>> downs;
    int ups = 0;
    std::vector<juce::KeyPress> keys;
};

TEST (GuiHarness, DeliversMouseAndKeysThroughTheWindowAndSnapshotsIt)
{
    gui::initialise();
    juce::Component window;
    Recorder child;
    window.setSize (300, 200);
    child.setBounds (100, 50, 100, 100);
    window.addAndMakeVisible (child);

    gui::DesktopWindow desktop (window);
    ASSERT_TRUE (window.isShowing());

    // The child sits at (100, 50), so the right click at (150, 60) reaches it at (50, 10). The
    // click at (10, 10) lands outside the child.
    desktop.click ({ 150.0f, 60.0f }, juce::ModifierKeys::rightButtonModifier);
    desktop.click ({ 10.0f, 10.0f });
    ASSERT_EQ (child.downs.size(), 1u) << "only the press over the child reaches it";
    EXPECT_EQ (child.downs[0].first, juce::Point<int> (50, 10));
    EXPECT_TRUE (child.downs[0].second);
    EXPECT_EQ (child.ups, 1);

    ASSERT_TRUE (desktop.takeKeyboardFocus());
    // The window takes focus first. Only then can the child hold the keyboard focus inside it.
    child.grabKeyboardFocus();
    ASSERT_TRUE (child.hasKeyboardFocus (false));
    EXPECT_TRUE (desktop.pressKey (juce::KeyPress ('Q', {}, 'Q')));
    // The child refuses 'x', so pressKey returns false, yet the child still records the key.
    EXPECT_FALSE (desktop.pressKey (juce::KeyPress ('x', {}, 'x')));
    ASSERT_EQ (child.keys.size(), 2u);
    EXPECT_EQ (child.keys[1].getTextCharacter(), 'x');

    const auto image = gui::snapshot (window);
    // (150, 100) lies inside the child, which paints the colour checked here.
    EXPECT_TRUE (gui::pixelIs (image, { 150, 100 }, juce::Colour (0xff336699)));
    EXPECT_TRUE (gui::writePng (image, gui::snapshotFile ("harness")));
    EXPECT_TRUE (gui::snapshotFile ("harness").existsAsFile());
}
} // namespace
