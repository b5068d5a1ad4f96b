/*
 * Turns the flat list of preset keys into the menu's tree. Each key is split at "/" or "\" and
 * walked element by element from a root folder. Then every folder's children are sorted, folders
 * first and then by name ignoring case.
 */
#include "presets/PresetManager.h"

#include <algorithm>

PresetTreeNode PresetManager::buildPresetTree() const
{
    return buildPresetTree (listPresetKeys());
}

PresetTreeNode PresetManager::buildPresetTree (const juce::StringArray& keys)
{
    PresetTreeNode root { "Presets", {}, true, {} };

    for (const auto& key : keys)
        insertPresetPath (root, key);

    sortPresetTree (root);
    return root;
}

// The first key with a given path keeps its place; a longer key may pass through
// a preset node, which then gains children and stays a preset.
void PresetManager::insertPresetPath (PresetTreeNode& node, const juce::String& key)
{
    const auto elements = juce::StringArray::fromTokens (key, "/\\", "");
    auto* current = &node;

    for (int i = 0; i < elements.size(); ++i)
    {
        auto& children = current->children;
        const auto match = std::find_if (children.begin(), children.end(),
                                         [&] (const PresetTreeNode& child) { return child.name == elements[i]; });

        if (match != children.end())
        {
            current = &*match;
            continue;
        }

        // Elements before the last become folders with no key, and the last becomes a preset
        // holding the whole key: "Kits/Rock/Big" makes Kits, Rock and the preset Big.
        const bool isLast = i == elements.size() - 1;
        children.push_back ({ elements[i], isLast ? key : juce::String(), ! isLast, {} });
        current = &children.back();
    }
}

bool PresetManager::comparePresetTreeNodes (const PresetTreeNode& a, const PresetTreeNode& b)
{
    if (a.isFolder != b.isFolder)
        return a.isFolder;

    return a.name.compareIgnoreCase (b.name) < 0;
}

void PresetManager::sortPresetTree (PresetTreeNode& folder)
{
    std::sort (folder.children.begin(), folder.children.end(), comparePresetTreeNodes);

    // Only folders are sorted further; the children of a preset that a longer key passed through
    // keep their insertion order.
    for (auto& child : folder.children)
        if (child.isFolder)
            sortPresetTree (child);
}
