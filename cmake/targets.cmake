# The three kinds of target. Each takes the .cpp files below its folder, so a new file needs no list.

# One precompiled header of the standard library for the whole project.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/pch.cpp CONTENT "")
add_library(zorvic_pch OBJECT ${CMAKE_BINARY_DIR}/generated/pch.cpp)
set(standard_headers <algorithm> <any> <array> <atomic> <chrono> <cmath> <cstdint> <deque> <functional> <map> <memory>
    <mutex> <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>)
target_precompile_headers(zorvic_pch PRIVATE ${standard_headers})

# zorvic_packages(<target> <pkg-config module>...): the target uses these system libraries privately.
function(zorvic_packages target)
    foreach(module ${ARGN})
        string(MAKE_C_IDENTIFIER "pkg_${module}" prefix)
        if(NOT TARGET PkgConfig::${prefix})
            pkg_check_modules(${prefix} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
            # A package's own compiler options (-pthread) would rule the shared precompiled header out.
            get_target_property(options PkgConfig::${prefix} INTERFACE_COMPILE_OPTIONS)
            if(options)
                list(FILTER options EXCLUDE REGEX "^-pthread$|^-D_REENTRANT$")
                set_property(TARGET PkgConfig::${prefix} PROPERTY INTERFACE_COMPILE_OPTIONS ${options})
            endif()
        endif()
        target_link_libraries(${target} PRIVATE PkgConfig::${prefix})
    endforeach()
endfunction()

function(zorvic_sources out folder)
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# zorvic_library(<name> <folder> [USES <target>...] [PACKAGES <module>...]): a static library; main.cpp is left out.
function(zorvic_library name folder)
    cmake_parse_arguments(arg "" "" "USES;PACKAGES" ${ARGN})
    zorvic_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/generated/pch.cpp)
    target_link_libraries(${name} PUBLIC ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM zorvic_pch)
    zorvic_packages(${name} ${arg_PACKAGES})
endfunction()

# zorvic_program(<name> <source>... [USES <target>...] [PACKAGES <module>...]): a program in bin/.
function(zorvic_program name)
    cmake_parse_arguments(arg "" "" "USES;PACKAGES" ${ARGN})
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    if(ZORVIC_SANITIZE)
        target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/sanitizer_defaults.cpp)
    endif()
    target_link_libraries(${name} PRIVATE ${arg_USES})
    zorvic_packages(${name} ${arg_PACKAGES})
endfunction()

# zorvic_tests(<name> <folder> [USES <target>...] [PACKAGES <module>...]): a GoogleTest program.
# If it has suites named *Threads, it joins `threaded_tests`, which the thread sanitizer builds and runs.
include(GoogleTest)
add_custom_target(threaded_tests)
function(zorvic_tests name folder)
    cmake_parse_arguments(arg "" "" "USES;PACKAGES" ${ARGN})
    zorvic_sources(sources ${folder})
    if(NOT sources)
        return()
    endif()
    zorvic_program(${name} ${sources} USES ${arg_USES} GTest::gmock GTest::gtest_main PACKAGES ${arg_PACKAGES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_precompile_headers(${name} REUSE_FROM zorvic_test_pch)

    set(threaded FALSE)
    foreach(source ${sources})
        file(STRINGS ${source} suites REGEX "^TEST(_F|_P)?\\([A-Za-z]*Threads,")
        if(suites)
            set(threaded TRUE)
        endif()
    endforeach()
    if(threaded)
        add_dependencies(threaded_tests ${name})
    endif()
    if(threaded OR NOT ZORVIC_SANITIZE STREQUAL "thread")
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
            TEST_PREFIX ${name}. PROPERTIES TIMEOUT 300)
    endif()
endfunction()
