# Every fuzz target is one file fuzz/*Fuzz.cpp defining LLVMFuzzerTestOneInput.
file(GLOB QUORVEL_FUZZ_TARGETS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*Fuzz.cpp)
