# How libraries, tools and tests are declared. Each takes the sources of the folder that declares it.

# The *.cpp files below a folder that suit this build: win32/ is for Windows only and native/ for the other builds.
# A subfolder with a CMakeLists.txt of its own speaks for itself.
function(yox_folder_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.cpp)
    file(GLOB_RECURSE lists RELATIVE ${folder} ${folder}/CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH subfolder)
        list(FILTER sources EXCLUDE REGEX "^${subfolder}/")
    endforeach()
    if(WIN32)
        list(FILTER sources EXCLUDE REGEX "(^|/)native/")
    else()
        list(FILTER sources EXCLUDE REGEX "(^|/)win32/")
    endif()
    list(TRANSFORM sources PREPEND ${folder}/)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# yox_library(<name> [DEPENDS <targets>...] [PRIVATE <targets>...])
#
# The static library of this folder. It is included by its path below src/, tools/ or tests/ ("gui/CView.h",
# "host/Plugin.h"), through a link that only its dependants can see: an include that points the wrong way fails.
# In the native builds the doubles in tests/support/native/<folder> take the place of win32/.
function(yox_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS;PRIVATE")
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "^(src|tools|tests)/" "" folder ${path})

    set(view ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${view}/${folder} SYMBOLIC)

    yox_folder_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    set(doubles "")
    if(NOT WIN32 AND path MATCHES "^src/")
        yox_folder_sources(doubles ${PROJECT_SOURCE_DIR}/tests/support/native/${folder})
        set_source_files_properties(${doubles} PROPERTIES INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/tests)
    endif()

    if(sources OR doubles)
        add_library(${name} STATIC ${sources} ${doubles})
        target_include_directories(${name} PUBLIC ${view})
        target_link_libraries(${name} PUBLIC ${arg_DEPENDS} PRIVATE ${arg_PRIVATE})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${view})
        target_link_libraries(${name} INTERFACE ${arg_DEPENDS})
    endif()
endfunction()

# yox_program(<name> [DEPENDS <targets>...] [SOURCES <files>...])
#
# A program in build/<preset>/bin, from the named sources or else from those of this folder.
function(yox_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS;SOURCES")
    if(NOT arg_SOURCES)
        yox_folder_sources(arg_SOURCES ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_DEPENDS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

add_custom_target(tests)

# yox_test(<name> [DEPENDS <targets>...] [SOURCES <files>...] [NEEDS <targets>...] [TIMEOUT <seconds>] [TSAN]
#          [EXCLUSIVE])
#
# A GoogleTest program. NEEDS are built first but not linked (a DLL that the tests load). With TSAN, the tests that
# have "Threads" in their name run in the tsan build too. EXCLUSIVE programs run one at a time under Wine, where all
# share one registry, one Desktop and one mouse.
function(yox_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "TSAN;EXCLUSIVE" "TIMEOUT" "DEPENDS;SOURCES;NEEDS")
    if(NOT arg_SOURCES)
        yox_folder_sources(arg_SOURCES ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    set(filter "")
    if(YOX_SANITIZE STREQUAL "thread")
        set(filter --gtest_filter=*Threads*)
    endif()
    if(NOT arg_SOURCES OR (filter AND NOT arg_TSAN))
        return()
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 300)
    endif()

    yox_program(${name} SOURCES ${arg_SOURCES} DEPENDS ${arg_DEPENDS} GTest::gtest_main)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    # Assertions are slow to optimise and gain nothing from it.
    target_compile_options(${name} PRIVATE $<IF:$<BOOL:${WIN32}>,-O1,-O0>)
    if(YOX_FUZZ)
        return()  # the tests of that build are the fuzzers alone
    endif()
    add_dependencies(tests ${name})
    if(arg_NEEDS)
        add_dependencies(${name} ${arg_NEEDS})
    endif()

    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 ${filter})
    # Wine does not always pass a crash on as an exit code.
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${arg_TIMEOUT} FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\];wine: Unhandled")
    if(WIN32 AND arg_EXCLUSIVE)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK desktop)
    endif()
endfunction()

# Adds every folder below the given one that has a CMakeLists.txt.
function(yox_add_folders root)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
