#pragma once

// How much the process's resident memory grew at its peak during some work:
// the kernel's record of the peak is reset first (Linux), so earlier work
// does not count. Shared by the bad-input tests and the bench.

#include <fstream>
#include <string>

namespace peakmemory
{
// A field of /proc/self/status in bytes ("VmRSS", "VmHWM").
inline long long statusBytes (const std::string& field)
{
    std::ifstream status ("/proc/self/status");

    for (std::string line; std::getline (status, line);)
        if (line.rfind (field + ":", 0) == 0)
            return std::stoll (line.substr (field.size() + 1)) * 1024;

    return 0;
}

template <typename Work>
long long growthOf (Work&& work)
{
    std::ofstream ("/proc/self/clear_refs") << "5";
    const auto before = statusBytes ("VmRSS");
    work();
    return statusBytes ("VmHWM") - before;
}
} // namespace peakmemory
