// The sound panel's actions through real clicks and keys: the rename strip
// and its dialog, Copy and Paste, Evolve, and that each edit of the kit is
// announced to the host.

#include "state/SoundParameterTable.h"
#include "tests/editor/OpenDialogs.h"
#include "tests/editor/SoundActionsFixture.h"
#include "tests/processor/StateTestSupport.h"

#include <functional>

namespace
{
using soundactions::panelHeight;
using soundactions::panelWidth;
using soundpanel::centreOf;

// Fixture on top of soundactions::ActionsTest that also reaches the text field of the rename
// dialog, so a test can read and set what the dialog holds.
class SoundActions : public soundactions::ActionsTest
{
protected:
    // The dialog's editor; nullptr when there is no dialog.
    juce::TextEditor* nameEditor() const
    {
        // The field is looked up anew on each call, by its name "name", in whichever dialog is in
        // front, because each press opens a new dialog.
        auto* dialog = dialogs::inFront();
        return dialog != nullptr ? dialog->getTextEditor ("name") : nullptr;
    }
};

//==============================================================================
struct StripPress
{
    const char* what;
    // The position is worked out from the panel at the moment of the press; the knob case reads
    // its captured slider's position then.
    std::function<juce::Point<float> (SoundControlsComponent&)> where;
    // Whether the press is expected to open the dialog and the tooltip to read "Rename Sound".
    bool opens;
};

TEST_F (SoundActions, OnlyAPressInTheLeftHalfOfTheTitleStripOpensTheRenameDialog)
{
    // The panel hears its controls' presses too (the layout registers it),
    // in their own coordinates.
    auto& knob = *panel->findSlider ("oscDecay");
    // The knob must sit in the left half, or its case would not show that a press on a control
    // inside the left half is ignored.
    ASSERT_LT (knob.getX(), panelWidth / 2);

    // The points sit on both sides of the strip's two edges: y 31 is inside and y 32 below it; x
    // panelWidth / 2 - 1 is inside and panelWidth / 2 is in the right half.
    const StripPress presses[] = {
        { "last row of the strip", [] (auto&) { return juce::Point<float> (10, 31); }, true },
        { "first row below the strip", [] (auto&) { return juce::Point<float> (10, 32); }, false },
        { "last column of the left half", [] (auto&) { return juce::Point<float> (panelWidth / 2 - 1, 10); }, true },
        { "first column of the right half", [] (auto&) { return juce::Point<float> (panelWidth / 2, 10); }, false },
        { "top left of a knob in the left half", [&knob] (auto&) { return knob.getPosition().toFloat() + juce::Point<float> (1, 1); }, false },
    };

    // A known name for sound 0, which the dialog is expected to show already filled in.
    processor->renameSound (0, "Deep Kick");

    for (const auto& press : presses)
    {
        SCOPED_TRACE (press.what);
        // The pointer resting there first: the tooltip tells what a press does
        // (for where the pointer is on the screen, in whole pixels).
        window->mouseMove (press.where (*panel));
        juce::Desktop::setMousePosition (panel->localPointToGlobal (press.where (*panel)).roundToInt());
        // An empty tooltip is expected wherever a press does not open the dialog.
        EXPECT_EQ (panel->getTooltip(), press.opens ? "Rename Sound" : "");

        window->click (press.where (*panel));
        // Pumping lets the dialog that the click launches come up before it is looked for.
        gui::pumpMessages (20);

        auto* dialog = dialogs::inFront();
        // An assertion rather than an expectation: the checks below need the dialog, and a dialog
        // left open by a wrong case would be seen by the next one.
        ASSERT_EQ (dialog != nullptr, press.opens);

        if (dialog == nullptr)
            continue;

        EXPECT_EQ (dialog->getName(), "Rename Sound");
        EXPECT_EQ (dialogs::message (*dialog), "Enter new name:");
        EXPECT_EQ (dialogs::buttonTexts (*dialog), juce::StringArray ({ "OK", "Cancel" }));
        ASSERT_NE (nameEditor(), nullptr);
        EXPECT_EQ (nameEditor()->getText(), "Deep Kick");
        // Cancelling closes the dialog before the next case; it must also leave the name alone.
        ASSERT_TRUE (dialogs::answer (*dialog, "Cancel"));
    }

    // Neither the ignored presses nor the cancelled dialogs may announce a change of state to the
    // host.
    EXPECT_EQ (stateChanges.announcements, 0);
}

struct RenameAnswer
{
    const char* what;
    juce::String typed;
    std::function<void (juce::AlertWindow&)> answer;
    juce::String expectedName;
};

TEST_F (SoundActions, TheRenameDialogsAnswerRenamesTheSoundOrLeavesIt)
{
    // Makes an answer that presses the dialog's button with this text.
    const auto button = [] (const char* text)
    {
        return [text] (juce::AlertWindow& dialog) { ASSERT_TRUE (dialogs::answer (dialog, text)); };
    };
    // Makes an answer that sends the key to the dialog's own peer, as the window system would, and
    // then waits up to 3000 ms for the dialog to go.
    const auto key = [] (int code)
    {
        return [code] (juce::AlertWindow& dialog)
        {
            // The SafePointer turns null once the dialog is deleted, which is what the wait polls
            // for.
            const juce::Component::SafePointer<juce::Component> window (&dialog);
            dialog.getPeer()->handleKeyPress (juce::KeyPress (code));
            ASSERT_TRUE (gui::pumpUntil ([&window] { return window == nullptr; }, 3000));
        };
    };

    // The confirming answers expect exactly the typed text, while the dismissing ones expect
    // "Original", the name set before each case.
    const RenameAnswer answers[] = {
        { "OK", "Snare Crack", button ("OK"), "Snare Crack" },
        // Kept as typed, spaces and all; an empty name shows as the sound's number.
        { "OK with spaces around", "  Tom  ", button ("OK"), "  Tom  " },
        { "OK with empty text", "", button ("OK"), "" },
        { "Return", "By Return", key (juce::KeyPress::returnKey), "By Return" },
        { "Cancel", "Never Seen", button ("Cancel"), "Original" },
        { "Escape", "Never Seen", key (juce::KeyPress::escapeKey), "Original" },
    };

    // Sound 4 is bound so that sound 0's name can show whether a rename reaches another sound.
    panel->setSound (4);
    const auto otherName = processor->getSoundName (0);

    for (const auto& answer : answers)
    {
        SCOPED_TRACE (answer.what);
        // Reset in each case, so Cancel and Escape find "Original" whatever the earlier case
        // stored.
        processor->renameSound (4, "Original");
        const int announcedBefore = stateChanges.announcements;

        // A point in the title strip's left half (x 20, y 16, above row 32), which opens the
        // dialog.
        window->click ({ 20, 16 });
        auto* dialog = dialogs::inFront();
        ASSERT_NE (dialog, nullptr);
        // The typed text replaces the filled-in name before the answer is given.
        nameEditor()->setText (answer.typed);
        answer.answer (*dialog);

        EXPECT_EQ (processor->getSoundName (4), answer.expectedName);
        // The panel must drop its pointer to the dialog once the dialog closes.
        EXPECT_EQ (panel->renameDialog, nullptr);
        // The expected count follows from the expected name: 0 when it stays "Original", otherwise
        // exactly one announcement.
        EXPECT_EQ (stateChanges.announcements - announcedBefore, answer.expectedName == "Original" ? 0 : 1);
        EXPECT_EQ (processor->getSoundName (0), otherName) << "only the bound sound is renamed";
    }
}

//==============================================================================
TEST_F (SoundActions, CopyEnablesPasteForEverySoundAndPasteCopiesTheSound)
{
    EXPECT_FALSE (panel->pasteButton.isEnabled()) << "nothing copied yet";
    // Values on sound 0 for the paste to carry over; the last check relies on sound 6 not holding
    // 1.25.
    set (0, "oscDecay", 1.25f);
    set (0, "filterCutoff", 3100.0f);
    set (0, "oscWaveform", 2.0f);

    window->click (centreOf (panel->copyButton));
    EXPECT_EQ (stateChanges.announcements, 0) << "copying changes no kit";

    // Paste must stay enabled whichever sound is bound, not only the sound that was copied.
    for (int sound = 0; sound < numSounds; ++sound)
    {
        panel->setSound (sound);
        EXPECT_TRUE (panel->pasteButton.isEnabled()) << "sound " << sound;
    }

    // The clipboard is the processor's: an editor opened later offers it too.
    EXPECT_TRUE (SoundControlsComponent (*processor).pasteButton.isEnabled());

    panel->setSound (7);
    window->click (centreOf (panel->pasteButton));

    // Each copied value must reach sound 7 exactly.
    for (const auto* name : { "oscDecay", "filterCutoff", "oscWaveform" })
        EXPECT_EQ (value (7, name), value (0, name)) << name;

    // Only the paste announces a change, not the copy.
    EXPECT_EQ (stateChanges.announcements, 1);
    EXPECT_NE (value (6, "oscDecay"), 1.25f) << "only the bound sound takes the paste";
}

TEST_F (SoundActions, EvolveNudgesEveryParameterButTheSoundsPlaceInTheKit)
{
    // One sound is evolved, and a neighbour must not move.
    constexpr int evolved = 3, other = 4;
    // These parameters are expected to keep exactly their values through Evolve.
    const juce::StringArray leftAlone { "outputBus", "chokeGroup", "pan", "masterVol", "oscWaveform", "loadSample" };
    const auto& table = soundParameterTable();

    // Away from the ends of their ranges, where a nudge may be cut off.
    for (const auto& row : table)
    {
        parameter (evolved, row.name).setValueNotifyingHost (0.5f);
        parameter (other, row.name).setValueNotifyingHost (0.5f);
    }

    // The values are read back rather than assumed to be 0.5, since a stepped parameter may hold
    // its nearest step.
    std::vector<float> before, otherBefore;

    for (const auto& row : table)
    {
        before.push_back (parameter (evolved, row.name).getValue());
        otherBefore.push_back (parameter (other, row.name).getValue());
    }

    panel->setSound (evolved);
    window->click (centreOf (panel->evolveButton));

    int continuous = 0, changed = 0;

    for (size_t i = 0; i < table.size(); ++i)
    {
        const auto& row = table[i];
        SCOPED_TRACE (row.name);
        auto& p = parameter (evolved, row.name);
        const float after = p.getValue();
        EXPECT_EQ (parameter (other, row.name).getValue(), otherBefore[i]) << "another sound moved";

        if (leftAlone.contains (row.name))
        {
            EXPECT_EQ (after, before[i]);
            continue;
        }

        // Within the amount, and then on the parameter's steps.
        const auto& range = p.getNormalisableRange();
        // The tolerance is half a step plus 0.0001 of the range's length. For a step of 1 over a
        // range of length 10, it is 0.5 + 0.001 = 0.501.
        const float halfStep = range.interval / 2.0f + 1.0e-4f * range.getRange().getLength();
        const float plain = p.convertFrom0to1 (after);
        // The bounds are taken as the normalised value ± evolveAmount and then converted to plain
        // units, to compare with the value read back.
        EXPECT_GE (plain, range.convertFrom0to1 (before[i] - SoundControlsComponent::evolveAmount) - halfStep);
        EXPECT_LE (plain, range.convertFrom0to1 (before[i] + SoundControlsComponent::evolveAmount) + halfStep);

        // Only continuous parameters (interval 0) must change, since a stepped one may round a
        // small nudge back to where it was.
        if (range.interval == 0.0f)
        {
            ++continuous;
            changed += after != before[i] ? 1 : 0;
        }
    }

    // At least 20 continuous parameters must exist, so that the check that all of them changed
    // covers something.
    EXPECT_GE (continuous, 20);
    EXPECT_EQ (changed, continuous) << "a nudge left a continuous parameter where it was";
    EXPECT_EQ (stateChanges.announcements, 1);
}

//==============================================================================
TEST_F (SoundActions, WithoutABoundSoundNoActionDoesAnything)
{
    // Something is copied first, so that Paste would have something to act on if the unbound panel
    // used it.
    processor->presetManager.copySound (2);
    // A new panel that setSound is never called on.
    SoundControlsComponent unbound (*processor);
    unbound.setSize (panelWidth, panelHeight);
    gui::DesktopWindow unboundWindow (unbound);
    // The whole state block is kept, to compare after the clicks.
    const auto stateBefore = statetest::stateBlockOf (*processor);

    // loadButton is held by pointer, unlike the other three buttons.
    for (auto* button : { &unbound.copyButton, &unbound.pasteButton, &unbound.evolveButton, unbound.loadButton.get() })
    {
        SCOPED_TRACE (button->getButtonText().toStdString());
        unboundWindow.click (centreOf (*button));
        gui::pumpMessages (20);
        // A modal component here would be a dialog or file chooser that an unbound action opened.
        EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr) << "no dialog or chooser";
    }

    // A press in the title strip's left half, where a bound panel would open the rename dialog.
    unboundWindow.click ({ 10, 10 });
    gui::pumpMessages (20);
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    EXPECT_TRUE (statetest::stateBlockOf (*processor) == stateBefore);
    EXPECT_EQ (stateChanges.announcements, 0);
}
} // namespace
