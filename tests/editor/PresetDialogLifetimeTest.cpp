// The editor closing while something of its header is still open or running:
// each dialog and the preset menu, answered after (or just before) the close,
// an update result arriving after it, and a slow update request. Nothing may
// touch freed memory, act on a closed editor, or leave a thread running (run
// under the sanitizers).

#include "editor/FinishingThreads.h"
#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "state/AppDataFolder.h"
#include "tests/editor/FakeEditorServices.h"
#include "tests/editor/GuiHarness.h"
#include "tests/editor/OpenDialogs.h"

#include <chrono>

namespace
{
juce::StringArray presetFiles()
{
    juce::StringArray files;

    for (const auto& file : programDataFolder().findChildFiles (juce::File::findFiles, true, "*.xml"))
        files.add (file.getFileName());

    return files;
}

class HeaderLifetime : public testing::Test
{
protected:
    void SetUp() override
    {
        PresetManager::getPresetsRoot().deleteRecursively();
        ASSERT_TRUE (processor.presetManager.saveKit ("Other"));
        ASSERT_TRUE (processor.presetManager.saveKit ("0/Chosen"));
        ASSERT_TRUE (processor.presetManager.saveSound (0, "Other Sound"));
        processor.presetManager.loadPreset (PresetManager::startupFactoryKit, -1);
        filesBefore = presetFiles();
        openEditor();
    }

    void openEditor()
    {
        editor = std::make_unique<ThwomperV2AudioProcessorEditor> (processor);
        window = std::make_unique<gui::DesktopWindow> (*editor);
    }

    MainPanel& panel() { return editor->mainPanel; }

    void click (juce::Component& button)
    {
        window->click (editor->getLocalPoint (&panel(), button.getBounds().getCentre()).toFloat());
    }

    void closeEditor()
    {
        window.reset();
        editor.reset();
    }

    // Nothing was loaded or written after the editor closed.
    void expectNothingHappened()
    {
        gui::pumpMessages (200);
        EXPECT_EQ (processor.presetManager.currentPresetName, PresetManager::startupFactoryKit);
        EXPECT_EQ (presetFiles(), filesBefore);
        EXPECT_EQ (dialogs::inFront(), nullptr);
    }

    // Opens the dialog of the kind, in a new editor when the last one closed.
    juce::AlertWindow* openDialog (const char* which)
    {
        const juce::String kind (which);

        if (editor == nullptr)
            openEditor();

        if (kind == "unsaved changes")
        {
            processor.presetManager.kitModified = true;
            panel().loadPresetChecked ("Kits/Other", -1);
        }
        else if (kind == "save as")
        {
            click (panel().saveAsButton);
        }
        else if (kind == "save refused")
        {
            // Save As answered with no name: the message of why, which would bring Save As back.
            if (auto* saveAs = openDialog ("save as"))
            {
                saveAs->getTextEditor ("name")->setText ({});
                dialogs::answer (*saveAs, "Save");
            }
        }
        else
        {
            click (panel().supportButton);
        }

        gui::pumpUntil ([] { return dialogs::inFront() != nullptr; }, 3000);
        return dialogs::inFront();
    }

    gui::Initialiser gui;
    ThwomperV2AudioProcessor processor;
    juce::StringArray filesBefore;
    std::unique_ptr<ThwomperV2AudioProcessorEditor> editor;
    std::unique_ptr<gui::DesktopWindow> window;
};

constexpr const char* dialogKinds[] = { "unsaved changes", "save as", "save refused", "support" };

TEST_F (HeaderLifetime, ADialogClosesWithTheEditorAndItsLateAnswerDoesNothing)
{
    for (const auto* kind : dialogKinds)
    {
        SCOPED_TRACE (kind);
        auto* dialog = openDialog (kind);
        ASSERT_NE (dialog, nullptr);
        const juce::Component::SafePointer<juce::Component> dialogWindow (dialog);

        if (auto* name = dialog->getTextEditor ("name"))
            name->setText ("Written After Close");

        // The answer is given, and the editor closes before it is delivered.
        dialog->exitModalState (1);
        closeEditor();
        EXPECT_EQ (dialogWindow, nullptr) << "the dialog went with the editor";
        expectNothingHappened();
    }
}

TEST_F (HeaderLifetime, ADialogLeftOpenClosesWithTheEditor)
{
    for (const auto* kind : dialogKinds)
    {
        SCOPED_TRACE (kind);
        const juce::Component::SafePointer<juce::Component> dialogWindow (openDialog (kind));
        ASSERT_NE (dialogWindow, nullptr);
        closeEditor();
        EXPECT_EQ (dialogWindow, nullptr);
        expectNothingHappened();
    }
}

TEST_F (HeaderLifetime, AMenuChoiceAfterTheEditorClosedDoesNothing)
{
    click (panel().presetButton);

    // Kits > 0 > Chosen, highlighted but not chosen.
    for (const auto key : { juce::KeyPress::downKey, juce::KeyPress::rightKey, juce::KeyPress::rightKey })
    {
        ASSERT_TRUE (dialogs::pressKeyInMenu (juce::KeyPress (key))) << "a menu window is open";
        gui::pumpMessages (20);
    }

    const juce::Component::SafePointer<juce::Component> menu (juce::Component::getCurrentlyModalComponent());
    ASSERT_NE (menu, nullptr);
    closeEditor();
    ASSERT_TRUE (menu != nullptr && menu->getPeer() != nullptr) << "the menu outlives the editor";
    menu->getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey));

    EXPECT_TRUE (gui::pumpUntil ([] { return juce::Component::getCurrentlyModalComponent() == nullptr; }, 3000));
    expectNothingHappened();
}

