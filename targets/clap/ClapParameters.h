#pragma once

#include "targets/clap/ClapAbi.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

// A parameter's CLAP id is the framework's hash of its identifier text with the
// top bit cleared, so it survives any reordering or addition of parameters:
// the same numbers the VST3 build gives its parameters.
clapabi::Id clapParameterId (const juce::String& parameterId);

// The processor's parameters as the host sees them: values and ranges in each
// parameter's own units (not normalised), text through the parameter itself.
class ClapParameters
{
public:
    explicit ClapParameters (juce::AudioProcessor&);

    std::uint32_t count() const noexcept;
    bool getInfo (std::uint32_t index, clapabi::ParamInfo&) const;
    bool getValue (clapabi::Id, double& value) const;
    bool valueToText (clapabi::Id, double value, char* text, std::uint32_t capacity) const;
    bool textToValue (clapabi::Id, const char* text, double& value) const;

    // Sets a parameter from a host event. The change reaches the processor's
    // listeners (and so the audio thread's live values) at once; the processor
    // listeners can tell it came from the host with isApplyingHostChange.
    void applyHostValue (const clapabi::ParamValueEvent&) const;

    std::optional<clapabi::Id> idForIndex (int parameterIndex) const noexcept;
    double plainValue (int parameterIndex, float normalisedValue) const noexcept;

    // True while the parameter tells its listeners the side a two-state
    // parameter took from a fraction: a correction for the host, no edit.
    bool isAnnouncingTakenValue (int parameterIndex) const noexcept;

    // True on this thread while a change that came from the host is applied,
    // so that it is not echoed back to the host.
    static bool isApplyingHostChange() noexcept;

    class HostChangeScope
    {
    public:
        HostChangeScope() noexcept;
        ~HostChangeScope();

    private:
        std::atomic<std::thread::id>* claimed = nullptr;

        JUCE_DECLARE_NON_COPYABLE (HostChangeScope)
    };

private:
    struct Entry
    {
        clapabi::Id id;
        juce::RangedAudioParameter* parameter;
    };

    const Entry* find (clapabi::Id) const noexcept;

    std::vector<Entry> byIndex;   // the processor's parameter order
    std::vector<Entry> byId;      // sorted by id, for lookups on the audio thread
};
