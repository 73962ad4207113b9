# The check-pattern jobs read back: structure through the print-file reader, and a second run of
# the generator.
lumcare_add_gtest(lumcare_pattern_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/PatternJobsTest.cpp
                  ${PROJECT_SOURCE_DIR}/imgproc/tests/JobStreamWalker.cpp
                  LIBS lumcare_module printfile duvidu_ui)
target_include_directories(lumcare_pattern_tests PRIVATE ${PROJECT_SOURCE_DIR}/imgproc/tests)
add_dependencies(lumcare_pattern_tests make-test-patterns duvidu_setting_files)
target_compile_definitions(lumcare_pattern_tests PRIVATE MAKE_TEST_PATTERNS="$<TARGET_FILE:make-test-patterns>"
                                                         DUVIDU_BUILD_DRIVER_DIR="${DUVIDU_BUILD_DRIVER_DIR}")

# A check pattern sent to a queue of the private cupsd.
duvidu_add_cups_gtest(lumcare_cups_tests SOURCES ${PROJECT_SOURCE_DIR}/maintenance/tests/cups/PatternJobCupsTest.cpp
                      ${CMAKE_CURRENT_BINARY_DIR}/LsanSuppressions.cpp LIBS lumcare_core)
