# Installs the build with prefix /opt/tvo-test into a staging folder (DESTDIR) and checks
# what lands there: the programs, the data without Games, and desktop files that name the
# installed programs.
cmake_minimum_required(VERSION 3.25)
set(prefix /opt/tvo-test)
file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(root ${STAGE}${prefix})

function(expect_file relative)
  if(NOT EXISTS ${root}/${relative})
    message(SEND_ERROR "missing: ${relative}")
  endif()
endfunction()

foreach(f bin/Torvalo bin/TVO_Vek
          "share/torvalo/Tracks/Millbrook Park.trk" "share/torvalo/Tracks/Kestrel Bay.trk"
          share/torvalo/Classes/OpenWheel.cls "share/torvalo/Teams/Club Teams.tem"
          mime/packages/torvalo.xml applications/torvalo.desktop applications/tvo_vek.desktop
          icons/hicolor/scalable/apps/torvalo.svg icons/hicolor/scalable/apps/tvo_vek.svg
          icons/hicolor/scalable/mimetypes/application-x-torvalo-game.svg
          icons/hicolor/scalable/mimetypes/application-x-torvalo-track.svg)
  if(NOT f MATCHES "^(bin|share)/")
    set(f share/${f})
  endif()
  expect_file(${f})
endforeach()

file(GLOB_RECURSE stray RELATIVE ${root} ${root}/share/torvalo/Games ${root}/share/torvalo/*.gitkeep)
if(stray OR EXISTS ${root}/share/torvalo/Games)
  message(SEND_ERROR "not to be installed: Games, ${stray}")
endif()
if(EXISTS ${root}/share/mime/mime.cache OR EXISTS ${root}/share/applications/mimeinfo.cache)
  message(SEND_ERROR "databases written into a staging folder")
endif()

file(STRINGS ${root}/share/applications/torvalo.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=${prefix}/bin/Torvalo %f")
  message(SEND_ERROR "game entry runs '${exec}'")
endif()
file(STRINGS ${root}/share/applications/tvo_vek.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=${prefix}/bin/TVO_Vek %f")
  message(SEND_ERROR "designer entry runs '${exec}'")
endif()
if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${root}/share/applications/torvalo.desktop ${root}/share/applications/tvo_vek.desktop
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(SEND_ERROR "desktop-file-validate refuses the entries")
  endif()
endif()

file(STRINGS ${BUILD_DIR}/install_manifest.txt manifest)
if(NOT "${root}/share/applications/torvalo.desktop" IN_LIST manifest)
  message(SEND_ERROR "the desktop files are not in the install manifest")
endif()
file(REMOVE_RECURSE ${STAGE})
