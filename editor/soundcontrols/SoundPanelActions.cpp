// What the panel does to the sound it edits: copy, paste and evolve from the
// header buttons, renaming from the title strip, and loading a sample through
// the "Load" chooser or by dropping files on the oscillator area (decoded on
// the sample loader's threads), with the messages that name the samples not
// loaded, imported or stored. The work is the preset manager's and the
// processor's; every edit of the kit is announced to the host, which otherwise
// would not offer to save it.

#include "editor/soundcontrols/SampleRefusalText.h"
#include "editor/soundcontrols/SoundControlsComponent.h"

namespace
{
constexpr int renameAccepted = 1;

const char* const chooserPatterns = "*.wav;*.aif;*.aiff";

// The files a drop may import, in the order given.
juce::Array<juce::File> droppableAudioFiles (const juce::StringArray& files)
{
    juce::Array<juce::File> droppable;

    for (const auto& path : files)
        for (const auto* extension : { ".wav", ".aif", ".aiff", ".mp3" })
            if (path.endsWithIgnoreCase (extension))
            {
                droppable.add (juce::File (path));
                break;
            }

    return droppable;
}
} // namespace

void SoundControlsComponent::connectSoundActions()
{
    copyButton.onClick = [this] { copyCurrentSound(); };
    pasteButton.onClick = [this] { pasteIntoCurrentSound(); };
    evolveButton.onClick = [this] { evolveCurrentSound(); };
    loadButton->onClick = [this] { chooseSampleFile(); };
}

//==============================================================================
void SoundControlsComponent::copyCurrentSound()
{
    updateWaveformDisplay();

    if (currentSound < 0)
        return;

    processor.presetManager.copySound (currentSound);
    pasteButton.setEnabled (! processor.presetManager.clipboardValues.empty());
}

// The controls follow the pasted values through their attachments.
void SoundControlsComponent::pasteIntoCurrentSound()
{
    if (currentSound < 0)
        return;

    processor.presetManager.pasteSound (currentSound);
    processor.announceStateChange();
}

void SoundControlsComponent::evolveCurrentSound()
{
    if (currentSound < 0)
        return;

    processor.presetManager.evolveSound (currentSound, evolveAmount);
    refreshDisplays();
    processor.announceStateChange();
}

//==============================================================================
void SoundControlsComponent::mouseDown (const juce::MouseEvent& e)
{
    // Outside the layout-edit mode the rename click of the title strip is the panel's only press.
    if (! layoutEditor.press (e.getEventRelativeTo (this).getPosition(), pieceIndexOf (e.originalComponent)))
        handleRenameStripPress (e);
}

bool SoundControlsComponent::renamesAt (juce::Point<float> position) const
{
    return ! layoutEditing && currentSound >= 0 && position.y < (float) titleStripHeight && position.x < (float) (getWidth() / 2);
}

juce::String SoundControlsComponent::getTooltip()
{
    return renamesAt (getMouseXYRelative().toFloat()) ? "Rename Sound" : "";
}

bool SoundControlsComponent::handleRenameStripPress (const juce::MouseEvent& e)
{
    // The panel also hears its controls' presses, in their coordinates.
    if (renameDialog != nullptr || ! renamesAt (e.getEventRelativeTo (this).position))
        return false;

    renameDialog = makeDialog ("Rename Sound", "Enter new name:", juce::MessageBoxIconType::NoIcon, *this);
    addNameField (*renameDialog, processor.getSoundName (currentSound));
    renameDialog->addButton ("OK", renameAccepted, juce::KeyPress (juce::KeyPress::returnKey));
    renameDialog->addButton ("Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey));

    // A dialog closed with the panel still answers, later: then it finds no panel.
    renameDialog->enterModalState (true, juce::ModalCallbackFunction::create ([safe = SafePointer<SoundControlsComponent> (this)] (int result)
    {
        if (safe != nullptr)
            safe->finishRename (result);
    }), false);

    return true;
}

void SoundControlsComponent::finishRename (int result)
{
    if (renameDialog == nullptr)
        return;

    // An empty text is a name too: the title and the pads show the sound's number for it.
    if (result == renameAccepted && currentSound >= 0)
    {
        processor.renameSound (currentSound, renameDialog->getTextEditorContents ("name"));
        processor.announceStateChange();
        repaint();

        // The pads show the names.
        if (auto* editor = findParentComponentOfClass<juce::AudioProcessorEditor>())
            editor->repaint();
    }

    renameDialog.reset();
}

//==============================================================================
void SoundControlsComponent::chooseSampleFile()
{
    if (currentSound < 0)
        return;

    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    auto chooser = std::make_shared<juce::FileChooser> ("Select Sample", home.isDirectory() ? home : juce::File(), chooserPatterns, true);

    // The completion holds the chooser until it has answered, and the panel
    // only while it exists.
    chooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                          [chooser, safe = SafePointer<SoundControlsComponent> (this)] (const juce::FileChooser& answered)
    {
        if (safe != nullptr)
            safe->loadChosenSample (answered);
    });
}

