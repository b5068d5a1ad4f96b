# The layers' rules as the build keeps them. THWOMPER_LAYERS (in the top-level
# CMakeLists.txt) lists the layers lowest first, three entries a row: the
# library, its folders, and the JUCE modules its code may include. A folder
# holds its subfolders too, but for those that are another layer's folders
# (editor/skin, inside editor/, is the skin's).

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

# The layer whose folders hold <path> (absolute): the row with the longest
# folder that holds it; empty when none does.
function(thwomper_owning_layer path result)
    set(rows ${THWOMPER_LAYERS})
    set(owner "")
    set(owner_length 0)

    while(NOT "${rows}" STREQUAL "")
        list(POP_FRONT rows library folders)
        list(POP_FRONT rows)
        separate_arguments(folders UNIX_COMMAND "${folders}")

        foreach(folder ${folders})
            set(folder_path "${PROJECT_SOURCE_DIR}/${folder}")
            string(FIND "${path}/" "${folder_path}/" position)
            string(LENGTH "${folder_path}" length)

            if(position EQUAL 0 AND length GREATER owner_length)
                set(owner ${library})
                set(owner_length ${length})
            endif()
        endforeach()
    endwhile()

    set(${result} "${owner}" PARENT_SCOPE)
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

        get_target_property(sources ${library} SOURCES)
        get_target_property(source_dir ${library} SOURCE_DIR)

        foreach(source ${sources})
            get_filename_component(source_path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
            thwomper_owning_layer("${source_path}" owner)

            if(NOT owner STREQUAL library)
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

# The framework modules in <modules> and every module they depend on: a
# module's header includes the headers of the modules it depends on.
function(thwomper_modules_with_dependencies result)
    set(found)

    foreach(module ${ARGN})
        if(NOT TARGET ${module} OR NOT IS_DIRECTORY "${JUCE_MODULES_DIR}/${module}")
            message(FATAL_ERROR "THWOMPER_LAYERS names ${module}, which is no framework module")
        endif()

        thwomper_linked_targets(${module} dependencies)

        foreach(item ${module} ${dependencies})
            if(item MATCHES "^juce_[a-z0-9_]+$" AND IS_DIRECTORY "${JUCE_MODULES_DIR}/${item}")
                list(APPEND found ${item})
            endif()
        endforeach()
    endforeach()

    list(REMOVE_DUPLICATES found)
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Gives each layer an include root of its own in the build tree, the only
# include folder it compiles with (see thwomper_juce): links to its folders
# and those of the layers it links, and to the framework modules that their
# rows name, with the modules those depend on. An include of any other
# project or framework header then does not compile. The links are to whole
# folders, so a file added to one is seen without configuring again. Sets
# the layer's THWOMPER_INCLUDE_ROOT, and what the root shows, for the tests:
# THWOMPER_VISIBLE_LAYERS (itself and the layers it links), _FOLDERS (theirs)
# and _MODULES. Call after every layer is defined.
function(thwomper_make_layer_include_roots)
    set(rows ${THWOMPER_LAYERS})
    set(layers)

    while(NOT "${rows}" STREQUAL "")
        list(POP_FRONT rows library folders modules)
        separate_arguments(folders_of_${library} UNIX_COMMAND "${folders}")
        separate_arguments(modules_of_${library} UNIX_COMMAND "${modules}")
        list(APPEND layers ${library})
    endwhile()

    foreach(library ${layers})
        thwomper_linked_targets(${library} linked)
        set(visible ${library})
        set(folders)
        set(modules)

        foreach(layer ${library} ${linked})
            if(layer IN_LIST layers)
                list(APPEND visible ${layer})
                list(APPEND folders ${folders_of_${layer}})
                list(APPEND modules ${modules_of_${layer}})
            endif()
        endforeach()

        list(REMOVE_DUPLICATES visible)
        set(root "${PROJECT_BINARY_DIR}/layer_include_roots/${library}")
        # Removes the links, not what they point to.
        file(REMOVE_RECURSE "${root}")

        foreach(folder ${folders})
            # A folder inside another one it sees is reached through that one.
            set(reached FALSE)

            foreach(outer ${folders})
                string(FIND "${folder}/" "${outer}/" position)

                if(position EQUAL 0 AND NOT outer STREQUAL folder)
                    set(reached TRUE)
                endif()
            endforeach()

            if(reached)
                continue()
            endif()

            # A link to this folder would show every folder inside it.
            foreach(other ${layers})
                if(other IN_LIST visible)
                    continue()
                endif()

                foreach(other_folder ${folders_of_${other}})
                    string(FIND "${other_folder}/" "${folder}/" position)

                    if(position EQUAL 0)
                        message(FATAL_ERROR "${other_folder} (${other}) lies in ${folder}, which ${library} sees: a layer's folders hold no folder of a layer it does not link")
                    endif()
                endforeach()
            endforeach()

            get_filename_component(parent "${root}/${folder}" DIRECTORY)
            file(MAKE_DIRECTORY "${parent}")
            file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
        endforeach()

        thwomper_modules_with_dependencies(modules ${modules})

        foreach(module ${modules})
            file(CREATE_LINK "${JUCE_MODULES_DIR}/${module}" "${root}/${module}" SYMBOLIC)
        endforeach()

        set_target_properties(${library} PROPERTIES
            THWOMPER_INCLUDE_ROOT "${root}"
            THWOMPER_VISIBLE_LAYERS "${visible}"
            THWOMPER_VISIBLE_FOLDERS "${folders}"
            THWOMPER_VISIBLE_MODULES "${modules}")
    endforeach()
endfunction()
