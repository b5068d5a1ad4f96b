#pragma once

#include "editor/SequencerComponent.h"
#include "editor/ThwomperLookAndFeel.h"
#include "tests/editor/GuiHarness.h"

#include <memory>

// A sequencer view that counts its paints and keeps the area the last one covered.
class PaintCountingSequencer : public SequencerComponent
{
public:
    using SequencerComponent::SequencerComponent;

    void paint (juce::Graphics& g) override
    {
        ++paints;
        lastPaintArea = g.getClipBounds();
        SequencerComponent::paint (g);
    }

    int paints = 0;
    juce::Rectangle<int> lastPaintArea;
};

// Starts the framework's GUI. A base of whatever makes a processor: a
// processor made before it starts timers that never fire.
struct GuiStarted
{
    GuiStarted() { gui::initialise(); }
};

// A processor and its sequencer view, drawn by the editor's look-and-feel
// inside a holder that scales it, in a real window: every mouse event goes
// through the window's peer and the holder's transform, as in the editor.
// Positions given to it are the view's own pixels.
class ScaledSequencerView : private GuiStarted
{
public:
    ScaledSequencerView (int width, int height, float scale = 0.75f);
    ~ScaledSequencerView();

    juce::Point<float> windowPoint (int x, int y) const;

    void click (int x, int y, juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier);
    // A left click whose button is held 20 ms, on a clock of its own. The
    // window's clicks hold the button a second, which the framework takes
    // for a long press, as it does a drag: a text box then does not open for
    // typing. Taps on one spot count as a double click; tap different spots.
    void tap (int x, int y);
    void press (int x, int y);
    void dragTo (int x, int y);
    void release (int x, int y);

    // The view as it paints itself at scale 1.
    juce::Image picture();

    // Closes the window and deletes the view; the processor stays.
    void close();

    ThwomperV2AudioProcessor processor;
    std::unique_ptr<PaintCountingSequencer> view;
    std::unique_ptr<gui::DesktopWindow> window;

private:
    void sendTapEvent (juce::Point<float> position, juce::ModifierKeys buttons);

    ThwomperLookAndFeel lookAndFeel;
    juce::Component holder;
    juce::int64 tapTime = juce::Time::currentTimeMillis() + 100000000;
};
