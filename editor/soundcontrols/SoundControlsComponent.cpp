#include "editor/soundcontrols/SoundControlsComponent.h"
#include "editor/PaletteColours.h"
#include "editor/soundcontrols/EnvelopePlayhead.h"
#include "editor/soundcontrols/ValueText.h"

#include <algorithm>
#include <cmath>

namespace
{
using soundcontrols::Shown;
using soundcontrols::SliderGroup;
using soundcontrols::SliderRow;
using soundcontrols::SliderStyle;

// The decimals a slider shows: the table's, no more than its parameter's step
// has, and fewer where its widest value would not fit its box whole.
int decimalsShown (const SliderRow& row, int boxWidth)
{
    const auto position = soundParameterPosition (row.parameter);

    if (position < 0)
        return row.decimals;

    const auto& parameter = soundParameterTable()[(size_t) position];
    const auto wanted = juce::jmin (row.decimals, valuetext::decimalsOfStep (parameter.interval));
    const auto textWidth = (float) (boxWidth - 2 * ThwomperLookAndFeel::valueBoxSideBorder);
    return valuetext::decimalsThatFit (parameter.minimum, parameter.maximum, wanted, ThwomperLookAndFeel::valueBoxFont(), textWidth);
}

// The waveform number a parameter value plays: halves round away from zero.
int waveformNumber (float value)
{
    return (int) std::lround (value);
}
} // namespace

SoundControlsComponent::SoundControlsComponent (ThwomperV2AudioProcessor& p) : processor (p)
{
    for (const auto& piece : soundcontrols::panelPieces())
    {
        pieceComponents.push_back (&createPiece (piece));
        jassert (getIndexOfChildComponent (pieceComponents.back()) == piece.childIndex);
    }

    for (auto* display : { oscEnvelopeDisplay.get(), noiseEnvelopeDisplay.get(), pitchEnvelopeDisplay.get() })
        display->setEnvelope (0.0f, 0.5f, 0.0f);

    pasteButton.setEnabled (! processor.presetManager.clipboardValues.empty());

    updateSectionVisibility();

    connectSoundActions();

    // Its paint covers every pixel: what lies behind is never painted for it.
    setOpaque (true);
    startTimer (timerIntervalMs);
    setLookAndFeel (&panelLookAndFeel);
}

SoundControlsComponent::~SoundControlsComponent()
{
    renameDialog.reset();
    stopTimer();
    setLookAndFeel (nullptr);
}

//==============================================================================
juce::Label& SoundControlsComponent::createCaptionLabel (const juce::String& text, juce::Component& control)
{
    auto label = std::make_unique<juce::Label> (juce::String(), text);
    label->attachToComponent (&control, false);
    label->setFont (juce::Font (captionFontHeight));
    // Centred or beside a slider: a pixel of room around the text is enough.
    label->setBorderSize ({ 1, 1, 1, 1 });
    label->setMinimumHorizontalScale (captionMinimumHorizontalScale);
    label->setJustificationType (juce::Justification::centred);
    addAndMakeVisible (*label);

    captionForControl[&control] = label.get();
    captionLabels.push_back (std::move (label));
    return *captionLabels.back();
}

void SoundControlsComponent::setVisibleWithCaption (juce::Component& control, bool visible)
{
    control.setVisible (visible);

    if (auto* caption = getCaption (&control))
        caption->setVisible (visible);
}

juce::Label* SoundControlsComponent::getCaption (juce::Component* control) const
{
    const auto found = captionForControl.find (control);
    return found != captionForControl.end() ? found->second : nullptr;
}

