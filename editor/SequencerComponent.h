#pragma once

#include "editor/SequencerLayout.h"
#include "editor/SequencerPicture.h"
#include "editor/skin/SkinLayout.h"
#include "processor/ThwomperV2AudioProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <array>

// The step-sequencer page: shows and edits the processor's sequencer model
// (patterns, steps and velocities, row resolutions, mute and solo, tempo,
// song chain, transport). It keeps no copy of the model; a 50 ms timer
// repaints what it shows when that has changed, whatever changed it.
class SequencerComponent : public juce::Component, private juce::Timer
{
public:
    explicit SequencerComponent (ThwomperV2AudioProcessor& processor);
    ~SequencerComponent() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;

    void onBpmChanged();
    void showRowResolutionMenu (int row);
    // A result id of 1..6 picks a resolution; anything else, or a row outside 0..11, does nothing.
    void setRowResolution (int row, int resultId);

    // 0 none, 1 mute armed, 2 solo armed: written by the main panel, which repaints the view.
    int armedMode = 0;
    // Lit steps; the main panel gives it the sound panel's velocity colour.
    juce::Colour stepColour = SkinLayout::defaultSectionColour ("velocity");

private:
    // Edits go through the processor's kit edit functions.
    void applyPress (SequencerHit hit, int x);
    void pastePattern();
    void pressStep (int row, int x);
    void copyPattern();
    SequencerPicture::ViewState viewState() const;
    void repaintColumn (int sixteenth);
    // The tempo slider and the row resolution buttons take the model's values.
    void showModelValues();

    ThwomperV2AudioProcessor& processor;
    juce::Slider bpmSlider;
    std::array<juce::TextButton, numSequencerRows> rowResolutionButtons;

    bool copiedSteps[numSequencerRows][maxStepsPerBar] {};
    float copiedVelocities[numSequencerRows][maxStepsPerBar] {};
    bool hasCopiedPattern = false;
    int dragRow = -1;
    int dragStep = -1;

    // What the timer last saw, so that it repaints only on a change.
    SequencerPicture shownPicture;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SequencerComponent)
};
