// The panel's construction: every child of soundcontrols::panelPieces(), in
// its order, with the sliders of the control table and their captions.

#include "editor/soundcontrols/SoundControlsComponent.h"
#include "editor/skin/PaletteColours.h"
#include "editor/soundcontrols/ValueText.h"

#include <algorithm>

namespace
{
using soundcontrols::SliderGroup;
using soundcontrols::SliderRow;
using soundcontrols::SliderStyle;

// The decimals a slider shows: the table's, no more than its parameter's step
// has, and fewer where its widest value would not fit its box whole.
int decimalsShown (const SliderRow& row, int boxWidth)
{
    // A parameter name missing from the sound parameter table gives a negative position; such a
    // slider keeps the table's decimals as they are.
    const auto position = soundParameterPosition (row.parameter);

    if (position < 0)
        return row.decimals;

    const auto& parameter = soundParameterTable()[(size_t) position];
    // Never more decimals than the parameter's interval can produce, even when the table asks for
    // more.
    const auto wanted = juce::jmin (row.decimals, valuetext::decimalsOfStep (parameter.interval));
    // The room left for text is the box width minus the side border on both sides.
    const auto textWidth = (float) (boxWidth - 2 * ThwomperLookAndFeel::valueBoxSideBorder);
    // The range's minimum and maximum are passed so that decimalsThatFit can measure the range's
    // extreme values in the value box's font and drop decimals until they fit.
    return valuetext::decimalsThatFit (parameter.minimum, parameter.maximum, wanted, ThwomperLookAndFeel::valueBoxFont(), textWidth);
}
} // namespace

SoundControlsComponent::SoundControlsComponent (ThwomperV2AudioProcessor& p) : processor (p)
{
    // Pieces are created strictly in table order; each case of createPiece adds its child (and a
    // slider's caption right after it), so the child indices come out as the table numbered them.
    for (const auto& piece : soundcontrols::panelPieces())
    {
        pieceComponents.push_back (&createPiece (piece));
        // Catches any drift between the table's childIndex and the real child order, which the
        // layout and the skin keys rely on.
        jassert (getIndexOfChildComponent (pieceComponents.back()) == piece.childIndex);
    }

    // The envelope displays get a starting shape before any sound is bound.
    for (auto* display : { oscEnvelopeDisplay.get(), noiseEnvelopeDisplay.get(), pitchEnvelopeDisplay.get() })
        display->setEnvelope (0.0f, 0.5f, 0.0f);

    // Paste is only offered when the preset manager's clipboard holds values.
    pasteButton.setEnabled (! processor.presetManager.clipboardValues.empty());

    // Runs after every piece exists, since it shows or hides controls across all of them.
    updateSectionVisibility();

    // Needs the copy, paste, evolve and load buttons already created.
    connectSoundActions();

    // Its paint covers every pixel: what lies behind is never painted for it.
    setOpaque (true);
    startTimer (timerIntervalMs);
    // Set after the children exist; JUCE passes a parent's look-and-feel change on to its
    // children.
    setLookAndFeel (&panelLookAndFeel);
}

SoundControlsComponent::~SoundControlsComponent()
{
    // The dialog is closed first, while the panel it reports to is still whole.
    renameDialog.reset();
    // No timer callback may run on a half-destroyed panel.
    stopTimer();
    // The component lets go of panelLookAndFeel before that member is destroyed.
    setLookAndFeel (nullptr);
}

juce::Label& SoundControlsComponent::createCaptionLabel (const juce::String& text, juce::Component& control)
{
    auto label = std::make_unique<juce::Label> (juce::String(), text);
    // Passing false attaches the label above the control, and it follows the control's moves.
    label->attachToComponent (&control, false);
    // Only a starting height; each layout pass sets the caption font size per caption row.
    label->setFont (juce::Font (captionFontHeight));
    // Centred or beside a slider: a pixel of room around the text is enough.
    label->setBorderSize (juce::BorderSize<int> (soundcontrols::captionBorder));
    // Lets a long caption be squeezed to 68% of its width before it is cut short.
    label->setMinimumHorizontalScale (captionMinimumHorizontalScale);
    label->setJustificationType (juce::Justification::centred);
    // Added right after its control, so the caption's child index is the control's plus one.
    addAndMakeVisible (*label);

    // Looked up by getCaption and setVisibleWithCaption; the label itself stays owned by
    // captionLabels.
    captionForControl[&control] = label.get();
    captionLabels.push_back (std::move (label));
    return *captionLabels.back();
}

