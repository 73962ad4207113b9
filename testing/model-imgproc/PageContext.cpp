/*
 * Converts bands of pixels into one-bit raster lines and sends them, framed as a job stream, to
 * the caller's callback. Band writes lines to numbered temporary streams as they come in and
 * gathers the page's extent and dot counts. EndPage then writes the header to stream 0, requests a
 * flush of each temporary stream and writes the closing, since the header needs the extent that is
 * known after the last band. All output passes through Forward, and a successful EndPage resets
 * the page state for the next page.
 */
#include "PageContext.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "Faults.h"
#include "Journal.h"
#include "jobstream/Framing.h"
#include "jobstream/JobHeader.h"
#include "jobstream/PageRecords.h"
#include "jobstream/WireBytes.h"
#include "platform/TextConversion.h"

namespace model_imgproc {

namespace {

using imgproc::JobStreamWriter;

constexpr uint16_t kBlackRecord = 0x57;
constexpr uint16_t kWhiteRecord = 0x5B;
constexpr uint16_t kExtraInkRecord = 0x58;

bool IsDark(const uint8_t* pixel) {
  // The weights add up to 1000, so the comparison is brightness below 128 without division: grey
  // 127 gives 127000 and is dark, grey 128 gives 128000 and is not.
  return 299u * pixel[0] + 587u * pixel[1] + 114u * pixel[2] < 128u * 1000u;
}

bool IsPureWhite(const uint8_t* pixel) { return pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255; }

// The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
void SetBit(std::vector<uint8_t>& line, int x) { line[static_cast<size_t>(x) / 8] |= static_cast<uint8_t>(0x80 >> (x % 8)); }

uint32_t Clamp32(uint64_t value) { return value > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(value); }

}  // namespace

// The writers are given `this` as their user data, so the object must stay at one address for as
// long as they are used.
PageContext::PageContext(const ModelRow& row, OpenSettings settings, int width, void* userData,
                         ZkWriteCallback callback)
    : row_(row),
      settings_(std::move(settings)),
      width_(width),
      userData_(userData),
      callback_(callback),
      job_(this, &PageContext::Forward, 0, false, false) {
  MakeWriters();
}

PageContext::PageContext(const ModelRow& row, OpenSettings settings, int width, void* userData,
                         Callback32 callback)
    : row_(row),
      settings_(std::move(settings)),
      width_(width),
      userData_(userData),
      callback32_(callback),
      job_(this, &PageContext::Forward, 0, false, false) {
  MakeWriters();
}

PageContext::~PageContext() = default;

void PageContext::MakeWriters() {
  job_.jobTime = kJobTime;
  // Stream 0 is the job stream, so the temporary ones start at 1 and temps_[i] writes to stream i
  // + 1.
  for (int stream = 1; stream <= row_.tempStreams; ++stream) {
    temps_.push_back(std::make_unique<JobStreamWriter>(this, &PageContext::Forward, stream, false, false));
  }
  tempUsed_.assign(static_cast<size_t>(row_.tempStreams), false);
  // One bit per pixel, rounded up to whole bytes: a width of 9 takes 2 bytes.
  const size_t lineBytes = (static_cast<size_t>(width_) + 7) / 8;
  black_.resize(lineBytes);
  white_.resize(lineBytes);
  extra_.resize(lineBytes);
}

int PageContext::Forward(const void* data, uint64_t length, void* userData, int pad, int stream, int flush) {
  auto& self = *static_cast<PageContext*>(userData);
  int result;
  if (self.callback32_ != nullptr) {
    // Records are a few kilobytes at most; nothing near the 32-bit limit is ever sent.
    result = length > 0x7FFFFFFFu ? -1
                                  : self.callback32_(data, static_cast<int32_t>(length), self.userData_, pad, stream,
                                                     flush);
  } else {
    result = self.callback_(data, length, self.userData_, pad, stream, flush);
  }
  // The first negative callback result is kept, and later ones do not replace it, so the original
  // cause is still known after further writes fail.
  if (result < 0 && self.callbackFailure_ == 0) self.callbackFailure_ = result;
  return result;
}

void PageContext::OpenTransferInput(nlohmann::json& journal) {
  const int result = imgproc::TransferReader::Open(settings_.transferFile, transferInput_);
  journal["transferFile"] = settings_.transferFile;
  journal["transferOpen"] = result;
  // The reader is asked for its width after a successful open and not otherwise.
  if (result == 0) journal["transferWidth"] = transferInput_->width();
}

// Writes the line position first, then a raster record for each ink the job uses. An ink without
// dots on this line still gets its record, filled with zeros, so a colour and white job sends both
// planes for each line written.
int PageContext::WriteLine(JobStreamWriter* writer, int32_t line) {
  int result = imgproc::WriteBandStart(writer, line);
  if (result < 0) return Failure(result);
  lastLinePosition_ = line;
  const size_t bytes = black_.size();
  if (settings_.UsesColour()) {
    result = imgproc::WriteRasterRecord(writer, kBlackRecord, 0, 0, black_.data(), bytes);
    if (result < 0) return Failure(result);
  }
  if (settings_.UsesWhite()) {
    result = imgproc::WriteRasterRecord(writer, kWhiteRecord, 0, 0, white_.data(), bytes);
    if (result < 0) return Failure(result);
  }
  return 0;
}

// The arguments are journalled before they are checked, so refused bands are on record as well. A
// band with no lines returns before it is counted and does not use up a temporary stream.
int PageContext::Band(const uint8_t* pixels, int bytesPerPixel, int bandWidth, int lineCount, int firstLine,
                      const uint8_t* extraInk, nlohmann::json& journal) {
  journal["firstLine"] = firstLine;
  journal["lineCount"] = lineCount;
  journal["width"] = bandWidth;
  journal["null"] = pixels == nullptr;
  if (bandWidth != width_) return ZK_E_PROCESS_INVALID_CONTEXT;
  if (lineCount <= 0) return 0;
  // Pixel rows are padded to a multiple of 4 bytes: 5 pixels of 3 bytes are 15 bytes and take 16.
  // The extra ink has 2 bytes per pixel and no padding.
  const size_t stride = (static_cast<size_t>(bandWidth) * static_cast<size_t>(bytesPerPixel) + 3) & ~size_t{3};
  const size_t extraStride = static_cast<size_t>(bandWidth) * 2;
  if (pixels != nullptr) journal["rowsHash"] = HashHex(pixels, stride * static_cast<size_t>(lineCount));
  if (extraInk != nullptr) journal["extraHash"] = HashHex(extraInk, extraStride * static_cast<size_t>(lineCount));

  if (transferInput_ != nullptr) {
    std::vector<uint8_t> mask(static_cast<size_t>(bandWidth) * static_cast<size_t>(lineCount));
    // The mask has one byte per pixel and starts as zeros. The read result goes to the journal and
    // does not stop the band.
    journal["transferRead"] = transferInput_->ReadBand(bandWidth, firstLine, lineCount, mask.data());
    journal["transferHash"] = HashHex(mask.data(), mask.size());
  }

  ++bandsInPage_;
  // Each of the first bands gets a stream of its own and the rest share the last: with 3 streams,
  // bands 1, 2 and 3 go to indexes 0, 1 and 2, and band 5 to index 2 again.
  const size_t streamIndex = static_cast<size_t>(std::min(bandsInPage_, row_.tempStreams)) - 1;
  if (bandFirstLine_.size() <= streamIndex) bandFirstLine_.resize(streamIndex + 1, -1);
  // -1 marks a stream that has had no band yet, so the first band's line is kept when later bands
  // share the stream. Bands without pixels are noted too, and EndPage relies on that for its
  // filler positions.
  if (bandFirstLine_[streamIndex] < 0) bandFirstLine_[streamIndex] = firstLine;
  highestLine_ = std::max(highestLine_, firstLine + lineCount);
  // A job that makes transfer data prints nothing: its bands go to ZkMakeTransFile.
  if (pixels == nullptr && extraInk == nullptr) return 0;
  if (settings_.transferLayer == 1) return 0;

  JobStreamWriter* writer = temps_[streamIndex].get();
  for (int y = 0; y < lineCount; ++y) {
    std::fill(black_.begin(), black_.end(), 0);
    std::fill(white_.begin(), white_.end(), 0);
    std::fill(extra_.begin(), extra_.end(), 0);
    bool dots = false;
    bool extraDots = false;
    if (pixels != nullptr) {
      const uint8_t* row = pixels + static_cast<size_t>(y) * stride;
      for (int x = 0; x < bandWidth; ++x) {
        const uint8_t* pixel = row + static_cast<size_t>(x) * static_cast<size_t>(bytesPerPixel);
        // A pixel less than half opaque gets no dot in either ink.
        if (bytesPerPixel == 4 && pixel[3] < 128) continue;
        if (settings_.UsesColour() && IsDark(pixel)) {
          SetBit(black_, x);
          ++blackDots_;
          dots = true;
        }
        // The two inks are decided independently: in a colour and white job a black pixel sets and
        // counts both dots, light grey sets the white one alone, and pure white sets none.
        if (settings_.UsesWhite() && !IsPureWhite(pixel)) {
          SetBit(white_, x);
          ++whiteDots_;
          dots = true;
        }
      }
    }
    if (extraInk != nullptr) {
      const uint8_t* row = extraInk + static_cast<size_t>(y) * extraStride;
      for (int x = 0; x < bandWidth; ++x) {
        // Either byte being nonzero makes a dot. These dots are left out of the black and white
        // counts.
        if (row[2 * x] != 0 || row[2 * x + 1] != 0) {
          SetBit(extra_, x);
          extraDots = true;
        }
      }
    }
    // Blank lines are not sent; each line that is sent carries its own position, so the gap is not
    // lost.
    if (!dots && !extraDots) continue;
    if (int result = WriteLine(writer, firstLine + y); result < 0) return result;
    // The extra plane follows the other inks under the same line position, and is sent even if it
    // is blank on a line that has other dots.
    if (extraInk != nullptr) {
      const int result = imgproc::WriteRasterRecord(writer, kExtraInkRecord, 0, 0, extra_.data(), extra_.size());
      if (result < 0) return Failure(result);
    }
    tempUsed_[streamIndex] = true;
  }
  return 0;
}

// Must run after the last band, because the platen record takes its length from highestLine_. The
// records are written in the order of the stream, so moving a block here changes the output.
int PageContext::WriteHeader() {
  int result = imgproc::WritePadding(&job_, imgproc::kJobStartPadding);
  if (result < 0) return Failure(result);

  // The job-start escape: 27 payload bytes (kind 12), or 11 (kind 10) in the Zub5 dialect.
  uint8_t escape[32] = {0x1B, 0x7C, 0x31, 0x30, 0x40};
  const size_t escapeSize = row_.zub5Dialect ? 16 : 32;
  // The five prefix bytes and the payload fill the size chosen above: 5 + 27 = 32, or 5 + 11 = 16.
  escape[5] = row_.zub5Dialect ? 10 : 12;
  escape[6] = 80;
  imgproc::StoreLe32(escape + 8, job_.jobTime);
  // Colour only and black only share one start byte; the ink codes 1 and 2 have their own.
  escape[12] = settings_.ink == 1   ? row_.startByteWhite
               : settings_.ink == 2 ? row_.startByteBoth
                                    : row_.startByteColour;
  if (job_.Send(escape, escapeSize, 1) < 0) return Failure(ZK_E_JOB_START_WRITE);
  // The escape goes out through Send directly, so it is accounted for in a separate call.
  if ((result = job_.AccountRecord({escape, escapeSize})) < 0) return Failure(result);

  const int dpi = settings_.at1200 ? 1200 : 600;
  uint8_t platen[32] = {1};
  // Width and length are converted to 600ths of an inch: 2400 dots at 1200 dpi become 1200, while
  // at 600 dpi they stay 2400. The 64-bit product keeps a large line count from overflowing.
  imgproc::StoreBe16Signed(platen + 2, static_cast<int32_t>(int64_t{width_} * 600 / dpi));
  imgproc::StoreBe16Signed(platen + 4, static_cast<int32_t>(int64_t{highestLine_} * 600 / dpi));
  if ((result = imgproc::WriteFixedRecord(&job_, 0x04, platen, sizeof platen, ZK_E_RECORD_04_WRITE)) < 0) {
    return Failure(result);
  }
  uint8_t copies[8] = {};
  imgproc::StoreBe16Signed(copies, static_cast<int32_t>(std::min<uint32_t>(settings_.copies, 999)));
  if ((result = imgproc::WriteFixedRecord(&job_, 0x05, copies, sizeof copies, ZK_E_RECORD_05_WRITE)) < 0) {
    return Failure(result);
  }
  const std::string_view name(settings_.jobName);
  // One byte is kept back for the NUL added below, so a 128-byte field carries at most 127 bytes
  // of name. An empty name writes no record at all.
  const size_t nameLength = platform::Utf8SafePrefixLength(name, row_.jobNameBytes - 1);
  if (nameLength > 0) {
    std::vector<uint8_t> payload(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(nameLength));
    payload.push_back(0);
    result = imgproc::WriteSplitRecord(&job_, 0x22, nullptr, 0, payload.data(), payload.size(), ZK_E_JOB_NAME,
                                       ZK_E_JOB_NAME_TEXT_WRITE);
    if (result < 0) return Failure(result);
  }
  uint8_t driver[32] = {0x00, 0x07};
  imgproc::StoreLe32(driver + 2, job_.jobTime);
  if ((result = imgproc::WriteFixedRecord(&job_, 0x2D, driver, sizeof driver, ZK_E_RECORD_2C_2D_WRITE)) < 0) {
    return Failure(result);
  }
  uint8_t headMove[8] = {};
  if ((result = imgproc::WriteFixedRecord(&job_, 0x08, headMove, sizeof headMove, ZK_E_RECORD_08_WRITE)) < 0) {
    return Failure(result);
  }
  if ((result = imgproc::WriteCompressionRecord(&job_, 0)) < 0) return Failure(result);

  uint8_t graphics[16] = {};
  graphics[0] = settings_.UsesColour() ? 1 : 0;
  graphics[1] = settings_.UsesWhite() ? 1 : 0;
  graphics[3] = 1;  // the page is listed once
  imgproc::StoreBe16Signed(graphics + 6, dpi);
  imgproc::StoreBe16Signed(graphics + 8, dpi);
  if ((result = imgproc::WriteFixedRecord(&job_, 0x50, graphics, sizeof graphics, ZK_E_PAGE_HEADER_WRITE)) < 0) {
    return Failure(result);
  }
  // Readers reset the compression at every graphics start; the raster records are uncompressed.
  if ((result = imgproc::WriteCompressionRecord(&job_, 0)) < 0) return Failure(result);
  return 0;
}

int PageContext::WriteClosing() {
  // Without any line position the value is still -1, which becomes 0 here. It has to be set before
  // the page end record is written.
  job_.lastBandLine = std::max(lastLinePosition_, 0);
  int result = imgproc::WritePageEndRecord(&job_);
  if (result < 0) return Failure(result);
  uint8_t dots[64] = {};
  dots[0] = 3;  // black dots
  // The counts are wider than the 32-bit fields, so a larger count is sent as 0xFFFFFFFF instead
  // of wrapping round.
  imgproc::StoreBe32(dots + 4, Clamp32(blackDots_));
  dots[8] = 4;  // white dots
  imgproc::StoreBe32(dots + 12, Clamp32(whiteDots_));
  if ((result = imgproc::WriteFixedRecord(&job_, 0x53, dots, sizeof dots, ZK_E_INK_RECORDS_WRITE)) < 0) {
    return Failure(result);
  }
  if ((result = imgproc::WriteJobEndEscape(&job_, 0)) < 0) return Failure(result);
  return 0;
}

// A job that makes transfer data sends nothing here but still resets its page state. On the other
// path a failed write returns at once, before the reset.
int PageContext::EndPage() {
  int result = 0;
  if (settings_.transferLayer != 1) {
    // The flush fault is read, not used up, so it sends this additional flush at the start of each
    // page end until it is cleared.
    if (const int stream = FlushFault(); stream != 0) {
      JobStreamWriter stray(this, &PageContext::Forward, stream, false, false);
      if (stray.SendFlush() < 0) return Failure(-1);
    }
    if ((result = WriteHeader()) < 0) return result;
    // Every temporary stream is flushed; one that got no line gets a line position of its own, at the
    // first line of its first band or past the lines fed, so the positions still rise.
    int32_t filler = highestLine_;
    for (size_t i = 0; i < temps_.size(); ++i) {
      if (tempUsed_[i]) continue;
      const int32_t line = i < bandFirstLine_.size() && bandFirstLine_[i] >= 0 ? bandFirstLine_[i] : filler++;
      if ((result = imgproc::WriteBandStart(temps_[i].get(), line)) < 0) return Failure(result);
      lastLinePosition_ = std::max(lastLinePosition_, line);
    }
    // The flushes come after the header and before the closing, in stream order, which puts the
    // raster lines between the two.
    for (const auto& temp : temps_) {
      if ((result = imgproc::WriteFlushRequest(temp.get())) < 0) return Failure(result);
    }
    if ((result = WriteClosing()) < 0) return result;
  }
  // The next band counts as the first of a new page and starts at the first temporary stream
  // again; the writers and settings carry over.
  bandsInPage_ = 0;
  highestLine_ = 0;
  lastLinePosition_ = -1;
  blackDots_ = whiteDots_ = 0;
  bandFirstLine_.clear();
  std::fill(tempUsed_.begin(), tempUsed_.end(), false);
  return 0;
}

int PageContext::OpenTransfer(int width, int headerByte1, int headerByte2,
                              std::unique_ptr<imgproc::TransferWriter>& out) {
  // The transfer writer is built on the job stream's writer, whose output reaches the caller
  // through Forward as stream 0.
  const int result = imgproc::TransferWriter::Open(&job_, width, headerByte1, headerByte2, out);
  return result < 0 ? Failure(result) : 0;
}

}  // namespace model_imgproc
