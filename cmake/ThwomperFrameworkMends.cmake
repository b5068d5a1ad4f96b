# Mends to the framework's own code, made in the build tree: the packaged
# sources stay as they are, and each mend stops the configuration when the
# code it replaces is not there as expected (another framework version must
# be looked at again).

# The message manager lock. A thread that takes it posts a message and waits
# until the message thread runs it; the message thread then sets the
# waiter's flag and signals the waiter's event, both members of the lock on
# the waiter's stack. The waiter left as soon as it saw the flag, without
# waiting for the event: its lock could be gone, or already made again for
# the next lock, while the message thread still locked the event's mutex, so
# that glibc aborted the process (__pthread_tpp_change_priority) or memory
# was overwritten. A plug-in takes this lock from the host's thread when its
# editor opens and when it is destroyed (its own thread runs its messages
# while no editor is open), and a host takes it for every parameter text it
# asks for from a thread of its own. The waiter now always waits for the
# event, which the message thread signals last.
#
# thwomper_mend_framework(<target> <mended source variable>): <target>
# compiles the mended message module in place of the packaged one, whose
# file the variable names then. Call it in the directory that made the target.
function(thwomper_mend_framework target mended_source)
    set(module "${JUCE_MODULES_DIR}/juce_events")
    set(mended "${PROJECT_BINARY_DIR}/framework-mends/juce_events")

    file(READ "${module}/messages/juce_MessageManager.cpp" manager)
    string(REPLACE "\r" "" manager "${manager}")
    set(racy "        while (abortWait.get() == 0)\n            lockedEvent.wait (-1);\n")
    string(FIND "${manager}" "${racy}" at)

    if(at EQUAL -1)
        message(FATAL_ERROR "${module}/messages/juce_MessageManager.cpp is not the version this build mends: "
                            "see whether its message manager lock still needs the mend in cmake/ThwomperFrameworkMends.cmake")
    endif()

    string(REPLACE "${racy}"
        "        do\n            lockedEvent.wait (-1);\n        while (abortWait.get() == 0);\n"
        manager "${manager}")

    # The module's unity file, including its other files from the package.
    file(READ "${module}/juce_events.cpp" unity)
    string(REGEX REPLACE "#include \"([^\"]+)\"" "#include \"${module}/\\1\"" unity "${unity}")
    string(REPLACE "${module}/messages/juce_MessageManager.cpp" "${mended}/juce_MessageManager.cpp" unity "${unity}")

    # Copied only when changed, so that a new configuration compiles nothing again.
    file(WRITE "${mended}/written/juce_MessageManager.cpp" "${manager}")
    file(WRITE "${mended}/written/juce_events.cpp" "${unity}")

    foreach(file juce_MessageManager.cpp juce_events.cpp)
        configure_file("${mended}/written/${file}" "${mended}/${file}" COPYONLY)
    endforeach()

    set_source_files_properties("${module}/juce_events.cpp" PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE "${mended}/juce_events.cpp")

    set(${mended_source} "${mended}/juce_events.cpp" PARENT_SCOPE)
endfunction()
