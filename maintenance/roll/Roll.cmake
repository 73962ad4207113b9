# The roll-to-roll build lumcareroll: the maintenance program's code with its own record, pages
# and resources (strings, templates, pictures, check-pattern jobs).
set(LUMCAREROLL_PATTERN_IDS 210 212 214 267 287 301)
set(LUMCAREROLL_PATTERN_DIR ${CMAKE_CURRENT_BINARY_DIR}/patterns-roll)
set(LUMCAREROLL_PATTERN_RAW "")
set(roll_pattern_files "")
foreach(id ${LUMCAREROLL_PATTERN_IDS})
  list(APPEND roll_pattern_files ${LUMCAREROLL_PATTERN_DIR}/zkp-${id}.bin)
  list(APPEND LUMCAREROLL_PATTERN_RAW ZKP ${id} ${LUMCAREROLL_PATTERN_DIR}/zkp-${id}.bin)
endforeach()
add_custom_command(
  OUTPUT ${roll_pattern_files}
  COMMAND ${CMAKE_COMMAND} -E env DUVIDU_DRIVER_DIR=${DUVIDU_BUILD_DRIVER_DIR} ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:make-test-patterns> --roll ${LUMCAREROLL_PATTERN_DIR}
  DEPENDS make-test-patterns duvidu_setting_files
  COMMENT "Writing the roll build's check-pattern jobs into ${LUMCAREROLL_PATTERN_DIR}")
add_custom_target(lumcareroll_patterns_written DEPENDS ${roll_pattern_files})

# Every picture of the maintenance program but those the roll build leaves out.
set(roll_bitmaps 216 ${DUVIDU_PICTURES_DIR}/bitmap-216.png)
foreach(id 193 194 195 270 271 272 273 274 276 302 303 307 316)
  list(APPEND roll_bitmaps ${id} ${DUVIDU_PICTURES_DIR}/bitmap-${id}.png)
endforeach()

duvidu_add_ui_module(lumcareroll_module FUNCTION RollModule
                     STRINGS ${CMAKE_CURRENT_LIST_DIR}/module/strings
                     TEMPLATES ${CMAKE_CURRENT_LIST_DIR}/module/RollTemplates.cpp
                     TEMPLATES_FUNCTION RollTemplates
                     BITMAPS ${roll_bitmaps}
                     ICONS 128 ${DUVIDU_PICTURES_DIR}/icon-128-16.png 128 ${DUVIDU_PICTURES_DIR}/icon-128-32.png
                     RAW ${LUMCAREROLL_PATTERN_RAW}
                     LEAVES_OUT_BITMAPS ${DUVIDU_ROLL_BUILD_LEFT_OUT_BITMAPS})
target_include_directories(lumcareroll_module PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include ${CMAKE_CURRENT_LIST_DIR}/include
                           PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/module)
# The shared templates that the roll build's table copies.
target_link_libraries(lumcareroll_module PUBLIC lumcare_module)
add_dependencies(lumcareroll_module lumcareroll_patterns_written)

add_library(lumcareroll_core STATIC ${CMAKE_CURRENT_LIST_DIR}/RollVariant.cpp ${CMAKE_CURRENT_LIST_DIR}/RollPages.cpp)
target_include_directories(lumcareroll_core PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)
target_link_libraries(lumcareroll_core PUBLIC lumcare_core lumcareroll_module)

add_executable(lumcareroll ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(lumcareroll PRIVATE lumcareroll_core)
duvidu_add_version_note(lumcareroll VERSION 5.0.0.${DUVIDU_BUILD_NUMBER})
duvidu_install_program(lumcareroll)

file(GLOB roll_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tests/*Test.cpp)
lumcare_add_gtest(lumcareroll_tests SOURCES ${roll_tests} LIBS lumcareroll_core printer_sim duvidu_test_support)
target_include_directories(lumcareroll_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
