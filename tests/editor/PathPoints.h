#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

// A path's points as drawn: one list per sub-path (close markers dropped).
namespace gui
{
using SubPaths = std::vector<std::vector<juce::Point<float>>>;

inline SubPaths subPathsOf (const juce::Path& path)
{
    SubPaths result;
    juce::Path::Iterator it (path);

    while (it.next())
    {
        if (it.elementType == juce::Path::Iterator::startNewSubPath)
            result.push_back ({ { it.x1, it.y1 } });
        else if (it.elementType == juce::Path::Iterator::lineTo && ! result.empty())
            result.back().push_back ({ it.x1, it.y1 });
    }

    return result;
}
} // namespace gui
