#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Keeps the computer keys reaching the editor whenever its window has the
// keyboard focus and no text field is being typed into. Focus that lands
// anywhere else in that window (on the window itself, on nothing, on a
// button or a box, after a dialog, a menu or a text field closed, or when it
// arrives from outside) goes back to the home component; keys that reach the
// window's top-level component before it does are handed to the key handler.
// Menus and dialogs keep the focus while they are open. Message thread only.
class KeyFocusKeeper : private juce::FocusChangeListener, private juce::KeyListener
{
public:
    // The key handler holds the home component; both outlive the keeper.
    KeyFocusKeeper (juce::Component& keyHandler, juce::Component& home);
    ~KeyFocusKeeper() override;

    // Listens to the keys of the handler's current top-level component; call
    // whenever the handler's parent hierarchy changed.
    void followTopLevel();

private:
    void globalFocusChanged (juce::Component* focused) override;
    bool keyPressed (const juce::KeyPress&, juce::Component*) override;
    bool keyStateChanged (bool isKeyDown, juce::Component*) override;

    // Whether a key now goes to the top-level component without passing the handler.
    bool keysMissTheHandler() const;
    void stopListeningToTopLevel();

    juce::Component& keyHandler;
    juce::Component& home;
    juce::Component::SafePointer<juce::Component> topLevel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyFocusKeeper)
};
