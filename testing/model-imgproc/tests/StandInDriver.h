// Drives a stand-in library through its model's exact signatures, as the model's API library will:
// the two records (or the Vok500 JSON text), bands of a picture, the page end and the close, with
// the caller's write callback standing in for the job's temporary streams.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CaptureStreams.h"
#include "ModelTable.h"

namespace model_imgproc::test {

using imgproc::test::CaptureStreams;

std::string StandInPath(const std::string& variant, const ModelRow& row);

// A loaded library, unloaded with the object.
class Library {
 public:
  explicit Library(const std::string& path);
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  bool Loaded() const { return handle_ != nullptr; }
  void* Symbol(const char* name) const;
  template <typename F>
  F Entry(const char* name) const {
    return reinterpret_cast<F>(Symbol(name));
  }

 private:
  void* handle_;
};

// Rows padded to 4 bytes, top row first.
struct Picture {
  int width = 0;
  int height = 0;
  int bytesPerPixel = 3;
  std::vector<uint8_t> pixels;
  size_t Stride() const { return (static_cast<size_t>(width) * bytesPerPixel + 3) & ~size_t{3}; }
  const uint8_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * Stride(); }
};

// The left half black, the right half light grey (white ink but no black), `bytesPerPixel` 3 or 4.
Picture HalfDarkPicture(int width, int height, int bytesPerPixel);

struct JobRequest {
  uint32_t ink = 2;
  uint32_t copies = 2;
  std::string jobName = "stand-in job";
  bool at1200 = true;
  uint32_t transferLayer = 0;
  std::string transferFile;
  int bands = 3;         // the picture is fed in this many bands of equal height
  bool useJson = false;  // Vok500: open with OpenZkImgProcessJson from `json`
  std::string json;
  std::vector<uint8_t> extraInk;  // two bytes a pixel over the whole picture: ZkImgProcess_RGBA_SP
};

struct JobRun {
  CaptureStreams capture;
  std::vector<uint8_t> descriptor;
  std::vector<uint8_t> params;
  int openStatus = 0;
  bool opened = false;
  std::vector<int> bandResults;
  int endPage = 0;
  int close = 0;
};

std::vector<uint8_t> MakeDescriptor(const ModelRow& row, const JobRequest& request);
std::vector<uint8_t> MakeParams(const ModelRow& row, const JobRequest& request);

// Runs a whole job on `library` (already loaded) and returns what the callback received.
std::unique_ptr<JobRun> RunJob(const Library& library, const ModelRow& row, const Picture& picture,
                               const JobRequest& request);

// The open alone, through the row's signature; the handle, status in `status`.
void* OpenContext(const Library& library, const ModelRow& row, const JobRequest& request, int width, CaptureStreams& capture,
                  int* status);

}  // namespace model_imgproc::test
