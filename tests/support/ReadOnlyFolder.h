#pragma once

#include <juce_core/juce_core.h>

// While it lives, a folder that the calling thread cannot write into, as a
// user's would be when its permissions forbid it: its write permissions are
// taken away, and, when the tests run as root, the thread gives up the
// privilege of writing whatever the permissions say.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder (const juce::File& folder);
    ~ReadOnlyFolder();

private:
    juce::File folder;
    unsigned int modeBefore = 0;
    unsigned int effectiveBefore = 0;

    JUCE_DECLARE_NON_COPYABLE (ReadOnlyFolder)
};
