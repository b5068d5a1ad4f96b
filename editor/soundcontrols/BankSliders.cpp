/*
 * Implements the resonator banks' slider texts and the binding of bank levels from decibels to
 * gain. HzSlider and BankLevelSlider override the Slider text conversions. BankLevelAttachment
 * listens to its slider and relays through a ParameterAttachment: it converts decibels to gain
 * going out and gain to decibels coming in. A flag stops its own slider updates from echoing back
 * to the parameter.
 */
#include "editor/soundcontrols/BankSliders.h"
#include "editor/ThwomperLookAndFeel.h"
#include "editor/soundcontrols/ValueText.h"

#include <cmath>

namespace
{
// The leading number of the text before the first unit (or of the whole text).
double numberBefore (const juce::String& text, const juce::String& unit)
{
    // Only the text before the first occurrence of the unit is parsed: "-6.5 dB" gives -6.5;
    // without the unit, the whole text is parsed.
    const int unitStart = text.indexOf (unit);
    const auto number = unitStart >= 0 ? text.substring (0, unitStart) : text;
    return number.trim().getDoubleValue();
}
} // namespace

juce::String HzSlider::getTextFromValue (double value)
{
    const auto number = valuetext::format (value, 0);
    // valuetext::format marks kilohertz with a trailing k, which becomes " kHz".
    return number.endsWithChar ('k') ? number.dropLastCharacters (1) + " kHz" : number + " Hz";
}

double HzSlider::getValueFromText (const juce::String& text)
{
    return valuetext::parse (text);
}

BankLevelSlider::BankLevelSlider()
{
    ThwomperLookAndFeel::setVariant (*this, ThwomperLookAndFeel::Variant::fillFromLeft);
}

juce::String BankLevelSlider::getTextFromValue (double value)
{
    if (value <= offDecibels)
        return "Off";

    return juce::String (value, 1) + " dB";
}

double BankLevelSlider::getValueFromText (const juce::String& text)
{
    if (text.trim().equalsIgnoreCase ("off"))
        return offDecibels;

    // A typed value above 0 dB is limited to 0, and one below -72 to -72, which shows as Off.
    return juce::jlimit (offDecibels, 0.0, numberBefore (text, "dB"));
}

BankLevelAttachment::BankLevelAttachment (juce::RangedAudioParameter& parameter, BankLevelSlider& s)
    : slider (s), attachment (parameter, [this] (float gain) { setValue (gain); }, nullptr)
{
    // Runs before the listener is added, so the initial value is shown without being sent back.
    attachment.sendInitialUpdate();
    slider.addListener (this);
}

BankLevelAttachment::~BankLevelAttachment()
{
    slider.removeListener (this);
}

void BankLevelAttachment::setValue (float gain)
{
    // The flag stays set through the synchronous notification, so sliderValueChanged ignores this
    // update.
    const juce::ScopedValueSetter<bool> ignoring (ignoreCallbacks, true);
    // Gain 0.5 gives 20 × log10(0.5) ≈ -6.02 dB; gain 0.00005 is at or below the floor and shows
    // Off.
    const double decibels = gain <= gainFloor ? BankLevelSlider::offDecibels : 20.0 * std::log10 (gain);
    slider.setValue (decibels, juce::sendNotificationSync);
}

void BankLevelAttachment::sliderValueChanged (juce::Slider*)
{
    if (ignoreCallbacks)
        return;

    const double decibels = slider.getValue();
    // At Off the parameter gets exactly 0, not the gain of -72 dB, which is about 0.00025.
    const float gain = decibels <= BankLevelSlider::offDecibels ? 0.0f : juce::Decibels::decibelsToGain (static_cast<float> (decibels));
    attachment.setValueAsPartOfGesture (gain);
}

void BankLevelAttachment::sliderDragStarted (juce::Slider*)
{
    attachment.beginGesture();
}

void BankLevelAttachment::sliderDragEnded (juce::Slider*)
{
    attachment.endGesture();
}
