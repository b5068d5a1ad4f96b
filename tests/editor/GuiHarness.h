#pragma once

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

// What every editor test uses: the framework's GUI started once, a pinned
// typeface, components in real windows on the X display (Xvfb in the test
// run) with mouse and keys delivered through the window's peer, a message
// loop run on demand, PNG snapshots and pixel probes.
namespace gui
{
// Starts the framework's GUI once for the process, the calling thread becoming
// the message thread, and pins the default sans-serif typeface to the
// installed "DejaVu Sans", so that text draws alike on every machine. Editors
// made afterwards ask no server for updates (THWOMPER_NO_UPDATE_CHECK). Call
// it first in every test (fixtures: in SetUp); later calls do nothing.
void initialise();

// Calls initialise when built. Put one first in a fixture, before any member
// that starts a timer or posts a message (a processor does both): what is
// posted before the framework's GUI starts can be lost.
struct Initialiser
{
    Initialiser() { initialise(); }
};

// Runs the message loop (messages, timers, window events) for the given time.
void pumpMessages (int milliseconds);

// The same as a host's loop runs it: sleeping until the next event, so that
// the process's CPU use is the program's own (for measurements).
void runMessageLoop (int milliseconds);

// Runs the message loop until done() holds or the limit passes; returns done().
bool pumpUntil (const std::function<bool()>& done, int limitMilliseconds = 10000);

// A component shown in a top-level window of its own on the display, at its
// current size, until this goes (or the component does: it may be deleted
// first, as a host deletes an editor before its window). Mouse events and keys go through the
// window's peer, as the window system's would, with positions in the
// window's coordinates (which are the component's own).
class DesktopWindow
{
public:
    explicit DesktopWindow (juce::Component& content);
    ~DesktopWindow();

    juce::ComponentPeer& peer() const;

    // Asks the window system for the keyboard focus and waits until the window has it.
    bool takeKeyboardFocus();
    // Takes the keyboard focus and waits until the target, inside the window, has it.
    bool focusOn (juce::Component& target);

    void mouseMove (juce::Point<float> position);
    // A press a second after the last event: never a double click.
    void mouseDown (juce::Point<float> position, juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier);
    // Moves with the buttons of the last mouseDown held, a second later:
    // a drag is a long press too.
    void mouseDrag (juce::Point<float> position);
    // A release 20 ms after the last event: right after a press, a click.
    void mouseUp (juce::Point<float> position);
    // Move, press and release at one position: a short click.
    void click (juce::Point<float> position, juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier);

    // A key press as the window receives it; returns whether a component used it.
    bool pressKey (const juce::KeyPress& key);
    // A key going down or up, after which components see keyStateChanged.
    bool keyStateChanged (bool isKeyDown);

    // A key held down or let go on the X server itself, as a keyboard's
    // would: the window takes the keyboard focus, receives the key press or
    // its release through the framework's own event handling, and the
    // framework's record of the keys down follows (juce::KeyPress::isKeyCurrentlyDown).
    // The key is a Latin-1 character, 'q' or '2'. Returns once the framework
    // has seen it; false when it never did.
    bool holdKey (char key);
    bool letGoOfKey (char key);

    // Another program (a window manager) gives the window the keyboard focus
    // through the X server; returns once the window has it.
    bool receiveFocusFromOutside();

    // The window's pixels as the X server shows them now: what the paints
    // so far left on the screen, not a fresh paint.
    juce::Image screenPixels() const;

private:
    void sendMouse (juce::Point<float> position, juce::ModifierKeys buttons, int millisecondsLater);

    juce::Component::SafePointer<juce::Component> content;
    juce::ModifierKeys heldButtons;
};

// A click at a position of a component that is a window of its own already
// (a dialog, a menu), through its window's peer.
void clickInWindow (juce::Component& window, juce::Point<float> position);

// The direct children of a component that are of the given type, in order.
template <typename ChildType>
std::vector<ChildType*> childrenOfType (juce::Component& parent)
{
    std::vector<ChildType*> found;

    for (auto* child : parent.getChildren())
        if (auto* typed = dynamic_cast<ChildType*> (child))
            found.push_back (typed);

    return found;
}

// The component as it paints itself (children included), at scale 1.
juce::Image snapshot (juce::Component& component);

// Writes the image as a PNG file, creating its folder; returns whether it worked.
bool writePng (const juce::Image& image, const juce::File& file);

// "snapshots/<name>.png" in the test's working folder, for looking at what a
// test saw.
juce::File snapshotFile (const juce::String& name);

// Whether the pixel at the point has the expected colour, each of alpha,
// red, green and blue within tolerance (colours unpremultiplied).
testing::AssertionResult pixelIs (const juce::Image& image, juce::Point<int> point, juce::Colour expected, int tolerance = 0);

// The pixels where two pictures differ in a channel by more than tolerance
// (colours unpremultiplied); a pixel that only one of them has differs.
std::vector<juce::Point<int>> differingPixels (const juce::Image& a, const juce::Image& b, int tolerance = 0);
} // namespace gui
