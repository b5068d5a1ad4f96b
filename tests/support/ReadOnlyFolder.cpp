/*
 * Takes permission bits from a path, and DAC override capabilities from the calling thread, for as
 * long as the object lives, then puts both back in the destructor. Capabilities reads the thread's
 * sets with capget and writes them back with capset. ReadOnlyFolder and UnreadableFile only choose
 * which mode bits go and whether reading overrides go too.
 */
#include "tests/support/ReadOnlyFolder.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
// The calling thread's capabilities (pid 0: this thread only).
struct Capabilities
{
    // Version 3 uses two data words. A pid of 0 means the calling thread, so other threads keep
    // their capabilities.
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[2] {};

    Capabilities() { syscall (SYS_capget, &header, data); }
    void apply() { syscall (SYS_capset, &header, data); }
};

// Both capabilities are numbered below 32, so they sit in data[0], the only word changed.
constexpr unsigned int writeOverride = 1u << CAP_DAC_OVERRIDE;
constexpr unsigned int readOverride = 1u << CAP_DAC_READ_SEARCH;

// Creates the folder before the base constructor runs, since that constructor calls stat and chmod
// on it.
const juce::File& made (const juce::File& folder)
{
    folder.createDirectory();
    return folder;
}
} // namespace

WithheldPermissions::WithheldPermissions (const juce::File& f, unsigned int modeBitsTaken, bool readingToo) : file (f)
{
    struct stat info {};
    stat (file.getFullPathName().toRawUTF8(), &info);
    // Only the permission bits are kept, without the file-type bits, so the destructor can hand
    // them straight back to chmod.
    modeBefore = info.st_mode & 07777;
    chmod (file.getFullPathName().toRawUTF8(), modeBefore & ~modeBitsTaken);

    Capabilities capabilities;
    effectiveBefore = capabilities.data[0].effective;
    // Only the effective set is cleared and the permitted set is left alone, which lets the
    // destructor raise the capabilities again.
    capabilities.data[0].effective &= ~(readingToo ? writeOverride | readOverride : writeOverride);
    capabilities.apply();
}

WithheldPermissions::~WithheldPermissions()
{
    Capabilities capabilities;
    capabilities.data[0].effective = effectiveBefore;
    capabilities.apply();
    chmod (file.getFullPathName().toRawUTF8(), modeBefore);
}

// 0222 removes write permission for owner, group and others.
ReadOnlyFolder::ReadOnlyFolder (const juce::File& folder) : WithheldPermissions (made (folder), 0222, false) {}

// 07777 removes every mode bit, and reading overrides are dropped as well as writing ones.
UnreadableFile::UnreadableFile (const juce::File& f) : WithheldPermissions (f, 07777, true) {}
