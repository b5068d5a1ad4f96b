find_package(GTest REQUIRED)

# Every test process runs with HOME pointing at a fresh temporary folder, so
# nothing a test does can reach the real user's configuration.
set(THWOMPER_FRESH_HOME "${PROJECT_SOURCE_DIR}/tests/support/with-fresh-home.sh")

# Runs a command on the X display there is, or on a virtual one (Xvfb).
set(THWOMPER_WITH_DISPLAY "${PROJECT_SOURCE_DIR}/tests/support/with-display.sh")

# thwomper_add_test(<name> SOURCES <files...> [LIBS <libs...>] [LABELS <labels...>]
#                   [ARGS <arguments...>] [TIMEOUT <seconds>]
#                   [NEEDS_DISPLAY | NEEDS_PRIVATE_DISPLAY | SCREENS <WIDTHxHEIGHT...>])
# LABELS: "sanitize" marks the concurrency and bad-input tests that the
# sanitizer builds run. NEEDS_DISPLAY: the test opens windows, so it runs on
# a virtual display when there is no X display. NEEDS_PRIVATE_DISPLAY: it
# needs the keyboard focus, so it always gets a virtual display of its own
# (tests running in parallel on one display take the focus from each other).
# SCREENS: the test runs once per size, as <name>_<size>, each time on a
# virtual display of its own with a screen of that size, which it finds in
# the environment variable THWOMPER_TEST_SCREEN.
option(THWOMPER_UNSANITIZED_RUNS_SANITIZE_TESTS
    "A build without sanitizers builds and runs the tests labelled \"sanitize\" too (scripts/test.sh runs them only in the sanitizer builds)" ON)

function(thwomper_add_test name)
    cmake_parse_arguments(ARG "NEEDS_DISPLAY;NEEDS_PRIVATE_DISPLAY" "TIMEOUT" "SOURCES;LIBS;LABELS;ARGS;SCREENS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} thwomper_test_support thwomper_code_options)

    if("sanitize" IN_LIST ARG_LABELS AND NOT THWOMPER_SANITIZER AND NOT THWOMPER_UNSANITIZED_RUNS_SANITIZE_TESTS)
        set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL TRUE)
        return()
    endif()

    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()

    if(ARG_SCREENS)
        foreach(screen ${ARG_SCREENS})
            add_test(NAME ${name}_${screen}
                COMMAND ${THWOMPER_FRESH_HOME} ${THWOMPER_WITH_DISPLAY} --screen ${screen} $<TARGET_FILE:${name}> ${ARG_ARGS})
            set_tests_properties(${name}_${screen} PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABELS}"
                ENVIRONMENT "THWOMPER_TEST_SCREEN=${screen}")
        endforeach()
        return()
    endif()

    if(ARG_NEEDS_PRIVATE_DISPLAY)
        set(display ${THWOMPER_WITH_DISPLAY} --private)
    elseif(ARG_NEEDS_DISPLAY)
        set(display ${THWOMPER_WITH_DISPLAY})
    endif()

    add_test(NAME ${name} COMMAND ${THWOMPER_FRESH_HOME} ${display} $<TARGET_FILE:${name}> ${ARG_ARGS})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABELS}")
endfunction()

# thwomper_add_fuzzer(<name> SOURCES <files...> LIBS <libs...> SEEDS <files...> DICTIONARY <file>
#                     [MAX_LEN <bytes>] [TIMEOUT <seconds>])
# A libFuzzer target, made only in the address build (scripts/fuzz.sh). It is
# also a test labelled "fuzz" that fuzzes for THWOMPER_FUZZ_SECONDS, starting
# from copies of the seed files and from the inputs earlier runs found (both
# kept in the build folder). A crash, a sanitizer report, a failed check or an
# input that runs longer than TIMEOUT seconds (THWOMPER_FUZZ_TIMEOUT unless
# given) fails the test and is written to <build>/fuzz-findings/<name>-*.
set(THWOMPER_FUZZ_SECONDS 60 CACHE STRING "How long each fuzzing test runs")
set(THWOMPER_FUZZ_TIMEOUT 5 CACHE STRING "Seconds one input may take before it counts as a finding")

# Inputs up to MAX_LEN bytes, 8 KB unless given, and never less than the
# largest seed (a seed read in part never reaches what its end holds): a
# run's work grows with its input. Allocations are neither filled nor
# traced far back, and freed memory is held back less long, which doubles the
# runs per second. Each target keeps what its last run loaded until the next
# run replaces it, so almost every run would look like a leak to libFuzzer and
# be run again with a leak check: leaks are looked for when it exits.
set(fuzz_asan_options "abort_on_error=1:max_malloc_fill_size=0:malloc_context_size=8:quarantine_size_mb=32")

function(thwomper_add_fuzzer name)
    if(NOT THWOMPER_SANITIZER STREQUAL "address")
        return()
    endif()

    get_property(instrumented GLOBAL PROPERTY thwomper_framework_instrumented)

    if(NOT instrumented)
        thwomper_instrument_framework_for_fuzzing()
        set_property(GLOBAL PROPERTY thwomper_framework_instrumented TRUE)
    endif()

    cmake_parse_arguments(ARG "" "DICTIONARY;MAX_LEN;TIMEOUT" "SOURCES;LIBS;SEEDS" ${ARGN})

    if(NOT ARG_MAX_LEN)
        set(ARG_MAX_LEN 8192)
    endif()

    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT ${THWOMPER_FUZZ_TIMEOUT})
    endif()

    foreach(seed ${ARG_SEEDS})
        if(IS_DIRECTORY "${seed}")
            file(GLOB_RECURSE seed_files "${seed}/*")
        else()
            set(seed_files "${seed}")
        endif()

        foreach(seed_file ${seed_files})
            file(SIZE "${seed_file}" seed_size)

            if(seed_size GREATER ARG_MAX_LEN)
                set(ARG_MAX_LEN ${seed_size})
            endif()
        endforeach()
    endforeach()

    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} thwomper_code_options)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)

    set(seeds "${PROJECT_BINARY_DIR}/fuzz-seeds/${name}")
    set(corpus "${PROJECT_BINARY_DIR}/fuzz-corpus/${name}")
    set(findings "${PROJECT_BINARY_DIR}/fuzz-findings")
    file(REMOVE_RECURSE "${seeds}")
    file(COPY ${ARG_SEEDS} DESTINATION "${seeds}")
    file(MAKE_DIRECTORY "${corpus}" "${findings}")
    math(EXPR limit "${THWOMPER_FUZZ_SECONDS} + 300")

    add_test(NAME ${name}
        COMMAND ${THWOMPER_FRESH_HOME} $<TARGET_FILE:${name}>
            -max_total_time=${THWOMPER_FUZZ_SECONDS} -timeout=${ARG_TIMEOUT} -rss_limit_mb=2048 -max_len=${ARG_MAX_LEN} -detect_leaks=0 -close_fd_mask=2
            -dict=${ARG_DICTIONARY} -print_final_stats=1 -artifact_prefix=${findings}/${name}-
            ${corpus} ${seeds})
    set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT ${limit} ENVIRONMENT
        "ASAN_OPTIONS=${fuzz_asan_options};UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp")
endfunction()
