// The computer keys play whenever the editor's window has the keyboard
// focus and no text field is typed into, with the keys pressed on the X
// server itself and no click: the editor in a framed window as the
// standalone program shows it, the focus given from outside as a window
// manager gives it.

#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "tests/editor/GuiHarness.h"
#include "tests/editor/OpenDialogs.h"
#include "tests/editor/ServerKeys.h"

namespace
{
constexpr int blockSize = 256;

class ComputerKeys : public testing::Test
{
protected:
    void SetUp() override
    {
        processor.prepareToPlay (48000.0, blockSize);
        editor = std::make_unique<ThwomperV2AudioProcessorEditor> (processor);
        frame.setContentNonOwned (editor.get(), true);
        window = std::make_unique<gui::DesktopWindow> (frame);
    }

    void TearDown() override
    {
        gui::sendServerKey ('q', false);
        window.reset();
        frame.clearContentComponent();
        editor.reset();
    }

    MainPanel& panel() { return editor->mainPanel; }

    // The centre of a component of the editor, in the window's coordinates.
    juce::Point<float> centreOf (juce::Component& component)
    {
        return frame.getLocalArea (&component, component.getLocalBounds()).toFloat().getCentre();
    }

    // The note events of one block as a host plays it, as "on 36, off 36".
    juce::String playBlock()
    {
        juce::AudioBuffer<float> audio (processor.getTotalNumOutputChannels(), blockSize);
        juce::MidiBuffer midi;
        processor.processBlock (audio, midi);
        juce::StringArray events;

        for (const auto metadata : midi)
            if (const auto message = metadata.getMessage(); message.isNoteOnOrOff())
                events.add ((message.isNoteOn() ? "on " : "off ") + juce::String (message.getNoteNumber()));

        return events.joinIntoString (", ");
    }

    // A key pressed and let go on the server: pad 1's note starts in one
    // block and ends in the next.
    void expectQPlaysPadOne()
    {
        playBlock();
        ASSERT_TRUE (gui::sendServerKey ('q', true));
        ASSERT_TRUE (gui::pumpUntil ([] { return juce::KeyPress::isKeyCurrentlyDown ('q'); }, 5000));
        gui::pumpMessages (50);
        EXPECT_EQ (playBlock(), "on 36");

        ASSERT_TRUE (gui::sendServerKey ('q', false));
        ASSERT_TRUE (gui::pumpUntil ([] { return ! juce::KeyPress::isKeyCurrentlyDown ('q'); }, 5000));
        gui::pumpMessages (50);
        EXPECT_EQ (playBlock(), "off 36") << "the key does not stick";
    }

    gui::Initialiser gui;
    ThwomperV2AudioProcessor processor;
    std::unique_ptr<ThwomperV2AudioProcessorEditor> editor;
    juce::DocumentWindow frame { "Thwomper V2", juce::Colours::black, juce::DocumentWindow::allButtons, false };
    std::unique_ptr<gui::DesktopWindow> window;
};

TEST_F (ComputerKeys, PlayWhenTheFocusArrivesFromOutsideLongAfterOpening)
{
    gui::pumpMessages (5000);
    ASSERT_TRUE (window->receiveFocusFromOutside());
    expectQPlaysPadOne();
}

// Held past the server's auto-repeat delay, the key repeats its press: the
// pad still plays once, and stops when the key is let go.
TEST_F (ComputerKeys, AHeldKeyPlaysItsPadOnce)
{
    ASSERT_TRUE (window->receiveFocusFromOutside());
    playBlock();
    ASSERT_TRUE (gui::sendServerKey ('q', true));
    ASSERT_TRUE (gui::pumpUntil ([] { return juce::KeyPress::isKeyCurrentlyDown ('q'); }, 5000));
    EXPECT_EQ (playBlock(), "on 36");

    gui::pumpMessages (1500);
    EXPECT_EQ (playBlock(), "") << "a repeated press plays nothing";

    ASSERT_TRUE (gui::sendServerKey ('q', false));
    ASSERT_TRUE (gui::pumpUntil ([] { return ! juce::KeyPress::isKeyCurrentlyDown ('q'); }, 5000));
    gui::pumpMessages (50);
    EXPECT_EQ (playBlock(), "off 36");
}

TEST_F (ComputerKeys, PlayAfterADialogCloses)
{
    ASSERT_TRUE (window->receiveFocusFromOutside());
    window->click (centreOf (panel().supportButton));
    ASSERT_TRUE (gui::pumpUntil ([] { return dialogs::inFront() != nullptr; }));
    ASSERT_TRUE (dialogs::answer (*dialogs::inFront(), "OK"));
    ASSERT_TRUE (gui::pumpUntil ([] { return juce::Component::getCurrentlyModalComponent() == nullptr; }));

    // The window manager hands the focus back to the window.
    ASSERT_TRUE (window->receiveFocusFromOutside());
    expectQPlaysPadOne();
}

TEST_F (ComputerKeys, PlayAfterATempoIsTypedAndEnteredWithReturn)
{
    ASSERT_TRUE (window->receiveFocusFromOutside());
    window->click (centreOf (panel().sequencerButton));
    ASSERT_TRUE (panel().sequencerView.isShowing());

    auto& tempo = *gui::childrenOfType<juce::Slider> (panel().sequencerView).at (0);
    auto& box = *gui::childrenOfType<juce::Label> (tempo).at (0);
    window->click (centreOf (box));
    ASSERT_TRUE (gui::pumpUntil ([&box] { return box.getCurrentTextEditor() != nullptr; }));

    for (const char key : { '1', '3', '3' })
    {
        ASSERT_TRUE (gui::sendServerKey (key, true));
        ASSERT_TRUE (gui::sendServerKey (key, false));
    }

    ASSERT_TRUE (gui::sendServerKey ('\r', true));
    ASSERT_TRUE (gui::sendServerKey ('\r', false));
    ASSERT_TRUE (gui::pumpUntil ([&box] { return box.getCurrentTextEditor() == nullptr; }));
    gui::pumpMessages (100);
    ASSERT_EQ (processor.bpm.load(), 133.0f) << "the typed tempo is taken";

    expectQPlaysPadOne();
}
} // namespace
