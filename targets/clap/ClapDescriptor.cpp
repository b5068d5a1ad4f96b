#include "targets/clap/ClapDescriptor.h"

#include <juce_core/juce_core.h>

namespace
{
// Never change the id: hosts store it in their projects.
constexpr const char* pluginId = "audio.quillory.thwomper-v2";

const char* const features[] = { "instrument", "drum-machine", "synthesizer", "stereo", nullptr };
} // namespace

const clapabi::PluginDescriptor& thwomperClapDescriptor()
{
    // Name, maker, version and description are the ones the other deliverables publish.
    static const clapabi::PluginDescriptor descriptor {
        clapabi::interfaceVersion,
        pluginId,
        JucePlugin_Name,
        JucePlugin_Manufacturer,
        JucePlugin_ManufacturerWebsite,
        "",
        "",
        JucePlugin_VersionString,
        JucePlugin_Desc,
        features
    };

    return descriptor;
}
