# StagePage.cmake: run with `cmake -P` after a web executable is linked (see WebPage.cmake).
# Writes our page as OUT_DIR/PAGE loading SCRIPT.js. With SERVICE_WORKER it also copies the
# manifest and writes the service worker with a build id, a hash of every file it caches, so each
# new build replaces the cache of the one before; GAME_FILES are the linked files it caches.
file(READ ${SOURCE_DIR}/index.html page)
string(REPLACE "script.src = 'nibblewick.js'" "script.src = '${SCRIPT}.js'" page "${page}")
string(REPLACE "href=\"nibblewick." "href=\"${SCRIPT}." page "${page}")
file(WRITE ${OUT_DIR}/${PAGE} "${page}")
if(NOT SERVICE_WORKER)
  return()
endif()

configure_file(${SOURCE_DIR}/manifest.webmanifest ${OUT_DIR}/manifest.webmanifest COPYONLY)
set(cached ${PAGE} manifest.webmanifest icon-192.png icon-512.png ${GAME_FILES})
set(digests "")
set(quoted "'./'")  # the folder's own address, which a phone's home-screen icon may open
foreach(name IN LISTS cached)
  if(NOT EXISTS ${OUT_DIR}/${name})
    message(FATAL_ERROR "web page: ${OUT_DIR}/${name} is missing")
  endif()
  file(SHA256 ${OUT_DIR}/${name} digest)
  string(APPEND digests "${name}:${digest};")
  string(APPEND quoted ", '${name}'")
endforeach()
string(SHA256 build_digest "${digests}")
string(SUBSTRING ${build_digest} 0 16 BUILD_ID)
set(CACHED_FILES "${quoted}")
configure_file(${SOURCE_DIR}/sw.js.in ${OUT_DIR}/sw.js @ONLY)
