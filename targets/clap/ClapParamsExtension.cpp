/*
 * Exposes the instance's parameters to the host through the params extension table. Each entry
 * finds the ClapPlugin from the host's plugin pointer and forwards the call to its ClapParameters,
 * after checking the host's output pointer for null. flush covers the case where no block is
 * running: it applies the host's incoming parameter events and drains the queue of plug-in-side
 * changes into the host's output list.
 */
#include "targets/clap/ClapEventTranslation.h"
#include "targets/clap/ClapExtensions.h"
#include "targets/clap/ClapPlugin.h"

namespace
{
const ClapParameters& parametersOf (const clapabi::Plugin* plugin)
{
    return ClapPlugin::from (plugin).getParameters();
}

// Parameter events outside process: the host's values are applied and the
// plug-in's pending changes sent. The host never runs this alongside process.
void flush (const clapabi::Plugin* plugin, const clapabi::InputEvents* in, const clapabi::OutputEvents* out)
{
    auto& instance = ClapPlugin::from (plugin);

    // The two directions are handled independently, so a host may pass only an input list, only an
    // output list, or both.
    if (in != nullptr)
        applyParameterEvents (*in, instance.getParameters());

    if (out != nullptr)
        sendParameterChanges (instance.getOutgoingChanges(), *out);
}
} // namespace

// Aggregate initialisation, so the entries must follow the order of clapabi::PluginParams'
// members.
const clapabi::PluginParams clapParamsExtension {
    [] (const clapabi::Plugin* plugin) { return parametersOf (plugin).count(); },
    [] (const clapabi::Plugin* plugin, std::uint32_t index, clapabi::ParamInfo* info)
    {
        return info != nullptr && parametersOf (plugin).getInfo (index, *info);
    },
    [] (const clapabi::Plugin* plugin, clapabi::Id id, double* value)
    {
        return value != nullptr && parametersOf (plugin).getValue (id, *value);
    },
    [] (const clapabi::Plugin* plugin, clapabi::Id id, double value, char* text, std::uint32_t capacity)
    {
        return parametersOf (plugin).valueToText (id, value, text, capacity);
    },
    [] (const clapabi::Plugin* plugin, clapabi::Id id, const char* text, double* value)
    {
        return value != nullptr && parametersOf (plugin).textToValue (id, text, *value);
    },
    flush
};
