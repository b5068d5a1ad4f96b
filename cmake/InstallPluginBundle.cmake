# Runs at install time. Puts a plug-in bundle where Linux hosts look for it:
# ~/.<kind> for a user install (prefix ~/.local), <prefix>/lib/<kind> otherwise.
# Expects PLUGIN_BUNDLE (path of the built bundle) and PLUGIN_KIND (vst3, clap).

if(CMAKE_INSTALL_PREFIX MATCHES "/\\.local/?$")
    set(plugin_destination "$ENV{HOME}/.${PLUGIN_KIND}")
else()
    set(plugin_destination "${CMAKE_INSTALL_PREFIX}/lib/${PLUGIN_KIND}")
endif()

if(IS_DIRECTORY "${PLUGIN_BUNDLE}")
    file(INSTALL DESTINATION "${plugin_destination}" TYPE DIRECTORY FILES "${PLUGIN_BUNDLE}" USE_SOURCE_PERMISSIONS)
else()
    file(INSTALL DESTINATION "${plugin_destination}" TYPE SHARED_LIBRARY FILES "${PLUGIN_BUNDLE}")
endif()
