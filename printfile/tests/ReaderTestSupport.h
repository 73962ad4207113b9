// Parsing builder fixtures through an in-memory file, for the reader's tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PrintFileBuilder.h"
#include "ZkpFile.h"

namespace printfile::test {

struct ParseOptions {
  int whiteChannel = 0;
  bool headerOnly = false;
  bool reportTransparentColor = false;
  uint32_t background = 0x123456;
  uint64_t planeBudget = CZkpFile::kDefaultPlaneBudget;
  const ReaderProfile* profile = &DuviduReaderProfile();
};

struct ParseOutcome {
  int result = 0;
  std::string text;  // the error text (ASCII)
  uint32_t background = 0;
  uint64_t bytesRead = 0;
  std::unique_ptr<CZkpFile> reader;
};

inline ParseOutcome Parse(const std::vector<uint8_t>& bytes, const ParseOptions& options = {}) {
  ParseOutcome outcome;
  outcome.reader = std::make_unique<CZkpFile>(u"test.zkxp", ApiPreviewRenderers(), *options.profile);
  outcome.reader->SetPlaneBudget(options.planeBudget);
  MemoryFile file(bytes);
  char16_t text[1024] = {};
  outcome.background = options.background;
  outcome.result = outcome.reader->ParseOpenedFile(file, text, 1024, options.whiteChannel, &outcome.background,
                                                   options.headerOnly ? 1 : 0,
                                                   options.reportTransparentColor ? 1 : 0);
  for (const char16_t* c = text; *c != u'\0'; ++c) outcome.text.push_back(static_cast<char>(*c));
  outcome.bytesRead = file.BytesRead();
  return outcome;
}

// A job on a small platen (2 x 1 inch: 600-byte lines, 150 preview rows) up to its first section.
inline PrintFileBuilder SmallJob(uint8_t inkSet = 20) {
  PrintFileBuilder job;
  StartCommand start;
  start.inkSet = inkSet;
  job.Start(start).PlatenInches(2, 1).HeadMoveMode(0);
  return job;
}

}  // namespace printfile::test
