# How a folder becomes a library or a program. A new source file needs no change to any CMake file.
set(ORVANE_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <ranges> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility>
    <variant> <vector> <any> <fmt/format.h> <glm/vec2.hpp> <glm/geometric.hpp> <glm/common.hpp>)

# The sources under the given folders, less the main.cpp of a program.
function(orvane_sources out)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${out} ${sources} ${CMAKE_BINARY_DIR}/empty.cpp PARENT_SCOPE)
endfunction()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")

# A target that only owns a precompiled header, so that nothing waits for a library to get at it.
function(orvane_precompiled name optimise)
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
  target_compile_options(${name} PRIVATE ${optimise})
  target_precompile_headers(${name} PRIVATE ${ORVANE_COMMON_HEADERS} ${ARGN})
endfunction()
orvane_precompiled(common_headers ${ORVANE_OPTIMISE_GAME})
orvane_precompiled(test_headers -O0 <gtest/gtest.h> <gmock/gmock.h>)

function(orvane_compile_as_game target)
  target_compile_options(${target} PRIVATE ${ORVANE_OPTIMISE_GAME})
  target_precompile_headers(${target} REUSE_FROM common_headers)
endfunction()

# HOT is for code that runs in every step of a test, and so is optimised like the engine.
function(orvane_library name)
  cmake_parse_arguments(ARG "HOT" "" "FOLDERS;USES" ${ARGN})
  orvane_sources(sources ${ARG_FOLDERS})
  add_library(${name} STATIC ${sources})
  if(ARG_HOT)
    target_compile_options(${name} PRIVATE ${ORVANE_OPTIMISE_ENGINE})
    target_precompile_headers(${name} PRIVATE ${ORVANE_COMMON_HEADERS})
  else()
    orvane_compile_as_game(${name})
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_USES})
endfunction()

function(orvane_program name main)
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${main})
    return()
  endif()
  add_executable(${name} ${main})
  orvane_compile_as_game(${name})
  target_link_libraries(${name} PRIVATE ${ARGN})
  add_dependencies(${name} content)
endfunction()
