#pragma once

#include "editor/SkinLayout.h"
#include "editor/ThwomperLookAndFeel.h"
#include "processor/ThwomperV2AudioProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>
#include <memory>

// The editor page that edits one of the twelve drum sounds at a time. It owns
// the editor's skin (the main panel reads the canvas size from it), its own
// look-and-feel, the section colours and the layout-edit mode.
class SoundControlsComponent : public juce::Component
{
public:
    explicit SoundControlsComponent (ThwomperV2AudioProcessor& processor);
    ~SoundControlsComponent() override;

    // Binds the panel to sound index 0..11; any other index changes nothing.
    void setSound (int index);

    // The skin palette's colour of the section group a stage or sub-section
    // name belongs to ("velocity", "synthesis", "dispersion", "resonators",
    // "finish"), or the group's fallback colour.
    juce::Colour getSectionColour (const juce::String& name) const;
    // Gives every registered control the colour of its section.
    void applySectionColours();

    // Turns the layout-edit mode on or off; leaving it first saves the layout.
    void setLayoutEditMode (bool on);
    // Writes every laid-out stage and sub-section into the skin.
    void saveLayoutToSkin();

    ThwomperV2AudioProcessor& processor;
    ThwomperLookAndFeel panelLookAndFeel;
    SkinLayout skinLayout;

    // The sound being edited, 0..11; -1 until the first setSound.
    int currentSound = -1;

    // Layout-edit mode: on/off, and the stage or sub-section being dragged.
    bool layoutEditing = false;
    juce::String dragSection;

    // The scope and load read-out; takes no clicks while layout-edit is on.
    std::unique_ptr<juce::Component> oscilloscope;

    // The layout registry: canvas units to panel pixels, where each stage or
    // sub-section would sit without the skin and where it finally sits, the
    // stage that holds each sub-section, and the section of each control.
    float layoutScale = 1.0f;
    std::map<juce::String, juce::Point<int>> naturalPositions;
    std::map<juce::String, juce::Rectangle<int>> layoutRects;
    std::map<juce::String, juce::String> layoutParents;
    std::map<juce::Component*, juce::String> controlSections;

private:
    // Panel pixels to canvas units.
    int toCanvas (int pixels) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SoundControlsComponent)
};
