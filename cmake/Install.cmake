# The install layout: the executable and its window module in bin/, the game data and fonts in
# share/nibblewick/, where the executable looks for them beside itself (src/app/AssetDir.h),
# and the desktop entry with its icon where desktops look.
include(GNUInstallDirs)
install(TARGETS nibblewick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window's module is loaded from the executable's own folder and binds to that executable.
install(TARGETS nibblewick_desktop LIBRARY DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/data DESTINATION ${CMAKE_INSTALL_DATADIR}/nibblewick
  FILES_MATCHING PATTERN "*.json")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/fonts DESTINATION ${CMAKE_INSTALL_DATADIR}/nibblewick)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/nibblewick.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/nibblewick.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
