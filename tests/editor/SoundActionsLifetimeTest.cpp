// The sound panel closing (as the editor does when a host closes it) while
// its rename dialog or its "Load" chooser is open, and the answer given
// afterwards: nothing may be renamed or imported, nothing touch freed memory
// (run under the sanitizers).

#include "tests/editor/OpenDialogs.h"
#include "tests/editor/SampleFiles.h"
#include "tests/editor/SoundActionsFixture.h"

namespace
{
using soundpanel::centreOf;

class ActionsLifetime : public soundactions::ActionsTest
{
protected:
    void closePanel()
    {
        window.reset();
        panel.reset();
    }

    // A fresh panel on sound 0 after closePanel, as a host reopens the editor.
    void reopenPanel()
    {
        if (panel != nullptr)
            return;

        panel = std::make_unique<SoundControlsComponent> (*processor);
        panel->setSize (soundactions::panelWidth, soundactions::panelHeight);
        panel->setSound (0);
        show();
    }
};

TEST_F (ActionsLifetime, TheRenameDialogClosesWithThePanelAndItsAnswerRenamesNothing)
{
    for (const bool answeredBeforeClosing : { false, true })
    {
        SCOPED_TRACE (answeredBeforeClosing ? "answered, not yet delivered" : "left open");

        reopenPanel();

        processor->renameSound (0, "Kept");
        window->click ({ 12, 12 });
        const juce::Component::SafePointer<juce::AlertWindow> dialog (dialogs::inFront());
        ASSERT_NE (dialog, nullptr);
        dialog->getTextEditor ("name")->setText ("Written After Close");

        if (answeredBeforeClosing)
            dialog->exitModalState (1);

        closePanel();
        EXPECT_EQ (dialog, nullptr) << "the dialog went with the panel";
        gui::pumpMessages (100);
        EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
        EXPECT_EQ (processor->getSoundName (0), "Kept");
    }

    EXPECT_EQ (stateChanges.announcements, 0);
}

TEST_F (ActionsLifetime, TheChoosersAnswerAfterThePanelClosedImportsNothing)
{
    if (juce::FileChooser::isPlatformDialogAvailable())
        GTEST_SKIP() << "a native file chooser is installed; this test answers the framework's own";

    statetest::ScratchFolder scratch;
    const samplefiles::Folder files (scratch.folder);

    for (const auto* button : { "Open", "Cancel" })
    {
        SCOPED_TRACE (button);

        reopenPanel();

        window->click (centreOf (*panel->loadButton));
        const juce::Component::SafePointer<juce::Component> chooser (samplefiles::chooserInFront());
        ASSERT_NE (chooser, nullptr);

        closePanel();
        ASSERT_NE (chooser, nullptr) << "the chooser is the framework's, and waits for its answer";
        EXPECT_TRUE (samplefiles::answerChooser (*chooser, scratch.folder.getChildFile (samplefiles::Folder::mono16), button));
        gui::pumpMessages (50);

        EXPECT_EQ (statetest::heldSample (processor->sounds[0]).frames, -1) << "nothing imported";
        EXPECT_NE (value (0, "oscWaveform"), 5.0f);
    }

    EXPECT_EQ (stateChanges.announcements, 0);
}
} // namespace
