#include "tests/editor/GuiHarness.h"
#include "tests/editor/ServerKeys.h"
#include "tests/editor/WindowManagerAtoms.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace juce
{
// The framework's Linux message loop step (juce_linux_Messaging.cpp): runs
// what is pending on its message queue and X11 connection; returns whether
// anything ran.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace gui
{
void initialise()
{
    static const auto framework = []
    {
        setenv ("THWOMPER_NO_UPDATE_CHECK", "1", 1);
        defineWindowManagerAtoms();
        auto initialiser = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
        juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypefaceName ("DejaVu Sans");
        return initialiser;
    }();
    juce::ignoreUnused (framework);
}

void pumpMessages (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;

    while (juce::Time::getMillisecondCounter() < end)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
}

void runMessageLoop (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + milliseconds;

    while (juce::Time::getMillisecondCounterHiRes() < end)
        juce::dispatchNextMessageOnSystemQueue (false);
}

bool pumpUntil (const std::function<bool()>& done, int limitMilliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) limitMilliseconds;

    while (! done())
    {
        if (juce::Time::getMillisecondCounter() >= end)
            return false;

        pumpMessages (5);
    }

    return true;
}

//==============================================================================
namespace
{
// The time of the next mouse event of any window, the given time after the
// last one and never behind the clock (the framework's own synthetic moves
// carry the clock's time).
juce::int64 nextMouseEventTime (int millisecondsLater)
{
    static auto time = juce::Time::currentTimeMillis();
    time = std::max (time + millisecondsLater, juce::Time::currentTimeMillis());
    return time;
}

void sendMouseThroughPeer (juce::ComponentPeer& peer, juce::Point<float> position, juce::ModifierKeys buttons, int millisecondsLater)
{
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys::currentModifiers.withoutMouseButtons().withFlags (buttons.getRawFlags());
    peer.handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, juce::ModifierKeys::currentModifiers,
                           juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                           nextMouseEventTime (millisecondsLater));
}

// A second between presses, so that two clicks never make a double click;
// a release soon after its press, so that a click is not a long press.
constexpr int millisecondsBeforePress = 1000;
constexpr int millisecondsBeforeRelease = 20;
} // namespace

DesktopWindow::DesktopWindow (juce::Component& c) : content (&c)
{
    c.addToDesktop (juce::ComponentPeer::windowAppearsOnTaskbar);
    c.setVisible (true);
    pumpUntil ([&c] { return c.isShowing(); });
}

DesktopWindow::~DesktopWindow()
{
    if (content != nullptr && content->isOnDesktop())
        content->removeFromDesktop();
}

juce::ComponentPeer& DesktopWindow::peer() const
{
    jassert (content != nullptr);
    auto* p = content->getPeer();
    jassert (p != nullptr);
    return *p;
}

bool DesktopWindow::takeKeyboardFocus()
{
    return pumpUntil ([this]
    {
        if (! peer().isFocused())
            peer().grabFocus();

        return peer().isFocused();
    }, 5000);
}

void DesktopWindow::sendMouse (juce::Point<float> position, juce::ModifierKeys buttons, int millisecondsLater)
{
    sendMouseThroughPeer (peer(), position, buttons, millisecondsLater);
}

void DesktopWindow::mouseMove (juce::Point<float> position)
{
    heldButtons = {};
    sendMouse (position, {}, millisecondsBeforePress);
}

void DesktopWindow::mouseDown (juce::Point<float> position, juce::ModifierKeys buttons)
{
    heldButtons = buttons;
    sendMouse (position, buttons, millisecondsBeforePress);
}

void DesktopWindow::mouseDrag (juce::Point<float> position)
{
    sendMouse (position, heldButtons, millisecondsBeforePress);
}

void DesktopWindow::mouseUp (juce::Point<float> position)
{
    heldButtons = {};
    sendMouse (position, {}, millisecondsBeforeRelease);
}

void DesktopWindow::click (juce::Point<float> position, juce::ModifierKeys buttons)
{
    mouseMove (position);
    mouseDown (position, buttons);
    mouseUp (position);
}

bool DesktopWindow::pressKey (const juce::KeyPress& key)
{
    return peer().handleKeyPress (key);
}

bool DesktopWindow::keyStateChanged (bool isKeyDown)
{
    return peer().handleKeyUpOrDown (isKeyDown);
}

bool DesktopWindow::holdKey (char key)
{
    return takeKeyboardFocus() && sendServerKey (key, true)
           && pumpUntil ([key] { return juce::KeyPress::isKeyCurrentlyDown (key); }, 5000);
}

bool DesktopWindow::letGoOfKey (char key)
{
    return sendServerKey (key, false) && pumpUntil ([key] { return ! juce::KeyPress::isKeyCurrentlyDown (key); }, 5000);
}

void clickInWindow (juce::Component& window, juce::Point<float> position)
{
    auto* peer = window.getPeer();
    jassert (peer != nullptr);

    sendMouseThroughPeer (*peer, position, {}, millisecondsBeforePress);
    sendMouseThroughPeer (*peer, position, juce::ModifierKeys::leftButtonModifier, millisecondsBeforePress);
    sendMouseThroughPeer (*peer, position, {}, millisecondsBeforeRelease);
}

//==============================================================================
juce::Image snapshot (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
}

bool writePng (const juce::Image& image, const juce::File& file)
{
    if (! file.getParentDirectory().createDirectory())
        return false;

    file.deleteFile();
    juce::FileOutputStream stream (file);
    return stream.openedOk() && juce::PNGImageFormat().writeImageToStream (image, stream);
}

juce::File snapshotFile (const juce::String& name)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile ("snapshots").getChildFile (name + ".png");
}

testing::AssertionResult pixelIs (const juce::Image& image, juce::Point<int> point, juce::Colour expected, int tolerance)
{
    if (! image.getBounds().contains (point))
        return testing::AssertionFailure() << point.toString() << " lies outside the image " << image.getBounds().toString();

    const auto actual = image.getPixelAt (point.x, point.y);
    const auto near = [tolerance] (juce::uint8 a, juce::uint8 b) { return std::abs ((int) a - (int) b) <= tolerance; };

    if (near (actual.getAlpha(), expected.getAlpha()) && near (actual.getRed(), expected.getRed())
        && near (actual.getGreen(), expected.getGreen()) && near (actual.getBlue(), expected.getBlue()))
        return testing::AssertionSuccess();

    return testing::AssertionFailure() << "pixel " << point.toString() << " is " << actual.toDisplayString (true)
                                       << ", expected " << expected.toDisplayString (true) << " (tolerance " << tolerance << ")";
}
} // namespace gui
