#pragma once

#include "editor/skin/SkinLayout.h"

#include <initializer_list>
#include <utility>

// The built-in skin's text with its top-level properties replaced as given
// (a void value removes one): the user's skin files of the skin tests.
inline juce::String defaultSkinTextWith (std::initializer_list<std::pair<const char*, juce::var>> properties)
{
    auto root = juce::JSON::parse (SkinLayout::embeddedDefaultText());

    for (const auto& [name, value] : properties)
    {
        if (value.isVoid())
            root.getDynamicObject()->removeProperty (name);
        else
            root.getDynamicObject()->setProperty (name, value);
    }

    return juce::JSON::toString (root, true);
}
