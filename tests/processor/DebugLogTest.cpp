/*
 * Checks DebugLog end to end. Each message becomes the last message and is printed to stderr, and
 * any installed juce::Logger gets it with the "ThwomperDebug: " prefix. It is also appended as a
 * dated twelve-hour-clock line to thwomper_debug.log in the app data folder's "Thwomper V2"
 * folder. When that file or folder cannot be written, only the file line is skipped. The tests
 * share process state and the folder on disk, so they assume this order in a fresh process with no
 * program folder yet.
 */
#include "processor/state/AppDataFolder.h"
#include "processor/state/DebugLog.h"

#include <gtest/gtest.h>
#include <thread>

namespace
{
juce::File logFile()
{
    return appDataFolder().getChildFile ("Thwomper V2").getChildFile ("thwomper_debug.log");
}

struct RecordingLogger : juce::Logger
{
    // Keeps every message the logger is handed, in order, so the test can compare the exact text.
    void logMessage (const juce::String& message) override { messages.add (message); }
    juce::StringArray messages;
};
} // namespace

// Runs first in this process: nothing has been logged yet.
TEST (DebugLog, StartsWithNoLogsYet)
{
    EXPECT_EQ (getLastLogMessage(), "No logs yet");
}

TEST (DebugLog, FileLineUsesTheTwelveHourClock)
{
    // juce::Time months count from 0, so 2 is March and 11 is December. Hour 0 prints as 12am, 12
    // as 12pm and 21 as 9pm. The hour is not padded, while minutes and seconds are.
    const std::pair<juce::Time, const char*> cases[] = {
        { juce::Time (2026, 2, 7, 21, 5, 7), "7 Mar 2026 9:05:07pm: message\n" },
        { juce::Time (2026, 0, 1, 0, 30, 5), "1 Jan 2026 12:30:05am: message\n" },
        { juce::Time (2026, 11, 31, 13, 4, 9), "31 Dec 2026 1:04:09pm: message\n" },
        { juce::Time (2026, 5, 15, 12, 0, 0), "15 Jun 2026 12:00:00pm: message\n" },
    };

    for (const auto& [time, expected] : cases)
        EXPECT_EQ (debugLogFileLine (time, "message"), expected);
}

TEST (DebugLog, MessageGoesToLastMessageStderrAndANewFile)
{
    // The program folder must not exist yet, so the first message itself has to create the folder
    // and the file.
    ASSERT_FALSE (logFile().getParentDirectory().exists());

    testing::internal::CaptureStderr();
    DebugLog ("REJECT: Main output not stereo");
    const auto printed = testing::internal::GetCapturedStderr();

    EXPECT_EQ (getLastLogMessage(), "REJECT: Main output not stereo");
    EXPECT_EQ (printed, "ThwomperDebug: REJECT: Main output not stereo\n");

    // Non-ASCII UTF-8 text must reach the file unchanged.
    DebugLog (juce::CharPointer_UTF8 ("second \xc3\xbcn\xc3\xaf" "code line"));

    juce::StringArray lines;
    logFile().readLines (lines);
    lines.removeEmptyStrings();
    ASSERT_EQ (lines.size(), 2);
    // The pattern matches the day, a three-letter month, a year starting with 20, the time and am
    // or pm, then the message.
    EXPECT_TRUE (lines[0].matchesWildcard ("* ??? 20?? *:??:???m: REJECT: Main output not stereo", false)) << lines[0];
    EXPECT_TRUE (lines[1].endsWith (juce::CharPointer_UTF8 ("m: second \xc3\xbcn\xc3\xaf" "code line"))) << lines[1];
    // Shows that the last line also ends in a newline.
    EXPECT_TRUE (logFile().loadFileAsString().endsWith ("line\n"));
}

TEST (DebugLog, InstalledLoggerReceivesThePrefixedMessage)
{
    RecordingLogger logger;
    juce::Logger::setCurrentLogger (&logger);
    DebugLog ("ACCEPT: Layout with 12 buses");
    juce::Logger::setCurrentLogger (nullptr);

    EXPECT_EQ (logger.messages, juce::StringArray ("ThwomperDebug: ACCEPT: Layout with 12 buses"));
}

TEST (DebugLog, UnwritableFileOnlySkipsTheFileLine)
{
    const auto file = logFile();
    file.deleteFile();
    // A folder sits where the log file should be, so opening the file fails. stderr and the last
    // message must still be updated.
    ASSERT_TRUE (file.createDirectory()); // a folder where the file should be: it cannot be opened

    testing::internal::CaptureStderr();
    DebugLog ("still reported");
    EXPECT_EQ (testing::internal::GetCapturedStderr(), "ThwomperDebug: still reported\n");
    EXPECT_EQ (getLastLogMessage(), "still reported");
    EXPECT_TRUE (file.isDirectory());

    // Removes the folder so later tests find the file path free.
    file.deleteRecursively();
}

TEST (DebugLog, ProgramFolderThatIsAFileOnlySkipsTheFileLine)
{
    const auto folder = logFile().getParentDirectory();
    folder.deleteRecursively();
    // The program folder's path is taken by a plain file. Logging must neither fail nor overwrite
    // that file.
    ASSERT_TRUE (folder.replaceWithText ("not a folder"));

    DebugLog ("no folder");
    EXPECT_EQ (getLastLogMessage(), "no folder");
    EXPECT_EQ (folder.loadFileAsString(), "not a folder");

    folder.deleteFile();
}

TEST (DebugLog, LastMessageCanBeReadWhileAnotherThreadLogs)
{
    std::atomic<bool> done { false };
    std::thread writer ([&]
    {
        // Only lastLogMessage is set, from another thread, while the main thread reads it. Every
        // read must return a whole, non-empty message, and the last write must win.
        for (int i = 0; i < 200; ++i)
            lastLogMessage.set ("message number " + juce::String (i) + " with some length to it");

        done = true;
    });

    while (! done)
        EXPECT_TRUE (getLastLogMessage().isNotEmpty());

    writer.join();
    EXPECT_EQ (getLastLogMessage(), "message number 199 with some length to it");
}
