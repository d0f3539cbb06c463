# Installs the build into PREFIX and plays one level from there; the game must say that it read
# its data from PREFIX/share/nibblewick, not from the source tree it was built from.
# cmake -DBUILD_DIR=... -DPREFIX=... -P InstallAndRun.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(f bin/nibblewick bin/libnibblewick_desktop.so share/nibblewick/data/termite.json share/nibblewick/data/bug.json
          share/nibblewick/fonts/DejaVuSans.ttf share/applications/nibblewick.desktop
          share/icons/hicolor/256x256/apps/nibblewick.png)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "the install has no ${f}")
  endif()
endforeach()
file(REAL_PATH ${PREFIX}/share/nibblewick installedAssets)
execute_process(COMMAND ${PREFIX}/bin/nibblewick --headless --autoplay --levels 1 --seed 3 --data-dir ${PREFIX}/data
  WORKING_DIRECTORY ${PREFIX} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game ended with ${rc}: ${err}")
endif()
file(READ ${PREFIX}/data/logs/nibblewick.log log)
string(FIND "${log}" "assets from ${installedAssets}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed game did not read its data from ${installedAssets}:\n${log}")
endif()
string(FIND "${log}" "level 1 (" completed)
if(completed EQUAL -1)
  message(FATAL_ERROR "the installed game completed no level:\n${log}")
endif()
