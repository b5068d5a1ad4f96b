// What opens over the editor draws in the palette: its dialogs and their
// text fields and choices, its pop-up menus and its tooltips, each opened
// through the editor as a user opens it and its pixels probed.

#include "editor/skin/PaletteColours.h"
#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "tests/editor/GuiHarness.h"
#include "tests/editor/OpenDialogs.h"

namespace
{
using gui::pixelIs;

// Each test opens a fresh editor in a desktop window. TearDown closes any open menu before
// destroying the window and editor, then pumps messages so pending callbacks run before the next
// test.
class PopupPalette : public testing::Test
{
protected:
    void SetUp() override
    {
        editor = std::make_unique<ThwomperV2AudioProcessorEditor> (processor);
        window = std::make_unique<gui::DesktopWindow> (*editor);
    }

    void TearDown() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        window.reset();
        editor.reset();
        gui::pumpMessages (50);
    }

    void clickOn (juce::Component& component)
    {
        // Clicks the component's centre, converted to editor coordinates, which the window's
        // clicks take because the editor is its content.
        window->click (editor->getLocalPoint (&component, component.getLocalBounds().getCentre()).toFloat());
    }

    juce::Component* modalWindow()
    {
        // Waits up to 3000 ms for anything modal, because dialogs and menus open asynchronously;
        // the result is that component or nullptr.
        gui::pumpUntil ([] { return juce::Component::getCurrentlyModalComponent() != nullptr; }, 3000);
        return juce::Component::getCurrentlyModalComponent();
    }

    gui::Initialiser gui;
    ThwomperV2AudioProcessor processor;
    std::unique_ptr<ThwomperV2AudioProcessorEditor> editor;
    std::unique_ptr<gui::DesktopWindow> window;
};

TEST_F (PopupPalette, DialogsTheirFieldsAndChoicesDrawInThePalette)
{
    clickOn (editor->mainPanel.saveAsButton);
    ASSERT_NE (modalWindow(), nullptr);
    auto* dialog = dialogs::inFront();
    ASSERT_NE (dialog, nullptr);
    // The dialog must share the panel's look-and-feel, compared by address.
    EXPECT_EQ (&dialog->getLookAndFeel(), &editor->mainPanel.lookAndFeel);

    const auto picture = gui::snapshot (*dialog);
    gui::writePng (picture, gui::snapshotFile ("palette-dialog-save-as"));
    EXPECT_TRUE (pixelIs (picture, { 6, picture.getHeight() / 2 }, paletteColours::backgroundRaised)) << "the dialog's background";

    auto* field = dialog->getTextEditor ("name");
    ASSERT_NE (field, nullptr);
    const auto fieldPicture = gui::snapshot (*field);
    // Probed near the field's right edge, past the text the field may hold.
    EXPECT_TRUE (pixelIs (fieldPicture, { fieldPicture.getWidth() - 4, fieldPicture.getHeight() / 2 }, paletteColours::displayBackground))
        << "the text field's background";
    EXPECT_EQ (field->findColour (juce::TextEditor::textColourId), paletteColours::text);
    EXPECT_EQ (field->findColour (juce::TextEditor::outlineColourId), paletteColours::outline);

    auto* choice = dialog->getComboBoxComponent ("type");
    ASSERT_NE (choice, nullptr);
    const auto choicePicture = gui::snapshot (*choice);
    // The choice passes if its centre, one row below half height, matches the surface exactly, or
    // if a point 4 pixels in from the left does within the default tolerance.
    EXPECT_TRUE (pixelIs (choicePicture, { choicePicture.getWidth() / 2, choicePicture.getHeight() / 2 + 1 }, paletteColours::surface, 0)
                 || pixelIs (choicePicture, { 4, choicePicture.getHeight() / 2 }, paletteColours::surface))
        << "the choice's background";

    const auto buttons = gui::childrenOfType<juce::TextButton> (*dialog);
    ASSERT_FALSE (buttons.empty());
    // Only the first button's colour is checked; answering Cancel then closes the dialog, and the
    // answer must succeed.
    EXPECT_EQ (buttons.front()->findColour (juce::TextButton::buttonColourId), paletteColours::surface);
    EXPECT_TRUE (dialogs::answer (*dialog, "Cancel"));
}

TEST_F (PopupPalette, MenusDrawInThePalette)
{
    clickOn (*editor->mainPanel.soundPanel.outputSelector);
    auto* menu = modalWindow();
    ASSERT_NE (menu, nullptr);
    // The menu shares the sound page's look-and-feel, compared by address.
    EXPECT_EQ (&menu->getLookAndFeel(), &editor->mainPanel.soundPanel.getLookAndFeel());

    const auto picture = gui::snapshot (*menu);
    gui::writePng (picture, gui::snapshotFile ("palette-menu-output"));
    // Left of the item texts, below the first item (which the pointer may highlight).
    EXPECT_TRUE (pixelIs (picture, { 5, picture.getHeight() - 12 }, paletteColours::surface)) << "the menu's background";
}

TEST_F (PopupPalette, TooltipsDrawInThePalette)
{
    EXPECT_EQ (&editor->tooltipWindow.getLookAndFeel(), &editor->mainPanel.lookAndFeel);
    // The tip is shown directly at the editor's centre, with no hovering; the wait covers its
    // showing asynchronously.
    editor->tooltipWindow.displayTip (editor->getScreenBounds().getCentre(), "Open Presets Folder");
    ASSERT_TRUE (gui::pumpUntil ([this] { return editor->tooltipWindow.isShowing(); }));

    const auto picture = gui::snapshot (editor->tooltipWindow);
    gui::writePng (picture, gui::snapshotFile ("palette-tooltip"));
    EXPECT_TRUE (pixelIs (picture, { 3, picture.getHeight() / 2 }, paletteColours::titleStrip)) << "the tooltip's background";
    // The top row is the outline, matched within a wide tolerance of 40.
    EXPECT_TRUE (pixelIs (picture, { picture.getWidth() / 2, 0 }, paletteColours::accent, 40)) << "its outline";
}
} // namespace
