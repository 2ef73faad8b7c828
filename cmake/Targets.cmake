# Every folder is one target, made of all the sources in it.

include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

option(TRESK_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(TRESK_FUZZ "Build the fuzzers; needs clang" OFF)

# Designated initialisers leave out the fields whose defaults serve.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # g++ 12 sees overlapping copies in every optimised "text" + std::string.
    add_compile_options(-Wno-restrict)
endif()
if(TRESK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

function(tresk_sources result)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tresk_library(<name> <dependencies>... [EXCEPT <sources>...])
# What EXCEPT names belongs to another library of the same folder.
function(tresk_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" EXCEPT)
    tresk_sources(sources)
    if(arg_EXCEPT)
        list(TRANSFORM arg_EXCEPT PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
        list(REMOVE_ITEM sources ${arg_EXCEPT})
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_UNPARSED_ARGUMENTS})
    tresk_layer(${name})
endfunction()

# tresk_program(<name> <dependencies>...)
function(tresk_program name)
    tresk_sources(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    tresk_layer(${name})
endfunction()

# tresk_tests(<name> <dependencies>...)
function(tresk_tests name)
    tresk_program(${name} GTest::gmock GTest::gtest_main ${ARGN})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 600)
endfunction()

# Adds every subfolder that has a CMakeLists.txt.
function(tresk_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
