# The check-pattern jobs the maintenance program carries as raw data of type "ZKP": written by
# make-test-patterns through the image-processing library with the build's default setting files.
add_library(lumcare_patterns STATIC ${CMAKE_CURRENT_LIST_DIR}/TestPatterns.cpp)
target_include_directories(lumcare_patterns PUBLIC ${CMAKE_CURRENT_LIST_DIR})
add_executable(make-test-patterns ${CMAKE_CURRENT_LIST_DIR}/MakeTestPatterns.cpp)
target_link_libraries(make-test-patterns PRIVATE lumcare_patterns lumimgproc_core duvidu_print_options duvidu_platform)

set(LUMCARE_PATTERN_IDS 210 211 212 214 267 287 300 301)
set(LUMCARE_PATTERN_DIR ${CMAKE_CURRENT_BINARY_DIR}/patterns)
set(LUMCARE_PATTERN_RAW "")
set(pattern_files "")
foreach(id ${LUMCARE_PATTERN_IDS})
  list(APPEND pattern_files ${LUMCARE_PATTERN_DIR}/zkp-${id}.bin)
  list(APPEND LUMCARE_PATTERN_RAW ZKP ${id} ${LUMCARE_PATTERN_DIR}/zkp-${id}.bin)
endforeach()
add_custom_command(
  OUTPUT ${pattern_files}
  COMMAND ${CMAKE_COMMAND} -E env DUVIDU_DRIVER_DIR=${DUVIDU_BUILD_DRIVER_DIR} ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:make-test-patterns> ${LUMCARE_PATTERN_DIR}
  DEPENDS make-test-patterns duvidu_setting_files
  COMMENT "Writing the check-pattern jobs into ${LUMCARE_PATTERN_DIR}")
add_custom_target(lumcare_patterns_written DEPENDS ${pattern_files})
