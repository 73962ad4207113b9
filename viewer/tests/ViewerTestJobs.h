// Print files for the main dialog's tests, made with the test-side print-file builder, and a
// temporary folder to hold them.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PrintFileBuilder.h"

namespace viewer::test {

using printfile::test::GraphicsStart;
using printfile::test::PrintFileBuilder;
using printfile::test::StartCommand;

struct JobOptions {
  uint8_t inkSet = 20;  // 16 colour only, 4 white only, 20 both
  bool roll = false;
  std::string name = "Poster";
  uint32_t whiteAmount = 1000, colourAmount = 2000;
  int widthInches = 4, heightInches = 5;
};

// One image: `start` with `lines` raster lines of full ink on each of `codes`, from the top.
inline void Image(PrintFileBuilder& job, const GraphicsStart& start, std::initializer_list<uint16_t> codes, int lines,
                  int lineBytes) {
  job.GraphicsStartRecord(start).Compress(1);
  const std::vector<uint8_t> line(static_cast<size_t>(lineBytes), 0xFF);
  for (int l = 0; l < lines; ++l) {
    job.Lf(static_cast<uint16_t>(l));
    for (uint16_t code : codes) job.RasterRunLength(code, line);
  }
  job.GraphicsEnd();
}

inline PrintFileBuilder JobHead(const JobOptions& options) {
  PrintFileBuilder job;
  StartCommand start;
  start.inkSet = options.inkSet;
  job.Zeros(8).Start(start).PlatenInches(options.widthInches, options.heightInches).HeadMoveMode(0);
  job.JobName(options.name);
  if (options.roll) job.DriverSettings2(1, 0, 1);
  job.DotCount136({}, options.whiteAmount, options.colourAmount);
  return job;
}

inline int LineBytes(const JobOptions& options) { return options.widthInches * 300; }

// Images of the kinds W+CMYK, W and CMYK, ink in their top 80 lines.
inline std::vector<uint8_t> ThreeImageJob(const JobOptions& options = {}) {
  PrintFileBuilder job = JobHead(options);
  const int bytes = LineBytes(options);
  Image(job, {.color = 1, .white = 1}, {printfile::test::kCodeRasterC, printfile::test::kCodeRasterW4chNormal}, 80,
        bytes);
  Image(job, {.color = 0, .white = 1}, {printfile::test::kCodeRasterW4chNormal}, 80, bytes);
  Image(job, {.color = 1, .white = 0}, {printfile::test::kCodeRasterK}, 80, bytes);
  job.End();
  return job.bytes;
}

// One colour image.
inline std::vector<uint8_t> ColourJob(JobOptions options = {}) {
  options.inkSet = 16;
  PrintFileBuilder job = JobHead(options);
  Image(job, {.color = 1, .white = 0}, {printfile::test::kCodeRasterM}, 80, LineBytes(options));
  job.End();
  return job.bytes;
}

// One white-ink image and no colour ink.
inline std::vector<uint8_t> WhiteOnlyJob(JobOptions options = {}) {
  options.inkSet = 4;
  PrintFileBuilder job = JobHead(options);
  Image(job, {.color = 0, .white = 1}, {printfile::test::kCodeRasterW4chNormal}, 80, LineBytes(options));
  job.End();
  return job.bytes;
}

class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/viewer-test-XXXXXX";
    path_ = ::mkdtemp(pattern);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::u16string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    const std::filesystem::path file = path_ / name;
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return file.u16string();
  }

 private:
  std::filesystem::path path_;
};

}  // namespace viewer::test
