/*
 * Steers keyboard input to the editor's key handler in two ways: it watches every desktop focus
 * change and listens for keys on the handler's top-level component. Focus that strays inside the
 * focused editor window is pulled back to home. Keys caught at the top level are forwarded only
 * when neither the handler nor a text field gets them.
 */
#include "editor/KeyFocusKeeper.h"

namespace
{
bool isTextField (const juce::Component* component)
{
    return dynamic_cast<const juce::TextEditor*> (component) != nullptr;
}
} // namespace

KeyFocusKeeper::KeyFocusKeeper (juce::Component& handler, juce::Component& homeComponent)
    : keyHandler (handler), home (homeComponent)
{
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

KeyFocusKeeper::~KeyFocusKeeper()
{
    juce::Desktop::getInstance().removeFocusChangeListener (this);
    stopListeningToTopLevel();
}

void KeyFocusKeeper::followTopLevel()
{
    auto* newTopLevel = keyHandler.getTopLevelComponent();

    // An unchanged top level, including none while none is tracked, keeps the current listener, so
    // repeated calls never add it twice.
    if (newTopLevel == topLevel.getComponent())
        return;

    stopListeningToTopLevel();

    // The handler's own keys reach it without help.
    if (newTopLevel != &keyHandler)
    {
        topLevel = newTopLevel;
        topLevel->addKeyListener (this);
    }
}

void KeyFocusKeeper::stopListeningToTopLevel()
{
    if (topLevel != nullptr)
        topLevel->removeKeyListener (this);

    topLevel = nullptr;
}

void KeyFocusKeeper::globalFocusChanged (juce::Component* focused)
{
    // An open menu or dialog keeps the focus; its closing moves it again.
    if (juce::Component::getCurrentlyModalComponent() != nullptr)
        return;

    auto* peer = home.getPeer();

    // If the focus is already on home, this stops the second focus change that home's own grab
    // sets off.
    if (peer == nullptr || ! peer->isFocused() || ! home.isShowing() || focused == &home)
        return;

    // Focus in another window or in a text field is left alone; focus on nothing falls through and
    // is taken back.
    if (focused != nullptr && (focused->getPeer() != peer || isTextField (focused)))
        return;

    home.grabKeyboardFocus();
}

bool KeyFocusKeeper::keysMissTheHandler() const
{
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    // Keys for the handler or any of its children already reach it through the normal chain, and
    // forwarding them would handle them twice.
    return focused != &keyHandler && ! keyHandler.isParentOf (focused) && ! isTextField (focused);
}

bool KeyFocusKeeper::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    return keysMissTheHandler() && keyHandler.keyPressed (key);
}

bool KeyFocusKeeper::keyStateChanged (bool isKeyDown, juce::Component*)
{
    return keysMissTheHandler() && keyHandler.keyStateChanged (isKeyDown);
}
