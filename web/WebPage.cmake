# WebPage.cmake: puts the page around a web executable of the build (emscripten only).
#   nibblewick_web_page(<target> PAGE <file name> [SERVICE_WORKER])
# After <target> links, its .js/.wasm/.data sit in NIBBLEWICK_WEB_OUT_DIR with our page beside them
# under PAGE (loading the target's .js); SERVICE_WORKER adds the manifest, the icons and the
# service worker named after the build.
set(NIBBLEWICK_WEB_SOURCE ${CMAKE_CURRENT_LIST_DIR})
find_program(NIBBLEWICK_NODE node REQUIRED)

function(nibblewick_web_page target)
  cmake_parse_arguments(ARG "SERVICE_WORKER" "PAGE" "" ${ARGN})
  get_target_property(script ${target} OUTPUT_NAME)
  if(NOT script)
    set(script ${target})
  endif()
  set(stage ${CMAKE_COMMAND} -DSOURCE_DIR=${NIBBLEWICK_WEB_SOURCE} -DOUT_DIR=${NIBBLEWICK_WEB_OUT_DIR} -DPAGE=${ARG_PAGE}
            -DSCRIPT=${script})
  if(ARG_SERVICE_WORKER)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${NIBBLEWICK_NODE} ${NIBBLEWICK_WEB_SOURCE}/icon.mjs ${NIBBLEWICK_WEB_OUT_DIR} 192 512
      COMMAND ${stage} -DSERVICE_WORKER=ON "-DGAME_FILES=${script}.js\;${script}.wasm\;${script}.data"
              -P ${NIBBLEWICK_WEB_SOURCE}/StagePage.cmake
      VERBATIM)
  else()
    add_custom_command(TARGET ${target} POST_BUILD COMMAND ${stage} -P ${NIBBLEWICK_WEB_SOURCE}/StagePage.cmake VERBATIM)
  endif()
endfunction()
