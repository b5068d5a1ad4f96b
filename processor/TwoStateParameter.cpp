#include "processor/TwoStateParameter.h"
#include "state/StateNumbers.h"

namespace
{
float sideOf (float normalisedValue)
{
    return normalisedValue >= 0.5f ? 1.0f : 0.0f;
}
} // namespace

TwoStateParameter::TwoStateParameter (const juce::ParameterID& id, const juce::String& name, bool defaultOn)
    : RangedAudioParameter (id, name),
      value (defaultOn ? 1.0f : 0.0f),
      defaultValue (defaultOn ? 1.0f : 0.0f)
{
}

float TwoStateParameter::getValue() const
{
    return value.load();
}

// Any thread: two atomic stores.
void TwoStateParameter::setValue (float newValue)
{
    const auto taken = sideOf (newValue);
    value.store (taken);

    if (taken != newValue)
        fractionTaken.store (true);
}

void TwoStateParameter::announceTakenValue()
{
    if (! fractionTaken.exchange (false))
        return;

    announcing.store (true);
    sendValueChangedMessageToListeners (value.load());
    announcing.store (false);
}

float TwoStateParameter::getDefaultValue() const
{
    return defaultValue;
}

int TwoStateParameter::getNumSteps() const
{
    return 2;
}

bool TwoStateParameter::isDiscrete() const
{
    return true;
}

bool TwoStateParameter::isBoolean() const
{
    return true;
}

juce::String TwoStateParameter::getText (float normalisedValue, int) const
{
    return sideOf (normalisedValue) == 1.0f ? TRANS ("On") : TRANS ("Off");
}

// As the framework's bool parameter reads text: on, yes, true, off, no,
// false in any letter case, else a non-zero leading integer.
float TwoStateParameter::getValueForText (const juce::String& text) const
{
    const auto lower = text.toLowerCase();

    for (const auto* on : { "on", "yes", "true" })
        if (lower == on)
            return 1.0f;

    for (const auto* off : { "off", "no", "false" })
        if (lower == off)
            return 0.0f;

    return leadingInteger (text.toStdString()) != 0 ? 1.0f : 0.0f;
}

TwoStateAnnouncer::TwoStateAnnouncer (juce::AudioProcessor& processor, std::recursive_mutex& stateMutexToRespect)
    : stateMutex (stateMutexToRespect)
{
    for (auto* parameter : processor.getParameters())
        if (auto* twoState = dynamic_cast<TwoStateParameter*> (parameter))
            parameters.push_back (twoState);
}

// Off the message thread a wrapper may hold an announcement back until it
// next processes audio: the processor's poll makes it from the message thread instead.
void TwoStateAnnouncer::announce()
{
    if (! juce::MessageManager::existsAndIsCurrentThread())
        return;

    // A restore in progress clears what it supersedes; the next poll comes.
    const std::unique_lock lock (stateMutex, std::try_to_lock);

    if (! lock.owns_lock())
        return;

    for (auto* parameter : parameters)
        parameter->announceTakenValue();
}

void TwoStateAnnouncer::forgetTakenFractions() noexcept
{
    for (auto* parameter : parameters)
        parameter->forgetTakenFraction();
}
