// One open image-processing context of a stand-in: it turns bands into a small job stream that
// shows where the picture's dark and non-white pixels were, in the model's dialect.
//
// Each line with dots becomes a line-position record followed by the raw one-bit raster records of
// the job's planes (K, white, the extra-ink plane when the band has one). The i-th band of a page
// goes to temporary stream min(i, n), n the model's stream count, so that every stream is used once
// a page has n bands and the line positions rise through the page when the streams are flushed in
// order. The job header is written on stream 0 at the page end, where the platen record can carry
// the height actually fed, followed by the flush requests and the page's closing records.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "ModelTable.h"
#include "OpenSettings.h"
#include "jobstream/JobStreamWriter.h"
#include "transfer/TransferReader.h"
#include "transfer/TransferWriter.h"

namespace model_imgproc {

// A write callback whose length is 32 bits (the Zub5 library's).
using Callback32 = int (*)(const void* data, int32_t length, void* userData, int pad, int stream, int flush);

class PageContext {
 public:
  // The constant job time of every stand-in job (2020-01-01T00:00:00Z): no output depends on the clock.
  static constexpr uint32_t kJobTime = 1577836800;

  PageContext(const ModelRow& row, OpenSettings settings, int width, void* userData, ZkWriteCallback callback);
  PageContext(const ModelRow& row, OpenSettings settings, int width, void* userData, Callback32 callback);
  ~PageContext();
  PageContext(const PageContext&) = delete;
  PageContext& operator=(const PageContext&) = delete;

  // Opens the transfer file of a layer-2 job and notes its header in `journal`.
  void OpenTransferInput(nlohmann::json& journal);

  // One band of `lineCount` rows of `bytesPerPixel` (3 or 4) bytes a pixel, rows padded to 4
  // bytes; null pixels are blank lines. `extraInk`, when not null, holds two bytes a pixel, rows not
  // padded. Adds the band's facts to `journal`. 0, or the callback's own negative result.
  int Band(const uint8_t* pixels, int bytesPerPixel, int bandWidth, int lineCount, int firstLine,
           const uint8_t* extraInk, nlohmann::json& journal);
  int EndPage();
  // The transfer context of OpenZkMakeTransFileParam, writing on stream 0.
  int OpenTransfer(int width, int headerByte1, int headerByte2, std::unique_ptr<imgproc::TransferWriter>& out);

  int width() const { return width_; }
  const OpenSettings& settings() const { return settings_; }

 private:
  static int Forward(const void* data, uint64_t length, void* userData, int pad, int stream, int flush);
  void MakeWriters();
  // The callback's own result when it failed, else `code`.
  int Failure(int code) const { return callbackFailure_ < 0 ? callbackFailure_ : code; }
  int WriteLine(imgproc::JobStreamWriter* writer, int32_t line);
  int WriteHeader();
  int WriteClosing();

  const ModelRow& row_;
  OpenSettings settings_;
  int width_;
  void* userData_;
  ZkWriteCallback callback_ = nullptr;
  Callback32 callback32_ = nullptr;
  int callbackFailure_ = 0;

  imgproc::JobStreamWriter job_;
  std::vector<std::unique_ptr<imgproc::JobStreamWriter>> temps_;  // streams 1..n
  std::vector<bool> tempUsed_;
  std::unique_ptr<imgproc::TransferReader> transferInput_;

  int bandsInPage_ = 0;
  std::vector<int32_t> bandFirstLine_;  // per temporary stream, -1 while it has no band
  int32_t highestLine_ = 0;
  int32_t lastLinePosition_ = -1;
  uint64_t blackDots_ = 0;
  uint64_t whiteDots_ = 0;
  // One line's planes, packed one bit a pixel, first pixel in the top bit.
  std::vector<uint8_t> black_, white_, extra_;
};

}  // namespace model_imgproc
