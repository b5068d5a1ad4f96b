/*
 * Builds the sequencer page on the processor's model. A tempo slider and one resolution button per
 * row are child controls; everything else is painted from a SequencerPicture. A 50 ms timer first
 * brings the child controls into line with the model. It then captures a new picture and compares
 * it with the one last shown. When only the playhead has moved, it repaints just the old and new
 * playhead columns; otherwise it repaints the whole view. Presses go through zoneAt to the
 * processor's edit functions. A press on a step records its row, so that a following drag sets
 * steps and velocities along that row. Copy keeps the current pattern locally until a paste writes
 * it into whichever pattern is current then.
 */
#include "editor/SequencerComponent.h"

#include "editor/SequencerPainter.h"

namespace
{
// By resolution index, as the model numbers them.
constexpr const char* resolutionNames[] = { "1/8", "1/8T", "1/16", "1/16T", "1/32", "1/32T" };
// Derived from the table, so the menu and the name lookup always agree on the count.
constexpr int numResolutions = (int) std::size (resolutionNames);

// Index 2 is "1/16" in the table. The menu ticks it when asked about a row outside the model.
constexpr int defaultResolution = 2;
constexpr int repaintIntervalMs = 50;

const char* resolutionName (int index)
{
    // An index outside the table gives an empty button text rather than a read past its end.
    return juce::isPositiveAndBelow (index, numResolutions) ? resolutionNames[index] : "";
}
} // namespace

SequencerComponent::SequencerComponent (ThwomperV2AudioProcessor& processorToEdit)
    : processor (processorToEdit)
{
    bpmSlider.setRange (sequencertiming::minimumBpm, sequencertiming::maximumBpm, 1.0);
    // Set without notification, so that showing the model's tempo does not call setTempo back.
    bpmSlider.setValue (processor.bpm.load(), juce::dontSendNotification);
    bpmSlider.setTextBoxStyle (juce::Slider::TextBoxRight, false, 58, 20);
    bpmSlider.setTooltip ("Sequencer tempo in BPM: drag to change it, click the number to type it");
    bpmSlider.onValueChange = [this] { onBpmChanged(); };
    addAndMakeVisible (bpmSlider);

    for (int row = 0; row < numSequencerRows; ++row)
    {
        auto& button = rowResolutionButtons[(size_t) row];
        button.setButtonText (resolutionName (processor.rowResolution[(size_t) row].load()));
        button.setTooltip ("Choose this row's resolution (steps per bar)");
        // The row is captured by value, so each button opens the menu for its own row.
        button.onClick = [this, row] { showRowResolutionMenu (row); };
        addAndMakeVisible (button);
    }

    // Until the first tick, 50 ms later, the controls show the values read in this constructor.
    startTimer (repaintIntervalMs);
}

SequencerComponent::~SequencerComponent() = default;

void SequencerComponent::resized()
{
    const SequencerLayout layout { getWidth(), getHeight() };
    // Pinned 164 pixels from the right edge, at the top bar's y and height (20 and 24).
    bpmSlider.setBounds (getWidth() - 164, 20, 140, 24);

    for (int row = 0; row < numSequencerRows; ++row)
        rowResolutionButtons[(size_t) row].setBounds (0, layout.labelTop (row) + 2, 50, 20);
}

void SequencerComponent::paint (juce::Graphics& g)
{
    // The playhead is the column the timer last asked to repaint, never the
    // clock's newer one: a paint clipped to other columns would otherwise
    // light a column that no later repaint clears.
    auto picture = SequencerPicture::capture (processor, viewState());
    picture.playhead = shownPicture.playhead;
    paintSequencer (g, { getWidth(), getHeight() }, picture);
}

