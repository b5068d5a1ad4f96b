/*
 * Drives the JUCE GUI for tests on Linux. The framework starts once per process, and messages are
 * pumped through its system-queue step, either polling or blocking like a host. DesktopWindow puts
 * a component on the desktop. It sends mouse events through the peer's handleMouseEvent with
 * timestamps from one clock shared by all windows, so press spacing decides between click, double
 * click and long press. Keys go through the peer directly, or through the X server helpers after
 * the window has taken focus. Snapshots, PNG writing and per-channel pixel comparisons finish the
 * file.
 */
#include "tests/editor/GuiHarness.h"
#include "tests/editor/ServerKeys.h"
#include "tests/editor/ServerWindow.h"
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
    // A function-local static, so the lambda runs only on the first call. The initialiser lives
    // until the process exits, which keeps the GUI up across all tests.
    static const auto framework = []
    {
        // The variable is set before any editor exists, overwriting any earlier value, so no
        // editor built later starts an update check.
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

    // Passing true makes the step return false when nothing was pending. The loop then sleeps 1 ms
    // instead of spinning.
    while (juce::Time::getMillisecondCounter() < end)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
}

void runMessageLoop (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + milliseconds;

    // Passing false blocks until something arrives, so the loop may run past the end until the
    // next message or timer fires.
    while (juce::Time::getMillisecondCounterHiRes() < end)
        juce::dispatchNextMessageOnSystemQueue (false);
}

bool pumpUntil (const std::function<bool()>& done, int limitMilliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) limitMilliseconds;

    // done is checked before any pumping, so a condition that already holds returns true at once.
    // Pumping in 5 ms slices can overrun the limit by about that much.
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
    // One static clock for every window. Each event is at least millisecondsLater after the last
    // one, or at the current clock if that is later. For example, with a last event at 1000, a gap
    // of 20 and a clock of 990, the result is 1020. With the clock at 1500, it is 1500.
    static auto time = juce::Time::currentTimeMillis();
    time = std::max (time + millisecondsLater, juce::Time::currentTimeMillis());
    return time;
}

void sendMouseThroughPeer (juce::ComponentPeer& peer, juce::Point<float> position, juce::ModifierKeys buttons, int millisecondsLater)
{
    // Only the mouse-button flags are replaced; keyboard modifiers stay as they were. Passing no
    // buttons reads as a release.
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys::currentModifiers.withoutMouseButtons().withFlags (buttons.getRawFlags());
    peer.handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, juce::ModifierKeys::currentModifiers,
                           juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                           nextMouseEventTime (millisecondsLater));
}

// A second between presses, so that two clicks never make a double click;
// a release soon after its press, so that a click is not a long press.
constexpr int millisecondsBeforePress = 1000;
constexpr int millisecondsBeforeRelease = 20;

// Move, press and release at one position: a short click.
void clickThroughPeer (juce::ComponentPeer& peer, juce::Point<float> position, juce::ModifierKeys buttons)
{
    // The move carries no buttons, so the press that follows a second later starts a fresh click.
    sendMouseThroughPeer (peer, position, {}, millisecondsBeforePress);
    sendMouseThroughPeer (peer, position, buttons, millisecondsBeforePress);
    sendMouseThroughPeer (peer, position, {}, millisecondsBeforeRelease);
}
} // namespace

DesktopWindow::DesktopWindow (juce::Component& c) : content (&c)
{
    // Waits until the component is showing, up to pumpUntil's default of 10 seconds, without
    // checking the result.
    c.addToDesktop (juce::ComponentPeer::windowAppearsOnTaskbar);
    c.setVisible (true);
    pumpUntil ([&c] { return c.isShowing(); });
}

DesktopWindow::~DesktopWindow()
{
    // The SafePointer goes null if the component was deleted first, and then there is nothing to
    // remove.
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
    // grabFocus is asked again on each pass until the window system reports focus, for up to 5
    // seconds.
    return pumpUntil ([this]
    {
        if (! peer().isFocused())
            peer().grabFocus();

        return peer().isFocused();
    }, 5000);
}

bool DesktopWindow::focusOn (juce::Component& target)
{
    // This only waits: the target must take the focus itself, or some other code must give it.
    return takeKeyboardFocus() && pumpUntil ([&target] { return target.hasKeyboardFocus (false); });
}

void DesktopWindow::sendMouse (juce::Point<float> position, juce::ModifierKeys buttons, int millisecondsLater)
{
    sendMouseThroughPeer (peer(), position, buttons, millisecondsLater);
}

void DesktopWindow::mouseMove (juce::Point<float> position)
{
    // A move clears the held buttons, so a later drag without a new press moves with no buttons
    // down.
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
    // The drag carries the buttons of the last mouseDown, a second later, so it is also a long
    // press.
    sendMouse (position, heldButtons, millisecondsBeforePress);
}

