# The JUCE modules are compiled exactly once, inside the plug-in's shared-code
# library "ThwomperV2" (created in targets/). Every layer library, test and tool
# sees the same headers and configuration through the interface target below, so
# all of them agree with the compiled modules on every JUCE setting (the
# shared code's public definitions arrive through the link).

add_library(thwomper_juce INTERFACE)
target_link_libraries(thwomper_juce INTERFACE ThwomperV2)
target_include_directories(thwomper_juce INTERFACE
    ${PROJECT_SOURCE_DIR}
    $<TARGET_PROPERTY:ThwomperV2,INCLUDE_DIRECTORIES>)

# Options for the project's own code, not for the JUCE modules: warnings, and
# the sanitizer of a sanitizer build. The JUCE modules compile with the same
# flags in every build, so a compiler cache builds them only once.
set(THWOMPER_SANITIZER "" CACHE STRING
    "Instrument the project's code: address (with undefined), thread, or fuzzer (libFuzzer coverage with address; clang)")

add_library(thwomper_code_options INTERFACE)
target_compile_options(thwomper_code_options INTERFACE -Wall -Wextra -Wno-unused-parameter)

if(THWOMPER_SANITIZER STREQUAL "address")
    set(sanitizer_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g1)
elseif(THWOMPER_SANITIZER STREQUAL "thread")
    set(sanitizer_flags -fsanitize=thread -fno-omit-frame-pointer -g1)
elseif(THWOMPER_SANITIZER STREQUAL "fuzzer")
    set(sanitizer_flags -fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer -g1)
elseif(NOT THWOMPER_SANITIZER STREQUAL "")
    message(FATAL_ERROR "THWOMPER_SANITIZER must be empty, address, thread or fuzzer")
endif()

if(sanitizer_flags)
    target_compile_options(thwomper_code_options INTERFACE ${sanitizer_flags})
    target_link_options(thwomper_code_options INTERFACE ${sanitizer_flags})
endif()

# Adds a static library for one layer of the program.
function(thwomper_add_layer name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} thwomper_juce PRIVATE thwomper_code_options)
endfunction()
