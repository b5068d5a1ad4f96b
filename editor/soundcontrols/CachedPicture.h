#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstring>
#include <functional>
#include <vector>

// A picture that paints identically until one of its inputs changes, kept as
// an image at the device resolution it was last drawn at: drawing it again
// copies pixels instead of filling gradients, stroking paths and laying out
// text. The owner describes the inputs as a key; a different key, size or
// device scale paints the picture again.
class CachedPicture
{
public:
    struct Key
    {
        std::vector<int> numbers;
        juce::String text;

        void add (int n) { numbers.push_back (n); }
        void add (juce::Rectangle<int> r) { numbers.insert (numbers.end(), { r.getX(), r.getY(), r.getWidth(), r.getHeight() }); }
        void add (juce::Colour c) { numbers.push_back ((int) c.getARGB()); }
        // Exactly: any change of the value is a change of the key.
        void add (float f)
        {
            int bits = 0;
            std::memcpy (&bits, &f, sizeof (bits));
            numbers.push_back (bits);
        }

        bool operator== (const Key& other) const { return numbers == other.numbers && text == other.text; }
        bool operator!= (const Key& other) const { return ! operator== (other); }
    };

    // opaque: the picture covers every pixel of its size, and needs no alpha.
    explicit CachedPicture (bool opaque) : format (opaque ? juce::Image::RGB : juce::Image::ARGB) {}

    // Draws the picture, width x height at (0, 0), painting it first (into a
    // context with the same coordinates) when the key, the size or g's scale
    // changed since.
    void draw (juce::Graphics& g, int width, int height, Key key, const std::function<void (juce::Graphics&)>& paintPicture);

private:
    juce::Image::PixelFormat format;
    juce::Image image;
    Key paintedKey;
    int paintedWidth = 0, paintedHeight = 0;
    float paintedScale = 0.0f;
};
