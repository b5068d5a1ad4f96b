/*
 * Supplies the editor's default links to the outside world, and the maker's addresses and version
 * as fixed when the program is built.
 */
#include "editor/EditorServices.h"

#include <cstdlib>

EditorServices EditorServices::system()
{
    EditorServices services;
    services.makeUpdateFetcher = []
    {
        // The variable is read each time a fetcher is made, not once when system() runs; a null
        // fetcher means no update check.
        return std::getenv ("THWOMPER_NO_UPDATE_CHECK") != nullptr ? nullptr : makeWebFetcher();
    };
    services.openFolder = [] (const juce::File& folder) { folder.startAsProcess(); };
    services.openInBrowser = [] (const juce::URL& page) { page.launchInDefaultBrowser(); };
    return services;
}

namespace maker
{
juce::URL updateAddress()
{
    return juce::URL (THWOMPER_UPDATE_ADDRESS);
}

juce::URL homePage()
{
    return juce::URL (THWOMPER_HOME_PAGE);
}

juce::String supportEmail()
{
    return THWOMPER_SUPPORT_EMAIL;
}

juce::String programVersion()
{
    return JucePlugin_VersionString;
}
} // namespace maker
