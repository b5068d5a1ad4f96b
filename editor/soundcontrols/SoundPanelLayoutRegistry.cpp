// What the layout pass records of each stage, sub-section and control, the
// skin keys of the controls, and the pass that moves the controls by their
// skin offsets (taking over offsets stored under older keys).

#include "editor/soundcontrols/LayoutClamp.h"
#include "editor/soundcontrols/SoundControlsComponent.h"

using layoutclamp::clampStart;
using layoutclamp::innerArea;

// Canvas units are pixels divided by the layout scale, rounded; at scale 1.5, 31 pixels become 21
// units and 21 units come back as 32 pixels, so a round trip need not return the same number.
int SoundControlsComponent::toCanvas (int pixels) const
{
    return juce::roundToInt ((float) pixels / layoutScale);
}

int SoundControlsComponent::toPixels (int canvasUnits) const
{
    return juce::roundToInt ((float) canvasUnits * layoutScale);
}

void SoundControlsComponent::registerLayoutRect (const juce::String& name, juce::Rectangle<int> rect, const juce::String& parent)
{
    // Registering a name again replaces its rectangle; a minimum size is recorded only for names
    // with a natural size.
    layoutRects[name] = rect;

    if (const auto natural = naturalSizes.find (name); natural != naturalSizes.end())
        layoutMinSizes[name] = natural->second;

    // An empty parent leaves any parent recorded earlier for that name in place.
    if (parent.isNotEmpty())
        layoutParents[name] = parent;
}

juce::Point<int> SoundControlsComponent::getSkinPosition (const juce::String& name, juce::Point<int> fallback) const
{
    // Stored positions are canvas units, bounded by the skin and then scaled to pixels; the
    // fallback is returned as it is, without scaling.
    const auto found = skinLayout.positions.find (name);

    if (found == skinLayout.positions.end())
        return fallback;

    const auto position = skinLayout.boundedPosition (found->second);
    return { toPixels (position.x), toPixels (position.y) };
}

SkinLayout::Size SoundControlsComponent::getSkinSize (const juce::String& name, SkinLayout::Size fallback) const
{
    const auto found = skinLayout.sizes.find (name);

    if (found == skinLayout.sizes.end())
        return fallback;

    // As for positions: the stored size is bounded in canvas units, then scaled; a missing entry
    // returns the fallback unscaled.
    const auto size = skinLayout.boundedSize (found->second);
    return { toPixels (size.width), toPixels (size.height) };
}

juce::Point<int> SoundControlsComponent::getSkinOffset (const juce::String& key) const
{
    // A control without a stored offset gets (0, 0) and stays at its anchor.
    return getSkinPosition (key, {});
}

std::array<std::pair<juce::Component*, const char*>, 5> SoundControlsComponent::resonatorBankParts (size_t bank) const
{
    // Each bank's five parts, with the role names used in their skin keys.
    return { { { resonatorGrids[bank].get(), "grid" },
               { bankLevelSliders[bank], "level" },
               { bankHighpassSliders[bank], "highpass" },
               { bankShiftSliders[bank], "shift" },
               { bankPanSliders[bank], "pan" } } };
}

int SoundControlsComponent::getResonatorBankIndex (const juce::Component* component) const
{
    if (component == nullptr)
        return -1;

    // A linear search over every part of every bank; a component in no bank gives -1.
    for (size_t bank = 0; bank < resonatorGrids.size(); ++bank)
        for (const auto& [part, role] : resonatorBankParts (bank))
            if (component == part)
                return (int) bank;

    return -1;
}

juce::Component* SoundControlsComponent::controlForKey (const juce::String& key) const
{
    const auto& rows = soundcontrols::sliderRows();

    // Slider rows are searched first by their layout key, so a row sharing a key with a control
    // below wins; an unknown key gives nullptr.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].layoutKey == key)
            return sliders[i].get();

    const std::pair<const char*, juce::Component*> others[] = {
        { "osc-waveform", waveformBox.get() },
        { "osc-load-sample", loadButton.get() },
        { "output-routing", outputSelector.get() },
        { "output-choke", chokeSelector.get() },
        { "dispersion-power", const_cast<PowerSwitchButton*> (&dispersionPowerSwitch) },
        { "resonators-power", const_cast<PowerSwitchButton*> (&resonatorPowerSwitch) },
    };

    for (const auto& [name, control] : others)
        if (key == name)
            return control;

    return nullptr;
}

juce::String SoundControlsComponent::getControlKey (const juce::Component* component) const
{
    // Keys listed in fixedControlKeys come first; bank parts are named by bank number from 1 and
    // role, e.g. bank 0's level slider gives "control/resonator-1-level".
    if (const auto fixed = fixedControlKeys.find (component); fixed != fixedControlKeys.end())
        return "control/" + fixed->second;

    if (const int bank = getResonatorBankIndex (component); bank >= 0)
        for (const auto& [part, role] : resonatorBankParts ((size_t) bank))
            if (component == part)
                return "control/resonator-" + juce::String (bank + 1) + "-" + role;

    // Anything else is keyed by its child index, which changes whenever the children's order does.
    return "control/unknown-" + juce::String (getIndexOfChildComponent (component));
}

