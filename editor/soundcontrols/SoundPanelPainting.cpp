// What the panel paints itself: the background and the title strip with the
// sound's name, a framed panel behind each stage and sub-area of the layout,
// the velocity sliders' backdrops, the drop highlight, the dispersion display,
// the "Choke" and "Out" labels and the filter-type letters, each where the
// layout (soundcontrols::PanelLayout) puts it. What paints the same until the
// layout, the colours, the name or the size change is kept as one picture;
// the drop highlight and the dispersion display, which change while a file is
// dragged or a hit plays, are drawn over it.

#include "editor/skin/PaletteColours.h"
#include "editor/soundcontrols/DispersionDisplay.h"
#include "editor/soundcontrols/SoundControlsComponent.h"

#include <algorithm>

namespace
{
using Panel = SoundControlsComponent;

using soundcontrols::Section;

// Where the layout puts a section's panel, title and accent bar; all empty when it has none.
soundcontrols::PanelLayout::SectionPaint sectionPaintOf (const Panel& panel, Section section)
{
    const auto found = panel.layout.sectionPaint.find (section);
    return found != panel.layout.sectionPaint.end() ? found->second : soundcontrols::PanelLayout::SectionPaint();
}

// The sections of a stage that have a panel of their own, stage first.
std::vector<const soundcontrols::SectionRow*> paintedSectionsOf (Section stage)
{
    std::vector<const soundcontrols::SectionRow*> found;

    for (const auto& row : soundcontrols::sectionRows())
        if (soundcontrols::stageOf (row.section) == stage && row.style != soundcontrols::PanelStyle::none)
            found.push_back (&row);

    return found;
}

// How a stage's or a sub-area's panel is filled and framed: a base colour
// blended toward the section colour, more at the top than at the bottom.
struct PanelStyle
{
    juce::Colour base;
    float topBlend, bottomBlend;
    juce::uint8 topAlpha, bottomAlpha;
    float outlineBlend;
    juce::uint8 outlineAlpha;
    float cornerSize;
};

void paintFramedPanel (juce::Graphics& g, juce::Rectangle<float> r, juce::Colour sectionColour, const PanelStyle& style)
{
    g.setGradientFill (juce::ColourGradient::vertical (
        style.base.interpolatedWith (sectionColour, style.topBlend).withAlpha (style.topAlpha), r.getY(),
        style.base.interpolatedWith (sectionColour, style.bottomBlend).withAlpha (style.bottomAlpha), r.getBottom()));
    g.fillRoundedRectangle (r, style.cornerSize);

    g.setColour (paletteColours::outline.interpolatedWith (sectionColour, style.outlineBlend).withAlpha (style.outlineAlpha));
    g.drawRoundedRectangle (r, style.cornerSize, 1.0f);
}

bool hasSound (const Panel& panel)
{
    return panel.currentSound >= 0 && panel.currentSound < numSounds;
}

// The sound's name, "Sound " + its number while it has none, or "Select a Sound".
juce::String titleText (const Panel& panel)
{
    if (! hasSound (panel))
        return "Select a Sound";

    const auto name = panel.processor.getSoundName (panel.currentSound);
    return name.isNotEmpty() ? name : "Sound " + juce::String (panel.currentSound + 1);
}

void paintTitleStrip (const Panel& panel, juce::Graphics& g)
{
    const auto& layout = panel.layout;
    g.setColour (paletteColours::titleStrip);
    g.fillRect (layout.titleStrip);

    g.setColour (paletteColours::text);
    g.setFont (juce::Font (16.0f, juce::Font::bold));
    g.drawText (titleText (panel), hasSound (panel) ? layout.soundNameArea : layout.titleStrip, juce::Justification::centredLeft, true);
}

// Behind each velocity slider and its caption.
void paintVelocityBackdrops (const Panel& panel, juce::Graphics& g)
{
    g.setColour (paletteColours::surface.interpolatedWith (panel.getSectionColour (Section::velocity), 0.12f));

    for (const auto& backdrop : panel.layout.velocityBackdrops)
        g.fillRoundedRectangle (backdrop, 4.0f);
}

void paintLabels (const Panel& panel, juce::Graphics& g)
{
    const auto& layout = panel.layout;
    g.setColour (paletteColours::soundPanelLabel);
    g.setFont (juce::Font (12.0f));
    g.drawText ("Choke", layout.chokeLabel, juce::Justification::centred, true);
    g.drawText ("Out", layout.outLabel, juce::Justification::centred, true);

    const auto& boxes = layout.filterLetterBoxes;
    const char* const letters[] = { "LP", "BP", "HP", "BR" };
    g.setColour (paletteColours::filterTypeLetters);
    g.setFont (juce::Font (10.0f));

    for (size_t i = 0; i < boxes.size() && i < std::size (letters); ++i)
        g.drawText (letters[i], boxes[i], juce::Justification::centred, true);
}

// A stage's panel and its sections' panels, in the section table's order;
// nothing for a stage shown only with the detailed controls while they are hidden.
void paintStage (const Panel& panel, juce::Graphics& g, Section stage)
{
    if (soundcontrols::sectionRow (stage).detailedOnly && ! panel.showAdvanced)
        return;

    for (const auto* row : paintedSectionsOf (stage))
    {
        if (row->style == soundcontrols::PanelStyle::framed)
            panel.paintSectionPanel (g, row->section);
        else
            panel.paintSubAreaPanel (g, row->section);
    }
}

// The part of the picture under the drop highlight: background, title strip,
// velocity and synthesis.
void paintBelowDropHighlight (const Panel& panel, juce::Graphics& g)
{
    g.setGradientFill (juce::ColourGradient::vertical (paletteColours::backgroundRaised, 0.0f, paletteColours::windowBackground,
                                                       (float) panel.getHeight()));
    g.fillAll();
    paintTitleStrip (panel, g);

    paintStage (panel, g, Section::velocity);
    paintVelocityBackdrops (panel, g);
    paintStage (panel, g, Section::synthesis);
}

void paintBelowDispersionDisplay (const Panel& panel, juce::Graphics& g)
{
    paintStage (panel, g, Section::dispersion);
}

void paintAboveDispersionDisplay (const Panel& panel, juce::Graphics& g)
{
    paintStage (panel, g, Section::resonators);
    paintStage (panel, g, Section::finish);
    paintLabels (panel, g);
}

void paintDropHighlight (const Panel& panel, juce::Graphics& g)
{
    if (! panel.dropHighlight)
        return;

    const auto area = panel.layout.waveformDropArea.toFloat();
    g.setColour (paletteColours::highlight.withAlpha (0.2f));
    g.fillRoundedRectangle (area, 8.0f);
    g.setColour (paletteColours::highlight);
    g.drawRoundedRectangle (area, 8.0f, 2.0f);
}

// The dispersion section's response preview and activity, while shown.
void paintDispersionDisplay (Panel& panel, juce::Graphics& g)
{
    const auto bounds = panel.layout.dispersionActivityBounds;

    if (! panel.showAdvanced || ! g.clipRegionIntersects (bounds))
        return;

    const auto area = bounds.toFloat();
    panel.dispersionTrace.update (panel.resonatorPreview.getSamples(), panel.resonatorPreview.getGeneration(),
                                  dispersiondisplay::columnsFor (area.getWidth()));
    dispersiondisplay::paint (g, area, panel.dispersionTrace, panel.dispersionActivity, panel.dispersionPowerSwitch.getToggleState(),
                              panel.getSectionColour (Section::dispersion));
}

// Everything the picture of the panel depends on.
CachedPicture::Key pictureKey (const Panel& panel)
{
    CachedPicture::Key key;
    key.text = titleText (panel);
    key.add (hasSound (panel) ? 1 : 0);
    key.add (panel.showAdvanced ? 1 : 0);

    for (const auto& [section, rect] : panel.layout.layoutRects)
    {
        key.text << "|" << soundcontrols::sectionKey (section);
        key.add (rect);
    }

    for (const auto& group : soundcontrols::colourGroups())
        key.add (panel.getGroupColour (group.group));

    for (const auto& backdrop : panel.layout.velocityBackdrops)
        key.add (backdrop.getSmallestIntegerContainer());

    key.add (panel.layout.chokeLabel);
    key.add (panel.layout.outLabel);

    for (const auto& box : panel.layout.filterLetterBoxes)
        key.add (box);

    return key;
}

// Whether something painted after the drop highlight or the dispersion
// display covers it (a stage moved over it): then drawing them over the
// picture would show them on top, so the panel paints in order instead.
bool coveredByLaterPainting (const Panel& panel)
{
    std::vector<juce::Rectangle<int>> later;

    // A panel with its title and accent bar above it.
    const auto addPanel = [&] (Section section)
    {
        if (const auto reach = sectionPaintOf (panel, section).reach; ! reach.isEmpty())
            later.push_back (reach);
    };

    for (const auto stage : { Section::resonators, Section::finish })
        for (const auto* row : paintedSectionsOf (stage))
            addPanel (row->section);

    for (const auto& box : panel.layout.filterLetterBoxes)
        later.push_back (box);

    const auto covered = [&later] (juce::Rectangle<int> area)
    {
        return std::any_of (later.begin(), later.end(), [area] (auto r) { return r.intersects (area); });
    };

    if (panel.dropHighlight)
    {
        addPanel (Section::dispersion);

        if (covered (panel.layout.waveformDropArea))
            return true;
    }

    return panel.showAdvanced && covered (panel.layout.dispersionActivityBounds);
}
} // namespace

