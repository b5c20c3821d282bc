# Each test folder (tests/engine/<module>, tests/game/<module>, tests/tools/<module>, tests/desktop)
# becomes one GoogleTest executable named after it, so adding a test file needs no change here.
# CTest runs each executable once, as one test: the cases share the process and its start-up
# (the asset pack, the sanitizer runtime) instead of paying it once each; a failing run lists its
# failed cases at the end of its output. One case runs with `--gtest_filter=Suite.Case`.
function(quorvel_test_folder folder prefix)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  get_filename_component(module ${folder} NAME)
  if(module STREQUAL prefix)
    set(target test_${module})
  else()
    set(target test_${prefix}_${module})
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "QUORVEL_ASSETS=${QUORVEL_ASSET_DIR}")
endfunction()