void SoundControlsComponent::setVisibleWithCaption (juce::Component& control, bool visible)
{
    control.setVisible (visible);

    // A control without a caption is only shown or hidden itself.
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
        // Tables rows go through createTableSlider, which also files the slider in the comb, bank
        // and preview arrays.
        case Kind::slider: return createTableSlider ((size_t) piece.row);
        case Kind::waveformBox: createWaveformBox(); return *waveformBox;
        case Kind::loadButton:
            loadButton = std::make_unique<juce::TextButton> ("Load");
            addAndMakeVisible (*loadButton);
            return *loadButton;
        case Kind::oscEnvelopeDisplay: return addChild (oscEnvelopeDisplay);
        case Kind::waveformDisplay: return addChild (waveformDisplay);
        // The grid takes the bank's comb frequency and feedback sliders, so those slider pieces
        // must come earlier in the piece order.
        case Kind::resonatorGrid: return createResonatorGrid ((size_t) piece.bank);
        case Kind::dispersionPower:
            dispersionPowerSwitch.setTooltip ("Turn the dispersion on or off (off sends the filtered drum signal directly to the comb bank)");
            // Redraws the displays at once, since the dispersion display depends on this switch's
            // state.
            dispersionPowerSwitch.onClick = [this] { refreshDisplays(); };
            addAndMakeVisible (dispersionPowerSwitch);
            return dispersionPowerSwitch;
        case Kind::resonatorPower:
            resonatorPowerSwitch.setTooltip ("Turn the resonators on or off (off sends the dispersion output directly to the post-processing stage)");
            addAndMakeVisible (resonatorPowerSwitch);
            return resonatorPowerSwitch;
        case Kind::advancedButton:
            advancedButton.setTooltip ("Show or hide the detailed dispersion and comb-bank controls");
            // The button reads "Close" while the detailed controls are shown; the layout is redone
            // because hidden controls change what the sections hold.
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
            evolveButton.setColour (juce::TextButton::buttonColourId, paletteColours::highlight.withAlpha ((juce::uint8) 0x33));
            addAndMakeVisible (evolveButton);
            return evolveButton;
    }

    // Reached only for a value outside the enumeration.
    jassertfalse;
    return copyButton;
}

std::unique_ptr<juce::Slider> SoundControlsComponent::createSlider (const SliderRow& row)
{
    std::unique_ptr<juce::Slider> slider;

    // The first switch picks the slider class, the second its look; bankLevel's range runs from
    // BankLevelSlider::offDecibels up to 0 dB in steps of 0.1.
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

    // A sensitivity of 0 in the table keeps the framework's default drag distance.
    if (row.dragSensitivity > 0)
        slider->setMouseDragSensitivity (row.dragSensitivity);

    // HzSlider rows are left without a display refresh, as their style says.
    if (row.style != SliderStyle::bankHz)
        slider->onValueChange = [this] { refreshDisplays(); };

    addAndMakeVisible (*slider);
    // The caption is created after the slider is added, keeping the slider-then-caption child
    // order.
    createCaptionLabel (row.caption, *slider);
    return slider;
}

juce::Slider& SoundControlsComponent::createTableSlider (size_t rowIndex)
{
    const auto& row = soundcontrols::sliderRows()[rowIndex];
    // The slider's index in sliders must equal its row, so slider pieces must come in ascending
    // row order with none skipped; findSlider depends on this.
    jassert (sliders.size() == rowIndex);
    sliders.push_back (createSlider (row));
    auto* slider = sliders.back().get();

    // The comb sliders in comb order, group after group; the banks' by their role.
    const auto combSlot = [] (auto& combs) -> juce::Slider*&
    {
        // Returns the first empty slot, so a group's sliders fill it in creation order: the fifth
        // combLevels row lands in combLevelSliders[4].
        return *std::find (combs.begin(), combs.end(), nullptr);
    };

    switch (row.group)
    {
        case SliderGroup::combLevels: combSlot (combLevelSliders) = slider; break;
        case SliderGroup::combFrequencies: combSlot (combFrequencySliders) = slider; break;
        case SliderGroup::combFeedbacks: combSlot (combFeedbackSliders) = slider; break;
        default: break;
    }

    // A row outside the banks has bank -1; the cast value is used only in the bank-role cases
    // below.
    const auto bank = (size_t) row.bank;

    switch (row.bankRole)
    {
        // The casts hold only while the table gives shift and highpass rows the bankHz style and
        // level rows the bankLevel style, which createSlider turns into those classes.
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
    // Item ids start at 1 because a JUCE combo box keeps id 0 for no selection; "Sample" becomes
    // the sixth item, index 5, the number sampleWaveform names.
    int id = 1;

    for (const auto* name : { "Sine", "Triangle", "Saw", "Square", "TRH", "Sample" })
        waveformBox->addItem (name, id++);

    waveformBox->setName ("NoArrow");
    ThwomperLookAndFeel::setVariant (*waveformBox, ThwomperLookAndFeel::Variant::centredWithoutArrow);
    waveformBox->setColour (juce::ComboBox::textColourId, paletteColours::highlight);
    addAndMakeVisible (*waveformBox);
}

ResonatorGrid& SoundControlsComponent::createResonatorGrid (size_t bank)
{
    using soundcontrols::combsPerBank;
    ResonatorGrid::SliderSet frequencies {}, feedbacks {};

    // Bank b takes combs b*4 to b*4+3: bank 2 gets combs 8 to 11.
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

    // Bounded by both sizes, so during construction only the sliders made so far are searched; the
    // first row with that parameter name wins.
    for (size_t i = 0; i < rows.size() && i < sliders.size(); ++i)
        if (rows[i].parameter == parameter)
            return sliders[i].get();

    return nullptr;
}
