# `cmake --install`: the two programs, the sample data they read and, system-wide, the file
# types, desktop entries and icons that the game otherwise writes for each user.

install(TARGETS Torvalo TVO_Vek RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The data is only read there; games and new files go to the user's folder.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/Tracks ${CMAKE_SOURCE_DIR}/data/Classes ${CMAKE_SOURCE_DIR}/data/Teams
  DESTINATION ${CMAKE_INSTALL_DATADIR}/torvalo
  PATTERN .gitkeep EXCLUDE)

# The desktop files name the programs by their installed path, so they are written when the
# prefix is known: by the same code as the per-user files. The databases are refreshed only
# in a real installation, never in a staging folder (DESTDIR).
install(CODE "
  set(TVO_DESKTOP_FILES_TOOL [[$<TARGET_FILE:desktopfiles>]])
  set(TVO_INSTALL_BINDIR [[${CMAKE_INSTALL_BINDIR}]])
  set(TVO_INSTALL_DATADIR [[${CMAKE_INSTALL_DATADIR}]])")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/TvoInstallDesktop.cmake)
