# Compiler flags, the compiler cache and the linker.
set(ORVANE_FLAVOUR release CACHE STRING "release, dev, sanitize or tsan")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # g++ 12 reports these falsely inside the standard library once it inlines.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                      -Wno-stringop-overread -Wno-free-nonheap-object -Wno-psabi)
endif()

# The standard library checks its indexes in every flavour: stopping beats corrupting a save.
add_compile_definitions(_GLIBCXX_ASSERTIONS)

# The engine runs every frame, so it is optimised even where the rest is built for compile speed.
if(ORVANE_FLAVOUR STREQUAL release)
  set(ORVANE_OPTIMISE_ENGINE -O2)
  set(ORVANE_OPTIMISE_GAME -O2)
elseif(ORVANE_FLAVOUR STREQUAL dev)
  set(ORVANE_OPTIMISE_ENGINE -O2)
  set(ORVANE_OPTIMISE_GAME -O0)
elseif(ORVANE_FLAVOUR STREQUAL sanitize)
  set(ORVANE_OPTIMISE_ENGINE -O1)
  set(ORVANE_OPTIMISE_GAME -O0)
  add_compile_options(-g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(ORVANE_FLAVOUR STREQUAL tsan)
  # ThreadSanitizer checks every memory access, so the game is optimised a little too. Line tables are all that its
  # reports need.
  set(ORVANE_OPTIMISE_ENGINE -O1)
  set(ORVANE_OPTIMISE_GAME -O1)
  add_compile_options(-g1 -fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
else()
  message(FATAL_ERROR "Unknown ORVANE_FLAVOUR '${ORVANE_FLAVOUR}'")
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths and these allowances let every checkout share one cache, precompiled headers included.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    add_compile_options(-fpch-preprocess)
  endif()
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
  add_link_options(-fuse-ld=mold)
endif()

# Thin archives only point at their objects, which keeps a one-file rebuild short.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
