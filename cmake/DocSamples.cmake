# The figures the documents quote from the game, kept equal to what the game prints. Each sample
# in a document is an HTML comment naming the command's arguments, followed by a fenced block of
# its standard output:
#   <!-- sample: economy --game termite -->
#   ```text
#   ...
#   ```
# MODE check fails naming every sample that differs from a run of NIBBLEWICK today (a CTest test);
# MODE write puts the fresh output in place (make docs).
# cmake -DMODE=check|write -DNIBBLEWICK=... -DDOCS="README.md;assets/data/README.md" -P DocSamples.cmake
cmake_minimum_required(VERSION 3.25)
set(stale "")
foreach(doc IN LISTS DOCS)
  file(READ ${doc} text)
  set(rebuilt "")
  set(rest "${text}")
  while(TRUE)
    string(FIND "${rest}" "<!-- sample: " at)
    if(at EQUAL -1)
      string(APPEND rebuilt "${rest}")
      break()
    endif()
    string(SUBSTRING "${rest}" 0 ${at} before)
    string(SUBSTRING "${rest}" ${at} -1 rest)
    string(FIND "${rest}" " -->\n```text\n" headEnd)
    if(headEnd EQUAL -1)
      message(FATAL_ERROR "${doc}: a sample comment must be followed by a ```text block")
    endif()
    math(EXPR argsLength "${headEnd} - 13")
    string(SUBSTRING "${rest}" 13 ${argsLength} arguments)
    math(EXPR bodyStart "${headEnd} + 13")
    string(SUBSTRING "${rest}" ${bodyStart} -1 rest)
    string(FIND "${rest}" "```\n" bodyEnd)
    if(bodyEnd EQUAL -1)
      message(FATAL_ERROR "${doc}: the sample of `nibblewick ${arguments}` has no closing fence")
    endif()
    string(SUBSTRING "${rest}" 0 ${bodyEnd} documented)
    math(EXPR afterBody "${bodyEnd} + 4")
    string(SUBSTRING "${rest}" ${afterBody} -1 rest)

    separate_arguments(argv UNIX_COMMAND "${arguments}")
    execute_process(COMMAND ${NIBBLEWICK} ${argv} RESULT_VARIABLE rc OUTPUT_VARIABLE printed ERROR_QUIET)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${doc}: `nibblewick ${arguments}` ended with ${rc}")
    endif()
    if(NOT printed STREQUAL documented)
      list(APPEND stale "${doc}: `nibblewick ${arguments}`")
    endif()
    string(APPEND rebuilt "${before}<!-- sample: ${arguments} -->\n```text\n${printed}```\n")
  endwhile()
  if(MODE STREQUAL "write" AND NOT rebuilt STREQUAL text)
    file(WRITE ${doc} "${rebuilt}")
    message(STATUS "${doc}: samples written")
  endif()
endforeach()
if(MODE STREQUAL "check" AND stale)
  list(JOIN stale "\n  " lines)
  message(FATAL_ERROR "these samples differ from what the game prints now (make docs writes them):\n  ${lines}")
endif()
