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
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[2] {};

    Capabilities() { syscall (SYS_capget, &header, data); }
    void apply() { syscall (SYS_capset, &header, data); }
};

constexpr unsigned int writeOverride = 1u << CAP_DAC_OVERRIDE;
} // namespace

ReadOnlyFolder::ReadOnlyFolder (const juce::File& f) : folder (f)
{
    folder.createDirectory();
    struct stat info {};
    stat (folder.getFullPathName().toRawUTF8(), &info);
    modeBefore = info.st_mode & 07777;
    chmod (folder.getFullPathName().toRawUTF8(), modeBefore & ~0222u);

    Capabilities capabilities;
    effectiveBefore = capabilities.data[0].effective;
    capabilities.data[0].effective &= ~writeOverride;
    capabilities.apply();
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    Capabilities capabilities;
    capabilities.data[0].effective = effectiveBefore;
    capabilities.apply();
    chmod (folder.getFullPathName().toRawUTF8(), modeBefore);
}