juce::Component& SoundControlsComponent::createPiece (const soundcontrols::Piece& piece)
{
    using Kind = soundcontrols::PieceKind;

    switch (piece.kind)
    {
        case Kind::slider: return createTableSlider ((size_t) piece.row);
        case Kind::waveformBox: createWaveformBox(); return *waveformBox;
        case Kind::loadButton:
            loadButton = std::make_unique<juce::TextButton> ("Load");
            addAndMakeVisible (*loadButton);
            return *loadButton;
        case Kind::oscEnvelopeDisplay: return addChild (oscEnvelopeDisplay);
        case Kind::waveformDisplay: return addChild (waveformDisplay);
        case Kind::resonatorGrid: return createResonatorGrid ((size_t) piece.bank);
        case Kind::dispersionPower:
            dispersionPowerSwitch.setTooltip ("Turn the dispersion on or off (off sends the filtered drum signal directly to the comb bank)");
            dispersionPowerSwitch.onClick = [this] { refreshDisplays(); };
            addAndMakeVisible (dispersionPowerSwitch);
            return dispersionPowerSwitch;
        case Kind::resonatorPower:
            resonatorPowerSwitch.setTooltip ("Turn the resonators on or off (off sends the dispersion output directly to the post-processing stage)");
            addAndMakeVisible (resonatorPowerSwitch);
            return resonatorPowerSwitch;
        case Kind::advancedButton:
            advancedButton.setTooltip ("Show or hide the detailed dispersion and comb-bank controls");
            advancedButton.onClick = [this]
            {
                showAdvanced = ! showAdvanced;
                advancedButton.setButtonText (showAdvanced ? "Close" : "Advanced");
                updateSectionVisibility();
                resized();
                repaint();
            };
            addAndMakeVisible (advancedButton);
            return advancedButton;
        case Kind::noiseEnvelopeDisplay: return addChild (noiseEnvelopeDisplay);
        case Kind::pitchEnvelopeDisplay: return addChild (pitchEnvelopeDisplay);
        case Kind::filterDisplay: return addChild (filterDisplay);
        case Kind::eqDisplay: return addChild (eqDisplay);
        case Kind::outputSelector: return addChild (outputSelector);
        case Kind::chokeSelector: return addChild (chokeSelector);
        case Kind::oscilloscope: return addChild (oscilloscope);
        case Kind::copyButton: addAndMakeVisible (copyButton); return copyButton;
        case Kind::pasteButton: addAndMakeVisible (pasteButton); return pasteButton;
        case Kind::evolveButton:
            evolveButton.setColour (juce::TextButton::buttonColourId, paletteColours::soundPanelHighlight.withAlpha ((juce::uint8) 0x33));
            addAndMakeVisible (evolveButton);
            return evolveButton;
    }

    jassertfalse;
    return copyButton;
}

std::unique_ptr<juce::Slider> SoundControlsComponent::createSlider (const SliderRow& row)
{
    std::unique_ptr<juce::Slider> slider;

    switch (row.style)
    {
        case SliderStyle::bankHz: slider = std::make_unique<HzSlider>(); break;
        case SliderStyle::bankLevel:
            slider = std::make_unique<BankLevelSlider>();
            slider->setRange (BankLevelSlider::offDecibels, 0.0, 0.1);
            slider->setName ("bank-level");
            break;
        default: slider = std::make_unique<ValueSlider>(); break;
    }

    switch (row.style)
    {
        case SliderStyle::rotary:
            slider->setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
            slider->setTextBoxStyle (juce::Slider::TextBoxBelow, false, 50, 20);
            break;
        case SliderStyle::resonatorMix:
            slider->setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
            slider->setTextBoxStyle (juce::Slider::TextBoxBelow, false, 56, 18);
            break;
        case SliderStyle::velocity:
            slider->setSliderStyle (juce::Slider::LinearHorizontal);
            slider->setTextBoxStyle (juce::Slider::TextBoxLeft, false, 40, 20);
            break;
        case SliderStyle::bankHz:
        case SliderStyle::bankLevel:
        case SliderStyle::bankPan:
            slider->setSliderStyle (juce::Slider::LinearHorizontal);
            slider->setTextBoxStyle (juce::Slider::TextBoxRight, false, 66, 18);
            break;
    }

    // Knobs never take the keyboard focus: the pads' keys keep working after a click.
    slider->setWantsKeyboardFocus (false);
    slider->setMouseClickGrabsKeyboardFocus (false);

    // The bank sliders' texts are their own; the others show the decimals that fit.
    if (row.style != SliderStyle::bankLevel && row.style != SliderStyle::bankHz)
        slider->setNumDecimalPlacesToDisplay (decimalsShown (row, slider->getTextBoxWidth()));

    if (row.dragSensitivity > 0)
        slider->setMouseDragSensitivity (row.dragSensitivity);

    if (row.style != SliderStyle::bankHz)
        slider->onValueChange = [this] { refreshDisplays(); };

    addAndMakeVisible (*slider);
    createCaptionLabel (row.caption, *slider);
    return slider;
}

