#pragma once

#include <juce_core/juce_core.h>
#include <mutex>
#include <string>

// The last message given to DebugLog, which the editor paints. A lock guards it:
// copying a string while another thread assigns it can crash. It is kept as a
// plain byte string, so that no text is shared between threads by reference count.
class LastLogMessage
{
public:
    juce::String get() const;
    void set (const juce::String& message);

private:
    mutable std::mutex lock;
    std::string utf8 { "No logs yet" };
};

extern LastLogMessage lastLogMessage;

// Records a diagnostic message: keeps it as the last message, hands it to an
// installed juce::Logger, prints it on stderr and appends it to
// "<app data>/Thwomper V2/thwomper_debug.log". A line that would take the file
// past maxDebugLogFileBytes first renames it to "thwomper_debug.log.1"
// (replacing an older one), so the log never takes more than about twice that.
// Lines from threads logging at once are each written whole. Rare events only;
// never call it from the audio thread. Every failure is silent.
void DebugLog (const juce::String& message);

juce::String getLastLogMessage();

// The log file's line for a message logged at the given local time.
juce::String debugLogFileLine (juce::Time time, const juce::String& message);

constexpr juce::int64 maxDebugLogFileBytes = 1024 * 1024;

juce::File debugLogFile();
juce::File previousDebugLogFile();
