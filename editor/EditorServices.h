#pragma once

#include "editor/UpdateCheck.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

// What the editor asks of the world outside the program: the maker's server,
// the file browser and the web browser. The system's by default; tests give
// their own, so that they never reach the network or start a program.
struct EditorServices
{
    // The connection for the update check; none means no check.
    std::function<std::unique_ptr<HttpFetcher>()> makeUpdateFetcher;
    // Shows a folder in the system's file browser.
    std::function<void (const juce::File&)> openFolder;
    // Opens a page in the default web browser.
    std::function<void (const juce::URL&)> openInBrowser;

    // The web, the file browser and the web browser. With the environment
    // variable THWOMPER_NO_UPDATE_CHECK set (to anything) there is no update check.
    static EditorServices system();
};

// The maker's addresses, set when the program is built (CMake cache variables
// THWOMPER_UPDATE_ADDRESS, THWOMPER_HOME_PAGE and THWOMPER_SUPPORT_EMAIL).
namespace maker
{
// The text file that names the latest version.
juce::URL updateAddress();
juce::URL homePage();
juce::String supportEmail();
// The version of this program.
juce::String programVersion();
} // namespace maker
