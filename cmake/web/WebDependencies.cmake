# WebDependencies.cmake: the libraries of the WebAssembly build. fmt, nlohmann-json, CLI11,
# fast_float and stb are used header-only from the Debian packages, reached through a folder of links to
# their own include folders: adding all of /usr/include would bring glibc's headers in ahead of
# the WebAssembly libc. ICU, SQLite, libcurl and SDL have browser backends in src/platform/web
# instead, and nothing runs on a second thread (the page is served without the headers that
# shared memory needs).

set(NIBBLEWICK_WEB_HEADERS ${PROJECT_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${NIBBLEWICK_WEB_HEADERS})
foreach(folder fmt nlohmann CLI fast_float stb)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/install-deps.sh")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${NIBBLEWICK_WEB_HEADERS}/${folder} SYMBOLIC)
endforeach()

# Stand-ins for the headers the WebAssembly libc lacks (see each file).
set(NIBBLEWICK_WEB_COMPAT_HEADERS ${CMAKE_CURRENT_LIST_DIR}/include)

function(nibblewick_header_only_target name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${NIBBLEWICK_WEB_HEADERS})
endfunction()
nibblewick_header_only_target(fmt::fmt)
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
nibblewick_header_only_target(nlohmann_json::nlohmann_json)
nibblewick_header_only_target(CLI11::CLI11)
nibblewick_header_only_target(FastFloat::fast_float)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

target_include_directories(nibblewick_options SYSTEM INTERFACE ${NIBBLEWICK_WEB_COMPAT_HEADERS} ${NIBBLEWICK_WEB_HEADERS})
# The routines' symmetric transfer (an await_suspend that returns the next coroutine) is a tail
# call, which this compiler only emits for WebAssembly with the tail-call feature (browsers from
# 2023 on: Chrome 112, Firefox 121, Safari 18.2).
#
# This flag and the exception handling below change how code is built and linked, so they apply
# to every target of the tree, GoogleTest's included.
string(APPEND CMAKE_CXX_FLAGS " -mtail-call")
string(APPEND CMAKE_EXE_LINKER_FLAGS " -mtail-call")
# Older libc++ ships the coroutine types under std::experimental (engine/flow/CoroutineSupport.h)
# and its compiler warns once per file that it looks them up there.
target_compile_options(nibblewick_options INTERFACE -Wno-deprecated-experimental-coroutine)

# The game reports bad saves, data and network answers with exceptions and carries on, so they
# must be caught: with WebAssembly's own exception handling (browsers from 2021 on, before the
# tail calls above), which needs no JavaScript trampoline around every call that may throw.
string(APPEND CMAKE_CXX_FLAGS " -fwasm-exceptions")
string(APPEND CMAKE_EXE_LINKER_FLAGS " -fwasm-exceptions")

# Link options of every web program (the game and the tests run under node). The heap grows as
# the swarms do; the browser backends call malloc and free from JavaScript.
add_library(nibblewick_web_link INTERFACE)
target_link_options(nibblewick_web_link INTERFACE
  -sALLOW_MEMORY_GROWTH=1
  "SHELL:-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
  -sEXIT_RUNTIME=0)

# Where `make web` puts the page: the program, its data and the page's files.
set(NIBBLEWICK_WEB_OUT_DIR ${PROJECT_SOURCE_DIR}/build/web CACHE PATH "Folder of the staged web page")
file(GLOB NIBBLEWICK_GAME_DATA_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/data/*)

# The linker's JavaScript passes run on node and find their parser (acorn) only through NODE_PATH
# in Debian's layout; set here, so any build of the tree links, not only one through the preset.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
