# yox_resources(<target> ACCESSOR <function> [NAMESPACE <namespace>] [FILES [<entry>=]<file>...] [FOLDERS <folder>...]
#               [DEPENDS <files or targets>...])
#
# Packs a "RESOURCE2" archive and compiles it into a target of the calling folder, which then defines
# `Core::ByteSpan <namespace>::<function>()`. The namespace is Resources unless one is given. A file's entry has the
# file's name unless one is given; the files below a folder are named by their path in it ("presets/Warm.fxPreset").
# Paths are absolute. A folder's content isn't watched: DEPENDS names what changes whenever it does.
function(yox_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "ACCESSOR;NAMESPACE" "FILES;FOLDERS;DEPENDS")
    if(NOT arg_NAMESPACE)
        set(arg_NAMESPACE Resources)
    endif()
    string(MAKE_C_IDENTIFIER ${target}_${arg_ACCESSOR} name)
    set(base ${CMAKE_CURRENT_BINARY_DIR}/${name})

    set(inputs "")
    foreach(input IN LISTS arg_FILES arg_FOLDERS)
        string(REGEX MATCH "^([^/=][^=]*=)?(.*)" matched "${input}")
        if(CMAKE_MATCH_1)
            string(APPEND inputs "${input}\n")
        else()
            string(APPEND inputs "=${input}\n")
        endif()
        if(input IN_LIST arg_FILES)
            list(APPEND arg_DEPENDS "${CMAKE_MATCH_2}")
        endif()
    endforeach()
    file(GENERATE OUTPUT ${base}.list CONTENT "${inputs}")

    add_custom_command(OUTPUT ${base}.archive
        COMMAND packer ${name}.list ${name}.archive
        DEPENDS packer ${base}.list ${arg_DEPENDS}
        COMMENT "Packing ${name}" VERBATIM)

    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Resources.cpp.in ${base}.cpp @ONLY)
    set_source_files_properties(${base}.cpp PROPERTIES OBJECT_DEPENDS ${base}.archive)

    # A library of headers alone has nowhere to put an object.
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        add_library(${name} STATIC ${base}.cpp)
        target_link_libraries(${name} PRIVATE yox_core)
        target_link_libraries(${target} INTERFACE ${name})
    else()
        target_sources(${target} PRIVATE ${base}.cpp)
    endif()
endfunction()
