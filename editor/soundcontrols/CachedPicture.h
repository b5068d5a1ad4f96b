#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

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

    // Draws the picture of the owner, its size at (0, 0), painting it first
    // (into a context with the owner's coordinates) when the key, the size,
    // the part of it that can be seen or g's scale changed since. The image
    // holds only the part that its parents leave visible, so a component
    // larger than the window costs no more than the window.
    void draw (juce::Graphics& g, const juce::Component& owner, Key key, const std::function<void (juce::Graphics&)>& paintPicture);

    // The part of the component (in its own coordinates) inside every parent.
    static juce::Rectangle<int> visiblePart (const juce::Component& component);

private:
    juce::Image::PixelFormat format;
    juce::Image image;
    Key paintedKey;
    juce::Rectangle<int> paintedArea;
    float paintedScale = 0.0f;
};
