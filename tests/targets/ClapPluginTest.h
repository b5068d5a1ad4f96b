#pragma once

#include "tests/targets/ClapTestHost.h"

#include <gtest/gtest.h>
#include <memory>

// Loads the built "Thwomper V2.clap" once per test suite, the way a host does,
// and unloads it afterwards.
class ClapPluginTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { library = std::make_unique<ClapLibrary> (THWOMPER_CLAP_FILE); }
    static void TearDownTestSuite() { library.reset(); }

    std::unique_ptr<PluginInstance> createInstance (TestHost& host) const
    {
        const auto* plugin = library->factory().createPlugin (&library->factory(), host.table(),
                                                              library->factory().getPluginDescriptor (&library->factory(), 0)->id);
        return std::make_unique<PluginInstance> (plugin, host);
    }

    static inline std::unique_ptr<ClapLibrary> library;
};
