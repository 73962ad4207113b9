// Jobs for the family editor's tests, built with the test-side print-file builder, and a reading
// of the editor's outputs command by command.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "JobStreamFile.h"
#include "MemoryFileSystem.h"
#include "PrintFileBuilder.h"
#include "vok8family/FamilyEditor.h"

namespace vok8family::editor_test {

using namespace printfile::test;

// Plain structs describe a job, and BuildJob turns a JobLayout into print-file bytes: HeaderOf
// writes the start and settings commands, AddBand each page's bands, then come the page table, the
// dot counts, the optional trailer and the end command. In the other direction Commands splits an
// output back into Command values, which CommandsWithCode filters by code. Files holds the
// in-memory files that the editor calls read and write. The defaults describe a one-page job with
// a single band at 0, so a test sets just the fields it is about.
struct Band {
  uint16_t position = 0;
  uint16_t code = kCodeRasterC;
  uint8_t fill = 1;                    // the raster payload's bytes
  std::optional<uint8_t> compression;  // a compress command before the LF command
};

// A band without a compression value writes no compress command, so its raster stays under
// whatever compression the job set last.
inline Band At(uint16_t position, uint16_t code = kCodeRasterC, uint8_t fill = 1,
               std::optional<uint8_t> compression = std::nullopt) {
  Band band;
  band.position = position;
  band.code = code;
  band.fill = fill;
  band.compression = compression;
  return band;
}

// The inner braces make one default band at position 0; a page without bands needs an explicit
// empty list.
struct Page {
  GraphicsStart start{.color = 1, .white = 1};
  std::vector<Band> bands{{}};
};

// Optional fields left unset write no command at all, which is how tests get a job that lacks one.
struct JobLayout {
  uint8_t mode = 0x14;
  bool platen = true;
  uint16_t platenWidth = 9000, platenHeight = 12000;
  bool driverSettings = true;
  uint16_t driverValue = 100;  // driver settings bytes 23-24
  bool settingsB = true;       // '#' 0x33
  uint8_t settingsBValue = 3;
  std::optional<uint8_t> platenHeightCode;
  bool settings2 = false;  // a driver settings2 command
  bool preview = false;    // a preview command right after the head move mode command
  std::vector<Page> pages{Page{}};
  // Lets the start command disagree with the job, as with 2 here over a single real page.
  std::optional<uint8_t> pageCount;  // start byte 8 when not the number of pages
  // Commands after the page table and the dot count command, before the end command.
  std::function<void(PrintFileBuilder&)> trailer;
  bool end = true;
};

// GatherData's byte-for-byte test builds its expected header here too, so the order of these
// commands is part of what that test compares. The builder is returned, not its bytes, so that
// callers can go on appending.
inline PrintFileBuilder HeaderOf(const JobLayout& layout) {
  PrintFileBuilder job;
  const auto pages = static_cast<uint8_t>(layout.pageCount.value_or(layout.pages.size()));
  job.Start({.inkSet = layout.mode, .pages = pages, .images = pages});
  if (layout.platen) job.Platen(layout.platenWidth, layout.platenHeight);
  if (layout.driverSettings) {
    DriverSettings settings;
    settings.Whiteness(layout.driverValue).Set(15, 5);
    job.DriverSettingsRecord(settings);
  }
  if (layout.settingsB) job.Record(0x33, {layout.settingsBValue, 0, 0, 0, 0, 0, 0, 0});
  if (layout.platenHeightCode) job.PlatenHeight(*layout.platenHeightCode);
  if (layout.settings2) job.DriverSettings2(0);
  job.HeadMoveMode(0);
  if (layout.preview) job.Record(kCodeThumbnail, {0x89, 'P', 'N', 'G'});
  return job;
}

// The compress command goes before the LF command here, while a gathered job has it after the LF.
inline void AddBand(PrintFileBuilder& job, const Band& band) {
  if (band.compression) job.Compress(*band.compression);
  job.Lf(band.position).RasterRaw(band.code, std::vector<uint8_t>(6, band.fill));
}

// Just the first of each ink's three counts is set, to base + ink: base 10 gives 10 for ink 0 and
// 17 for ink 7.
inline std::vector<DotCountGroup> InkCounts(uint32_t base) {
  std::vector<DotCountGroup> groups;
  for (uint8_t ink = 0; ink < 8; ++ink) groups.push_back({ink, {base + ink, 0, 0}});
  return groups;
}

// Page table entries are collected while the pages are written, because the table follows the last
// page. Their page size and first band stay 0 whatever the page holds; only the band count is
// real.
inline std::vector<uint8_t> BuildJob(const JobLayout& layout) {
  PrintFileBuilder job = HeaderOf(layout);
  std::vector<std::vector<uint8_t>> entries;
  for (const Page& page : layout.pages) {
    job.GraphicsStartRecord(page.start);
    for (const Band& band : page.bands) AddBand(job, band);
    job.GraphicsEnd(page.bands.empty() ? 0 : page.bands.front().position);
    entries.push_back(PageTableEntry(page.start, 0, 0, static_cast<uint32_t>(page.bands.size())));
  }
  job.PageTable(entries).DotCount136(InkCounts(10), 100, 200);
  if (layout.trailer) layout.trailer(job);
  if (layout.end) job.End();
  return job.bytes;
}

// One command of an output: its code ('#' commands), or one of the kinds below.
struct Command {
  // These lie above 0xFFFF, so they cannot collide with a 16-bit '#' command code.
  static constexpr int kStart = 0x10000, kEnd = 0x10001, kZeros = 0x10002, kOtherEscape = 0x10003;
  int code = 0;
  std::vector<uint8_t> header, payload;
  // Offsets count from the payload, not the header, and reading past its end gives 0, so a short
  // payload looks like zeros.
  uint8_t At(size_t i) const { return i < payload.size() ? payload[i] : 0; }
  uint32_t Be32(size_t i) const {
    return uint32_t{At(i)} << 24 | uint32_t{At(i + 1)} << 16 | uint32_t{At(i + 2)} << 8 | At(i + 3);
  }
  // The whole command with its header, as the end command's trailer length counts it.
  size_t Size() const { return header.size() + payload.size(); }
};

// Reading stops at the first result that is not positive, so a stream that breaks off gives a
// shorter list and no error.
inline std::vector<Command> Commands(const std::vector<uint8_t>& bytes) {
  printfile::JobStreamFile stream(std::make_unique<printfile::MemoryFile>(bytes));
  std::vector<Command> commands;
  while (stream.ReadCommand() > 0) {
    Command c;
    // An 8-byte header marks a '#' command, whose code is big-endian in bytes 2-3: '#', '#', 0,
    // 0x65 gives 0x65. The special kinds are tested first so that their headers are not read as
    // codes.
    c.code = stream.IsZeroRun()          ? Command::kZeros
             : stream.IsStart()          ? Command::kStart
             : stream.IsEnd()            ? Command::kEnd
             : stream.header.Size() == 8 ? stream.header.GetBE16(2)
                                         : Command::kOtherEscape;
    c.header.assign(stream.header.Data(), stream.header.Data() + stream.header.Size());
    c.payload.assign(stream.payload.Data(), stream.payload.Data() + stream.payload.Size());
    commands.push_back(std::move(c));
  }
  return commands;
}

inline std::vector<Command> CommandsWithCode(const std::vector<uint8_t>& bytes, int code) {
  std::vector<Command> found;
  for (Command& c : Commands(bytes)) {
    if (c.code == code) found.push_back(std::move(c));
  }
  return found;
}

// The editor's calls over files in memory.
struct Files {
  MemoryFileSystem fs;
  Files& Put(const std::u16string& name, std::vector<uint8_t> bytes) {
    fs.Put(name, std::move(bytes));
    return *this;
  }
  bool Has(const std::u16string& name) const { return fs.Exists(name); }
  const std::vector<uint8_t>& operator[](const std::u16string& name) const { return fs.Bytes(name); }
};

}  // namespace vok8family::editor_test
