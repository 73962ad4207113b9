// Shared pieces of the print-option tests: records built from the default, a folder of the test's
// own, and real image-processing contexts over the build's setting files.
#pragma once

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "DuviduPrintOption.h"
#include "lumimgproc.h"
#include "options/ImageParams.h"
#include "options/PrintOptions.h"

namespace printoptions_test {

// Every test of this program finds the setting files and the library's tables in the build.
inline const bool driverDirectorySet = [] {
  ::setenv("DUVIDU_DRIVER_DIR", DUVIDU_BUILD_DRIVER_DIR, 1);
  return true;
}();

using Change = std::function<void(PrintOption&)>;

inline PrintOption Record(const Change& change = {}) {
  PrintOption record = printoptions::DefaultPrintOption();
  if (change) change(record);
  return record;
}

template <size_t N>
void SetText(char (&field)[N], const std::string& text) {
  for (size_t i = 0; i < N; ++i) field[i] = i < text.size() ? text[i] : '\0';
}

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "printoptions-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

  std::filesystem::path Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    const auto path = path_ / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

 private:
  std::filesystem::path path_;
};

// Stream 0 of a context, padded as a receiver pads it.
struct JobBytes {
  std::vector<uint8_t> bytes;
  static int Write(const void* data, uint64_t length, void* user, int pad, int stream, int /*flush*/) {
    auto* self = static_cast<JobBytes*>(user);
    if (stream != 0) return 0;
    if (data != nullptr) {
      const auto* p = static_cast<const uint8_t*>(data);
      self->bytes.insert(self->bytes.end(), p, p + length);
    }
    if (pad != 0) self->bytes.resize((self->bytes.size() + 3) & ~size_t{3}, 0);
    return 0;
  }
};

// The platen's page width in pixels at 600 dots per inch.
inline int PageWidth(const ZkImgProcessDescriptor& descriptor) { return descriptor.platenWidth * 6; }

// A transfer file for the platen, made by the image-processing library from a transfer-data job:
// its header and one band of an empty mask.
inline std::filesystem::path MakeTransferFile(const TempFolder& folder, uint8_t platen) {
  PrintOption record = Record([&](PrintOption& r) {
    r.byTransLayer = 1;
    r.byPlatenSize = platen;
  });
  const ZkImgProcessDescriptor descriptor = printoptions::FillPlatenParams(record);
  const ZkImgProcessParams params = printoptions::FillDriverParams(record, false);
  JobBytes job;
  const int width = PageWidth(descriptor);
  int error = 1;
  ZkImgProcessHandle context = OpenZkImgProcessParam(descriptor, &params, width, &job, &JobBytes::Write, &error);
  if (error != 0 || context == nullptr) return {};
  ZkTransferHandle transfer = OpenZkMakeTransFileParam(context, width, 1, platen, &error);
  if (error == 0) {
    const ZkBandInfo band{0, width, 4};
    ZkMakeTransFile(transfer, nullptr, &band, 0);
    CloseZkMakeTransFileParam(transfer);
  }
  CloseZkImgProcessParam(context);
  if (error != 0) return {};
  return folder.Write("platen" + std::to_string(platen) + ".zktr", job.bytes);
}

}  // namespace printoptions_test
