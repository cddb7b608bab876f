# Compiler and linker settings. YOX_SANITIZE, set by the presets, chooses the sanitizers of a native build.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Paths relative to the tree let every checkout share one cache.
find_program(YOX_CCACHE ccache)
if(YOX_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${YOX_CCACHE})
endif()

# The sound depends on the stated precision: no fused operations, and never -ffast-math.
add_compile_options(-ffp-contract=off -fno-math-errno)
add_compile_options(-Wall -Wextra -Werror -Wno-multichar -Wno-missing-field-initializers)

if(WIN32)
    add_compile_options(-O2)
    add_compile_definitions(NOMINMAX UNICODE _UNICODE _USE_MATH_DEFINES _WIN32_WINNT=0x0601)
    add_link_options(-static)
elseif(YOX_SANITIZE)
    add_compile_options(-O1 -g1 -fno-omit-frame-pointer -fsanitize=${YOX_SANITIZE} -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${YOX_SANITIZE} $<$<CXX_COMPILER_ID:GNU>:-fuse-ld=gold>)
    # GCC's flow-based warnings misfire on instrumented code; the Windows build keeps them.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow -Wno-format-truncation)
    else()
        # Clang only builds the fuzzers. Its allowance for tables that are worked out while compiling is small.
        add_compile_options(-Wno-error -fconstexpr-steps=100000000)
    endif()
else()
    add_compile_options(-O2 -g)
endif()

# A lower layer may call a function that a higher one defines, so the linker searches the libraries as a group.
foreach(rule CMAKE_CXX_LINK_EXECUTABLE CMAKE_CXX_CREATE_SHARED_LIBRARY CMAKE_CXX_CREATE_SHARED_MODULE)
    string(REPLACE "<LINK_LIBRARIES>" "-Wl,--start-group <LINK_LIBRARIES> -Wl,--end-group" ${rule} "${${rule}}")
endforeach()
