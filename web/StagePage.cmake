# StagePage.cmake: run with `cmake -P` after the web game is linked. Copies the page, its manifest
# and icons next to the game's .js/.wasm/.data in OUT_DIR, and writes the service worker with a
# build id (a hash of every shipped file), so each new build replaces the cache of the one before.
#   cmake -DSOURCE_DIR=<web folder> -DOUT_DIR=<build/web> -DGAME_FILES="a.js;a.wasm;a.data" -P StagePage.cmake
foreach(page_file index.html manifest.webmanifest)
  configure_file(${SOURCE_DIR}/${page_file} ${OUT_DIR}/${page_file} COPYONLY)
endforeach()

set(shipped index.html manifest.webmanifest icon-192.png icon-512.png ${GAME_FILES})
set(digests "")
set(quoted "")
foreach(name IN LISTS shipped)
  if(NOT EXISTS ${OUT_DIR}/${name})
    message(FATAL_ERROR "web page: ${OUT_DIR}/${name} is missing")
  endif()
  file(SHA256 ${OUT_DIR}/${name} digest)
  string(APPEND digests "${name}:${digest};")
  list(APPEND quoted "'${name}'")
endforeach()
string(SHA256 build_digest "${digests}")
string(SUBSTRING ${build_digest} 0 16 BUILD_ID)
list(JOIN quoted ", " CACHED_FILES)
# The page's own address too: a phone opening the folder's URL asks for "./".
set(CACHED_FILES "'./', ${CACHED_FILES}")
configure_file(${SOURCE_DIR}/sw.js.in ${OUT_DIR}/sw.js @ONLY)
file(WRITE ${OUT_DIR}/build-id.txt "${BUILD_ID}\n")
