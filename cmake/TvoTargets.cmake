# Helpers that give every library, program and test the same settings.

# Splits the designer's version into its three parts for BuildVersion.h.
string(REPLACE "." ";" _tvo_vek_parts "${TVO_VEK_VERSION}")
list(GET _tvo_vek_parts 0 TVO_VEK_VERSION_MAJOR)
list(GET _tvo_vek_parts 1 TVO_VEK_VERSION_MINOR)
list(GET _tvo_vek_parts 2 TVO_VEK_VERSION_PATCH)

# tvo_library(name SOURCES ... [DEPS ...] [QT])
# A static library rooted at the source tree, so includes read "track/Space.h".
# Without QT the library must not use Qt at all.
function(tvo_library name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::Svg)
  endif()
endfunction()

# tvo_test(name SOURCES ... [DEPS ...])
# One GoogleTest program, registered test by test with CTest. Widget tests run
# on the offscreen platform so that no display is needed.
function(tvo_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TVO_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    TVO_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp;ASAN_OPTIONS=detect_leaks=1")
endfunction()

# tvo_bench(name SOURCES ... [DEPS ...])
# A Google Benchmark program; built by default, never run by CTest.
function(tvo_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE TVO_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
endfunction()

# Adds each named subfolder that has a CMakeLists.txt.
function(tvo_add_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
