# The libraries of the WebAssembly build. Emscripten has libc, libc++ and the WebGL (OpenGL ES 2)
# library built in; the rest is compiled here from Debian's source packages, which scripts/web
# unpacks into QUORVEL_WEB_SOURCES, or taken from Debian's header-only packages.
set(QUORVEL_WEB_SOURCES "" CACHE PATH "unpacked Debian sources of pugixml, box2d and simdjson")
if(NOT IS_DIRECTORY "${QUORVEL_WEB_SOURCES}")
  message(FATAL_ERROR "QUORVEL_WEB_SOURCES must name the unpacked sources (scripts/web fetches them)")
endif()

function(quorvel_web_source var pattern)
  file(GLOB found LIST_DIRECTORIES true "${QUORVEL_WEB_SOURCES}/${pattern}")
  list(LENGTH found n)
  if(n EQUAL 0)
    message(FATAL_ERROR "no ${pattern} in ${QUORVEL_WEB_SOURCES}")
  endif()
  list(GET found 0 dir)
  set(${var} "${dir}" PARENT_SCOPE)
endfunction()

quorvel_web_source(PUGIXML_SOURCE "pugixml-*")
add_library(web_pugixml STATIC ${PUGIXML_SOURCE}/src/pugixml.cpp)
target_include_directories(web_pugixml SYSTEM PUBLIC ${PUGIXML_SOURCE}/src)
add_library(pugixml::pugixml ALIAS web_pugixml)

quorvel_web_source(BOX2D_SOURCE "box2d-*")
file(GLOB_RECURSE BOX2D_SOURCES ${BOX2D_SOURCE}/src/*.cpp)
add_library(web_box2d STATIC ${BOX2D_SOURCES})
target_include_directories(web_box2d SYSTEM PUBLIC ${BOX2D_SOURCE}/include)
target_include_directories(web_box2d PRIVATE ${BOX2D_SOURCE}/src)
target_compile_options(web_box2d PRIVATE -w)
add_library(box2d::box2d ALIAS web_box2d)

# The armature reader's JSON parser, from its single-file form (on WebAssembly it takes its
# portable kernel).
quorvel_web_source(SIMDJSON_SOURCE "simdjson-*")
add_library(web_simdjson STATIC ${SIMDJSON_SOURCE}/singleheader/simdjson.cpp)
target_include_directories(web_simdjson SYSTEM PUBLIC ${SIMDJSON_SOURCE}/singleheader)
target_compile_options(web_simdjson PRIVATE -w)
add_library(simdjson::simdjson ALIAS web_simdjson)

# Header-only packages: their folders are linked into one include folder of their own, so the
# build never sees the rest of the machine's headers.
set(WEB_HEADERS ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${WEB_HEADERS})
foreach(dir nlohmann stb)
  if(NOT EXISTS ${WEB_HEADERS}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${WEB_HEADERS}/${dir} SYMBOLIC)
  endif()
endforeach()
add_library(web_nlohmann_json INTERFACE)
target_include_directories(web_nlohmann_json SYSTEM INTERFACE ${WEB_HEADERS})
add_library(nlohmann_json::nlohmann_json ALIAS web_nlohmann_json)
set(STB_INCLUDE_DIR ${WEB_HEADERS}/stb)
