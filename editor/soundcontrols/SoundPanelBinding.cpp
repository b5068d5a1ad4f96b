// Binding the panel's controls to one sound's parameters: the framework's
// attachments for the sliders, the box and the switches, the panel's own for
// the bank levels, and the selectors and title, which follow the model.

#include "editor/soundcontrols/SoundControlsComponent.h"

#include <cmath>

namespace
{
using soundcontrols::SliderStyle;
} // namespace

int SoundControlsComponent::waveformNumber (float value)
{
    return (int) std::lround (value);
}

void SoundControlsComponent::setSound (int index)
{
    if (index < 0 || index >= numSounds)
        return;

    // The bound sound again (a click on its pad, a held pad key) rebinds
    // nothing: its controls follow their parameters already.
    if (index == currentSound)
    {
        showModelValues();
        return;
    }

    currentSound = index;

    {
        const juce::ScopedValueSetter<bool> binding (rebinding, true);
        unbind();

        // The box shows the value's item before its attachment exists, so
        // that binding it sends nothing.
        waveformBox->setSelectedId (waveformNumber (parameterValue (SoundParameter::oscWaveform)) + 1, juce::dontSendNotification);
        comboBoxAttachments.push_back (std::make_unique<juce::AudioProcessorValueTreeState::ComboBoxAttachment> (
            processor.parameters, soundParameterId (index, soundParameterName (SoundParameter::oscWaveform)), *waveformBox));

        dispersionBypassAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (
            processor.parameters, soundParameterId (index, soundParameterName (SoundParameter::metalDispBypass)), dispersionPowerSwitch);
        resonatorBypassAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (
            processor.parameters, soundParameterId (index, soundParameterName (SoundParameter::metalCombBypass)), resonatorPowerSwitch);

        const auto& rows = soundcontrols::sliderRows();

        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].style != SliderStyle::bankLevel)
                attachSlider (*sliders[i], rows[i].parameter);

        // The bank levels are gains shown in decibels: bound by their own attachment.
        for (const auto& row : rows)
            if (row.style == SliderStyle::bankLevel)
                if (auto* parameter = boundParameter (row.parameter))
                    bankLevelAttachments[(size_t) row.bank] = std::make_unique<BankLevelAttachment> (*parameter, *bankLevelSliders[(size_t) row.bank]);
    }

    updateSectionVisibility();
    updateWaveformDisplay();
    refreshDisplays();
    bindSelectors();
    showSampleLoadingState();
    repaint();
}

void SoundControlsComponent::unbind()
{
    sliderAttachments.clear();
    comboBoxAttachments.clear();
    dispersionBypassAttachment.reset();
    resonatorBypassAttachment.reset();

    for (auto& attachment : bankLevelAttachments)
        attachment.reset();
}

void SoundControlsComponent::attachSlider (juce::Slider& slider, const juce::String& parameter)
{
    if (boundParameter (parameter) == nullptr)
        return;

    sliderAttachments.push_back (std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (
        processor.parameters, soundParameterId (currentSound, parameter), slider));

    // The attachment's text functions (the parameter's own text prints every
    // digit of its step, "60.0000000") go unused: every slider of the panel
    // overrides them with texts of its own.
}

void SoundControlsComponent::bindSelectors()
{
    showModelValues();

    // Each callback sets the parameter of the sound bound now, as one change.
    const auto setter = [this, index = currentSound] (SoundParameter name)
    {
        return [this, index, name] (int value)
        {
            if (auto* parameter = processor.parameters.getParameter (soundParameterId (index, soundParameterName (name))))
                parameter->setValueNotifyingHost (parameter->convertTo0to1 ((float) value));
        };
    };

    outputSelector->onChange = setter (SoundParameter::outputBus);
    chokeSelector->onChange = setter (SoundParameter::chokeGroup);
}

juce::RangedAudioParameter* SoundControlsComponent::boundParameter (const juce::String& parameter) const
{
    if (currentSound < 0)
        return nullptr;

    return processor.parameters.getParameter (soundParameterId (currentSound, parameter));
}

float SoundControlsComponent::parameterValue (SoundParameter parameter) const
{
    // The parameter's own value: the tree's copy of it is updated by a listener
    // that the framework calls after the controls' attachments.
    if (auto* p = boundParameter (soundParameterName (parameter)))
        return p->convertFrom0to1 (p->getValue());

    return 0.0f;
}

void SoundControlsComponent::showModelValues()
{
    if (currentSound < 0)
        return;

    // The attachments keep the other controls in step; these have none.
    const int bus = (int) parameterValue (SoundParameter::outputBus);

    if (bus >= 1 && bus <= OutputSelector::numBuses && bus != outputSelector->currentBus)
    {
        outputSelector->currentBus = bus;
        outputSelector->repaint();
    }

    const int group = (int) parameterValue (SoundParameter::chokeGroup);

    if (group >= 0 && group < ChokeSelector::numGroups)
        chokeSelector->buttons[(size_t) group]->setToggleState (true, juce::dontSendNotification);

    pasteButton.setEnabled (! processor.presetManager.clipboardValues.empty());

    // The title shows the sound's name, which a preset load or the host may change.
    if (auto name = processor.getSoundName (currentSound); name != shownSoundName)
    {
        shownSoundName = std::move (name);
        repaint (0, 0, getWidth(), titleStripHeight);
    }
}
