/*
 * Checks the debug logger: each message becomes the last message, a prefixed stderr line, a
 * message to any installed juce::Logger and a timestamped line in a file under appDataFolder().
 * Tests share that file, its folder and the last message, so their order matters: the first needs
 * nothing logged yet, the third needs the folder absent, and tests that block the folder or fill
 * the file remove what they made. Others cover a file or folder that cannot be used, rotation at
 * maxDebugLogFileBytes and threads logging at once.
 */
#include "state/AppDataFolder.h"
#include "state/DebugLog.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace
{
juce::File logFile()
{
    return appDataFolder().getChildFile ("Thwomper V2").getChildFile ("thwomper_debug.log");
}

juce::File previousLogFile()
{
    return logFile().getSiblingFile ("thwomper_debug.log.1");
}

// The messages of the lines of a log file; fails on a line that is not one
// whole line as the logger writes it.
std::vector<juce::String> messagesIn (const juce::File& file)
{
    std::vector<juce::String> messages;
    const auto text = file.loadFileAsString();
    // An empty file has no lines; any other must end in a newline, so a last line cut short fails
    // here.
    EXPECT_TRUE (text.isEmpty() || text.endsWith ("\n"));

    for (const auto& line : juce::StringArray::fromLines (text.trimCharactersAtEnd ("\n")))
    {
        // The pattern takes day, month, year and an am or pm time; the message is what follows the
        // first "m: ", which ends that time, so a message that itself holds "m: " is kept whole.
        EXPECT_TRUE (line.matchesWildcard ("* ??? 20?? *:??:???m: *", false)) << line;
        messages.push_back (line.fromFirstOccurrenceOf ("m: ", false, false));
    }

    return messages;
}

struct RecordingLogger : juce::Logger
{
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
    // Hours 21, 0, 13 and 12 show a pm hour, midnight as 12am, the first hour after noon and noon
    // as 12pm; the hour gets no leading zero, while minutes and seconds always have two digits.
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
    // The folder must be absent, so this also shows that the first file line creates it.
    ASSERT_FALSE (logFile().getParentDirectory().exists());

    testing::internal::CaptureStderr();
    DebugLog ("REJECT: Main output not stereo");
    const auto printed = testing::internal::GetCapturedStderr();

    EXPECT_EQ (getLastLogMessage(), "REJECT: Main output not stereo");
    EXPECT_EQ (printed, "ThwomperDebug: REJECT: Main output not stereo\n");

    DebugLog (juce::CharPointer_UTF8 ("second \xc3\xbcn\xc3\xaf" "code line"));

    juce::StringArray lines;
    logFile().readLines (lines);
    lines.removeEmptyStrings();
    ASSERT_EQ (lines.size(), 2);
    EXPECT_TRUE (lines[0].matchesWildcard ("* ??? 20?? *:??:???m: REJECT: Main output not stereo", false)) << lines[0];
    EXPECT_TRUE (lines[1].endsWith (juce::CharPointer_UTF8 ("m: second \xc3\xbcn\xc3\xaf" "code line"))) << lines[1];
    EXPECT_TRUE (logFile().loadFileAsString().endsWith ("line\n"));
}

TEST (DebugLog, InstalledLoggerReceivesThePrefixedMessage)
{
    RecordingLogger logger;
    // The logger is a local, so it is removed before the test ends rather than left installed as a
    // pointer to a destroyed object.
    juce::Logger::setCurrentLogger (&logger);
    DebugLog ("ACCEPT: Layout with 12 buses");
    juce::Logger::setCurrentLogger (nullptr);

    EXPECT_EQ (logger.messages, juce::StringArray ("ThwomperDebug: ACCEPT: Layout with 12 buses"));
}

TEST (DebugLog, UnwritableFileOnlySkipsTheFileLine)
{
    const auto file = logFile();
    file.deleteFile();
    ASSERT_TRUE (file.createDirectory()); // a folder where the file should be: it cannot be opened

    testing::internal::CaptureStderr();
    DebugLog ("still reported");
    EXPECT_EQ (testing::internal::GetCapturedStderr(), "ThwomperDebug: still reported\n");
    EXPECT_EQ (getLastLogMessage(), "still reported");
    EXPECT_TRUE (file.isDirectory());

    // Later tests need the file's path free again, so the folder standing in its place is removed.
    file.deleteRecursively();
}

TEST (DebugLog, ProgramFolderThatIsAFileOnlySkipsTheFileLine)
{
    const auto folder = logFile().getParentDirectory();
    folder.deleteRecursively();
    // A file where the folder belongs keeps the folder from being made; that file must be left
    // unchanged.
    ASSERT_TRUE (folder.replaceWithText ("not a folder"));

    DebugLog ("no folder");
    EXPECT_EQ (getLastLogMessage(), "no folder");
    EXPECT_EQ (folder.loadFileAsString(), "not a folder");

    folder.deleteFile();
}

TEST (DebugLog, LastMessageCanBeReadWhileAnotherThreadLogs)
{
    std::atomic<bool> done { false };
    // The writer sets the last message directly while the main thread reads it in a loop; no read
    // may come back empty, and the last write wins.
    std::thread writer ([&]
    {
        for (int i = 0; i < 200; ++i)
            lastLogMessage.set ("message number " + juce::String (i) + " with some length to it");

        done = true;
    });

    while (! done)
        EXPECT_TRUE (getLastLogMessage().isNotEmpty());

    writer.join();
    EXPECT_EQ (getLastLogMessage(), "message number 199 with some length to it");
}

// A line that would take the file past the limit renames it (replacing an
// older renamed one) and starts a new file; the stderr line and the last
// message are as always.
TEST (DebugLog, AFileThatWouldPassTheLimitIsRenamedAndANewOneStarts)
{
    const juce::String line ("a message that the log records");
    const juce::String earlier ("earlier lines\n");
    const struct
    {
        juce::int64 roomLeft;   // in the file before the line is logged
        bool renamed;
    } cases[] = {
        { 200, false },
        { 30, true },
        { 0, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.roomLeft);
        logFile().getParentDirectory().createDirectory();
        // The file is filled to maxDebugLogFileBytes less roomLeft, ending in a whole line; it is
        // ASCII, so characters are bytes. The message alone is 30 characters, so with 30 left the
        // timestamp and newline push the line past the limit, with 0 nothing fits, and with 200 it
        // fits.
        const auto before = juce::String::repeatedString ("x", (int) (maxDebugLogFileBytes - c.roomLeft) - earlier.length()) + earlier;
        ASSERT_TRUE (logFile().replaceWithText (before, false, false, nullptr));
        // An older renamed log shows that a rename replaces it and that it stays when no rename
        // happens.
        ASSERT_TRUE (previousLogFile().replaceWithText ("an older renamed log\n", false, false, nullptr));

        testing::internal::CaptureStderr();
        DebugLog (line);

        EXPECT_EQ (testing::internal::GetCapturedStderr(), "ThwomperDebug: " + line + "\n");
        EXPECT_EQ (getLastLogMessage(), line);

        if (c.renamed)
        {
            EXPECT_EQ (messagesIn (logFile()), std::vector<juce::String> { line });
            EXPECT_TRUE (previousLogFile().loadFileAsString() == before);
        }
        else
        {
            const auto text = logFile().loadFileAsString();
            EXPECT_TRUE (text.startsWith (before) && text.endsWith ("m: " + line + "\n"));
            EXPECT_EQ (previousLogFile().loadFileAsString(), "an older renamed log\n");
        }

        EXPECT_LE (logFile().getSize(), maxDebugLogFileBytes);
    }

    logFile().deleteFile();
    previousLogFile().deleteFile();
}

// Threads of a host logging at once, enough to fill the file once: every
// message is in the log or the renamed log exactly once, each on a whole line.
TEST (DebugLog, ThreadsLoggingAtOnceLoseNoLineAndMixNone)
{
    constexpr int threads = 8, messagesPerThread = 1800;
    const auto padding = juce::String::repeatedString ("-", 40);
    logFile().deleteFile();
    previousLogFile().deleteFile();

    testing::internal::CaptureStderr();
    std::vector<std::thread> writers;

    for (int t = 0; t < threads; ++t)
        writers.emplace_back ([t, &padding]
        {
            for (int m = 0; m < messagesPerThread; ++m)
                DebugLog ("thread " + juce::String (t) + " message " + juce::String (m) + " " + padding);
        });

    for (auto& writer : writers)
        writer.join();

    testing::internal::GetCapturedStderr();

    std::set<juce::String> expected, found;

    for (int t = 0; t < threads; ++t)
        for (int m = 0; m < messagesPerThread; ++m)
            expected.insert ("thread " + juce::String (t) + " message " + juce::String (m) + " " + padding);

    size_t lines = 0;

    // A second rename would have replaced the renamed file and lost its lines, which the
    // comparison of sets below would show.
    for (const auto& file : { previousLogFile(), logFile() })
    {
        EXPECT_LE (file.getSize(), maxDebugLogFileBytes);

        for (const auto& message : messagesIn (file))
        {
            found.insert (message);
            ++lines;
        }
    }

    ASSERT_TRUE (previousLogFile().existsAsFile());   // the test filled the file once
    // Counting lines as well catches a message written twice, which the sets alone would hide.
    EXPECT_EQ (lines, expected.size());
    EXPECT_TRUE (found == expected);

    logFile().deleteFile();
    previousLogFile().deleteFile();
}