void DesktopWindow::mouseUp (juce::Point<float> position)
{
    heldButtons = {};
    sendMouse (position, {}, millisecondsBeforeRelease);
}

void DesktopWindow::click (juce::Point<float> position, juce::ModifierKeys buttons)
{
    heldButtons = {};
    clickThroughPeer (peer(), position, buttons);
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
    // The window takes focus first so that the X server's key event reaches it. The call then
    // waits until the framework's record shows the key down.
    return takeKeyboardFocus() && sendServerKey (key, true)
           && pumpUntil ([key] { return juce::KeyPress::isKeyCurrentlyDown (key); }, 5000);
}

bool DesktopWindow::letGoOfKey (char key)
{
    return sendServerKey (key, false) && pumpUntil ([key] { return ! juce::KeyPress::isKeyCurrentlyDown (key); }, 5000);
}

bool DesktopWindow::receiveFocusFromOutside()
{
    // The peer's native handle is the X window id that the server helper expects.
    return giveServerFocus ((unsigned long) (juce::pointer_sized_uint) peer().getNativeHandle())
           && pumpUntil ([this] { return peer().isFocused(); }, 5000);
}

juce::Image DesktopWindow::screenPixels() const
{
    const auto pixels = readServerPixels ((unsigned long) (juce::pointer_sized_uint) peer().getNativeHandle());
    // The image is at least 1 x 1 even when the reading is empty. It starts cleared, and only the
    // pixels read are set.
    juce::Image image (juce::Image::ARGB, juce::jmax (1, pixels.width), juce::jmax (1, pixels.height), true);

    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            image.setPixelAt (x, y, juce::Colour (pixels.argb[(size_t) (y * pixels.width + x)]));

    return image;
}

void clickInWindow (juce::Component& window, juce::Point<float> position)
{
    auto* peer = window.getPeer();
    jassert (peer != nullptr);

    clickThroughPeer (*peer, position, juce::ModifierKeys::leftButtonModifier);
}

//==============================================================================
juce::Image snapshot (juce::Component& component)
{
    // Paints the whole component with its children into a new image at scale 1, not a copy of the
    // screen.
    return component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
}

bool writePng (const juce::Image& image, const juce::File& file)
{
    if (! file.getParentDirectory().createDirectory())
        return false;

    // The old file is deleted first, because a JUCE FileOutputStream writes after any content a
    // file already has.
    file.deleteFile();
    juce::FileOutputStream stream (file);
    return stream.openedOk() && juce::PNGImageFormat().writeImageToStream (image, stream);
}

juce::File snapshotFile (const juce::String& name)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile ("snapshots").getChildFile (name + ".png");
}

namespace
{
// Whether each of alpha, red, green and blue differ by tolerance at most.
bool coloursNear (juce::Colour a, juce::Colour b, int tolerance)
{
    const auto near = [tolerance] (juce::uint8 u, juce::uint8 v) { return std::abs ((int) u - (int) v) <= tolerance; };
    return near (a.getAlpha(), b.getAlpha()) && near (a.getRed(), b.getRed()) && near (a.getGreen(), b.getGreen())
           && near (a.getBlue(), b.getBlue());
}
} // namespace

testing::AssertionResult pixelIs (const juce::Image& image, juce::Point<int> point, juce::Colour expected, int tolerance)
{
    // A point outside the image fails with a message instead of reading a pixel.
    if (! image.getBounds().contains (point))
        return testing::AssertionFailure() << point.toString() << " lies outside the image " << image.getBounds().toString();

    const auto actual = image.getPixelAt (point.x, point.y);

    if (coloursNear (actual, expected, tolerance))
        return testing::AssertionSuccess();

    return testing::AssertionFailure() << "pixel " << point.toString() << " is " << actual.toDisplayString (true)
                                       << ", expected " << expected.toDisplayString (true) << " (tolerance " << tolerance << ")";
}

std::vector<juce::Point<int>> differingPixels (const juce::Image& a, const juce::Image& b, int tolerance)
{
    std::vector<juce::Point<int>> found;
    const juce::Image::BitmapData pa (a, juce::Image::BitmapData::readOnly), pb (b, juce::Image::BitmapData::readOnly);
    // Both images start at (0, 0), so the union is the larger width by the larger height. A pixel
    // outside either image counts as differing: a 10 x 10 image against a 10 x 12 one gives at
    // least 20 points.
    const auto area = a.getBounds().getUnion (b.getBounds());

    for (int y = 0; y < area.getHeight(); ++y)
        for (int x = 0; x < area.getWidth(); ++x)
            if (! a.getBounds().contains (x, y) || ! b.getBounds().contains (x, y)
                || ! coloursNear (pa.getPixelColour (x, y), pb.getPixelColour (x, y), tolerance))
                found.push_back ({ x, y });

    return found;
}
} // namespace gui
