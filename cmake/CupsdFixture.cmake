# The private cupsd of a test run: one setup test starts it, one cleanup test stops it, and every
# test executable made from a tests/cups folder requires it (and runs its tests one at a time,
# since a test may restart the server). Those tests find it through duvidu_test_cupsd
# (testing/cupsd/PrivateCupsd.h), which points CUPS_SERVER at its socket.
find_package(Cups REQUIRED)

set(DUVIDU_CUPSD_STATE ${CMAKE_BINARY_DIR}/testing/cupsd-state)
set(DUVIDU_CUPSD_SCRIPT ${PROJECT_SOURCE_DIR}/testing/cupsd/cupsd-fixture.sh)

# The raster filter's test driver directory and the filter (driver/filter/cups), which the
# private cupsd passes to the filters it runs.
set(DUVIDU_FILTER_TEST_DRIVER_DIR ${CMAKE_BINARY_DIR}/testing/filter-drivers)
set(DUVIDU_FILTER_PROGRAM ${CMAKE_BINARY_DIR}/driver/filter/cups/duvidu-raster-filter)
# The filter as the tests' printer description names it: cupsd runs it as lp, so the fixture
# stages a copy of DUVIDU_FILTER_PROGRAM there, in a folder of this build tree's own outside it,
# which lp can reach wherever the build tree lies.
string(MD5 build_tree_id "${CMAKE_BINARY_DIR}")
set(DUVIDU_FILTER_QUEUE_PROGRAM /tmp/duvidu-filter-${build_tree_id}/duvidu-raster-filter)

add_test(NAME cupsd_start COMMAND ${DUVIDU_CUPSD_SCRIPT} start ${DUVIDU_CUPSD_STATE})
set_tests_properties(cupsd_start PROPERTIES FIXTURES_SETUP duvidu_cupsd
  ENVIRONMENT "DUVIDU_FILTER_DRIVER_DIR=${DUVIDU_FILTER_TEST_DRIVER_DIR};DUVIDU_FILTER_PROGRAM=${DUVIDU_FILTER_PROGRAM};DUVIDU_FILTER_QUEUE_PROGRAM=${DUVIDU_FILTER_QUEUE_PROGRAM}")
add_test(NAME cupsd_stop COMMAND ${DUVIDU_CUPSD_SCRIPT} stop ${DUVIDU_CUPSD_STATE})
set_tests_properties(cupsd_stop PROPERTIES FIXTURES_CLEANUP duvidu_cupsd
  ENVIRONMENT "DUVIDU_FILTER_QUEUE_PROGRAM=${DUVIDU_FILTER_QUEUE_PROGRAM}")

add_library(duvidu_test_cupsd STATIC ${PROJECT_SOURCE_DIR}/testing/cupsd/PrivateCupsd.cpp
                                     ${PROJECT_SOURCE_DIR}/testing/cupsd/CupsdJobs.cpp)
target_include_directories(duvidu_test_cupsd PUBLIC ${PROJECT_SOURCE_DIR}/testing/cupsd)
target_compile_definitions(duvidu_test_cupsd PRIVATE
  DUVIDU_TEST_CUPSD_STATE="${DUVIDU_CUPSD_STATE}"
  DUVIDU_TEST_CUPSD_SCRIPT="${DUVIDU_CUPSD_SCRIPT}"
  DUVIDU_TEST_PPD_DIR="${PROJECT_SOURCE_DIR}/testing/cupsd/ppd")
target_link_libraries(duvidu_test_cupsd PUBLIC Cups::Cups)

# The fixture of the tests that print through the private cupsd to the printer simulator and read
# the jobs back (testing/cupsd/FilterQueueTest.h).
add_library(duvidu_test_cupsd_printing STATIC ${PROJECT_SOURCE_DIR}/testing/cupsd/FilterQueueTest.cpp)
target_link_libraries(duvidu_test_cupsd_printing PUBLIC duvidu_test_cupsd duvidu_platform printer_sim printfile GTest::gtest)

# duvidu_add_cups_gtest(<name> SOURCES <files...> LIBS <targets...>)
function(duvidu_add_cups_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} duvidu_test_cupsd GTest::gtest GTest::gtest_main GTest::gmock
                        Threads::Threads)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "DUVIDU_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
                                  FIXTURES_REQUIRED duvidu_cupsd RESOURCE_LOCK duvidu_cupsd)
endfunction()
