find_package(GTest REQUIRED)

# Every test process runs with HOME pointing at a fresh temporary folder, so
# nothing a test does can reach the real user's configuration.
set(THWOMPER_FRESH_HOME "${PROJECT_SOURCE_DIR}/tests/support/with-fresh-home.sh")

# Runs a command on the X display there is, or on a virtual one (Xvfb).
set(THWOMPER_WITH_DISPLAY "${PROJECT_SOURCE_DIR}/tests/support/with-display.sh")

# thwomper_add_test(<name> SOURCES <files...> [LIBS <libs...>] [LABELS <labels...>]
#                   [ARGS <arguments...>] [TIMEOUT <seconds>]
#                   [NEEDS_DISPLAY | NEEDS_PRIVATE_DISPLAY])
# LABELS: "sanitize" marks the concurrency and bad-input tests that the
# sanitizer builds run. NEEDS_DISPLAY: the test opens windows, so it runs on
# a virtual display when there is no X display. NEEDS_PRIVATE_DISPLAY: it
# needs the keyboard focus, so it always gets a virtual display of its own
# (tests running in parallel on one display take the focus from each other).
function(thwomper_add_test name)
    cmake_parse_arguments(ARG "NEEDS_DISPLAY;NEEDS_PRIVATE_DISPLAY" "TIMEOUT" "SOURCES;LIBS;LABELS;ARGS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} thwomper_test_support thwomper_code_options)

    if(ARG_NEEDS_PRIVATE_DISPLAY)
        set(display ${THWOMPER_WITH_DISPLAY} --private)
    elseif(ARG_NEEDS_DISPLAY)
        set(display ${THWOMPER_WITH_DISPLAY})
    endif()

    add_test(NAME ${name} COMMAND ${THWOMPER_FRESH_HOME} ${display} $<TARGET_FILE:${name}> ${ARG_ARGS})

    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()

    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABELS}")
endfunction()
