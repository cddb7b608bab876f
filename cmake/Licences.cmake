# The licence texts of the third-party code and fonts inside the plug-ins, into dist/Licences.
set(licences
    "AGG=/usr/share/doc/libagg2-dev/copyright"
    "cpp-httplib=${YOX_DEPS_DIR}/src/cpp-httplib/LICENSE"
    "FreeType=${YOX_DEPS_DIR}/src/freetype/docs/FTL.TXT"
    "GCC runtime=/usr/share/doc/gcc-mingw-w64-base/copyright"
    "Liberation Sans=/usr/share/doc/fonts-liberation2/copyright"
    "libpng=${YOX_DEPS_DIR}/src/libpng1.6/LICENSE"
    "MinGW-w64 runtime=/usr/share/doc/mingw-w64-x86-64-dev/copyright"
    "minizip=${YOX_DEPS_DIR}/src/minizip/debian/copyright"
    "zlib=/usr/share/doc/libz-mingw-w64-dev/copyright")

set(copies "")
foreach(licence IN LISTS licences)
    string(REGEX MATCH "^([^=]+)=(.+)$" matched "${licence}")
    set(copy "${YOX_DIST_DIR}/Licences/${CMAKE_MATCH_1}.txt")
    add_custom_command(OUTPUT ${copy}
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_MATCH_2} ${copy}
        DEPENDS ${CMAKE_MATCH_2} VERBATIM)
    list(APPEND copies ${copy})
endforeach()
add_custom_target(licences ALL DEPENDS ${copies})
