#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "editor/skin/PaletteColours.h"
#include "editor/XConnectionGuard.h"
#include "state/DebugLog.h"

#include <cmath>

namespace
{
double ratioOf (SkinLayout::Size canvas)
{
    return (double) canvas.width / (double) canvas.height;
}

// The largest size at the ratio that is no larger than room in either direction.
SkinLayout::Size largestAtRatio (double ratio, SkinLayout::Size room)
{
    const auto width = juce::jmin (room.width, (int) ((double) room.height * ratio));
    return { width, juce::jmin (room.height, (int) ((double) width / ratio)) };
}

// A size brought to the ratio as the window keeps it (the height the width's
// at the ratio, rounded), no larger in either direction. A size the window
// had comes back unchanged, so that a window opened again has the last one's size.
SkinLayout::Size keptAtRatio (double ratio, SkinLayout::Size size)
{
    // The widest whose rounded height is within the size's.
    const auto width = juce::jmin (size.width, (int) std::ceil (((double) size.height + 0.5) * ratio) - 1);
    return { width, juce::roundToInt ((double) width / ratio) };
}

// The smallest size at the ratio, as the window keeps it, that is no smaller than least in either direction.
SkinLayout::Size smallestAtRatio (double ratio, SkinLayout::Size least)
{
    const auto width = juce::jmax (least.width, (int) std::ceil ((double) least.height * ratio));
    return { width, juce::roundToInt ((double) width / ratio) };
}

constexpr int minimumWidth = 800, minimumHeight = 560;
} // namespace

ThwomperV2AudioProcessorEditor::ThwomperV2AudioProcessorEditor (ThwomperV2AudioProcessor& p)
    : juce::AudioProcessorEditor (p), mainPanel (p), thwomperProcessor (p)
{
    guardOwnXConnection();
    addAndMakeVisible (mainPanel);
    // A tooltip window of its own on the desktop: it takes the panel's look.
    tooltipWindow.setLookAndFeel (&mainPanel.lookAndFeel);
    mainPanel.onLayoutEditChanged = [this] (bool on) { onLayoutEditChanged (on); };

    const auto size = initialSize (thwomperProcessor.getStoredEditorSize(), mainPanel.getCanvasSize(), screenToOpenOn());
    setSize (size.width, size.height);
    setResizable (true, true);
    getConstrainer()->setFixedAspectRatio (ratioOf (mainPanel.getCanvasSize()));
    // On a screen too small for the usual smallest window, the first size is the smallest.
    setResizeLimits (juce::jmin (minimumWidth, size.width), juce::jmin (minimumHeight, size.height), 5000, 4000);
}

ThwomperV2AudioProcessorEditor::~ThwomperV2AudioProcessorEditor() = default;

SkinLayout::Size ThwomperV2AudioProcessorEditor::initialSize (const std::optional<ThwomperV2AudioProcessor::EditorSize>& stored,
                                                               SkinLayout::Size canvas, juce::Rectangle<int> screen)
{
    const auto ratio = ratioOf (canvas);
    // Sizes that earlier layouts stored.
    const SkinLayout::Size earlier[] = { { 1600, 1350 }, { 1600, 1100 }, { 1200, 1100 }, { 1450, 1100 } };

    SkinLayout::Size size { 1600, juce::roundToInt (1600.0 / ratio) };

    // A size the user chose, at the ratio (the window keeps it), and never
    // below 1100 x 688; the same room as the first size bounds it, so that a
    // window opened again is never larger than the first one was.
    if (stored.has_value() && stored->width >= 1 && stored->height >= 1
        && std::find (std::begin (earlier), std::end (earlier), SkinLayout::Size { stored->width, stored->height }) == std::end (earlier))
    {
        size = keptAtRatio (ratio, { stored->width, stored->height });

        if (size.width < 1100 || size.height < 688)
            size = smallestAtRatio (ratio, { 1100, 688 });
    }

    const SkinLayout::Size room { (int) (screen.getWidth() * screenShare), (int) (screen.getHeight() * screenShare) };

    if (screen.isEmpty() || (size.width <= room.width && size.height <= room.height))
        return size;

    return largestAtRatio (ratio, room);
}

juce::Rectangle<int> ThwomperV2AudioProcessorEditor::screenToOpenOn()
{
    const auto& displays = juce::Desktop::getInstance().getDisplays();
    const auto* display = displays.getDisplayForPoint (juce::Desktop::getMousePosition());

    if (display == nullptr)
        display = displays.getPrimaryDisplay();

    return display != nullptr ? display->userArea : juce::Rectangle<int>();
}

void ThwomperV2AudioProcessorEditor::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();

    if (mainPanel.isLayoutEditing())
    {
        mainPanel.setTransform ({});
        mainPanel.setBounds (getLocalBounds());

        if (! resizingFromCode)
            mainPanel.setCanvasSize ({ width, height });
    }
    else if (width > 0 && height > 0)
    {
        const auto canvas = mainPanel.getCanvasSize();
        const auto scale = juce::jmin ((float) width / (float) canvas.width, (float) height / (float) canvas.height);
        mainPanel.setBounds (0, 0, canvas.width, canvas.height);
        mainPanel.setTransform (juce::AffineTransform::scale (scale).translated (((float) width - (float) canvas.width * scale) * 0.5f,
                                                                                 ((float) height - (float) canvas.height * scale) * 0.5f));
    }

    thwomperProcessor.storeEditorSize ({ width, height });
}

void ThwomperV2AudioProcessorEditor::onLayoutEditChanged (bool on)
{
    const auto canvas = mainPanel.getCanvasSize();
    resizingFromCode = true;

    if (on)
    {
        getConstrainer()->setFixedAspectRatio (0.0);
        setSize (canvas.width, canvas.height);
    }
    else
    {
        getConstrainer()->setFixedAspectRatio (ratioOf (canvas));
    }

    resized();
    resizingFromCode = false;
}

void ThwomperV2AudioProcessorEditor::paint (juce::Graphics& g)
{
    // Only where the panel leaves the window free (what the panel covers
    // whole), so that a repaint inside the panel paints nothing here.
    const auto panel = mainPanel.getLocalBounds().toFloat().transformedBy (mainPanel.getTransform());
    juce::RectangleList<int> free (getLocalBounds());
    free.subtract (juce::Rectangle<int>::leftTopRightBottom ((int) std::ceil (panel.getX()), (int) std::ceil (panel.getY()),
                                                             (int) std::floor (panel.getRight()), (int) std::floor (panel.getBottom())));
    g.setColour (paletteColours::shell::backgroundBottom);
    g.fillRectList (free);

    // Shows where the canvas leaves a band free.
    const auto band = juce::jmin (getHeight(), 40);
    g.setColour (paletteColours::shell::logMessage);
    g.setFont (juce::Font (14.0f));
    g.drawText (getLastLogMessage(),
                juce::Rectangle<float> (10.0f, (float) (getHeight() - band + 10), (float) juce::jmax (getWidth() - 20, 0),
                                        (float) juce::jmax (band - 20, 0)),
                juce::Justification::bottomRight, true);
}
