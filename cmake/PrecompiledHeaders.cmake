# Precompiled headers. Parsing GoogleTest, GoogleMock and the project headers a test suite includes everywhere was
# about 60% of a test batch's compile time; a precompiled header parses them once, and every unity batch of the suites
# that share it loads the result instead.
#
# GCC only (both MinGW presets and the native g++ build). Clang's precompiled headers record the absolute path and
# time of every header they hold and refuse to load when these differ, so one taken from the compiler cache of a clone
# at another path would not load.
#
# The compiler cache keeps precompiled headers and the objects that use them (scripts/compiler-cache.sh sets the
# sloppiness it needs). Headers are named in angle brackets, so the generated cmake_pch.hxx holds no path of the clone
# and a clone at another path hashes and hits the same entries.
#
# A precompiled header makes every header it holds visible to every source of the suite, which could hide a missing
# include in a project header: the check_headers target compiles each project header alone (see README).

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(tallyvane_pch_default ON)
else()
    set(tallyvane_pch_default OFF)
endif()
option(TALLYVANE_PRECOMPILED_HEADERS "Precompile the headers the test suites share (GCC)" ${tallyvane_pch_default})

# Adds NAME, a target that only builds the precompiled header of HEADERS (paths below an include directory, written
# without brackets) for the targets that reuse it, with the include directories and definitions of LIBRARIES. A
# target may reuse it only when it compiles with the same flags, i.e. is defined in the same directory or one that
# adds no options of its own.
function(tallyvane_add_precompiled_headers name)
    if(NOT TALLYVANE_PRECOMPILED_HEADERS)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "HEADERS;LIBRARIES")
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled header of ${name} is this target's only product.\n")
    add_library(${name} OBJECT ${source})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    list(TRANSFORM ARG_HEADERS REPLACE "^(.+)$" "<\\1>")
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
    tallyvane_keep_precompiled_headers_cacheable(${name})
endfunction()

# Makes TARGET compile with the precompiled header that DONOR (from tallyvane_add_precompiled_headers) built.
function(tallyvane_reuse_precompiled_headers target donor)
    if(NOT TALLYVANE_PRECOMPILED_HEADERS)
        return()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${donor})
    tallyvane_keep_precompiled_headers_cacheable(${target})
endfunction()

# When the compiler cache misses in direct mode it preprocesses the source; with -fpch-preprocess the output names the
# precompiled header instead of repeating the text of every header it holds.
function(tallyvane_keep_precompiled_headers_cacheable target)
    target_compile_options(${target} PRIVATE -fpch-preprocess)
endfunction()
