# Runs `nm -D --defined-only` on a shared library and checks that it defines exactly the names
# its linker version script lists as global, nothing more and nothing less.
# Usage: cmake -DLIBRARY=<file> -DVERSION_SCRIPT=<map> -DNM=<nm> -P CheckExports.cmake
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(found "")
foreach(line IN LISTS lines)
  # Lower-case types are local symbols that the linker may leave in the dynamic table (a version
  # script's "local: *;" makes them so); they are not exports. "u", "v", "w" and "i" are global.
  if(line MATCHES "^[0-9a-fA-F]* *[A-Zuvwi] ([^ ]+)$")
    list(APPEND found "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(SORT found)

# The names between "global:" and "local:", one per line, each ending in ";".
file(READ ${VERSION_SCRIPT} script)
if(NOT script MATCHES "global:(.*)local:")
  message(FATAL_ERROR "${VERSION_SCRIPT} has no global: ... local: section")
endif()
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*;" names "${CMAKE_MATCH_1}")
set(expected "")
foreach(name IN LISTS names)
  if(NOT name STREQUAL "")
    list(APPEND expected "${name}")
  endif()
endforeach()
list(SORT expected)
if(NOT expected)
  message(FATAL_ERROR "${VERSION_SCRIPT} lists no names")
endif()

if(NOT found STREQUAL expected)
  message(FATAL_ERROR "defined dynamic symbols: ${found}\nexpected: ${expected}")
endif()
list(LENGTH found count)
message(STATUS "${count} exports, as expected: ${found}")
