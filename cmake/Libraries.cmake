# Finds the libraries of packages.txt. `system_libraries` gathers those that game code must not see.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf fribidi glesv2 egl bullet)

add_library(system_libraries INTERFACE)
target_link_libraries(system_libraries INTERFACE PkgConfig::SYSTEM nlohmann_json::nlohmann_json Threads::Threads)

# Recast ships neither CMake nor pkg-config files.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(system_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(library Recast Detour DetourCrowd)
  find_library(${library}_LIBRARY ${library} REQUIRED)
  target_link_libraries(system_libraries INTERFACE ${${library}_LIBRARY})
endforeach()
