# Precompiled headers for test and tool code. Parsing the framework's module
# headers is about half of what compiling a window test's file costs (ten of
# its twenty seconds), so the tests and tools share two precompiled sets. The
# layer libraries have none: their files are smaller, and loading a set of
# 330 MB cost them more than parsing the headers they include (the editor's
# library took 70 % longer to build with one). The compiler uses a
# precompiled header only when it was made with the same code generation
# options, so programs (position-independent executables) and libraries
# (position-independent code) need a set each.

# thwomper_precompile_modules(<target> <module>...): <target> precompiles the
# headers of these framework modules.
function(thwomper_precompile_modules target)
    set(headers)
    foreach(module ${ARGN})
        list(APPEND headers "<${module}/${module}.h>")
    endforeach()
    target_precompile_headers(${target} PRIVATE ${headers})
    # Says so when the compiler cannot use a set (and parses the headers again).
    target_compile_options(${target} PRIVATE -Winvalid-pch)
endfunction()

# Made once the editor exists: the two shared sets for test and tool code, with
# every module the editor sees and the test framework.
function(thwomper_add_shared_precompiled_headers)
    set(source "${PROJECT_BINARY_DIR}/thwomper_precompiled_headers.cpp")
    file(WRITE "${source}" "// Owns the precompiled headers that the tests and tools share.\n")

    foreach(kind library program)
        set(owner thwomper_precompiled_headers_for_${kind})
        add_library(${owner} OBJECT "${source}")
        target_link_libraries(${owner} PRIVATE thwomper_editor thwomper_code_options)
        thwomper_precompile_modules(${owner} juce_gui_extra juce_audio_processors juce_audio_formats juce_dsp)
    endforeach()

    # Every test program links the test framework; not every helper library does
    # (its definitions must be the same where a set is made and used).
    target_link_libraries(thwomper_precompiled_headers_for_program PRIVATE GTest::gtest)
    target_precompile_headers(thwomper_precompiled_headers_for_program PRIVATE <gtest/gtest.h>)

    # An object library is compiled as library code (-fPIC); the programs' set
    # as executables are (the later -fPIE wins).
    target_compile_options(thwomper_precompiled_headers_for_program PRIVATE -fPIE)
endfunction()

# Test code is compiled at -O1 (given after the framework's -O3, so it wins):
# a test's file compiles about a sixth faster, and the code it tests keeps
# the optimisation of the libraries it lives in.
add_library(thwomper_test_code_options INTERFACE)
target_compile_options(thwomper_test_code_options INTERFACE -O1)

# thwomper_use_shared_precompiled_headers(<target>...): test and tool targets
# take the shared set that matches their kind, and are compiled as test code.
function(thwomper_use_shared_precompiled_headers)
    foreach(target ${ARGN})
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY")
            continue()
        endif()

        target_compile_options(${target} PRIVATE -Winvalid-pch)
        target_link_libraries(${target} PRIVATE thwomper_test_code_options)

        if(type STREQUAL "EXECUTABLE")
            target_precompile_headers(${target} REUSE_FROM thwomper_precompiled_headers_for_program)
        else()
            target_precompile_headers(${target} REUSE_FROM thwomper_precompiled_headers_for_library)
        endif()
    endforeach()
endfunction()

# thwomper_use_shared_precompiled_headers_below(<folder> [EXCEPT_FOLDERS <name>...]
#                                               [EXCEPT_TARGETS <target>...]):
# every target made in <folder> and the folders below it, except those made in
# the named folders right below <folder> and the named targets.
function(thwomper_use_shared_precompiled_headers_below folder)
    cmake_parse_arguments(ARG "" "" "EXCEPT_FOLDERS;EXCEPT_TARGETS" ${ARGN})
    set(pending "${folder}")
    set(targets)

    while(pending)
        list(POP_FRONT pending current)
        get_property(made DIRECTORY "${current}" PROPERTY BUILDSYSTEM_TARGETS)
        list(APPEND targets ${made})
        get_property(below DIRECTORY "${current}" PROPERTY SUBDIRECTORIES)

        foreach(subfolder ${below})
            file(RELATIVE_PATH name "${folder}" "${subfolder}")
            if(NOT name IN_LIST ARG_EXCEPT_FOLDERS)
                list(APPEND pending "${subfolder}")
            endif()
        endforeach()
    endwhile()

    list(REMOVE_ITEM targets ${ARG_EXCEPT_TARGETS}
        thwomper_precompiled_headers_for_library thwomper_precompiled_headers_for_program)
    thwomper_use_shared_precompiled_headers(${targets})
endfunction()
