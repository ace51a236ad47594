# Run by `cmake --install` (see TvoInstall.cmake): writes the desktop files for the prefix
# installed to and, outside a staging folder, refreshes the desktop's databases there.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE tvo_prefix)
cmake_path(ABSOLUTE_PATH TVO_INSTALL_BINDIR BASE_DIRECTORY "${tvo_prefix}" NORMALIZE OUTPUT_VARIABLE tvo_bin)
cmake_path(ABSOLUTE_PATH TVO_INSTALL_DATADIR BASE_DIRECTORY "${tvo_prefix}" NORMALIZE OUTPUT_VARIABLE tvo_share)

execute_process(COMMAND "${TVO_DESKTOP_FILES_TOOL}" "$ENV{DESTDIR}${tvo_share}" "${tvo_bin}"
  OUTPUT_VARIABLE tvo_written OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" tvo_written "${tvo_written}")
foreach(tvo_file IN LISTS tvo_written)
  message(STATUS "Installing: ${tvo_file}")
endforeach()
list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${tvo_written})

if("$ENV{DESTDIR}" STREQUAL "")
  find_program(tvo_update_mime update-mime-database)
  find_program(tvo_update_desktop update-desktop-database)
  if(tvo_update_mime)
    execute_process(COMMAND "${tvo_update_mime}" "${tvo_share}/mime")
  endif()
  if(tvo_update_desktop)
    execute_process(COMMAND "${tvo_update_desktop}" "${tvo_share}/applications")
  endif()
endif()
