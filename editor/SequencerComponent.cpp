#include "editor/SequencerComponent.h"

#include "editor/SequencerPainter.h"

namespace
{
// By resolution index, as the model numbers them.
constexpr const char* resolutionNames[] = { "1/8", "1/8T", "1/16", "1/16T", "1/32", "1/32T" };
constexpr int numResolutions = (int) std::size (resolutionNames);

constexpr int defaultResolution = 2;
constexpr int repaintIntervalMs = 50;

const char* resolutionName (int index)
{
    return juce::isPositiveAndBelow (index, numResolutions) ? resolutionNames[index] : "";
}
} // namespace

SequencerComponent::SequencerComponent (ThwomperV2AudioProcessor& processorToEdit)
    : processor (processorToEdit)
{
    bpmSlider.setRange (sequencertiming::minimumBpm, sequencertiming::maximumBpm, 1.0);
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
        button.onClick = [this, row] { showRowResolutionMenu (row); };
        addAndMakeVisible (button);
    }

    startTimer (repaintIntervalMs);
}

SequencerComponent::~SequencerComponent() = default;

void SequencerComponent::resized()
{
    const SequencerLayout layout { getWidth(), getHeight() };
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
    showModelValues();
    auto picture = SequencerPicture::capture (processor, viewState());

    if (picture == shownPicture)
        return;

    // While playing, most ticks only move the playhead: redraw its old and new columns.
    auto withNewPlayhead = shownPicture;
    withNewPlayhead.playhead = picture.playhead;

    if (picture.playing && shownPicture.playing && withNewPlayhead == picture)
    {
        repaintColumn (shownPicture.playhead);
        repaintColumn (picture.playhead);
    }
    else
    {
        repaint();
    }

    shownPicture = std::move (picture);
}

void SequencerComponent::showModelValues()
{
    // A value being typed into the tempo box is left alone until it is entered.
    const auto bpm = (double) processor.bpm.load();

    if (bpmSlider.getValue() != bpm && ! bpmSlider.isParentOf (juce::Component::getCurrentlyFocusedComponent()))
        bpmSlider.setValue (bpm, juce::dontSendNotification);

    // Compared without making a string: this runs on every tick.
    for (int row = 0; row < numSequencerRows; ++row)
    {
        auto& button = rowResolutionButtons[(size_t) row];
        const auto* name = resolutionName (processor.rowResolution[(size_t) row].load());

        if (button.getButtonText() != name)
            button.setButtonText (name);
    }
}

void SequencerComponent::repaintColumn (int sixteenth)
{
    const SequencerLayout layout { getWidth(), getHeight() };
    repaint (juce::Rectangle<float> (layout.sixteenthX (sixteenth), (float) SequencerLayout::gridTop, layout.sixteenthWidth(),
                                     (float) layout.gridHeight())
                 .getSmallestIntegerContainer());
}

SequencerPicture::ViewState SequencerComponent::viewState() const
{
    return { armedMode, hasCopiedPattern, stepColour };
}

void SequencerComponent::onBpmChanged()
{
    processor.bpm.store (juce::jlimit (sequencertiming::minimumBpm, sequencertiming::maximumBpm, (float) bpmSlider.getValue()));
    processor.announceStateChange();
}

void SequencerComponent::showRowResolutionMenu (int row)
{
    const auto current = juce::isPositiveAndBelow (row, numSequencerRows) ? processor.rowResolution[(size_t) row].load()
                                                                           : defaultResolution;
    juce::PopupMenu menu;

    for (int i = 0; i < numResolutions; ++i)
        menu.addItem (i + 1, resolutionNames[i], true, i == current);

    // The menu may outlive the view (an editor closed while it is open): a
    // choice made then reaches no view.
    menu.setLookAndFeel (&getLookAndFeel());
    menu.showMenuAsync (juce::PopupMenu::Options().withDeletionCheck (*this),
                        [view = juce::Component::SafePointer<SequencerComponent> (this), row] (int result)
                        {
                            if (view != nullptr)
                                view->setRowResolution (row, result);
                        });
}

void SequencerComponent::setRowResolution (int row, int resultId)
{
    if (resultId <= 0 || resultId > numResolutions || ! juce::isPositiveAndBelow (row, numSequencerRows))
        return;

    processor.rowResolution[(size_t) row].store (resultId - 1);
    rowResolutionButtons[(size_t) row].setButtonText (resolutionNames[resultId - 1]);
    processor.announceStateChange();
    repaint();
}

