# yox_plugin(NAME <name that users see> DEPENDS <targets>...)
#
# The plug-in of a folder src/deliverables/<folder>. It makes two targets:
#
#   yox_<folder>_plugin   the folder's sources with their artwork and presets, in every build, for tests to link
#   <folder>_dll          for Windows, the self-contained library, copied to both of its places in dist/
function(yox_plugin)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME" "DEPENDS")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(library yox_${folder}_plugin)
    yox_library(${library}_code DEPENDS ${arg_DEPENDS})
    add_library(${library} INTERFACE)
    target_link_libraries(${library} INTERFACE ${library}_code)
    yox_assets(${library} ${folder} ${library}_code)
    if(NOT WIN32)
        return()
    endif()

    set(module ${folder}_module)
    yox_plugin_module(${module} NAME ${arg_NAME} LIBRARY ${library})

    set(copies
        "${YOX_DIST_DIR}/VST2/${arg_NAME}.dll"
        "${YOX_DIST_DIR}/VST3/${arg_NAME}.vst3/Contents/x86_64-win/${arg_NAME}.vst3")
    foreach(copy IN LISTS copies)
        add_custom_command(OUTPUT ${copy}
            COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${module}> ${copy}
            DEPENDS ${module} VERBATIM)
    endforeach()
    add_custom_target(${folder}_dll ALL DEPENDS ${copies})
endfunction()

# yox_plugin_module(<target> NAME <file name without extension> LIBRARY <target that defines kDeliverable>)
#
# A plug-in's DLL, in the build folder. The exports are all that it has of its own: they draw the rest out of the
# libraries.
function(yox_plugin_module module)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;LIBRARY" "")
    add_library(${module} MODULE ${PROJECT_SOURCE_DIR}/src/hosts/entry/Exports.def)
    target_link_libraries(${module} PRIVATE yox_hosts ${arg_LIBRARY})
    target_link_options(${module} PRIVATE -s LINKER:--gc-sections,--no-insert-timestamp)
    set_target_properties(${module} PROPERTIES LINKER_LANGUAGE CXX PREFIX "" OUTPUT_NAME ${arg_NAME})
endfunction()
