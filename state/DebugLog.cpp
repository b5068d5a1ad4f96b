#include "state/DebugLog.h"
#include "state/AppDataFolder.h"

#include <cstdio>

LastLogMessage lastLogMessage;

juce::String LastLogMessage::get() const
{
    std::string copy;

    {
        std::scoped_lock guard (lock);
        copy = utf8;
    }

    return juce::String::fromUTF8 (copy.data(), (int) copy.size());
}

void LastLogMessage::set (const juce::String& message)
{
    std::string copy (message.toStdString());
    std::scoped_lock guard (lock);
    utf8.swap (copy);
}

juce::String debugLogFileLine (juce::Time time, const juce::String& message)
{
    return time.toString (true, true, true, false) + ": " + message + "\n";
}

juce::File debugLogFile()
{
    const auto folder = programDataFolder();
    return folder == juce::File() ? juce::File() : folder.getChildFile ("thwomper_debug.log");
}

juce::File previousDebugLogFile()
{
    const auto file = debugLogFile();
    return file == juce::File() ? juce::File() : file.getSiblingFile ("thwomper_debug.log.1");
}

namespace
{
// One writer at a time, so that no line is cut into another or lost to a
// rename in between.
std::mutex fileLock;

void appendToFile (const juce::String& line)
{
    const auto file = debugLogFile();

    if (file == juce::File() || ! file.getParentDirectory().createDirectory())
        return;

    const std::scoped_lock guard (fileLock);
    const auto size = file.getSize();

    if (size > 0 && size + (juce::int64) line.getNumBytesAsUTF8() > maxDebugLogFileBytes)
        file.moveFileTo (previousDebugLogFile());

    juce::FileOutputStream stream (file);

    if (stream.openedOk())
        stream.writeText (line, false, false, nullptr);
}
} // namespace

void DebugLog (const juce::String& message)
{
    lastLogMessage.set (message);

    const auto prefixed = "ThwomperDebug: " + message;

    // Without an installed logger, juce::Logger falls back to stderr on Linux,
    // which would print every message twice next to the line below.
    if (juce::Logger::getCurrentLogger() != nullptr)
        juce::Logger::writeToLog (prefixed);

    std::fprintf (stderr, "%s\n", prefixed.toRawUTF8());
    std::fflush (stderr);

    appendToFile (debugLogFileLine (juce::Time::getCurrentTime(), message));
}

juce::String getLastLogMessage()
{
    return lastLogMessage.get();
}
