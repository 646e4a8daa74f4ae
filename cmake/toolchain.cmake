# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# -fPIC for programs too, so that one precompiled header serves every target.
add_compile_options(-fPIC -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports overlaps and overruns that cannot happen inside std::string and std::vector.
    add_compile_options(-Wno-restrict -Wno-stringop-overread -Wno-stringop-overflow -Wno-array-bounds -fpch-preprocess)
endif()
add_link_options(-fuse-ld=mold -Wl,--as-needed)

set(ZORVIC_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize")
if(ZORVIC_SANITIZE)
    add_compile_options(-fsanitize=${ZORVIC_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZORVIC_SANITIZE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # RapidJSON adds an offset to a null pointer, only to compare it, before its stack is first allocated.
        add_compile_options(-fno-sanitize=pointer-overflow)
    endif()
endif()

# With paths made relative to the checkout, all checkouts on a machine share one compiler cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# The system's interpreter is the one that sees Debian's Python packages.
set(ZORVIC_PYTHON /usr/bin/python3 CACHE FILEPATH "Python for the build's own scripts")
# Where the `resources` target puts what the app reads at run time.
set(ZORVIC_RESOURCE_DIR ${CMAKE_BINARY_DIR}/resources)
