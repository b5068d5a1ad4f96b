/*
 * Paints the folder button as a rounded background whose colour shows the pressed, hovered or
 * resting state. A folder outline is stroked inside the middle half of the button.
 */
#include "editor/FolderButton.h"
#include "editor/skin/PaletteColours.h"

void FolderButton::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    const auto width = (float) getWidth();
    const auto height = (float) getHeight();
    using namespace paletteColours::shell;
    // Down is checked first, so a pressed button under the mouse takes the bar colour.
    const auto background = shouldDrawButtonAsDown ? bar : shouldDrawButtonAsHighlighted ? control : barLine;
    g.setColour (background);
    g.fillRoundedRectangle (0.0f, 0.0f, width, height, 4.0f);

    const auto left = width * 0.25f;
    const auto top = height * 0.25f;
    const auto iconWidth = width * 0.5f;
    const auto iconHeight = height * 0.5f;

    juce::Path folder;
    // The tab and body tops use fixed 2 px and 6 px offsets. For example, on a 30 px button the
    // icon spans 7.5 to 22.5 on each axis, and the tab's top runs from 7.5 to 13.5 at y 9.5.
    folder.startNewSubPath (left, top + 2.0f);
    folder.lineTo (left + 0.4f * iconWidth, top + 2.0f);
    folder.lineTo (left + 0.5f * iconWidth, top + 6.0f);
    folder.lineTo (left + iconWidth, top + 6.0f);
    folder.lineTo (left + iconWidth, top + iconHeight);
    folder.lineTo (left, top + iconHeight);
    folder.closeSubPath();

    g.setColour (folderIcon);
    g.strokePath (folder, juce::PathStrokeType (1.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}