void SequencerComponent::timerCallback()
{
    // The controls are synced before the capture, so both show the same model state on this tick.
    showModelValues();
    auto picture = SequencerPicture::capture (processor, viewState());

    // An unchanged picture repaints nothing, so an idle page costs only a capture and a compare
    // each tick.
    if (picture == shownPicture)
        return;

    // While playing, most ticks only move the playhead: redraw its old and new columns.
    auto withNewPlayhead = shownPicture;
    // The old picture with only its playhead replaced. If this equals the new picture, the
    // playhead is the only difference.
    withNewPlayhead.playhead = picture.playhead;

    // Column repaints are used only when both ticks are playing. Any other difference repaints the
    // whole view, including a playhead change while stopped.
    if (picture.playing && shownPicture.playing && withNewPlayhead == picture)
    {
        repaintColumn (shownPicture.playhead);
        repaintColumn (picture.playhead);
    }
    else
    {
        repaint();
    }

    // Moved because the new picture is not used again on this tick.
    shownPicture = std::move (picture);
}

void SequencerComponent::showModelValues()
{
    // A value being typed into the tempo box is left alone until it is entered.
    const auto bpm = (double) processor.bpm.load();

    // The slider's text box is one of its children. While it has focus, the model's tempo does not
    // overwrite what is being typed. The comparison also keeps setValue from running on every
    // tick.
    if (bpmSlider.getValue() != bpm && ! bpmSlider.isParentOf (juce::Component::getCurrentlyFocusedComponent()))
        bpmSlider.setValue (bpm, juce::dontSendNotification);

    // Compared without making a string: this runs on every tick.
    for (int row = 0; row < numSequencerRows; ++row)
    {
        auto& button = rowResolutionButtons[(size_t) row];
        const auto* name = resolutionName (processor.rowResolution[(size_t) row].load());

        // Compares the String with the const char* directly, so no new String is built.
        if (button.getButtonText() != name)
            button.setButtonText (name);
    }
}

void SequencerComponent::repaintColumn (int sixteenth)
{
    const SequencerLayout layout { getWidth(), getHeight() };
    // A full-height column from gridTop, one sixteenth wide. getSmallestIntegerContainer rounds
    // outward so that fractional edges are covered. For example, a 1200-wide view has a 928-pixel
    // grid, so each column is 58 pixels and column 3 starts at x 422.
    repaint (juce::Rectangle<float> (layout.sixteenthX (sixteenth), (float) SequencerLayout::gridTop, layout.sixteenthWidth(),
                                     (float) layout.gridHeight())
                 .getSmallestIntegerContainer());
}

SequencerPicture::ViewState SequencerComponent::viewState() const
{
    // The view-only values that paint depends on besides the model. They belong to the picture, so
    // the timer's comparison also catches a change to them.
    return { armedMode, hasCopiedPattern, stepColour };
}

void SequencerComponent::onBpmChanged()
{
    // The slider's range already keeps the value within the sequencer's tempo limits.
    processor.setTempo ((float) bpmSlider.getValue());
}

void SequencerComponent::showRowResolutionMenu (int row)
{
    // A row outside the model ticks the default 1/16 entry rather than indexing the array.
    const auto current = juce::isPositiveAndBelow (row, numSequencerRows) ? processor.rowResolution[(size_t) row].load()
                                                                           : defaultResolution;
    juce::PopupMenu menu;

    for (int i = 0; i < numResolutions; ++i)
        menu.addItem (i + 1, resolutionNames[i], true, i == current);

    // The menu may outlive the view (an editor closed while it is open): a
    // choice made then reaches no view.
    menu.setLookAndFeel (&getLookAndFeel());
    // The deletion check closes the menu with the view. The SafePointer drops a result that
    // arrives after the view has gone.
    menu.showMenuAsync (juce::PopupMenu::Options().withDeletionCheck (*this),
                        [view = juce::Component::SafePointer<SequencerComponent> (this), row] (int result)
                        {
                            if (view != nullptr)
                                view->setRowResolution (row, result);
                        });
}

void SequencerComponent::setRowResolution (int row, int resultId)
{
    // A result of 0 (menu dismissed) and a row outside the model both leave everything as it is.
    if (resultId <= 0 || resultId > numResolutions || ! juce::isPositiveAndBelow (row, numSequencerRows))
        return;

    processor.setRowResolution (row, resultId - 1);
    // The button text is set at once rather than waiting for the next tick to read it back.
    rowResolutionButtons[(size_t) row].setButtonText (resolutionNames[resultId - 1]);
    repaint();
}

