/*
 * Answers the host's audio-port and note-port queries. Audio ports come from the processor's
 * output buses: the id is the bus index, and the channel count and stereo type come from the bus's
 * default layout. Input queries get zero audio ports. Note queries report exactly one port in each
 * direction.
 */
#include "targets/clap/ClapExtensions.h"
#include "targets/clap/ClapPlugin.h"

#include <cstring>

// Twelve stereo outputs named as the processor names its buses, the first the
// main one, and no audio inputs. One note input that takes CLAP notes and raw
// MIDI, one MIDI output.
namespace
{
void copyName (const juce::String& name, char* destination)
{
    // copyToUTF8 writes at most nameSize bytes including the terminator, so long bus names are cut
    // to fit the fixed field.
    name.copyToUTF8 (destination, clapabi::nameSize);
}

std::uint32_t audioPortCount (const clapabi::Plugin* plugin, bool isInput)
{
    return isInput ? 0u : (std::uint32_t) ClapPlugin::from (plugin).getProcessor().getBusCount (false);
}

bool audioPortInfo (const clapabi::Plugin* plugin, std::uint32_t index, bool isInput, clapabi::AudioPortInfo* info)
{
    // The range check keeps getBus below within the processor's buses; for inputs the count is
    // zero, so every index fails.
    if (info == nullptr || index >= audioPortCount (plugin, isInput))
        return false;

    const auto* bus = ClapPlugin::from (plugin).getProcessor().getBus (false, (int) index);

    *info = {};
    info->id = index;
    copyName (bus->getName(), info->name);
    info->flags = index == 0 ? clapabi::audioPortIsMain : 0u;
    info->channelCount = (std::uint32_t) bus->getDefaultLayout().size();
    // A non-stereo layout gets a null port type and is described only by its channel count.
    info->portType = bus->getDefaultLayout() == juce::AudioChannelSet::stereo() ? clapabi::portStereo : nullptr;
    info->inPlacePair = clapabi::invalidId;
    return true;
}

std::uint32_t notePortCount (const clapabi::Plugin*, bool)
{
    return 1;
}

bool notePortInfo (const clapabi::Plugin*, std::uint32_t index, bool isInput, clapabi::NotePortInfo* info)
{
    // Only index 0 exists in either direction.
    if (info == nullptr || index != 0)
        return false;

    *info = {};
    info->id = 0;

    if (isInput)
    {
        info->supportedDialects = clapabi::noteDialectClap | clapabi::noteDialectMidi;
        info->preferredDialect = clapabi::noteDialectClap;
        copyName ("Notes In", info->name);
    }
    else
    {
        info->supportedDialects = clapabi::noteDialectMidi;
        info->preferredDialect = clapabi::noteDialectMidi;
        copyName ("MIDI Out", info->name);
    }

    return true;
}
} // namespace

const clapabi::PluginAudioPorts clapAudioPortsExtension { audioPortCount, audioPortInfo };
const clapabi::PluginNotePorts clapNotePortsExtension { notePortCount, notePortInfo };
