# yox_assets(<target> <name> <library>)
#
# Paints the artwork and writes the factory presets of the deliverable in <library>, with a program made for the
# purpose, and compiles them into <target> as its editor archive. The files stay in <name>_assets/ for a look.
function(yox_assets target name library)
    set(program ${name}_asset_writer)
    set(folder ${name}_assets)
    add_executable(${program} EXCLUDE_FROM_ALL $<TARGET_OBJECTS:yox_assets>)
    target_link_libraries(${program} PRIVATE yox_preset_writer yox_painter ${library})
    target_link_options(${program} PRIVATE $<$<BOOL:${WIN32}>:-s>)
    set_target_properties(${program} PROPERTIES LINKER_LANGUAGE CXX)

    add_custom_command(OUTPUT ${folder}.stamp
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${program} ${folder}
        COMMAND ${CMAKE_COMMAND} -E touch ${folder}.stamp
        DEPENDS ${program}
        COMMENT "Painting the artwork and writing the presets of ${name}" VERBATIM)
    yox_resources(${target} ACCESSOR editorArchive
        FOLDERS ${CMAKE_CURRENT_BINARY_DIR}/${folder} DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${folder}.stamp)
endfunction()
