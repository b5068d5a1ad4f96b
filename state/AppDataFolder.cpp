/*
 * Both functions return an empty File when the home directory is unknown, and programDataFolder
 * places its folder under appDataFolder.
 */
#include "state/AppDataFolder.h"

juce::File appDataFolder()
{
    if (juce::File::getSpecialLocation (juce::File::userHomeDirectory) == juce::File())
        return {};

    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
}

juce::File programDataFolder()
{
    const auto base = appDataFolder();
    return base == juce::File() ? juce::File() : base.getChildFile ("Thwomper V2");
}
