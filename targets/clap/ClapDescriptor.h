#pragma once

#include "targets/clap/ClapAbi.h"

// The one plug-in this library offers, as hosts list it.
const clapabi::PluginDescriptor& thwomperClapDescriptor();
