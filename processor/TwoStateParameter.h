#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <mutex>
#include <vector>

// An on/off parameter that holds only 0 or 1: whatever normalised value a
// host sends is taken as the side of 0.5 it lies on, so what a host reads
// back, saves and restores is always the value that plays. (The framework's
// bool parameter keeps any fraction it is sent while its state holds 0 or 1,
// so a host's round trip came back changed.)
class TwoStateParameter : public juce::RangedAudioParameter
{
public:
    TwoStateParameter (const juce::ParameterID&, const juce::String& name, bool defaultValue);

    bool get() const noexcept { return value.load() >= 0.5f; }

    const juce::NormalisableRange<float>& getNormalisableRange() const override { return range; }

    // Tells the listeners (the host's wrapper among them) the value a
    // fraction became, when one came since the last announcement. A wrapper
    // may keep the fraction it sent in its own copy (the VST3 wrapper does,
    // and does not listen while it sets the value), which this corrects.
    void announceTakenValue();

    // True while announceTakenValue tells the listeners: what they hear then
    // is no edit, only the side a fraction already set became (the set was
    // the host's own, or an edit that its listeners heard of at the time).
    bool isAnnouncingTakenValue() const noexcept { return announcing.load(); }

    // A restore sets the exact value, which the host reads back from the
    // state: a fraction taken before it needs no announcement any more.
    void forgetTakenFraction() noexcept { fractionTaken.store (false); }

    float getValue() const override;
    void setValue (float newValue) override;
    float getDefaultValue() const override;
    int getNumSteps() const override;
    bool isDiscrete() const override;
    bool isBoolean() const override;
    juce::String getText (float normalisedValue, int maximumLength) const override;
    float getValueForText (const juce::String&) const override;

private:
    const juce::NormalisableRange<float> range { 0.0f, 1.0f, 1.0f };
    std::atomic<float> value;
    std::atomic<bool> fractionTaken { false };
    std::atomic<bool> announcing { false };
    const float defaultValue;
};

// Announces the values the processor's two-state parameters took from
// fractions, always on the message thread: on the processor's poll (a set may
// come on any thread, the audio thread too, which must not post messages)
// and when the processor asks, before a state is saved.
//
// Never while a restore runs, and nothing a restore superseded: a wrapper
// may pass an announcement on to its host later than the restore's values
// (the VST3 host queues what it hears off its own thread), and the old value
// would then overwrite the restored one, and any the host sets after it.
class TwoStateAnnouncer
{
public:
    TwoStateAnnouncer (juce::AudioProcessor&, std::recursive_mutex& stateMutex);

    void announce();

    // Called by a restore, holding the state lock.
    void forgetTakenFractions() noexcept;

private:
    std::vector<TwoStateParameter*> parameters;
    std::recursive_mutex& stateMutex;
};
