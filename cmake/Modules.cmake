# Each test folder (tests/engine/<module>, tests/game/<module>) becomes one GoogleTest executable
# named after it, so adding a test file needs no change here.
function(quorvel_test_folder folder prefix)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  get_filename_component(module ${folder} NAME)
  set(target test_${prefix}_${module})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "QUORVEL_ASSETS=${QUORVEL_ASSET_DIR}")
endfunction()