juce::String SoundControlsComponent::getControlSizeKey (const juce::Component* component) const
{
    // The size key reuses the control key's tail, e.g. "control/resonator-1-grid" gives
    // "control-size/resonator-1-grid".
    return "control-size/" + getControlKey (component).fromFirstOccurrenceOf ("control/", false, false);
}

void SoundControlsComponent::captureControlAnchors()
{
    // Both maps are rebuilt from scratch, so a control no longer inside any registered rect loses
    // its anchor.
    controlAnchors.clear();
    controlSections.clear();

    for (auto* child : getChildren())
    {
        const bool isControl = dynamic_cast<juce::Slider*> (child) != nullptr || dynamic_cast<juce::ComboBox*> (child) != nullptr
                            || dynamic_cast<juce::Button*> (child) != nullptr || dynamic_cast<ResonatorGrid*> (child) != nullptr
                            || child == outputSelector.get() || child == chokeSelector.get();

        if (! isControl)
            continue;

        const auto bounds = child->getBounds();
        // The centre uses integer halves: x 10 and width 25 give 22.
        const juce::Point<int> centre { bounds.getX() + bounds.getWidth() / 2, bounds.getY() + bounds.getHeight() / 2 };
        const auto section = layoutclamp::smallestWhere (layoutRects, [centre] (juce::Rectangle<int> rect) { return rect.contains (centre); });

        // A control whose centre lies in no registered rect is not anchored, not offset and gets
        // no mouse listener.
        if (section.isEmpty())
            continue;

        controlAnchors[child] = bounds;
        controlSections[child] = section;
        child->addMouseListener (this, false);
    }
}

void SoundControlsComponent::applyControlOffsets()
{
    for (const auto& [control, anchor] : controlAnchors)
    {
        const auto sectionRect = layoutRects.find (controlSections[control]);
        // A control whose section is no longer registered is clamped against the inner area of an
        // empty rect.
        const auto inner = innerArea (sectionRect != layoutRects.end() ? sectionRect->second : juce::Rectangle<int>());
        const auto key = getControlKey (control);

        // Offsets stored under the control's child index by older versions
        // go under its named key. A control without a name keeps a key of its
        // child index, so copying would carry nothing (and the default skin
        // would be written out at every start for the hidden "Advanced" button).
        if (! key.startsWith ("control/unknown-") && skinLayout.positions.find (key) == skinLayout.positions.end())
        {
            const auto old = skinLayout.positions.find ("control/" + juce::String (getIndexOfChildComponent (control)));

            if (old != skinLayout.positions.end())
            {
                // The old offset is snapped to the grid and saved at once; a stored named key
                // always wins, and the old entry is left where it was.
                skinLayout.positions[key] = { SkinLayout::snapToGrid (old->second.x), SkinLayout::snapToGrid (old->second.y) };
                skinLayout.save();
            }
        }

        // Only resonator grids take a stored size; every other control keeps its anchor's size.
        SkinLayout::Size size { anchor.getWidth(), anchor.getHeight() };
        const int bank = getResonatorBankIndex (control);

        if (bank >= 0 && control == resonatorGrids[(size_t) bank].get())
        {
            const auto sizeKey = getControlSizeKey (control);
            const auto stored = skinLayout.sizes.find (sizeKey);

            // Grid sizes stored by older versions under the bank's number.
            if (stored == skinLayout.sizes.end() || stored->second.width <= 0)
            {
                const auto old = skinLayout.sizes.find ("control-size/resonator-grid-" + juce::String (bank + 1));

                // Only a positive old width and height are taken over.
                if (old != skinLayout.sizes.end() && old->second.width > 0 && old->second.height > 0)
                {
                    skinLayout.sizes[sizeKey] = { juce::jmax (old->second.width, 1), juce::jmax (old->second.height, 1) };
                    skinLayout.save();
                }
            }

            size = getSkinSize (sizeKey, size);
        }

        const auto offset = getSkinOffset (key);
        // The stored offset, scaled to pixels, moves the control from its anchor; clampStart then
        // bounds the start against the section's inner area for the control's size.
        const int x = clampStart (anchor.getX() + offset.x, inner.getX(), inner.getWidth(), size.width);
        const int y = clampStart (anchor.getY() + offset.y, inner.getY(), inner.getHeight(), size.height);
        control->setBounds (x, y, size.width, size.height);

        // An attached caption follows its control by itself; a detached one is shifted by the
        // control's own move from its anchor.
        if (auto* caption = getCaption (control); caption != nullptr && caption->getAttachedComponent() == nullptr)
            caption->setBounds (caption->getBounds().translated (x - anchor.getX(), y - anchor.getY()));
    }
}