//==============================================================================
TEST (UpdateCheckLifetime, ADeliveryAfterThePanelWentDoesNothing)
{
    gui::Initialiser gui;
    ThwomperV2AudioProcessor processor;
    const auto script = std::make_shared<fake::FetchScript> (std::vector<fake::FetchScript::Reply> { { 200, {}, "2.0" } });
    auto panel = std::make_unique<MainPanel> (processor, fake::services (script));

    // The result is posted (the thread has ended) but not yet delivered.
    ASSERT_NE (panel->updateCheck, nullptr);

    while (panel->updateCheck->isRunning())
        juce::Thread::sleep (2);

    ASSERT_TRUE (script->returnedFromFetch.load());
    panel.reset();
    gui::pumpMessages (200);
}

TEST (UpdateCheckLifetime, ClosingDuringASlowRequestReturnsAtOnceAndLeavesNoThread)
{
    gui::Initialiser gui;
    ThwomperV2AudioProcessor processor;
    const auto script = std::make_shared<fake::FetchScript> (std::vector<fake::FetchScript::Reply> {}, fake::FetchScript::Stall::untilCancelled);
    auto panel = std::make_unique<MainPanel> (processor, fake::services (script));
    ASSERT_TRUE (script->fetchStarted.wait (5000));
    const auto thread = script->fetchingThread.load();
    ASSERT_TRUE (fake::threadExists (thread));

    const auto start = std::chrono::steady_clock::now();
    panel.reset();
    const auto waited = std::chrono::steady_clock::now() - start;

    EXPECT_TRUE (script->cancelled.wait (0)) << "the request was cancelled";
    EXPECT_TRUE (script->returnedFromFetch.load());

    // Joined; the kernel may take a moment more to forget it.
    for (int i = 0; i < 100 && fake::threadExists (thread); ++i)
        juce::Thread::sleep (10);

    EXPECT_FALSE (fake::threadExists (thread)) << "the check's thread is gone";
    EXPECT_EQ (FinishingThreads::instance().joinEnded(), 0u) << "and joined";
    // The request would otherwise have lasted 30 seconds.
    EXPECT_LT (waited, std::chrono::seconds (2));
    gui::pumpMessages (50);
}

TEST (UpdateCheckLifetime, ARequestThatCancelCannotCutShortDoesNotHoldTheClosing)
{
    gui::Initialiser gui;
    ThwomperV2AudioProcessor processor;
    const auto script = std::make_shared<fake::FetchScript> (std::vector<fake::FetchScript::Reply> { { 200, {}, "9.9" } },
                                                             fake::FetchScript::Stall::oneSecondDespiteCancel);
    auto panel = std::make_unique<MainPanel> (processor, fake::services (script));
    ASSERT_TRUE (script->fetchStarted.wait (5000));
    const auto thread = script->fetchingThread.load();

    const auto start = std::chrono::steady_clock::now();
    panel.reset();
    EXPECT_LT (std::chrono::steady_clock::now() - start, std::chrono::milliseconds (900)) << "closing waits only a moment";
    EXPECT_TRUE (fake::threadExists (thread)) << "still in its lookup";

    // It ends by itself, delivers nothing to the closed editor, and is joined.
    EXPECT_TRUE (gui::pumpUntil ([] { return FinishingThreads::instance().joinEnded() == 0; }, 5000));
    EXPECT_TRUE (script->returnedFromFetch.load());
    gui::pumpMessages (100);

    for (int i = 0; i < 100 && fake::threadExists (thread); ++i)
        juce::Thread::sleep (10);

    EXPECT_FALSE (fake::threadExists (thread));
}
} // namespace
