find_package(GTest REQUIRED)

# Every test process runs with HOME pointing at a fresh temporary folder, so
# nothing a test does can reach the real user's configuration.
set(THWOMPER_FRESH_HOME "${PROJECT_SOURCE_DIR}/tests/support/with-fresh-home.sh")

# thwomper_add_test(<name> SOURCES <files...> [LIBS <libs...>] [LABELS <labels...>]
#                   [ARGS <arguments...>] [TIMEOUT <seconds>])
# LABELS: "sanitize" marks the concurrency and bad-input tests that the
# sanitizer builds run.
function(thwomper_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS;ARGS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} thwomper_test_support thwomper_code_options)
    add_test(NAME ${name} COMMAND ${THWOMPER_FRESH_HOME} $<TARGET_FILE:${name}> ${ARG_ARGS})

    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()

    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABELS}")
endfunction()
