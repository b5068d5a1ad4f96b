#pragma once

#include "targets/clap/ClapAbi.h"

// The extension tables the plug-in offers, each defined next to its code.
extern const clapabi::PluginAudioPorts clapAudioPortsExtension;
extern const clapabi::PluginNotePorts clapNotePortsExtension;
extern const clapabi::PluginParams clapParamsExtension;
extern const clapabi::PluginState clapStateExtension;
extern const clapabi::PluginGui clapGuiExtension;
extern const clapabi::PluginTimerSupport clapTimerSupportExtension;
extern const clapabi::PluginPosixFdSupport clapPosixFdSupportExtension;
