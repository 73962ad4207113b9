// Small synthetic pages for the band-pipeline tests, and a runner that hands a page to a job band
// by band through the exports.
#pragma once

#include <cstdint>
#include <vector>

#include "ReferenceJobs.h"

namespace imgproc::test {

enum class PageKind {
  Photo,   // smooth colour and grey ramps in an oval, pure white around it
  Shapes,  // hard-edged blocks of full colours, black and white, one block near-white
};

// RGB rows of width × 3 bytes.
std::vector<uint8_t> MakePage(PageKind kind, int width, int lines);

// Opens the job (its pageWidth is the page's width), runs the page in bands of `bandLines` lines,
// ends the page and closes. `rgb` null runs bands without pixels.
JobRun RunPage(const ReferenceJob& job, const uint8_t* rgb, int lines, int bandLines);

// FNV-1a, 64 bits.
uint64_t HashBytes(const std::vector<uint8_t>& bytes);

}  // namespace imgproc::test
