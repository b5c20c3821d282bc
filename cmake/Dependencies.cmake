# Every third-party library comes from the Debian packages installed by scripts/setup. The web
# build compiles the few it needs from Debian's sources instead (see WebDependencies.cmake).
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
  return()
endif()
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
if(QUORVEL_SDL_MIXER)
  pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
endif()
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)
find_package(simdjson QUIET)
if(NOT simdjson_FOUND AND CMAKE_CROSSCOMPILING)
  # libsimdjson-dev installs for one architecture at a time, so a cross build takes the build
  # machine's header (one file for every CPU, of the same version) and the target's library.
  find_path(SIMDJSON_INCLUDE_DIR simdjson.h REQUIRED)
  find_library(SIMDJSON_LIBRARY NAMES simdjson libsimdjson.so.14 REQUIRED)
  add_library(simdjson::simdjson SHARED IMPORTED)
  set_target_properties(simdjson::simdjson PROPERTIES IMPORTED_LOCATION ${SIMDJSON_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${SIMDJSON_INCLUDE_DIR}
    INTERFACE_COMPILE_DEFINITIONS SIMDJSON_THREADS_ENABLED=1
    INTERFACE_LINK_LIBRARIES Threads::Threads)
elseif(NOT simdjson_FOUND)
  find_package(simdjson REQUIRED)
endif()
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
# Rigid bodies of the physics cut-scene (2.4: SetEnabled, b2BodyUserData, 8-vertex polygons).
find_package(box2d 2.4 REQUIRED)
