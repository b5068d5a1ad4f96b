# The JUCE modules are compiled exactly once, inside the plug-in's shared-code
# library "ThwomperV2" (created in targets/). Every layer library, test and tool
# gets the same configuration through the interface target below, so all of
# them agree with the compiled modules on every JUCE setting (the shared code's
# public definitions arrive through the link).

# The project's code is compiled with hidden symbols, as the framework's is:
# a plug-in exports nothing but its entry points, so that no other library
# in a host's process binds to our classes (or ours to its) by name.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# What a target may include depends on the target that compiles: a layer
# library sees only its include root (THWOMPER_INCLUDE_ROOT, made by
# thwomper_make_layer_include_roots), so that the compiler refuses a header
# of a layer above it or a framework module it may not use; everything else
# (tests, tools, the deliverables) sees the project's folders and every
# framework include folder.
add_library(thwomper_juce INTERFACE)
target_link_libraries(thwomper_juce INTERFACE ThwomperV2)
set(compiled_by_a_layer "$<BOOL:$<TARGET_PROPERTY:THWOMPER_INCLUDE_ROOT>>")
target_include_directories(thwomper_juce INTERFACE
    "$<${compiled_by_a_layer}:$<TARGET_PROPERTY:THWOMPER_INCLUDE_ROOT>>"
    "$<$<NOT:${compiled_by_a_layer}>:${PROJECT_SOURCE_DIR};$<TARGET_PROPERTY:ThwomperV2,INCLUDE_DIRECTORIES>>")

# Options for the project's own code, not for the JUCE modules: warnings, and
# the sanitizer of a sanitizer build. The other JUCE modules compile with the
# same flags in the normal and the thread build, so a compiler cache builds
# them only once; the thread build instruments the framework's core and
# message modules (see thwomper_instrument_framework_for_threads), the address
# build the modules that read outside input (see
# thwomper_instrument_framework_for_fuzzing).
# The address build is also the fuzzing build: clang compiles it with
# libFuzzer's coverage, so that one compilation of the project serves both the
# tests labelled "sanitize" and the fuzzing targets.
set(THWOMPER_SANITIZER "" CACHE STRING
    "Instrument the project's code: address (AddressSanitizer with UndefinedBehaviorSanitizer and libFuzzer coverage; clang, builds the fuzzing targets too) or thread")

add_library(thwomper_code_options INTERFACE)
target_compile_options(thwomper_code_options INTERFACE -Wall -Wextra -Wno-unused-parameter)

if(THWOMPER_SANITIZER STREQUAL "address")
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The address build is made with clang (CC=clang CXX=clang++), which also builds the fuzzing targets")
    endif()

    # The ignore list names code left out of coverage (and why).
    set(sanitizer_flags -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g1
        -fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/tests/processor/fuzz/coverage-ignore.txt)
elseif(THWOMPER_SANITIZER STREQUAL "thread")
    set(sanitizer_flags -fsanitize=thread -fno-omit-frame-pointer -g1)
elseif(NOT THWOMPER_SANITIZER STREQUAL "")
    message(FATAL_ERROR "THWOMPER_SANITIZER must be empty, address or thread")
endif()

# Instrumented builds compile our code with -O1 (given after the framework's
# -O3, so it wins): instrumented code at -O3 takes about twice as long to
# compile, and these builds exist to check, not to be fast.
if(sanitizer_flags)
    target_compile_options(thwomper_code_options INTERFACE -O1 ${sanitizer_flags})
    target_link_options(thwomper_code_options INTERFACE ${sanitizer_flags})
endif()

# Adds a static library for one layer of the program. Its files are compiled
# eight at a time as one (a unity build): most of a file's compile time is the
# framework's headers, which a batch then parses once, and the layers built in
# half the time on two cores (496 s before, 262 s after). So names private to
# a file must differ from those of the other files of its layer. The engine is
# not a layer here: it is compiled file by file, as its frozen reference is.
function(thwomper_add_layer name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} thwomper_juce PRIVATE thwomper_code_options)
endfunction()

# The fuzzing targets reach outside input through the framework: text,
# streams, base 64 and JSON (juce_core), value trees (juce_data_structures),
# audio buffers and readers (juce_audio_basics, juce_audio_formats) and the
# parameter state (juce_audio_processors). Those modules get the fuzzing
# build's coverage and sanitizers, so that the fuzzer sees and checks what
# happens inside them; the others (windows, devices, DSP) stay as they are.
# Comparisons are traced (so that the fuzzer learns the bytes a reader looks
# for) only in the modules that read bytes, juce_core and juce_audio_formats;
# the rest keep edge coverage, which costs less on every one of the thousand
# parameters a state restore sets. The modules are built with -O2, not -O1,
# since each run goes through them many times.
# The framework's audio code shifts negative samples left (the FLAC reader does
# it on every file), which C++20 defines and C++17 leaves undefined, and its
# MemoryBlock compares two empty blocks by passing their null data to memcmp
# with a length of 0: those two checks are left out for the framework; every
# other report halts the fuzzer and the tests.
# Call after the shared-code target exists.
function(thwomper_instrument_framework_for_fuzzing)
    set(options ${sanitizer_flags} -fno-sanitize=shift-base,nonnull-attribute -O2)

    foreach(module juce_core juce_audio_formats)
        set_source_files_properties("${JUCE_MODULES_DIR}/${module}/${module}.cpp" TARGET_DIRECTORY ThwomperV2
            PROPERTIES COMPILE_OPTIONS "${options}")
    endforeach()

    foreach(module juce_data_structures juce_audio_basics juce_audio_processors)
        set_source_files_properties("${JUCE_MODULES_DIR}/${module}/${module}.cpp" TARGET_DIRECTORY ThwomperV2
            PROPERTIES COMPILE_OPTIONS "${options};-fno-sanitize-coverage=trace-cmp")
    endforeach()
endfunction()

# The thread build instruments the framework's core and its message module
# (given: the build compiles a mended copy), so that ThreadSanitizer sees the
# framework's own synchronisation (joining a thread, the message manager and
# its lock, timers, asynchronous calls) and reports what races with it, not
# what merely looks unsynchronised from outside. Call after the shared-code
# target exists.
function(thwomper_instrument_framework_for_threads message_module_source)
    set_source_files_properties("${JUCE_MODULES_DIR}/juce_core/juce_core.cpp" "${message_module_source}"
        TARGET_DIRECTORY ThwomperV2 PROPERTIES COMPILE_OPTIONS "${sanitizer_flags}")
endfunction()
