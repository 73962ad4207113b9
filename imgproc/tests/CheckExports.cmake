# Runs `nm -D --defined-only` on the shared library and checks that it defines exactly the nine
# exports of the image-processing interface, nothing more and nothing less.
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(found "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-fA-F]* *[A-Za-z] ([^ ]+)$")
    list(APPEND found "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(SORT found)
set(expected CloseZkImgProcessParam CloseZkMakeTransFileParam GetInfoVersion OpenZkImgProcessParam
             OpenZkMakeTransFileParam ZkEndPage ZkImgProcess ZkImgProcess_RGBA ZkMakeTransFile)
list(SORT expected)
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "defined dynamic symbols: ${found}\nexpected: ${expected}")
endif()
list(LENGTH found count)
message(STATUS "${count} exports, as expected: ${found}")
