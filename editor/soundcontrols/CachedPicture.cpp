#include "editor/soundcontrols/CachedPicture.h"

#include <cmath>

namespace
{
// A side of the image in device pixels, or 0 when no image of it is made.
int deviceSide (int side, float scale)
{
    const auto pixels = std::ceil ((double) side * (double) scale);
    return pixels >= 1.0 && pixels <= 16384.0 ? (int) pixels : 0;
}
} // namespace

juce::Rectangle<int> CachedPicture::visiblePart (const juce::Component& component)
{
    auto area = component.getLocalBounds();

    for (auto* parent = component.getParentComponent(); parent != nullptr && ! area.isEmpty(); parent = parent->getParentComponent())
        area = area.getIntersection (component.getLocalArea (parent, parent->getLocalBounds()));

    return area;
}

void CachedPicture::draw (juce::Graphics& g, const juce::Component& owner, Key key, const std::function<void (juce::Graphics&)>& paintPicture)
{
    const auto area = visiblePart (owner);

    if (area.isEmpty())
        return;

    const float scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const int pixelsWide = deviceSide (area.getWidth(), scale), pixelsHigh = deviceSide (area.getHeight(), scale);

    // A scale no screen has: painted straight through, with nothing kept.
    if (pixelsWide == 0 || pixelsHigh == 0)
    {
        const juce::Graphics::ScopedSaveState saved (g);
        g.reduceClipRegion (area);
        paintPicture (g);
        return;
    }

    if (image.isNull() || key != paintedKey || area != paintedArea || scale != paintedScale)
    {
        if (image.getWidth() != pixelsWide || image.getHeight() != pixelsHigh)
            image = juce::Image (format, pixelsWide, pixelsHigh, false, juce::SoftwareImageType());

        // A picture with transparent parts starts from nothing.
        if (format == juce::Image::ARGB)
            image.clear (image.getBounds());

        juce::Graphics picture (image);
        picture.addTransform (juce::AffineTransform::translation ((float) -area.getX(), (float) -area.getY()).scaled (scale));
        paintPicture (picture);

        paintedKey = std::move (key);
        paintedArea = area;
        paintedScale = scale;
    }

    // The picture has the device's pixels: it is copied to the nearest whole
    // pixel (at most half a pixel away) instead of being resampled, which
    // costs many times more whenever the component sits at a fractional place.
    const juce::Graphics::ScopedSaveState saved (g);

    if (scale != 1.0f)
        g.addTransform (juce::AffineTransform::scale (1.0f / scale));

    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.drawImageAt (image, juce::roundToInt ((float) area.getX() * scale), juce::roundToInt ((float) area.getY() * scale));
}