juce::Slider& SoundControlsComponent::createTableSlider (size_t rowIndex)
{
    const auto& row = soundcontrols::sliderRows()[rowIndex];
    jassert (sliders.size() == rowIndex);
    sliders.push_back (createSlider (row));
    auto* slider = sliders.back().get();

    // The comb sliders in comb order, group after group; the banks' by their role.
    const auto combSlot = [] (auto& combs) -> juce::Slider*&
    {
        return *std::find (combs.begin(), combs.end(), nullptr);
    };

    switch (row.group)
    {
        case SliderGroup::combLevels: combSlot (combLevelSliders) = slider; break;
        case SliderGroup::combFrequencies: combSlot (combFrequencySliders) = slider; break;
        case SliderGroup::combFeedbacks: combSlot (combFeedbackSliders) = slider; break;
        default: break;
    }

    const auto bank = (size_t) row.bank;

    switch (row.bankRole)
    {
        case soundcontrols::BankRole::shift: bankShiftSliders[bank] = static_cast<HzSlider*> (slider); break;
        case soundcontrols::BankRole::highpass: bankHighpassSliders[bank] = static_cast<HzSlider*> (slider); break;
        case soundcontrols::BankRole::level: bankLevelSliders[bank] = static_cast<BankLevelSlider*> (slider); break;
        case soundcontrols::BankRole::pan: bankPanSliders[bank] = slider; break;
        case soundcontrols::BankRole::grid:
        case soundcontrols::BankRole::none: break;
    }

    if (row.previewInput >= 0)
        previewSliders[(size_t) row.previewInput] = slider;

    return *slider;
}

void SoundControlsComponent::createWaveformBox()
{
    waveformBox = std::make_unique<juce::ComboBox>();
    int id = 1;

    for (const auto* name : { "Sine", "Triangle", "Saw", "Square", "TRH", "Sample" })
        waveformBox->addItem (name, id++);

    waveformBox->setName ("NoArrow");
    waveformBox->setColour (juce::ComboBox::textColourId, paletteColours::soundPanelHighlight);
    addAndMakeVisible (*waveformBox);
}

ResonatorGrid& SoundControlsComponent::createResonatorGrid (size_t bank)
{
    using soundcontrols::combsPerBank;
    ResonatorGrid::SliderSet frequencies {}, feedbacks {};

    for (size_t k = 0; k < combsPerBank; ++k)
    {
        frequencies[k] = combFrequencySliders[bank * combsPerBank + k];
        feedbacks[k] = combFeedbackSliders[bank * combsPerBank + k];
    }

    resonatorGrids[bank] = std::make_unique<ResonatorGrid> (frequencies, feedbacks);
    addAndMakeVisible (*resonatorGrids[bank]);
    return *resonatorGrids[bank];
}

juce::Slider* SoundControlsComponent::findSlider (const juce::String& parameter) const
{
    const auto& rows = soundcontrols::sliderRows();

    for (size_t i = 0; i < rows.size() && i < sliders.size(); ++i)
        if (rows[i].parameter == parameter)
            return sliders[i].get();

    return nullptr;
}

//==============================================================================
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
        waveformBox->setSelectedId (waveformNumber (parameterValue ("oscWaveform")) + 1, juce::dontSendNotification);
        comboBoxAttachments.push_back (std::make_unique<juce::AudioProcessorValueTreeState::ComboBoxAttachment> (
            processor.parameters, soundParameterId (index, "oscWaveform"), *waveformBox));

        dispersionBypassAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (
            processor.parameters, soundParameterId (index, "metalDispBypass"), dispersionPowerSwitch);
        resonatorBypassAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (
            processor.parameters, soundParameterId (index, "metalCombBypass"), resonatorPowerSwitch);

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
    const auto setter = [this, index = currentSound] (const char* name)
    {
        return [this, index, name] (int value)
        {
            if (auto* parameter = processor.parameters.getParameter (soundParameterId (index, name)))
                parameter->setValueNotifyingHost (parameter->convertTo0to1 ((float) value));
        };
    };

    outputSelector->onChange = setter ("outputBus");
    chokeSelector->onChange = setter ("chokeGroup");
}

juce::RangedAudioParameter* SoundControlsComponent::boundParameter (const juce::String& parameter) const
{
    if (currentSound < 0)
        return nullptr;

    return processor.parameters.getParameter (soundParameterId (currentSound, parameter));
}

