/*
 * Drives the modal alert window or menu through the GUI harness, the way a user does. It reads the
 * dialog's single label for its message, lists and clicks its buttons through its window, and
 * waits with message pumping for a dialog to close or a menu to open.
 */
#include "tests/editor/OpenDialogs.h"
#include "tests/editor/GuiHarness.h"

namespace dialogs
{
using gui::childrenOfType;

juce::AlertWindow* inFront()
{
    return dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
}

juce::String message (juce::AlertWindow& dialog)
{
    // The framework's one label of an alert window reads "<title>. <message>".
    const auto labels = childrenOfType<juce::Label> (dialog);
    const auto prefix = dialog.getName() + ". ";

    // A missing label or a text without the title prefix gives the marker text rather than an
    // empty string, so a failed expectation shows why.
    if (labels.size() != 1 || ! labels.front()->getText().startsWith (prefix))
        return "(no message)";

    return labels.front()->getText().substring (prefix.length());
}

juce::StringArray buttonTexts (juce::AlertWindow& dialog)
{
    juce::StringArray texts;

    for (auto* button : childrenOfType<juce::Button> (dialog))
        texts.add (button->getButtonText());

    return texts;
}

bool click (juce::AlertWindow& dialog, const juce::String& buttonText)
{
    for (auto* button : childrenOfType<juce::Button> (dialog))
    {
        if (button->getButtonText() == buttonText)
        {
            gui::clickInWindow (dialog, button->getBounds().getCentre().toFloat());
            return true;
        }
    }

    return false;
}

bool answer (juce::AlertWindow& dialog, const juce::String& buttonText)
{
    // The safe pointer becomes null once the dialog is deleted; it is taken before the click
    // because the click may delete the dialog. answer waits up to 3000 ms for that.
    const juce::Component::SafePointer<juce::Component> window (&dialog);
    return click (dialog, buttonText) && gui::pumpUntil ([&window] { return window == nullptr; }, 3000);
}

bool pressKeyInMenu (const juce::KeyPress& key)
{
    const auto menuWindow = []() -> juce::ComponentPeer*
    {
        auto* menu = juce::Component::getCurrentlyModalComponent();
        return menu != nullptr ? menu->getPeer() : nullptr;
    };

    if (! gui::pumpUntil ([&menuWindow] { return menuWindow() != nullptr; }))
        return false;

    // The peer is looked up again after the wait rather than kept from the check.
    menuWindow()->handleKeyPress (key);
    return true;
}
} // namespace dialogs
