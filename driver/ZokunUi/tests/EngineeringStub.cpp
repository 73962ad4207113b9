// A stand-in for the engineering library, for the settings page's tests: it writes what it
// received into the file $DUVIDU_TEST_ENGINEERING_LOG, the page's print option as raw bytes into
// the file $DUVIDU_TEST_ENGINEERING_OPTION, and answers $DUVIDU_TEST_ENGINEERING_ANSWER.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "EngineeringDialog.h"

extern "C" __attribute__((visibility("default"))) int32_t QVZKDebugDlg(void* overrides,
                                                                      zokunui::EngineeringPageState* state) {
  const auto* words = static_cast<const int32_t*>(overrides);
  if (const char* log = std::getenv("DUVIDU_TEST_ENGINEERING_LOG")) {
    std::ofstream(log, std::ios::app) << "size=" << words[0] << " enable1=" << words[1] << " white=" << state->whiteUsed
                                      << " whiteOnly=" << state->whiteOnly << " black=" << state->blackBackground
                                      << " whiteness=" << state->whiteness << " tolerance=" << state->toleranceStored
                                      << " choke=" << state->choke << " highlight=" << int{state->option.byHighlight}
                                      << "\n";
  }
  if (const char* path = std::getenv("DUVIDU_TEST_ENGINEERING_OPTION")) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(&state->option), sizeof state->option);
  }
  const char* answer = std::getenv("DUVIDU_TEST_ENGINEERING_ANSWER");
  return answer != nullptr ? static_cast<int32_t>(std::strtol(answer, nullptr, 10)) : 0;
}
