// Sample files are decoded off the message thread: the panel answers while a
// file is loading and shows that it is, a second import replaces the first
// and one for another sound starts while the first waits, and the panel
// closing (as the editor does when a host closes it) in the middle of an
// import stops it without waiting for it, the sound left as it was (run
// under the sanitizers).

#include "editor/FinishingThreads.h"
#include "tests/editor/OpenDialogs.h"
#include "tests/editor/SampleFiles.h"
#include "tests/editor/SoundActionsFixture.h"
#include "tests/processor/HostileAudioFiles.h"

#include <algorithm>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using soundpanel::centreOf;
using statetest::heldSample;

const juce::String loading = juce::String::fromUTF8 ("Loading\u2026");

class SampleLoadWhileWorking : public soundactions::ActionsTest
{
protected:
    void SetUp() override
    {
        ActionsTest::SetUp();
        files = std::make_unique<samplefiles::Folder> (scratch.folder);
        gui::snapshot (*panel);
    }

    void drop (const juce::File& file)
    {
        const juce::ComponentPeer::DragInfo info { juce::StringArray (file.getFullPathName()), {}, panel->layout.waveformDropArea.getCentre() };
        window->peer().handleDragMove (info);
        window->peer().handleDragDrop (info);
        // The drop reaches the panel from the message loop.
        EXPECT_TRUE (gui::pumpUntil ([this] { return ! panel->dropHighlight; }, 2000));
    }

    bool importEnded (int sound)
    {
        return gui::pumpUntil ([&] { return ! panel->sampleLoader.isLoading (sound); }, 20000);
    }

    // A file whose reading waits until the test writes it: a named pipe.
    juce::File pipe (const char* name)
    {
        const auto file = scratch.folder.getChildFile (name);
        EXPECT_EQ (mkfifo (file.getFullPathName().toRawUTF8(), 0600), 0);
        return file;
    }

    // The writing end of a pipe, opened once the loader opened it for
    // reading; closing it ends the loader's reading.
    struct PipeWriter
    {
        explicit PipeWriter (const juce::File& pipe)
        {
            // Without a reader, opening for writing fails at once.
            gui::pumpUntil ([&] { return (fd = open (pipe.getFullPathName().toRawUTF8(), O_WRONLY | O_NONBLOCK)) >= 0; }, 10000);
        }

        ~PipeWriter() { finish(); }

        bool write (const void* data, size_t size) const { return ::write (fd, data, size) == (ssize_t) size; }

        void finish()
        {
            if (fd >= 0)
                close (fd);

            fd = -1;
        }

        int fd = -1;
    };

    // Writes the first bytes of the 16-bit mono WAV into the pipe (all of it by
    // default) and closes it.
    void writeTone (PipeWriter& writer, size_t bytes = std::numeric_limits<size_t>::max()) const
    {
        juce::MemoryBlock wav;
        scratch.folder.getChildFile (samplefiles::Folder::mono16).loadFileAsData (wav);
        EXPECT_TRUE (writer.write (wav.getData(), std::min (bytes, wav.getSize())));
        writer.finish();
    }

    statetest::ScratchFolder scratch;
    std::unique_ptr<samplefiles::Folder> files;
};

// The loader's thread waits on the pipe while the message thread goes on: the
// window takes clicks, the "Load" button says that the bound sound is
// loading (and the other sounds' buttons do not), and once the pipe has been
// written and closed the import ends, on the message thread: a pipe has no
// length until it ends, so it is read whole, then decoded.
TEST_F (SampleLoadWhileWorking, ThePanelAnswersWhileAFileLoads)
{
    const auto slow = pipe ("slow.wav");
    drop (slow);
    EXPECT_TRUE (panel->sampleLoader.isLoading (0));
    EXPECT_EQ (panel->loadButton->getButtonText(), loading);

    PipeWriter writer (slow);
    ASSERT_GE (writer.fd, 0) << "the loader opened the file";

    window->click (centreOf (panel->copyButton));
    gui::pumpMessages (50);
    EXPECT_TRUE (panel->pasteButton.isEnabled()) << "the click was answered";
    panel->setSound (4);
    EXPECT_EQ (panel->loadButton->getButtonText(), "Load");
    panel->setSound (0);
    EXPECT_EQ (panel->loadButton->getButtonText(), loading);
    EXPECT_TRUE (panel->sampleLoader.isLoading (0));

    writeTone (writer);

    ASSERT_TRUE (importEnded (0));
    EXPECT_EQ (panel->loadButton->getButtonText(), "Load");
    EXPECT_EQ (dialogs::inFront(), nullptr);
    EXPECT_TRUE (files->isHeld (samplefiles::Folder::mono16, heldSample (processor->sounds[0])));
}