//==============================================================================
void SoundControlsComponent::paintSectionPanel (juce::Graphics& g, soundcontrols::Section section) const
{
    const auto paint = sectionPaintOf (*this, section);

    if (paint.panel.getWidth() < 1 || paint.panel.getHeight() < 1)
        return;

    const auto& row = soundcontrols::sectionRow (section);
    const auto colour = getSectionColour (section);
    paintFramedPanel (g, paint.panel.toFloat(), colour, { paletteColours::surfaceDeep, 0.135f, 0.08f, 255, 255, 0.22f, 255, 8.0f });

    g.setColour (colour.withAlpha ((juce::uint8) 230));
    g.fillRoundedRectangle (paint.accentBar, 1.5f);

    g.setColour (colour);
    g.setFont (juce::Font (11.0f, juce::Font::bold));
    g.drawText (juce::String (row.title).toUpperCase(), paint.title, juce::Justification::centredLeft, true);
}

void SoundControlsComponent::paintSubAreaPanel (juce::Graphics& g, soundcontrols::Section section) const
{
    const auto paint = sectionPaintOf (*this, section);

    if (paint.panel.getWidth() < 1 || paint.panel.getHeight() < 1)
        return;

    const auto& row = soundcontrols::sectionRow (section);
    const auto colour = getSectionColour (section);
    paintFramedPanel (g, paint.panel.toFloat(), colour, { paletteColours::surface, 0.095f, 0.045f, 173, 143, 0.16f, 178, 6.0f });

    g.setColour (colour.withAlpha ((juce::uint8) 209));
    g.setFont (juce::Font (9.0f, juce::Font::bold));
    g.drawText (juce::String (row.title).toUpperCase(), paint.title, juce::Justification::centredLeft, true);
}

void SoundControlsComponent::paint (juce::Graphics& g)
{
    // The panel's order, the parts that paint the same every time and the
    // parts that move (drop highlight, dispersion display) chosen separately.
    const auto paintSteps = [this] (juce::Graphics& target, bool unchanging, bool moving)
    {
        if (unchanging)
            paintBelowDropHighlight (*this, target);

        if (moving)
            paintDropHighlight (*this, target);

        if (unchanging)
            paintBelowDispersionDisplay (*this, target);

        if (moving)
            paintDispersionDisplay (*this, target);

        if (unchanging)
            paintAboveDispersionDisplay (*this, target);
    };

    if (coveredByLaterPainting (*this))
    {
        paintSteps (g, true, true);
    }
    else
    {
        panelPicture.draw (g, *this, pictureKey (*this), [&] (juce::Graphics& picture) { paintSteps (picture, true, false); });
        paintSteps (g, false, true);
    }

    layoutEditor.paintOverlay (g);
}
