#pragma once

#include <juce_core/juce_core.h>

// While it lives, a file or folder with some of its permission bits taken
// away, as a user's own could have them, and the calling thread without the
// privileges (when the tests run as root) of passing over those permissions:
// writing, and with readingToo reading as well.
class WithheldPermissions
{
public:
    WithheldPermissions (const juce::File& file, unsigned int modeBitsTaken, bool readingToo);
    ~WithheldPermissions();

private:
    juce::File file;
    unsigned int modeBefore = 0;
    unsigned int effectiveBefore = 0;

    JUCE_DECLARE_NON_COPYABLE (WithheldPermissions)
};

// A folder (made when missing) that the calling thread cannot write into.
class ReadOnlyFolder : public WithheldPermissions
{
public:
    explicit ReadOnlyFolder (const juce::File& folder);
};

// A file that the calling thread cannot read.
class UnreadableFile : public WithheldPermissions
{
public:
    explicit UnreadableFile (const juce::File& file);
};
