# Included by addon/CMakeLists.txt for the data formats of zubbidi_bindings_core.
target_link_libraries(zubbidi_bindings_core PUBLIC nlohmann_json::nlohmann_json)

# Arbitrary bytes through the log reader, the JSON reader, the small document, clock, schedule-key
# and version readers, and the firmware-file reader; the committed corpora are replayed as tests.
if(DUVIDU_LIBFUZZER)
  target_compile_options(zubbidi_bindings_core PRIVATE -fsanitize=fuzzer-no-link)
endif()
foreach(fuzz_target LogEntriesFuzz JsonTextFuzz DocumentReadersFuzz FirmwareFileFuzz)
  duvidu_add_fuzz(zubbidi_bindings_${fuzz_target} SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/core/fuzz/${fuzz_target}.cpp
                  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/core/fuzz/corpus/${fuzz_target} LIBS zubbidi_bindings_core)
endforeach()

duvidu_add_benchmark(zubbidi_bindings_log_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/core/bench/LogFormatsBench.cpp
                     LIBS zubbidi_bindings_core)
