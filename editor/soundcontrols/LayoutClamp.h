#pragma once

#include <juce_graphics/juce_graphics.h>

// The clamps and look-ups shared by the sound panel's layout and its
// layout-edit mode.
namespace layoutclamp
{
// Controls and sub-areas stay this far inside what encloses them.
constexpr int inset = 6;

// Limits a start so that a length fits in [low, low + room]: below low gives
// low, otherwise at most low + room - length (which wins over low when the
// length does not fit).
inline int clampStart (int value, int low, int room, int length)
{
    return value < low ? low : juce::jmin (value, low + room - length);
}

// The same, except that low wins when the length does not fit.
inline int clampLowWins (int value, int low, int room, int length)
{
    return juce::jmax (low, juce::jmin (value, low + room - length));
}

// The part of a section that its controls and sub-areas are kept in.
inline juce::Rectangle<int> innerArea (juce::Rectangle<int> section)
{
    return { section.getX() + inset, section.getY() + inset, juce::jmax (section.getWidth() - 2 * inset, 0),
             juce::jmax (section.getHeight() - 2 * inset, 0) };
}

// The key of the smallest rectangle that passes the test; the first in the
// map's order among equal areas; Key::none when none does.
template <typename RectMap, typename Test>
typename RectMap::key_type smallestWhere (const RectMap& rects, Test&& test)
{
    const typename RectMap::key_type* found = nullptr;
    juce::int64 smallest = 0;

    for (const auto& [key, rect] : rects)
    {
        const auto area = (juce::int64) rect.getWidth() * rect.getHeight();

        if (test (rect) && (found == nullptr || area < smallest))
        {
            found = &key;
            smallest = area;
        }
    }

    return found != nullptr ? *found : RectMap::key_type::none;
}
} // namespace layoutclamp
