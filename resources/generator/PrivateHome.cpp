/*
 * Creates a uniquely named temporary folder with mkdtemp, points HOME at it for the rest of the
 * process, and deletes the folder and its contents on destruction.
 */
#include "PrivateHome.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <unistd.h>

PrivateHome::PrivateHome()
{
    const auto tempRoot = juce::File::getSpecialLocation (juce::File::tempDirectory);
    std::string pattern = tempRoot.getChildFile ("thwomper-factory-home.XXXXXX").getFullPathName().toStdString();

    if (mkdtemp (pattern.data()) == nullptr || setenv ("HOME", pattern.c_str(), 1) != 0)
        throw std::runtime_error ("no private home folder");

    folder = juce::File (pattern);
}

PrivateHome::~PrivateHome()
{
    folder.deleteRecursively();
}
