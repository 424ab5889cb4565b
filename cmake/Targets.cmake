# How a folder becomes a target. Sources are found, not listed: adding a file needs no edit here.

add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE Qt6::Core Qt6::Gui)

# Only system headers: a path inside the checkout would keep worktrees from sharing the cache.
set(BRIVIO_PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <optional> <set> <span> <unordered_map>
    <variant> <vector> <QByteArray> <QColor> <QHash> <QImage> <QRectF> <QString> <QStringList> <QTransform>)

# brivio_precompiled_header(<name> <header>...): a precompiled header for other targets to reuse.
function(brivio_precompiled_header name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE common)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

brivio_precompiled_header(pch ${BRIVIO_PRECOMPILED_HEADERS})

# Gives a target every .cpp file under FOLDERS whose path does not match EXCLUDE.
# OPTIMIZED is for pixel and sample loops, which are too slow to run unoptimised even in a debug build.
function(brivio_configure_target name)
    cmake_parse_arguments(ARG "OPTIMIZED" "EXCLUDE;PCH" "FOLDERS;SOURCES;LINKS" ${ARGN})
    foreach(folder ${ARG_FOLDERS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
        if(ARG_EXCLUDE)
            list(FILTER found EXCLUDE REGEX ${ARG_EXCLUDE})
        endif()
        target_sources(${name} PRIVATE ${found})
    endforeach()
    target_sources(${name} PRIVATE ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC common ${ARG_LINKS})
    if(ARG_OPTIMIZED)
        target_compile_options(${name} PRIVATE -O2)
    elseif(ARG_PCH)
        target_precompile_headers(${name} REUSE_FROM ${ARG_PCH})
    else()
        target_precompile_headers(${name} REUSE_FROM pch)
    endif()
endfunction()

function(brivio_library name)
    add_library(${name} STATIC)
    brivio_configure_target(${name} ${ARGN})
endfunction()

function(brivio_program name)
    add_executable(${name})
    brivio_configure_target(${name} ${ARGN})
endfunction()