// A second file dropped while the first still loads replaces it: the sound
// takes the second, the first is dropped without a word.
TEST_F (SampleLoadWhileWorking, ASecondImportReplacesTheFirst)
{
    const auto slow = pipe ("slow.wav");
    drop (slow);
    PipeWriter writer (slow);
    ASSERT_GE (writer.fd, 0) << "the loader opened the file";

    const int announcedBefore = stateChanges.announcements;
    // It does not wait for the first: it may have ended already.
    drop (scratch.folder.getChildFile (samplefiles::Folder::second));

    const auto wav = hostile::stereoWav (1.0);
    EXPECT_TRUE (writer.write (wav.getData(), 4096));
    writer.finish();

    ASSERT_TRUE (importEnded (0));
    gui::pumpMessages (50);
    EXPECT_TRUE (files->isHeld (samplefiles::Folder::second, heldSample (processor->sounds[0])));
    EXPECT_EQ (stateChanges.announcements - announcedBefore, 1);
    EXPECT_EQ (dialogs::inFront(), nullptr);
}

// An import for another sound starts while the first waits for its file,
// and ends first; the first ends once its file can be read.
TEST_F (SampleLoadWhileWorking, AnImportForAnotherSoundStartsWhileTheFirstWaits)
{
    const auto slow = pipe ("slow.wav");
    drop (slow);
    PipeWriter writer (slow);
    ASSERT_GE (writer.fd, 0) << "the loader opened the file";

    panel->setSound (4);
    drop (scratch.folder.getChildFile (samplefiles::Folder::second));
    ASSERT_TRUE (importEnded (4));
    EXPECT_TRUE (files->isHeld (samplefiles::Folder::second, heldSample (processor->sounds[4])));
    EXPECT_TRUE (panel->sampleLoader.isLoading (0));

    writeTone (writer);

    ASSERT_TRUE (importEnded (0));
    EXPECT_TRUE (files->isHeld (samplefiles::Folder::mono16, heldSample (processor->sounds[0])));
}

// The panel closes while its import waits on a read that does not return (a
// pipe no one writes, as a file on a hung network drive): the panel goes
// without waiting for it. Once the read returns, the import ends on its own
// and touches nothing that went; the sound stays as it was.
TEST_F (SampleLoadWhileWorking, ClosingThePanelNeverWaitsForAnImport)
{
    const auto stuck = pipe ("stuck.wav");
    drop (stuck);
    PipeWriter writer (stuck);
    ASSERT_GE (writer.fd, 0) << "the loader opened the file";
    const auto before = processor->sounds[0].getLatestSample();

    // Well beyond the moment it takes; the loader used to wait for ever.
    const auto start = juce::Time::getMillisecondCounterHiRes();
    window.reset();
    panel.reset();
    EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - start, 5000.0);

    writeTone (writer, 100);
    // The import ends once its read returns.
    EXPECT_TRUE (gui::pumpUntil ([] { return FinishingThreads::instance().joinEnded() == 0; }, 10000));
    gui::pumpMessages (50);
    EXPECT_EQ (processor->sounds[0].getLatestSample(), before);
}

// The panel closes right after a drop, while the file is being decoded or its
// result waits for the message thread (or, on a fast machine, once it was
// given): the sound holds what it held or the whole file, never a part, and
// nothing touches the panel that went.
TEST_F (SampleLoadWhileWorking, ClosingThePanelMidImportLeavesTheSoundAsItWas)
{
    const auto bytes = hostile::stereoWav (30.0);
    const auto file = hostile::writtenFile (scratch.folder.getChildFile ("thirty seconds.wav"), bytes);

    for (const int waitMs : { 0, 1, 5, 20 })
    {
        SCOPED_TRACE (waitMs);

        if (panel == nullptr)
        {
            panel = std::make_unique<SoundControlsComponent> (*processor);
            panel->setSize (soundactions::panelWidth, soundactions::panelHeight);
            panel->setSound (0);
            show();
            gui::snapshot (*panel);
        }

        const auto before = processor->sounds[0].getLatestSample();
        drop (file);
        juce::Thread::sleep (waitMs);
        window.reset();
        panel.reset();
        gui::pumpMessages (100);

        const auto after = processor->sounds[0].getLatestSample();

        if (after != before)
            EXPECT_TRUE (after->getNumChannels() == 2 && after->getNumSamples() == 30 * 48000);
    }
}
} // namespace
