/*
 * Builds a view sized in its own pixels and scaled by a transform inside a holder that takes the
 * scaled size. The mouse helpers map view pixels through windowPoint into the holder's coordinates
 * before the window sends them. Closing removes the window before the view, and the look-and-feel
 * is detached last.
 */
#include "tests/editor/SequencerViewFixture.h"

ScaledSequencerView::ScaledSequencerView (int width, int height, float scale)
{
    view = std::make_unique<PaintCountingSequencer> (processor);
    view->setBounds (0, 0, width, height);
    view->setTransform (juce::AffineTransform::scale (scale));
    // At the default scale 0.75, a 1600 by 880 view gives a 1200 by 660 holder.
    holder.setSize (juce::roundToInt ((float) width * scale), juce::roundToInt ((float) height * scale));
    holder.addAndMakeVisible (*view);
    holder.setLookAndFeel (&lookAndFeel);   // after the view is in, as the main panel does
    window = std::make_unique<gui::DesktopWindow> (holder);
}

ScaledSequencerView::~ScaledSequencerView()
{
    close();
    holder.setLookAndFeel (nullptr);
}

juce::Point<float> ScaledSequencerView::windowPoint (int x, int y) const
{
    return holder.getLocalPoint (view.get(), juce::Point<float> ((float) x, (float) y));
}

void ScaledSequencerView::click (int x, int y, juce::ModifierKeys button)
{
    window->click (windowPoint (x, y), button);
}

void ScaledSequencerView::press (int x, int y)
{
    window->mouseMove (windowPoint (x, y));
    window->mouseDown (windowPoint (x, y));
}

void ScaledSequencerView::dragTo (int x, int y)
{
    window->mouseDrag (windowPoint (x, y));
}

void ScaledSequencerView::release (int x, int y)
{
    window->mouseUp (windowPoint (x, y));
}

juce::Image ScaledSequencerView::picture()
{
    return gui::snapshot (*view);
}

void ScaledSequencerView::close()
{
    // The window goes before the view it shows.
    window.reset();
    view.reset();
}