void SequencerComponent::mouseDown (const juce::MouseEvent& event)
{
    // Cleared on every press, so that a press that misses the grid cannot let a later drag edit
    // the previous row.
    dragRow = -1;
    dragStep = -1;

    const auto position = event.getPosition();
    applyPress (zoneAt ({ getWidth(), getHeight() }, position.x, position.y), position.x);
}

// The processor's edit functions mark the kit and tell the host themselves.
void SequencerComponent::applyPress (SequencerHit hit, int x)
{
    switch (hit.zone)
    {
        case SequencerZone::play:
            processor.setPlaying (true);
            break;
        case SequencerZone::stop:
            processor.setPlaying (false);
            break;
        case SequencerZone::patternMode:
        case SequencerZone::songMode:
            // Both tabs share one call: song mode is on only for the SONG tab.
            processor.setSongMode (hit.zone == SequencerZone::songMode);
            break;
        case SequencerZone::pattern:
            processor.selectPattern (hit.index);
            break;
        case SequencerZone::copy:
            copyPattern();
            break;
        case SequencerZone::paste:
            pastePattern();
            break;
        case SequencerZone::chainSlot:
            processor.cycleSongChainSlot (hit.index);
            // Repainted at once; the other presses leave repainting to the timer.
            repaint();
            break;
        case SequencerZone::mute:
            processor.toggleRowMute (hit.index);
            break;
        case SequencerZone::solo:
            processor.toggleRowSolo (hit.index);
            break;
        case SequencerZone::step:
            pressStep (hit.index, x);
            break;
        case SequencerZone::none:
            break;
    }
}

void SequencerComponent::copyPattern()
{
    // Read once, so that every row is copied from the same pattern.
    const auto pattern = processor.currentPattern.load();

    for (int row = 0; row < numSequencerRows; ++row)
    {
        for (int step = 0; step < maxStepsPerBar; ++step)
        {
            // Every stored step is copied, not only those the row's resolution shows, so a paste
            // carries the whole pattern across.
            copiedSteps[row][step] = processor.isStepOn (pattern, row, step);
            copiedVelocities[row][step] = processor.getStepVelocity (pattern, row, step);
        }
    }

    hasCopiedPattern = true;
    repaint();
}

void SequencerComponent::pastePattern()
{
    // A paste before any copy leaves the model unchanged.
    if (hasCopiedPattern)
        processor.writePattern (processor.currentPattern.load(), copiedSteps, copiedVelocities);

    repaint();
}

void SequencerComponent::pressStep (int row, int x)
{
    // Each row has its own resolution, so the same x can be a different step in different rows.
    // For example, in a 1200-wide view with 16 steps, x 500 gives (500 - 248) / 58 = 4.3, which is
    // step 4.
    const auto stepsPerBar = ThwomperV2AudioProcessor::stepsPerBarForResolution (processor.rowResolution[(size_t) row].load());
    const auto step = SequencerLayout { getWidth(), getHeight() }.stepAt (x, stepsPerBar);

    if (step < 0)
        return;

    dragRow = row;
    dragStep = step;
    // A press toggles its step at full velocity; a drag afterwards sets the velocity.
    processor.toggleStep (processor.currentPattern.load(), row, step, 1.0f);
}

void SequencerComponent::mouseDrag (const juce::MouseEvent& event)
{
    // Only a drag that started on a step edits anything.
    if (dragRow < 0 || dragStep < 0)
        return;

    const SequencerLayout layout { getWidth(), getHeight() };
    const auto position = event.getPosition();
    const auto stepsPerBar = ThwomperV2AudioProcessor::stepsPerBarForResolution (processor.rowResolution[(size_t) dragRow].load());
    // Clamped, so a drag past either end of the grid keeps acting on the first or last step.
    const auto step = layout.dragStepAt (position.x, stepsPerBar);

    if (step < 0)
        return;

    dragStep = step;
    // A drag only ever turns steps on, at a velocity taken from how far down the row the pointer
    // is.
    processor.setStep (processor.currentPattern.load(), dragRow, step, true, layout.dragVelocityAt (dragRow, position.y));
    repaint();
}
