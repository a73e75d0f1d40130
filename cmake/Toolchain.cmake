# Compiler settings, and the two functions that every target is made with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
                    -Wno-range-loop-construct -ffp-contract=off "SHELL:-Xclang -fno-pch-timestamp")
add_compile_options(-Wno-deprecated-declarations) # The standard library's own stable_sort sets it off.
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY)
add_link_options(-fuse-ld=mold)

if(VALDRUNE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                  ${CCACHE})
endif()

# Holds only other people's headers, so that editing ours never rebuilds everything.
set(VALDRUNE_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <boost/describe.hpp> <boost/mp11/algorithm.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sets `result` to every source file under the given folders of the repository, except the programs' main.cpp.
function(valdrune_sources result)
  list(TRANSFORM ARGN REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/\\1/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of everything under the given folders.
function(valdrune_library name)
  valdrune_sources(sources ${ARGN})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_precompile_headers(${name} PRIVATE ${VALDRUNE_PRECOMPILED})
endfunction()

# A program in bin/, beside the assets it reads.
function(valdrune_program name)
  add_executable(${name} ${ARGN})
  add_dependencies(${name} assets)
endfunction()