void SequencerComponent::mouseDown (const juce::MouseEvent& event)
{
    dragRow = -1;
    dragStep = -1;

    const auto position = event.getPosition();

    if (applyPress (zoneAt ({ getWidth(), getHeight() }, position.x, position.y), position.x))
        processor.announceStateChange();
}

bool SequencerComponent::applyPress (SequencerHit hit, int x)
{
    switch (hit.zone)
    {
        case SequencerZone::play:
            processor.setPlaying (true);
            return false;
        case SequencerZone::stop:
            processor.setPlaying (false);
            return false;
        case SequencerZone::patternMode:
        case SequencerZone::songMode:
        {
            const bool song = hit.zone == SequencerZone::songMode;
            const bool changed = processor.songMode.load() != song;
            processor.setSongMode (song);
            return changed;
        }
        case SequencerZone::pattern:
            processor.selectPattern (hit.index);
            return processor.songMode.load();   // in song mode it rewrites a chain slot
        case SequencerZone::copy:
            copyPattern();
            return false;
        case SequencerZone::paste:
            return pastePattern();
        case SequencerZone::chainSlot:
            cycleChainSlot (hit.index);
            return true;
        case SequencerZone::mute:
            toggle (processor.rowMuted[(size_t) hit.index]);
            return true;
        case SequencerZone::solo:
            toggle (processor.rowSoloed[(size_t) hit.index]);
            return true;
        case SequencerZone::step:
            return pressStep (hit.index, x);
        case SequencerZone::none:
            break;
    }

    return false;
}

void SequencerComponent::copyPattern()
{
    const auto pattern = processor.currentPattern.load();

    for (int row = 0; row < numSequencerRows; ++row)
    {
        for (int step = 0; step < maxStepsPerBar; ++step)
        {
            copiedSteps[row][step] = processor.isStepOn (pattern, row, step);
            copiedVelocities[row][step] = processor.getStepVelocity (pattern, row, step);
        }
    }

    hasCopiedPattern = true;
    repaint();
}

bool SequencerComponent::pastePattern()
{
    const auto pattern = processor.currentPattern.load();
    const bool pasting = hasCopiedPattern && juce::isPositiveAndBelow (pattern, numPatterns);

    // Every step of every row, also those beyond a row's resolution; written
    // field by field, so the audio thread may play a bar that is half pasted.
    if (pasting)
    {
        for (int row = 0; row < numSequencerRows; ++row)
        {
            for (int step = 0; step < maxStepsPerBar; ++step)
            {
                processor.steps[pattern][row][step].store (copiedSteps[row][step]);
                processor.stepVelocities[pattern][row][step].store (juce::jlimit (minimumStepVelocity, 1.0f, copiedVelocities[row][step]));
            }
        }
    }

    repaint();
    return pasting;
}

void SequencerComponent::cycleChainSlot (int slot)
{
    auto& entry = processor.songChain[(size_t) slot];
    entry.store (((entry.load() + 1) % numPatterns + numPatterns) % numPatterns);
    repaint();
}

void SequencerComponent::toggle (std::atomic<bool>& flag)
{
    flag.store (! flag.load());
}

bool SequencerComponent::pressStep (int row, int x)
{
    const auto stepsPerBar = ThwomperV2AudioProcessor::stepsPerBarForResolution (processor.rowResolution[(size_t) row].load());
    const auto step = SequencerLayout { getWidth(), getHeight() }.stepAt (x, stepsPerBar);

    if (step < 0)
        return false;

    dragRow = row;
    dragStep = step;
    const auto pattern = processor.currentPattern.load();
    processor.setStep (pattern, row, step, ! processor.isStepOn (pattern, row, step), 1.0f);
    return true;
}

void SequencerComponent::mouseDrag (const juce::MouseEvent& event)
{
    if (dragRow < 0 || dragStep < 0)
        return;

    const SequencerLayout layout { getWidth(), getHeight() };
    const auto position = event.getPosition();
    const auto stepsPerBar = ThwomperV2AudioProcessor::stepsPerBarForResolution (processor.rowResolution[(size_t) dragRow].load());
    const auto step = layout.dragStepAt (position.x, stepsPerBar);

    if (step < 0)
        return;

    const auto pattern = processor.currentPattern.load();
    const auto velocity = layout.dragVelocityAt (dragRow, position.y);
    const bool changed = ! processor.isStepOn (pattern, dragRow, step) || processor.getStepVelocity (pattern, dragRow, step) != velocity;

    dragStep = step;
    processor.setStep (pattern, dragRow, step, true, velocity);
    repaint();

    if (changed)
        processor.announceStateChange();
}
