// The demo's second job: the same picture printed by the Vok500 printer API library
// (libVok500Api.so, loaded at run time) straight to a simulated printer's raw job port 48000. The
// library's job stream is made by the stand-in image-processing library of the printer simulator's
// test kit (testing/model-imgproc), not by the printer maker's image processing.
#pragma once

#include <filesystem>
#include <string>

#include "printer_sim/JobStreamReader.h"

struct Vok500Outcome {
  std::string printerAddress;                 // the simulated printer's address, the printer name used
  printer_sim::JobStreamReading printerView;  // what the printer read in the job it received
};

// Prints `png` (width x height pixels) with Vok500PrintFile, centred at its own size on the
// "14x16" platen, through the library at `library`, whose model library is the stand-in of
// `standInFolder`, to a simulated printer it starts. On failure returns false with the reason in
// `error`.
bool PrintVok500Picture(const std::filesystem::path& library, const std::filesystem::path& standInFolder,
                        const std::filesystem::path& png, int width, int height, Vok500Outcome& outcome,
                        std::string& error);
