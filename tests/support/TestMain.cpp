#include "state/AppDataFolder.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <cstdlib>
#include <iostream>

namespace
{
// Refuses to run unless HOME is the temporary folder the test runner made and
// the app-data folder resolves inside it: a test must never touch a real
// user's presets, skin or log.
bool homeIsTheTestFolder()
{
    const char* testHome = std::getenv ("THWOMPER_TEST_HOME");
    const char* home = std::getenv ("HOME");

    if (testHome == nullptr || home == nullptr || juce::String (testHome) != juce::String (home))
    {
        std::cerr << "Tests must run through with-fresh-home.sh (HOME is not a fresh test folder)\n";
        return false;
    }

    const juce::File homeFolder (home);
    const auto appData = appDataFolder();

    if (! appData.isAChildOf (homeFolder))
    {
        std::cerr << "The app-data folder " << appData.getFullPathName() << " lies outside the test home "
                  << homeFolder.getFullPathName() << "\n";
        return false;
    }

    return true;
}
} // namespace

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);

    if (! homeIsTheTestFolder())
        return 1;

    return RUN_ALL_TESTS();
}
