# Helpers that give every library, program and test the same settings.

# Splits the designer's version into its three parts for BuildVersion.h.
string(REPLACE "." ";" _tvo_vek_parts "${TVO_VEK_VERSION}")
list(GET _tvo_vek_parts 0 TVO_VEK_VERSION_MAJOR)
list(GET _tvo_vek_parts 1 TVO_VEK_VERSION_MINOR)
list(GET _tvo_vek_parts 2 TVO_VEK_VERSION_PATCH)

# Ninja builds do not run moc again when a file is added to a target, so a new Qt class
# would fail to link; forget the target's moc timestamp whenever its file list changes.
function(tvo_refresh_automoc name sources)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt)
  string(JOIN "\n" now ${sources})
  set(before "")
  if(EXISTS ${list_file})
    file(READ ${list_file} before)
  endif()
  if(NOT before STREQUAL now)
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    file(WRITE ${list_file} "${now}")
  endif()
endfunction()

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
    tvo_refresh_automoc(${name} "${ARG_SOURCES}")
  endif()
endfunction()

# tvo_test(name SOURCES ... [DEPS ...])
# One GoogleTest program, registered test by test with CTest. Widget tests run
# on the offscreen platform so that no display is needed.
function(tvo_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/LeakSuppressions.cpp)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tvo_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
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

# tvo_folder(name [DEPS ...] [UI_DEPS ...])
# Builds the sources of the current folder into two libraries:
#   tvo_<name>     the Qt-free logic: every file whose name does not begin with "Qt" or "Torvalo";
#   tvo_<name>_ui  the windows and Qt implementations: files named "Qt*" or "Torvalo*" (after the window).
# main.cpp belongs to the folder's program, not to a library. Either library is an empty
# interface target while the folder has no such files, so dependants can name both from the start.
function(tvo_folder name)
  cmake_parse_arguments(ARG "" "" "DEPS;UI_DEPS" ${ARGN})
  file(GLOB files CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(core "")
  set(ui "")
  foreach(f ${files})
    get_filename_component(base ${f} NAME)
    if(base STREQUAL "main.cpp")
      continue()
    elseif(base MATCHES "^(Qt|Torvalo)")
      list(APPEND ui ${f})
    else()
      list(APPEND core ${f})
    endif()
  endforeach()

  if(core)
    tvo_library(tvo_${name} SOURCES ${core} DEPS ${ARG_DEPS})
    set_target_properties(tvo_${name} PROPERTIES LINKER_LANGUAGE CXX)
  else()
    add_library(tvo_${name} INTERFACE)
    target_include_directories(tvo_${name} INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(tvo_${name} INTERFACE ${ARG_DEPS})
  endif()

  if(ui)
    tvo_library(tvo_${name}_ui QT SOURCES ${ui} DEPS tvo_${name} ${ARG_UI_DEPS})
    set_target_properties(tvo_${name}_ui PROPERTIES LINKER_LANGUAGE CXX)
  else()
    add_library(tvo_${name}_ui INTERFACE)
    target_link_libraries(tvo_${name}_ui INTERFACE tvo_${name} ${ARG_UI_DEPS})
  endif()
endfunction()

# tvo_folder_tests(name [DEPS ...])
# One test program <name>_tests from every .cpp file of the current test folder.
function(tvo_folder_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    tvo_test(${name}_tests SOURCES ${sources} DEPS ${ARG_DEPS})
  endif()
endfunction()
