# How everything is compiled, and the helpers that declare targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Fused multiply-adds would make scores differ between machines.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
# When optimising, GCC 12 reports these inside the standard library's own strings and vectors.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
# Thin archives only list their objects, which keeps a rebuild after one change short.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
                   <optional> <span> <string> <unordered_map> <variant> <vector> <fmt/core.h>)

# Sets `result` to the .cpp files anywhere below the given folders.
function(sources_below result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# A library of all the sources below FOLDERS, apart from a main.cpp and those below the folders named after EXCEPT.
function(ghostgrid_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;EXCEPT;PUBLIC;PRIVATE" ${ARGN})
  sources_below(files ${ARG_FOLDERS})
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
  foreach(folder ${ARG_EXCEPT})
    list(FILTER files EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${folder}/")
  endforeach()
  add_library(${name} STATIC ${files})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()

# A program made of one main file and the given libraries.
function(ghostgrid_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE CLI11::CLI11 ${ARGN})
endfunction()