void SoundControlsComponent::loadChosenSample (const juce::FileChooser& chooser)
{
    const auto file = chooser.getResult();

    if (currentSound >= 0 && file.existsAsFile())
        importSamples (currentSound, { file });
}

void SoundControlsComponent::importSamples (int soundIndex, const juce::Array<juce::File>& files)
{
    sampleLoader.load (soundIndex, files);
    showSampleLoadingState();
}

void SoundControlsComponent::sampleImportEnded (const SampleLoader::Result& result)
{
    showSampleLoadingState();

    // A file the sound did not take leaves it as it was, its waveform choice included.
    if (result.taken != juce::File())
    {
        if (auto* waveform = processor.parameters.getParameter (soundParameterId (result.soundIndex, soundParameterName (SoundParameter::oscWaveform))))
            waveform->setValueNotifyingHost (waveform->convertTo0to1 ((float) sampleWaveform));

        processor.announceStateChange();
    }

    if (! result.refused.empty())
        showSampleMessage (sampleRefusalText (result.refused));
}

void SoundControlsComponent::showDroppedSamples()
{
    if (const auto dropped = processor.takeDroppedSamples(); ! dropped.empty())
        showSampleMessage (droppedSampleText (dropped, [this] (int soundIndex) { return processor.getSoundName (soundIndex); }));
}

void SoundControlsComponent::showSampleMessage (const juce::String& text)
{
    sampleMessage = makeDialog ("Sample Not Loaded", text, juce::MessageBoxIconType::WarningIcon, *this);
    sampleMessage->addButton ("OK", 1, juce::KeyPress (juce::KeyPress::returnKey), juce::KeyPress (juce::KeyPress::escapeKey));
    sampleMessage->enterModalState (true, juce::ModalCallbackFunction::create (
        [safe = SafePointer<SoundControlsComponent> (this), shown = sampleMessage.get()] (int)
    {
        if (safe != nullptr && safe->sampleMessage.get() == shown)
            safe->sampleMessage.reset();
    }), false);
}

void SoundControlsComponent::showSampleLoadingState()
{
    loadButton->setButtonText (sampleLoader.isLoading (currentSound) ? juce::String::fromUTF8 ("Loading\u2026") : "Load");
}

//==============================================================================
bool SoundControlsComponent::isInterestedInFileDrag (const juce::StringArray& files)
{
    return ! droppableAudioFiles (files).isEmpty();
}

void SoundControlsComponent::fileDragEnter (const juce::StringArray& files, int x, int y)
{
    fileDragMove (files, x, y);
}

void SoundControlsComponent::fileDragMove (const juce::StringArray&, int x, int y)
{
    setDropHighlight (layout.waveformDropArea.contains (x, y));
}

void SoundControlsComponent::fileDragExit (const juce::StringArray&)
{
    setDropHighlight (false);
}

void SoundControlsComponent::filesDropped (const juce::StringArray& files, int x, int y)
{
    if (currentSound >= 0 && layout.waveformDropArea.contains (x, y))
        if (const auto droppable = droppableAudioFiles (files); ! droppable.isEmpty())
            importSamples (currentSound, droppable);

    setDropHighlight (false);
}

// Only the highlight and its outline change.
void SoundControlsComponent::setDropHighlight (bool on)
{
    if (on == dropHighlight)
        return;

    dropHighlight = on;
    repaint (layout.waveformDropArea.expanded (2));
}
