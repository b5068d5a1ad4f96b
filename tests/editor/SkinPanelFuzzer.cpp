// libFuzzer target: any skin file on its whole way to the screen: read, the
// sound panel laid out by it at a small size and at the skin's canvas, and
// painted once (into an image, shrunk to at most 256 pixels wide).

#include "editor/soundcontrols/SoundControlsComponent.h"

#include <cstdint>
#include <cstdlib>

namespace
{
juce::ScopedJuceInitialiser_GUI* framework = nullptr;
SoundControlsComponent* panel = nullptr;

void layOutAndPaint (const juce::String& skinText)
{
    panel->skinLayout = SkinLayout::fromText (skinText);

    panel->setSize (400, 300);
    panel->resized();

    const auto canvas = panel->skinLayout.getCanvasSize();
    panel->setSize (canvas.width, canvas.height);
    panel->resized();

    const auto scale = juce::jmin (1.0f, 256.0f / (float) canvas.width);
    juce::Image image (juce::Image::RGB, juce::jmax (1, juce::roundToInt ((float) canvas.width * scale)),
                       juce::jmax (1, juce::roundToInt ((float) canvas.height * scale)), true);
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (scale));
    panel->paintEntireComponent (g, false);

    // Every control lies within a few canvases: stages, sub-areas and offsets
    // each stay within the canvas's side. A canvas smaller than the panel's
    // natural arrangement (the default canvas holds it) leaves the stages
    // their natural sizes, stacked beyond its edge: then within a few of those.
    static const auto natural = SkinLayout::fromText ({}).getCanvasSize();
    const int width = juce::jmax (canvas.width, natural.width), height = juce::jmax (canvas.height, natural.height);
    const juce::Rectangle<int> reach { -2 * width, -2 * height, 5 * width, 5 * height };

    for (auto* child : panel->getChildren())
        if (! reach.contains (child->getBounds()))
            std::abort();
}
} // namespace

// One panel for the whole run, never destroyed: making one per input would
// cost more than the path itself. It is made, and painted once, before the
// inputs are timed: the framework's start and the first typefaces take
// seconds on a busy machine, which is no input's doing.
extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    framework = new juce::ScopedJuceInitialiser_GUI();
    auto* processor = new ThwomperV2AudioProcessor();
    panel = new SoundControlsComponent (*processor);
    panel->setSound (0);
    layOutAndPaint ({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    layOutAndPaint (juce::String::fromUTF8 (reinterpret_cast<const char*> (data), (int) size));
    return 0;
}
