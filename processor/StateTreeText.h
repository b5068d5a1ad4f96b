#pragma once

#include "state/StateNumbers.h"

#include <juce_data_structures/juce_data_structures.h>

// The index of a numbered child of the state: a sound's entry, a pattern, a row.
inline const juce::Identifier indexProperty ("index");

// How the state readers read attribute values: as the framework converts
// text, through our own bounded readers.

// The leading decimal integer; 0 when there is none.
inline int integerValue (const juce::var& value)
{
    return integerIn (value);
}

// The leading decimal number; 0 when there is none.
inline double numericValue (const juce::var& value)
{
    return numberIn (value);
}

// True for a non-zero integer or "true" in any letter case.
inline bool truthValue (const juce::var& value)
{
    return integerIn (value) != 0 || value.toString().trim().equalsIgnoreCase ("true");
}

// Removes every child of the new child's type and appends the new child at
// the end, so that the order of the writers' children is that of the writes
// and no stale duplicate is read instead of it.
inline void replaceChild (juce::ValueTree& tree, const juce::ValueTree& child)
{
    for (auto old = tree.getChildWithName (child.getType()); old.isValid(); old = tree.getChildWithName (child.getType()))
        tree.removeChild (old, nullptr);

    tree.appendChild (child, nullptr);
}
