# Configures a small project of three libraries, two of them in one folder, and a program with one
# include put into a source, and checks that the configure stops exactly where that include
# crosses a layer.

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(Layers LANGUAGES CXX)
include(${TARGETS})
add_subdirectory(src/ui)
add_subdirectory(src/core)
add_subdirectory(src/app)
tresk_check_layers()
")
# Scene.* is a library of its own in the folder of tresk_ui.
file(WRITE ${WORK}/src/ui/CMakeLists.txt "tresk_library(tresk_ui EXCEPT Scene.cpp)
add_library(tresk_scene STATIC Scene.cpp)
target_link_libraries(tresk_scene PUBLIC tresk_ui)
tresk_layer(tresk_scene Scene)
")
file(WRITE ${WORK}/src/ui/Theme.h "#pragma once\n")
file(WRITE ${WORK}/src/ui/Scene.h "#pragma once\n")
file(WRITE ${WORK}/src/core/CMakeLists.txt "tresk_library(tresk_core)\n")
file(WRITE ${WORK}/src/core/Scoring.h "#pragma once\n")
file(WRITE ${WORK}/src/app/CMakeLists.txt "tresk_program(tresk_app tresk_core)\n")
file(WRITE ${WORK}/tests/Fixture.h "#pragma once\n")

# The source, the line put into it, and whether the configure must stop.
set(cases
    "src/core/Scoring.cpp|#include <ui/Theme.h>|stops"
    "src/core/Scoring.cpp|#  include \"ui/Theme.h\"|stops"
    "src/core/Scoring.cpp|#include \"../ui/Theme.h\"|stops"
    "src/core/Scoring.cpp|#include \"../../tests/Fixture.h\"|stops"
    "src/app/main.cpp|#include \"ui/Theme.h\"|stops"
    "src/core/Scoring.cpp|#include \"Scoring.h\"|passes"
    "src/core/Scoring.cpp|#include <vector>|passes"
    "src/app/main.cpp|#include <core/Scoring.h>|passes"
    "src/app/main.cpp|#include \"../core/Scoring.h\"|passes"
    "src/ui/Theme.cpp|#include \"ui/Scene.h\"|stops"
    "src/ui/Theme.cpp|#include \"Scene.h\"|stops"
    "src/ui/Scene.cpp|#include \"ui/Theme.h\"|passes")
foreach(case ${cases})
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 source)
    list(GET case 1 line)
    list(GET case 2 expected)
    file(WRITE ${WORK}/src/core/Scoring.cpp "#include \"core/Scoring.h\"\n")
    file(WRITE ${WORK}/src/app/main.cpp "int main() {}\n")
    file(WRITE ${WORK}/src/ui/Theme.cpp "#include \"ui/Theme.h\"\n")
    file(WRITE ${WORK}/src/ui/Scene.cpp "#include \"ui/Scene.h\"\n")
    file(APPEND ${WORK}/${source} "${line}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -G "${GENERATOR}" -S ${WORK} -B ${WORK}/build
                    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE errors)
    set(outcome passes)
    if(failed)
        set(outcome stops)
        if(NOT errors MATCHES "includes")
            set(outcome "stops for another reason: ${errors}")
        endif()
    endif()
    if(NOT outcome STREQUAL expected)
        message(SEND_ERROR "${source} with ${line}: the configure ${outcome}")
    endif()
endforeach()
