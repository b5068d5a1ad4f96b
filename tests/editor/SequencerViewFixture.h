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

// A processor and its sequencer view, drawn by the editor's look-and-feel
// inside a holder that scales it, in a real window: every mouse event goes
// through the window's peer and the holder's transform, as in the editor.
// Positions given to it are the view's own pixels.
class ScaledSequencerView : private gui::Initialiser
{
public:
    ScaledSequencerView (int width, int height, float scale = 0.75f);
    ~ScaledSequencerView();

    juce::Point<float> windowPoint (int x, int y) const;

    void click (int x, int y, juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier);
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
    ThwomperLookAndFeel lookAndFeel;
    juce::Component holder;
};