float SoundControlsComponent::parameterValue (const juce::String& parameter) const
{
    // The parameter's own value: the tree's copy of it is updated by a listener
    // that the framework calls after the controls' attachments.
    if (auto* p = boundParameter (parameter))
        return p->convertFrom0to1 (p->getValue());

    return 0.0f;
}

void SoundControlsComponent::showModelValues()
{
    if (currentSound < 0)
        return;

    // The attachments keep the other controls in step; these have none.
    const int bus = (int) parameterValue ("outputBus");

    if (bus >= 1 && bus <= OutputSelector::numBuses && bus != outputSelector->currentBus)
    {
        outputSelector->currentBus = bus;
        outputSelector->repaint();
    }

    const int group = (int) parameterValue ("chokeGroup");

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

//==============================================================================
void SoundControlsComponent::updateSectionVisibility()
{
    const auto& rows = soundcontrols::sliderRows();

    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].shown != Shown::always)
            setVisibleWithCaption (*sliders[i], rows[i].shown == Shown::advanced && showAdvanced);

    advancedButton.setVisible (false);

    for (auto& grid : resonatorGrids)
        grid->setVisible (showAdvanced);

    dispersionPowerSwitch.setVisible (showAdvanced);
    resonatorPowerSwitch.setVisible (showAdvanced);
}

void SoundControlsComponent::updateWaveformDisplay()
{
    if (currentSound < 0)
        return;

    const int waveform = waveformNumber (parameterValue ("oscWaveform"));

    if (waveform == sampleWaveform)
        waveformDisplay->setSampleOutline (processor.sounds[(size_t) currentSound].getLatestSample());
    else
        waveformDisplay->setWaveformShape (waveform);
}

void SoundControlsComponent::refreshDisplays()
{
    if (currentSound < 0 || rebinding)
        return;

    oscEnvelopeDisplay->setEnvelope (0.0f, parameterValue ("oscDecay"), parameterValue ("oscShape"));
    noiseEnvelopeDisplay->setEnvelope (parameterValue ("noiseAttack"), parameterValue ("noiseDecay"), parameterValue ("noiseShape"));
    pitchEnvelopeDisplay->setEnvelope (parameterValue ("pitchEnvAttack"), parameterValue ("pitchEnvDecay"),
                                       parameterValue ("pitchEnvShape"));

    const auto& filter = responses.filterResponse (parameterValue ("filterCutoff"), parameterValue ("filterRes"),
                                                   parameterValue ("filterType"));
    filterDisplay->setResponse (filter.data(), (int) filter.size());

    const auto& equaliser = responses.equaliserResponse (parameterValue ("eqFreq"), parameterValue ("eqGain"), parameterValue ("eqQ"));
    eqDisplay->setResponse (equaliser.data(), (int) equaliser.size());

    updateResonatorPreview();
}

void SoundControlsComponent::updateResonatorPreview()
{
    if (currentSound < 0)
        return;

    ResonatorPreview::Inputs inputs {};

    for (size_t i = 0; i < inputs.size(); ++i)
        inputs[i] = (float) previewSliders[i]->getValue();

    if (resonatorPreview.update (inputs, processor.getSampleRate()))
        repaint (layout.dispersionActivityBounds);
}

//==============================================================================
void SoundControlsComponent::timerCallback()
{
    updateSectionVisibility();
    updateWaveformDisplay();
    updateResonatorPreview();

    for (auto& grid : resonatorGrids)
    {
        grid->setDimmed (resonatorPowerSwitch.getToggleState());
        grid->repaintIfChanged();
    }

    if (currentSound < 0)
        return;

    showModelValues();
    updateScopeAndPlayheads();
    updateDispersionActivity();
}

void SoundControlsComponent::updateScopeAndPlayheads()
{
    const auto& sound = processor.sounds[(size_t) currentSound];
    const auto picture = sound.getScopePicture();
    oscilloscope->setContent (picture.data(), (int) picture.size(), processor.cpuLoad.load(), processor.activeSoundCount.load());

    oscEnvelopeDisplay->setPlayhead (envelopePlayheadPosition (sound.getEnvelopePosition (Sound::Envelope::amplitude)));
    noiseEnvelopeDisplay->setPlayhead (envelopePlayheadPosition (sound.getEnvelopePosition (Sound::Envelope::noise)));
    pitchEnvelopeDisplay->setPlayhead (envelopePlayheadPosition (sound.getEnvelopePosition (Sound::Envelope::pitch)));
}

