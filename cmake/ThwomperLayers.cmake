# The layers' rules as the build keeps them. THWOMPER_LAYERS (in the top-level
# CMakeLists.txt) lists the layers lowest first, three entries a row: the
# library, its folders, and the JUCE modules its code may include.

# Every library that target links, directly or through other libraries.
function(thwomper_linked_targets target result)
    set(pending ${target})
    set(seen)

    while(NOT "${pending}" STREQUAL "")
        list(POP_FRONT pending current)

        if(current IN_LIST seen OR NOT TARGET "${current}")
            continue()
        endif()

        list(APPEND seen ${current})
        get_target_property(aliased ${current} ALIASED_TARGET)

        if(aliased)
            list(APPEND pending ${aliased})
            continue()
        endif()

        get_target_property(type ${current} TYPE)
        set(properties INTERFACE_LINK_LIBRARIES)

        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            list(APPEND properties LINK_LIBRARIES)
        endif()

        set(links)

        foreach(property ${properties})
            get_target_property(property_links ${current} ${property})

            if(property_links)
                list(APPEND links ${property_links})
            endif()
        endforeach()

        foreach(item IN LISTS links)
            # A static library's private links reach its users as $<LINK_ONLY:...>;
            # other generator expressions name no layer.
            string(REGEX REPLACE "^\\$<LINK_ONLY:([^$<>]+)>$" "\\1" item "${item}")

            if(NOT item MATCHES "[$<>]")
                list(APPEND pending ${item})
            endif()
        endforeach()
    endwhile()

    list(REMOVE_ITEM seen ${target})
    set(${result} ${seen} PARENT_SCOPE)
endfunction()

# Stops the configuration when a layer links a layer that comes after it in
# THWOMPER_LAYERS, or when one of its sources lies outside its folders (where
# the include check would not read it). Call after every layer is defined.
function(thwomper_check_layers)
    set(rows ${THWOMPER_LAYERS})
    set(layers)

    while(NOT "${rows}" STREQUAL "")
        list(POP_FRONT rows library folders)
        list(POP_FRONT rows)
        list(APPEND layers ${library})

        if(NOT TARGET ${library})
            message(FATAL_ERROR "THWOMPER_LAYERS names ${library}, which is no library")
        endif()

        separate_arguments(folders UNIX_COMMAND "${folders}")
        set(folder_paths)

        foreach(folder ${folders})
            list(APPEND folder_paths "${PROJECT_SOURCE_DIR}/${folder}")
        endforeach()

        get_target_property(sources ${library} SOURCES)
        get_target_property(source_dir ${library} SOURCE_DIR)

        foreach(source ${sources})
            get_filename_component(source_path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
            get_filename_component(source_folder "${source_path}" DIRECTORY)

            if(NOT source_folder IN_LIST folder_paths)
                message(FATAL_ERROR "${library} compiles ${source_path}, outside its folders in THWOMPER_LAYERS (${folders})")
            endif()
        endforeach()
    endwhile()

    foreach(library ${layers})
        list(FIND layers ${library} position)
        thwomper_linked_targets(${library} linked)

        foreach(other ${linked})
            list(FIND layers ${other} other_position)

            if(other_position GREATER position)
                message(FATAL_ERROR "${library} links ${other}, a layer after it in THWOMPER_LAYERS: a layer links only the layers before it")
            endif()
        endforeach()
    endforeach()
endfunction()
