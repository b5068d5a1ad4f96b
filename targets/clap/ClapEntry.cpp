#include "targets/clap/ClapDescriptor.h"
#include "targets/clap/ClapPlugin.h"

#include <cstring>

// The library's only exported symbol. Loading, scanning and listing the plug-in
// start nothing: the framework comes up when the first instance is created.
namespace
{
// Nothing to set up or tear down per load, so nested or repeated calls are harmless.
bool initEntry (const char*)
{
    return true;
}

void deinitEntry() {}

std::uint32_t pluginCount (const clapabi::PluginFactory*)
{
    return 1;
}

const clapabi::PluginDescriptor* pluginDescriptor (const clapabi::PluginFactory*, std::uint32_t index)
{
    return index == 0 ? &thwomperClapDescriptor() : nullptr;
}

const clapabi::Plugin* createPlugin (const clapabi::PluginFactory*, const clapabi::Host* host, const char* pluginId)
{
    if (host == nullptr || pluginId == nullptr || std::strcmp (pluginId, thwomperClapDescriptor().id) != 0
        || ! clapabi::isCompatible (host->clapVersion))
        return nullptr;

    return ClapPlugin::create (*host);
}

const clapabi::PluginFactory factory { pluginCount, pluginDescriptor, createPlugin };

const void* getFactory (const char* factoryId)
{
    if (factoryId != nullptr && std::strcmp (factoryId, clapabi::pluginFactoryId) == 0)
        return &factory;

    return nullptr;
}
} // namespace

extern "C" __attribute__ ((visibility ("default"))) const clapabi::PluginEntry clap_entry {
    clapabi::interfaceVersion,
    initEntry,
    deinitEntry,
    getFactory
};
