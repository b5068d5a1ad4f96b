#include "editor/soundcontrols/CachedPicture.h"

#include <cmath>

void CachedPicture::draw (juce::Graphics& g, int width, int height, Key key, const std::function<void (juce::Graphics&)>& paintPicture)
{
    if (width <= 0 || height <= 0)
        return;

    const float scale = g.getInternalContext().getPhysicalPixelScaleFactor();

    if (image.isNull() || key != paintedKey || width != paintedWidth || height != paintedHeight || scale != paintedScale)
    {
        const int pixelsWide = juce::jmax (1, (int) std::ceil ((float) width * scale));
        const int pixelsHigh = juce::jmax (1, (int) std::ceil ((float) height * scale));

        if (image.getWidth() != pixelsWide || image.getHeight() != pixelsHigh)
            image = juce::Image (format, pixelsWide, pixelsHigh, false, juce::SoftwareImageType());

        // A picture with transparent parts starts from nothing.
        if (format == juce::Image::ARGB)
            image.clear (image.getBounds());

        juce::Graphics picture (image);
        picture.addTransform (juce::AffineTransform::scale (scale));
        paintPicture (picture);

        paintedKey = std::move (key);
        paintedWidth = width;
        paintedHeight = height;
        paintedScale = scale;
    }

    // The picture has the device's pixels: it is copied to the nearest whole
    // pixel (at most half a pixel away) instead of being resampled, which
    // costs many times more whenever the component sits at a fractional place.
    const juce::Graphics::ScopedSaveState saved (g);

    if (scale != 1.0f)
        g.addTransform (juce::AffineTransform::scale (1.0f / scale));

    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.drawImageAt (image, 0, 0);
}
