# Helpers shared by every module: test executables, benchmarks and fuzz targets.

# Link option of the shared libraries that refuses names left undefined. clang leaves the
# sanitizer run-time out of shared libraries (the program that loads them brings it), so in
# sanitizer builds with clang their sanitizer calls stay undefined until load time.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND (DUVIDU_SANITIZE OR DUVIDU_TSAN))
  set(DUVIDU_SHARED_NO_UNDEFINED "")
else()
  set(DUVIDU_SHARED_NO_UNDEFINED -Wl,--no-undefined)
endif()

# duvidu_add_gtest(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable registered with CTest test by test. Parameterised tests keep the names
# their name generators give (or their index): the printed parameter values would make CTest names
# hundreds of characters long, and printed padding bytes would change them from build to build.
function(duvidu_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "DUVIDU_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# duvidu_add_gtest_dir(<name> <dir> LIBS <targets...>): every *.cpp of <dir> in one test executable.
function(duvidu_add_gtest_dir name dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  get_filename_component(leaf ${dir} NAME)
  if(sources AND leaf STREQUAL "cups")
    # Tests in a tests/cups folder run against the private cupsd (cmake/CupsdFixture.cmake).
    duvidu_add_cups_gtest(${name} SOURCES ${sources} LIBS ${ARG_LIBS})
  elseif(sources)
    duvidu_add_gtest(${name} SOURCES ${sources} LIBS ${ARG_LIBS})
  endif()
endfunction()

# duvidu_add_benchmark(<name> SOURCES <files...> LIBS <targets...>): built, never run by CTest.
function(duvidu_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT DUVIDU_BENCHMARKS)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# duvidu_add_fuzz(<name> SOURCE <file> CORPUS <dir> LIBS <targets...>)
# The source defines LLVMFuzzerTestOneInput. It is always built as a replay program that runs
# every file of the corpus (registered as a test); with DUVIDU_LIBFUZZER it is also built as a
# libFuzzer program <name>_fuzzer, and the target duvidu_fuzzers builds every such program (and
# nothing else of the preset). What a fuzz program reads at run time (files the build generates)
# is made by duvidu_fuzz_data, which modules extend: as a dependency of the program it would have
# to be made before the program's objects could even be compiled.
if(DUVIDU_LIBFUZZER)
  add_custom_target(duvidu_fuzz_data)
  add_custom_target(duvidu_fuzzers)
  add_dependencies(duvidu_fuzzers duvidu_fuzz_data)
endif()
function(duvidu_add_fuzz name)
  cmake_parse_arguments(ARG "" "SOURCE;CORPUS" "LIBS" ${ARGN})
  add_executable(${name}_replay ${ARG_SOURCE} ${PROJECT_SOURCE_DIR}/cmake/fuzz_replay_main.cpp)
  target_link_libraries(${name}_replay PRIVATE ${ARG_LIBS})
  # The helpers every fuzz target may use (FuzzScratchFile.h).
  target_include_directories(${name}_replay PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
  add_test(NAME ${name}_corpus COMMAND ${name}_replay ${ARG_CORPUS})
  if(DUVIDU_LIBFUZZER)
    add_executable(${name}_fuzzer ${ARG_SOURCE})
    target_compile_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name}_fuzzer PRIVATE ${ARG_LIBS})
    target_include_directories(${name}_fuzzer PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
    add_dependencies(duvidu_fuzzers ${name}_fuzzer)
    # scripts/fuzz.sh finds each program and its corpus here: the program on line 1, the corpus on 2.
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzz-targets/${name}
         CONTENT "$<TARGET_FILE:${name}_fuzzer>\n${ARG_CORPUS}\n")
  endif()
endfunction()

# duvidu_add_fuzz_dir(<prefix> <dir> LIBS <targets...>): every <dir>/<Name>.cpp as the fuzz target
# <prefix>_<Name>, replaying the corpus <dir>/corpus/<Name>.
function(duvidu_add_fuzz_dir prefix dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(source ${sources})
    get_filename_component(stem ${source} NAME_WE)
    duvidu_add_fuzz(${prefix}_${stem} SOURCE ${source} CORPUS ${dir}/corpus/${stem} LIBS ${ARG_LIBS})
  endforeach()
endfunction()

# duvidu_add_version_note(<target> [VERSION <major.minor.build.revision>])
# Gives a deliverable its file version: an ELF note ".note.duvidu.version" (owner "Duvidu",
# type 1, four 16-bit numbers) that platform::ReadFileVersion reads. Without VERSION the numbers
# are the project's major, minor and patch version and the build number DUVIDU_BUILD_NUMBER.
set(DUVIDU_BUILD_NUMBER 0 CACHE STRING "Fourth number of the file version of every deliverable")
function(duvidu_add_version_note target)
  cmake_parse_arguments(ARG "" "VERSION" "" ${ARGN})
  if(ARG_VERSION)
    set(version ${ARG_VERSION})
  else()
    set(version "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.${DUVIDU_BUILD_NUMBER}")
  endif()
  string(REPLACE "." ";" parts "${version}")
  list(LENGTH parts count)
  if(NOT count EQUAL 4)
    message(FATAL_ERROR "duvidu_add_version_note: ${version} is not four numbers")
  endif()
  foreach(part IN LISTS parts)
    if(NOT part MATCHES "^[0-9]+$" OR part GREATER 65535)
      message(FATAL_ERROR "duvidu_add_version_note: ${version} is not four 16-bit numbers")
    endif()
  endforeach()
  list(GET parts 0 DUVIDU_NOTE_MAJOR)
  list(GET parts 1 DUVIDU_NOTE_MINOR)
  list(GET parts 2 DUVIDU_NOTE_BUILD)
  list(GET parts 3 DUVIDU_NOTE_REVISION)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_note.c)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/VersionNote.c.in ${source} @ONLY)
  target_sources(${target} PRIVATE ${source})
endfunction()
