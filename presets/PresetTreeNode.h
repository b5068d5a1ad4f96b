#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// One entry of the preset menu: a folder for a path element of the preset keys,
// or a preset (a leaf, unless a longer key passes through it).
struct PresetTreeNode
{
    juce::String name;      // the path element, as the menu shows it
    juce::String key;       // the full preset key; empty for a folder
    bool isFolder = false;
    std::vector<PresetTreeNode> children;
};
