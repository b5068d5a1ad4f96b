#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The editor's dialogs and menus as a user meets them: the dialog in front,
// what it says, and its buttons, clicked through its window; keys typed to a menu.
namespace dialogs
{
// The alert window that holds the input (the modal one), or nullptr.
juce::AlertWindow* inFront();

// Its message, as its text for screen readers holds it (after the title).
juce::String message (juce::AlertWindow& dialog);

juce::StringArray buttonTexts (juce::AlertWindow& dialog);

// Clicks the button with the text through the dialog's window; false when it has none.
bool click (juce::AlertWindow& dialog, const juce::String& buttonText);

// Clicks the button and waits until the dialog is deleted (its owner deletes
// it once it has the answer); false when it has no such button or stays.
bool answer (juce::AlertWindow& dialog, const juce::String& buttonText);

// Waits until a menu window holds the input (menus open asynchronously) and
// types the key to it; false when none opened.
bool pressKeyInMenu (const juce::KeyPress& key);
} // namespace dialogs
