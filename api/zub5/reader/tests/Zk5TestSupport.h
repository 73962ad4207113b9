// Zub5 job fixtures from the print-file builder and a parse of them from memory.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PrintFileBuilder.h"
#include "Zk5File.h"

namespace zub5::test {

using printfile::test::GraphicsStart;
using printfile::test::PrintFileBuilder;
using printfile::test::StartCommand;

struct Outcome {
  int result = 0;
  std::string text;
  std::unique_ptr<CZk5File> reader;
};

inline Outcome ParseBytes(const std::vector<uint8_t>& bytes, uint64_t budget = CZk5File::Planes::kDefaultPlaneBudget,
                          bool compose = false) {
  Outcome outcome;
  outcome.reader = std::make_unique<CZk5File>("job.zk5");
  outcome.reader->SetPlaneBudget(budget);
  printfile::MemoryFile file(bytes);
  char16_t text[300] = {};
  printfile::ErrorText error(text, 300);
  outcome.result = outcome.reader->Parse(file, error);
  if (compose && outcome.result >= 0) outcome.result = outcome.reader->ComposePages(error);
  for (const char16_t* c = text; *c != u'\0'; ++c) outcome.text.push_back(static_cast<char>(*c));
  return outcome;
}

// A job start of the 11-byte form: ink byte 20 (colour and white) by default.
inline PrintFileBuilder Zub5Job(uint8_t inkSet = 20, uint8_t pages = 0, uint8_t entries = 0) {
  PrintFileBuilder job;
  StartCommand start;
  start.kind = 10;
  start.inkSet = inkSet;
  start.pages = pages;
  start.images = entries;
  job.Start(start);
  return job;
}

// A 1 x 1 inch job (150 cells a line, a stride of 152, 150 rows) up to its first graphics start.
inline PrintFileBuilder SmallPage(uint8_t inkType = 1, uint8_t direction = 0, uint16_t resolution = 1200,
                                  uint8_t inkSet = 20) {
  PrintFileBuilder job = Zub5Job(inkSet);
  job.PlatenInches(1, 1).HeadMoveMode(0);
  GraphicsStart start;
  start.white = inkType;
  start.direction = direction;
  start.xResolution = resolution;
  start.yResolution = resolution;
  job.GraphicsStartRecord(start);
  return job;
}

inline uint8_t ColourCell(const CZk5File& r, int page, size_t row, size_t column, int ink) {
  return r.PlaneSlots().ColorPlane(page)[(row * r.PlaneSlots().Stride() + column) * 4 + static_cast<size_t>(ink)];
}
inline uint8_t WhiteCell(const CZk5File& r, int page, size_t row, size_t column) {
  return r.PlaneSlots().WhitePlane(page)[row * r.PlaneSlots().Stride() + column];
}

}  // namespace zub5::test
