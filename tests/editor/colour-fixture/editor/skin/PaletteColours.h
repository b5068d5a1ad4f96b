// The palette itself: its numbers are not reported.
namespace paletteColours
{
inline const juce::Colour accent { 0xff3bd9ff };
inline const juce::Colour grid = juce::Colour::fromRGB (10, 20, 30);
} // namespace paletteColours
