#include "targets/clap/ClapParameters.h"
#include "processor/TwoStateParameter.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <thread>

namespace
{
// The threads now applying a change that came from the host. A fixed set of
// atomics rather than a thread_local: the first touch of a thread_local in a
// loaded library allocates, and the audio thread must not.
std::array<std::atomic<std::thread::id>, 16> hostChangeThreads {};

bool isStepped (const juce::RangedAudioParameter& parameter)
{
    return parameter.isDiscrete() || parameter.isBoolean() || dynamic_cast<const juce::AudioParameterInt*> (&parameter) != nullptr;
}

// The parameter's range without snapping to its step: the value it holds, not the nearest step.
double toPlain (const juce::RangedAudioParameter& parameter, float normalised)
{
    return parameter.getNormalisableRange().convertFrom0to1 (juce::jlimit (0.0f, 1.0f, normalised));
}

// How many steps of the float at most lie between the normalised value the
// range gives for a plain value and one that the range turns back into it.
constexpr int maxStepsToExactNormalised = 4;

// The normalised value that the parameter turns into this plain value, where
// there is one. The range's float conversions are not exact inverses of each
// other, and a value the plug-in reports must read as the parameter's text
// for it, the text the VST3 shows, not a neighbour's.
float toNormalised (const juce::RangedAudioParameter& parameter, double plain)
{
    const auto& range = parameter.getNormalisableRange();
    const auto target = juce::jlimit (range.start, range.end, (float) plain);
    const auto nearest = range.convertTo0to1 (target);
    const auto nearestPlain = range.convertFrom0to1 (nearest);

    if (nearestPlain == target)
        return nearest;

    // The conversion rises with the value: the search goes one way.
    const auto towards = nearestPlain < target ? 1.0f : 0.0f;
    auto candidate = nearest;

    for (int step = 0; step < maxStepsToExactNormalised; ++step)
    {
        candidate = std::nextafter (candidate, towards);

        if (range.convertFrom0to1 (candidate) == target)
            return candidate;
    }

    return nearest;
}
} // namespace

clapabi::Id clapParameterId (const juce::String& parameterId)
{
    return static_cast<std::uint32_t> (parameterId.hashCode()) & 0x7fffffffu;
}

ClapParameters::ClapParameters (juce::AudioProcessor& processor)
{
    // The parameter tree makes only ranged parameters, so positions here are the processor's indices.
    for (auto* parameter : processor.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        jassert (ranged != nullptr);

        if (ranged != nullptr)
            byIndex.push_back ({ clapParameterId (ranged->getParameterID()), ranged });
    }

    byId = byIndex;
    std::sort (byId.begin(), byId.end(), [] (const Entry& a, const Entry& b) { return a.id < b.id; });
    jassert (std::adjacent_find (byId.begin(), byId.end(), [] (const Entry& a, const Entry& b) { return a.id == b.id; })
             == byId.end());
}

std::uint32_t ClapParameters::count() const noexcept
{
    return (std::uint32_t) byIndex.size();
}

const ClapParameters::Entry* ClapParameters::find (clapabi::Id id) const noexcept
{
    const auto found = std::lower_bound (byId.begin(), byId.end(), id, [] (const Entry& e, clapabi::Id i) { return e.id < i; });
    return found != byId.end() && found->id == id ? &*found : nullptr;
}

bool ClapParameters::getInfo (std::uint32_t index, clapabi::ParamInfo& info) const
{
    if (index >= byIndex.size())
        return false;

    const auto& entry = byIndex[index];
    const auto& parameter = *entry.parameter;
    const auto& range = parameter.getNormalisableRange();

    info = {};
    info.id = entry.id;
    info.flags = clapabi::paramIsAutomatable | (isStepped (parameter) ? clapabi::paramIsStepped : 0u);
    parameter.getName ((int) clapabi::nameSize - 1).copyToUTF8 (info.name, clapabi::nameSize);
    info.minValue = range.start;
    info.maxValue = range.end;
    info.defaultValue = toPlain (parameter, parameter.getDefaultValue());
    return true;
}

bool ClapParameters::getValue (clapabi::Id id, double& value) const
{
    if (const auto* entry = find (id))
    {
        value = toPlain (*entry->parameter, entry->parameter->getValue());
        return true;
    }

    return false;
}

bool ClapParameters::valueToText (clapabi::Id id, double value, char* text, std::uint32_t capacity) const
{
    const auto* entry = find (id);

    if (entry == nullptr || text == nullptr || capacity == 0 || ! std::isfinite (value))
        return false;

    const auto& parameter = *entry->parameter;
    parameter.getText (toNormalised (parameter, value), (int) capacity - 1).copyToUTF8 (text, capacity);
    return true;
}

bool ClapParameters::textToValue (clapabi::Id id, const char* text, double& value) const
{
    const auto* entry = find (id);

    if (entry == nullptr || text == nullptr)
        return false;

    const auto& parameter = *entry->parameter;
    value = toPlain (parameter, parameter.getValueForText (juce::String::fromUTF8 (text)));
    return true;
}

void ClapParameters::applyHostValue (const clapabi::ParamValueEvent& event) const
{
    const auto* entry = find (event.paramId);

    if (entry == nullptr || ! std::isfinite (event.value))
        return;

    auto& parameter = *entry->parameter;
    const HostChangeScope fromHost;
    parameter.setValue (toNormalised (parameter, event.value));
    parameter.sendValueChangedMessageToListeners (parameter.getValue());
}

std::optional<clapabi::Id> ClapParameters::idForIndex (int parameterIndex) const noexcept
{
    if (parameterIndex < 0 || (std::size_t) parameterIndex >= byIndex.size())
        return std::nullopt;

    return byIndex[(std::size_t) parameterIndex].id;
}

double ClapParameters::plainValue (int parameterIndex, float normalisedValue) const noexcept
{
    return toPlain (*byIndex[(std::size_t) parameterIndex].parameter, normalisedValue);
}

bool ClapParameters::isAnnouncingTakenValue (int parameterIndex) const noexcept
{
    const auto* twoState = dynamic_cast<const TwoStateParameter*> (byIndex[(std::size_t) parameterIndex].parameter);
    return twoState != nullptr && twoState->isAnnouncingTakenValue();
}

bool ClapParameters::isApplyingHostChange() noexcept
{
    const auto thisThread = std::this_thread::get_id();

    return std::any_of (hostChangeThreads.begin(), hostChangeThreads.end(),
                        [&] (const auto& slot) { return slot.load() == thisThread; });
}

// With every slot taken the change is simply not marked, and the host hears its own value back.
ClapParameters::HostChangeScope::HostChangeScope() noexcept
{
    for (auto& slot : hostChangeThreads)
    {
        auto free = std::thread::id();

        if (slot.compare_exchange_strong (free, std::this_thread::get_id()))
        {
            claimed = &slot;
            return;
        }
    }
}

ClapParameters::HostChangeScope::~HostChangeScope()
{
    if (claimed != nullptr)
        claimed->store (std::thread::id());
}
