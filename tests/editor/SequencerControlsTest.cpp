// The sequencer view's child controls: the tempo slider and its text box, and
// the row resolution buttons with their menu.

#include "tests/editor/SequencerViewFixture.h"

#include <cstring>

namespace
{
using gui::childrenOfType;

// Takes the first Slider among the view's children as the tempo slider; at (0) is bounds-checked,
// so a view without one fails the test instead of reading past the list.
juce::Slider& bpmSlider (SequencerComponent& view)
{
    return *childrenOfType<juce::Slider> (view).at (0);
}

// Row numbers index the view's TextButtons in child order, so the row buttons must come first and
// in row order.
juce::TextButton& rowButton (SequencerComponent& view, int row)
{
    return *childrenOfType<juce::TextButton> (view).at ((size_t) row);
}

// The resolutions are set before the view is built, so each button's text comes from what the view
// read at construction: 5 shows 1/32T, 0 shows 1/8, and rows left at their default of 2 show 1/16.
TEST (SequencerControls, SitAtTheirPlacesForBothRowHeightsWithTheResolutionsTheViewStartedWith)
{
    gui::initialise();
    ThwomperV2AudioProcessor processor;
    processor.bpm = 150.0f;
    processor.rowResolution[0] = 5;
    processor.rowResolution[1] = 9;   // not a resolution: an empty button
    processor.rowResolution[2] = 0;

    SequencerComponent view (processor);
    EXPECT_EQ (bpmSlider (view).getValue(), 150.0);
    EXPECT_EQ (bpmSlider (view).getTooltip(), "Sequencer tempo in BPM: drag to change it, click the number to type it");
    ASSERT_EQ (childrenOfType<juce::TextButton> (view).size(), 12u);
    EXPECT_EQ (rowButton (view, 0).getButtonText(), "1/32T");
    EXPECT_EQ (rowButton (view, 1).getButtonText(), "");
    EXPECT_EQ (rowButton (view, 2).getButtonText(), "1/8");
    EXPECT_EQ (rowButton (view, 3).getButtonText(), "1/16");
    EXPECT_EQ (rowButton (view, 3).getTooltip(), "Choose this row's resolution (steps per bar)");

    struct Size
    {
        int width, height, rowHeight;
    };

    // Heights 880, 400, 520 and 532 give rows 60, 30, 30 and 31 high, so the short 400 window
    // keeps 30-pixel rows and 532 is where the height steps up by one.
    for (const auto size : { Size { 1600, 880, 60 }, Size { 1000, 400, 30 }, Size { 1600, 520, 30 }, Size { 1600, 532, 31 } })
    {
        view.setSize (size.width, size.height);
        // The slider starts 164 from the right edge and is 140 wide, leaving a 24-pixel margin: at
        // width 1600 it spans x 1436 to 1576.
        EXPECT_EQ (bpmSlider (view).getBounds(), juce::Rectangle<int> (size.width - 164, 20, 140, 24));

        // Each button is offset into its row by (row height - 24) / 2: with 60-pixel rows row 0
        // sits at 144 + 18 = 162 and row 1 at 222; with 31-pixel rows the integer half of 7 gives
        // 147.
        for (int row = 0; row < numSequencerRows; ++row)
            EXPECT_EQ (rowButton (view, row).getBounds(),
                       juce::Rectangle<int> (0, 144 + (size.rowHeight - 24) / 2 + row * size.rowHeight, 50, 20))
                << size.width << " x " << size.height << ", row " << row;
    }
}

TEST (SequencerControls, ATempoTypedIntoTheTextBoxIsStoredWithinItsRange)
{
    ScaledSequencerView sv (1600, 880);
    ASSERT_TRUE (sv.window->takeKeyboardFocus());

    // Typed values outside the range are clamped, 300 to 240 and 12 to 40, while 90 is kept as
    // typed.
    for (const auto& [typed, stored] : { std::pair { "300", 240.0f }, std::pair { "90", 90.0f }, std::pair { "12", 40.0f } })
    {
        sv.click (1540, 32);   // the slider's text box
        ASSERT_TRUE (gui::pumpUntil ([] { return dynamic_cast<juce::TextEditor*> (juce::Component::getCurrentlyFocusedComponent()) != nullptr; }))
            << "the text box opens for typing, its text selected";

        // Each character is sent as a key press whose key code and text character are both that
        // character.
        for (const auto* c = typed; *c != 0; ++c)
            sv.window->pressKey (juce::KeyPress (*c, {}, (juce::juce_wchar) *c));

        sv.window->pressKey (juce::KeyPress (juce::KeyPress::returnKey));
        // bpm is polled for up to 2000 ms since the typed value may reach the processor after the
        // key press returns; exact float comparison works because every stored value is a whole
        // number.
        EXPECT_TRUE (gui::pumpUntil ([&] { return sv.processor.bpm.load() == stored; }, 2000))
            << typed << " gave " << sv.processor.bpm.load();
    }
}

// Picks a menu item with the keys, as a user could: down to the item, then return.
void pickMenuItem (gui::DesktopWindow& window, int itemId)
{
    // Presses down itemId times, then return; in the row menu 6 presses end with resolution 5
    // stored, as the next test checks.
    for (int i = 0; i < itemId; ++i)
        window.pressKey (juce::KeyPress (juce::KeyPress::downKey));

    window.pressKey (juce::KeyPress (juce::KeyPress::returnKey));
}

// How many lit cells row r shows, counted along its middle line.
int litCellsInRow (const juce::Image& picture, const SequencerLayout& layout, int row, juce::Colour lit)
{
    // Counts runs rather than pixels: a cell is counted where a lit pixel follows an unlit one, so
    // each cell counts once however wide it is.
    int cells = 0;
    bool inCell = false;

    for (int x = 0; x < picture.getWidth(); ++x)
    {
        // Exact colour equality, so only pixels drawn in exactly the lit colour count; the steps
        // here are lit at velocity 1 to match it.
        const bool isLit = picture.getPixelAt (x, layout.labelTop (row) + 12) == lit;
        cells += isLit && ! inCell ? 1 : 0;
        inCell = isLit;
    }

    return cells;
}

TEST (SequencerControls, TheRowMenuSetsTheRowsResolutionItsButtonAndItsCells)
{
    ScaledSequencerView sv (1600, 880);
    const SequencerLayout layout { 1600, 880 };
    auto& p = sv.processor;

    // Every step up to maxStepsPerBar is lit, so the count shows how many the row's resolution
    // draws: 16 at the default, 48 at 1/32T and 8 at resolution 0.
    for (int step = 0; step < maxStepsPerBar; ++step)
        p.setStep (0, 4, step, true, 1.0f);

    const auto lit = sv.view->stepColour;
    EXPECT_EQ (litCellsInRow (sv.picture(), layout, 4, lit), 16);

    sv.click (25, layout.labelTop (4) + 12);
    ASSERT_NE (juce::Component::getCurrentlyModalComponent(), nullptr) << "the menu is open";
    pickMenuItem (*sv.window, 6);
    // The choice may land after the key press returns, so the resolution is polled for up to 3000
    // ms.
    ASSERT_TRUE (gui::pumpUntil ([&] { return p.rowResolution[4].load() == 5; }, 3000));

    EXPECT_EQ (rowButton (*sv.view, 4).getButtonText(), "1/32T");
    EXPECT_EQ (litCellsInRow (sv.picture(), layout, 4, lit), 48);

    // Escape closes the menu with no choice.
    sv.click (25, layout.labelTop (4) + 12);
    ASSERT_NE (juce::Component::getCurrentlyModalComponent(), nullptr);
    sv.window->pressKey (juce::KeyPress (juce::KeyPress::escapeKey));
    ASSERT_TRUE (gui::pumpUntil ([] { return juce::Component::getCurrentlyModalComponent() == nullptr; }, 3000));
    // Pumping 50 ms more gives a late menu callback the chance to run before the resolution is
    // checked as unchanged.
    gui::pumpMessages (50);
    EXPECT_EQ (p.rowResolution[4].load(), 5);

    // A resolution changed elsewhere shows in the cells; the button keeps its text.
    p.rowResolution[4] = 0;
    EXPECT_EQ (litCellsInRow (sv.picture(), layout, 4, lit), 8);
    // The button text is not refreshed from the processor's value, so it still reads 1/32T while
    // the cells show 8.
    EXPECT_EQ (rowButton (*sv.view, 4).getButtonText(), "1/32T");
}

// Every row defaults to 2; rows -1 and 12 and results 0, 7 and -2 are all rejected, and an
// accepted result is stored one lower, so 1 becomes resolution 0, shown as 1/8. Result 0 is also
// what a dismissed popup menu returns.
TEST (SequencerControls, SetRowResolutionIgnoresRowsAndResultsOutOfRange)
{
    gui::initialise();
    ThwomperV2AudioProcessor processor;
    SequencerComponent view (processor);

    for (const auto& [row, result] : { std::pair { -1, 3 }, std::pair { 12, 3 }, std::pair { 0, 0 }, std::pair { 0, 7 }, std::pair { 0, -2 } })
        view.setRowResolution (row, result);

    for (int row = 0; row < numSequencerRows; ++row)
    {
        EXPECT_EQ (processor.rowResolution[(size_t) row].load(), 2);
        EXPECT_EQ (rowButton (view, row).getButtonText(), "1/16");
    }

    view.setRowResolution (11, 1);
    EXPECT_EQ (processor.rowResolution[11].load(), 0);
    EXPECT_EQ (rowButton (view, 11).getButtonText(), "1/8");
}
} // namespace
