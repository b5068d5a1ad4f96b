// libFuzzer target: any skin file. The skin read from it must read back from
// its own text as the same skin.

#include "editor/skin/SkinLayout.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const auto text = SkinLayout::fromText (juce::String::fromUTF8 (reinterpret_cast<const char*> (data), (int) size)).toText();

    if (SkinLayout::fromText (text).toText() != text)
        std::abort();

    return 0;
}