void SoundControlsComponent::updateDispersionActivity()
{
    const bool bypassed = dispersionPowerSwitch.getToggleState();
    const float playTime = processor.sounds[(size_t) currentSound].playTime.load();
    const float activity = bypassed ? 0.0f : juce::jlimit (0.0f, 1.0f, 2.0f * playTime);

    // The whole trace dims or brightens with the bypass.
    if (bypassed != dispersionDrawnBypassed)
    {
        dispersionDrawnBypassed = bypassed;
        dispersionActivity = activity;
        repaint (layout.dispersionActivityBounds);
        return;
    }

    // Otherwise only the highlight moves: the columns it leaves and those it reaches.
    if (std::abs (activity - dispersionActivity) > 0.0001f)
    {
        repaint (dispersiondisplay::highlightArea (layout.dispersionActivityBounds, dispersionActivity)
                     .getUnion (dispersiondisplay::highlightArea (layout.dispersionActivityBounds, activity)));
        dispersionActivity = activity;
    }
}

//==============================================================================
juce::Colour SoundControlsComponent::getSectionColour (const juce::String& name) const
{
    const auto group = soundcontrols::colourGroupKey (soundcontrols::colourGroupOf (name));

    if (const auto colour = skinLayout.palette.find (group); colour != skinLayout.palette.end())
        return colour->second;

    return SkinLayout::defaultSectionColour (group);
}

void SoundControlsComponent::applySectionColours()
{
    for (const auto& [piece, section] : layout.controlSections)
    {
        auto* control = pieceComponents[(size_t) piece];
        const auto colour = getSectionColour (section);

        if (auto* slider = dynamic_cast<juce::Slider*> (control))
        {
            slider->setColour (juce::Slider::rotarySliderFillColourId, colour);
            slider->setColour (juce::Slider::thumbColourId, colour);
            slider->setColour (juce::Slider::rotarySliderOutlineColourId, paletteColours::outline.interpolatedWith (colour, 0.18f));
        }
        else if (auto* box = dynamic_cast<juce::ComboBox*> (control))
        {
            box->setColour (juce::ComboBox::arrowColourId, colour);
            box->setColour (juce::ComboBox::outlineColourId, paletteColours::outline.interpolatedWith (colour, 0.2f));
        }
        else if (auto* button = dynamic_cast<juce::Button*> (control))
        {
            button->setColour (juce::TextButton::buttonOnColourId, colour);
        }
    }

    using soundcontrols::ColourGroup;
    const auto synthesis = getSectionColour (soundcontrols::colourGroupKey (ColourGroup::synthesis));
    const auto finish = getSectionColour (soundcontrols::colourGroupKey (ColourGroup::finish));

    for (auto* display : { oscEnvelopeDisplay.get(), pitchEnvelopeDisplay.get(), noiseEnvelopeDisplay.get() })
        display->colour = synthesis;

    filterDisplay->colour = synthesis;
    waveformDisplay->colour = synthesis;
    eqDisplay->colour = finish;
    oscilloscope->colour = finish;
}

//==============================================================================
int SoundControlsComponent::pieceIndexOf (const juce::Component* component) const
{
    if (component == nullptr)
        return -1;

    const auto found = std::find (pieceComponents.begin(), pieceComponents.end(), component);
    return found != pieceComponents.end() ? (int) (found - pieceComponents.begin()) : -1;
}

int SoundControlsComponent::getResonatorBankIndex (const juce::Component* component) const
{
    const int piece = pieceIndexOf (component);
    return piece >= 0 ? soundcontrols::panelPieces()[(size_t) piece].bank : -1;
}

juce::String SoundControlsComponent::getControlKey (const juce::Component* component) const
{
    if (const int piece = pieceIndexOf (component); piece >= 0)
        return soundcontrols::controlKeyOf (piece);

    return "control/unknown-" + juce::String (getIndexOfChildComponent (component));
}

juce::String SoundControlsComponent::getControlSizeKey (const juce::Component* component) const
{
    return "control-size/" + getControlKey (component).fromFirstOccurrenceOf ("control/", false, false);
}
