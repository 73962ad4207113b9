// Vok8 job fixtures from the print-file builder and a parse of them from memory.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PrintFileBuilder.h"
#include "Vok8ZkpFile.h"

namespace vok8family::test {

using printfile::test::GraphicsStart;
using printfile::test::PrintFileBuilder;
using printfile::test::StartCommand;

struct Outcome {
  int result = 0;
  std::string text;
  uint32_t background = 0x123456;
  std::unique_ptr<CZkpFile> reader;
};

struct ParseOptions {
  uint32_t whiteSelector = 0;
  bool headerOnly = false;
  bool wantBackground = false;
  uint64_t budget = CZkpFile::Planes::kDefaultPlaneBudget;
  const ReaderBuild* build = &Vok8ReaderBuild();
};

inline Outcome ParseBytes(const std::vector<uint8_t>& bytes, const ParseOptions& options = {}) {
  Outcome outcome;
  outcome.reader = std::make_unique<CZkpFile>(u"job.prn", *options.build);
  outcome.reader->SetPlaneBudget(options.budget);
  printfile::MemoryFile file(bytes);
  char16_t text[64] = {};
  printfile::ErrorText error(text, 64);
  outcome.result = outcome.reader->Parse(file, error, options.whiteSelector, &outcome.background,
                                         options.headerOnly, options.wantBackground);
  for (const char16_t* c = text; *c != u'\0'; ++c) outcome.text.push_back(static_cast<char>(*c));
  return outcome;
}

// A job start with the ink byte (0x11: colour and white planes; 0x10: colour only).
inline PrintFileBuilder Vok8Job(uint8_t ink = 0x11) {
  PrintFileBuilder job;
  StartCommand start;
  start.inkSet = ink;
  job.Start(start);
  return job;
}

// A 1 x 1 inch platen: a line buffer of 300 bytes, a preview of 300 x 150.
inline PrintFileBuilder SmallJob(uint8_t ink = 0x11) {
  PrintFileBuilder job = Vok8Job(ink);
  job.PlatenInches(1, 1);
  return job;
}

inline uint16_t ColourSample(const CZkpFile& r, int slot, size_t row, size_t column, int ink) {
  return r.PlaneSlots().ColorPlane(slot)[(row * r.State().previewWidth + column) * r.ChannelCount() +
                                         static_cast<size_t>(ink)];
}
inline uint16_t WhiteSample(const CZkpFile& r, int slot, size_t row, size_t column) {
  return r.PlaneSlots().WhitePlane(slot)[row * r.State().previewWidth + column];
}

}  // namespace vok8family::test
