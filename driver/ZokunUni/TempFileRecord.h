// The job-stream output of one job: the image-processing library writes every record through
// ZkWriteCallback; stream 0 goes straight into the spool file, streams 1 to 3 into temporary files
// that the library later asks to be copied into the spool file where they belong.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "driver/IPrintOemDriverUni.h"

namespace zokununi {

inline constexpr int kTempStreamCount = 3;

// The callback's results.
inline constexpr int kSpoolWriteFailed = -401;
inline constexpr int kTempCreateFailed = -4;
inline constexpr int kFlushStream1Closed = -490;
inline constexpr int kFlushStreamClosed = -491;  // streams 2 and 3
inline constexpr int kFlushReopenFailed = -492;
inline constexpr int kFlushSpoolWriteFailed = -493;
inline constexpr int kStreamNotOpen = -494;     // also a stream number outside 0 to 3
inline constexpr int kFlushBadStream = -495;
inline constexpr int kTempWriteFailed = -497;   // a temporary stream lost data or padding

class TempFileRecord {
 public:
  // Makes the three temporary files ("QVA" and a unique part, mode 0600, in the temporary
  // directory): 0, or kTempCreateFailed with no file left behind and no record.
  static int Create(driver::PDEVOBJ device, driver::IPrintOemDriverUni* service, std::unique_ptr<TempFileRecord>& out);

  // Closes and deletes every file not flushed yet.
  ~TempFileRecord();
  TempFileRecord(const TempFileRecord&) = delete;
  TempFileRecord& operator=(const TempFileRecord&) = delete;

  // The two kinds of calls of the library's callback (WriteCallback below).
  int Write(const void* data, uint64_t length, bool pad, int stream);
  int Flush(int stream);

  // The first negative result the callback returned in this job (0 when none): the library
  // answers a failed callback with its own code, so the job reports this one instead.
  int FirstFailure() const { return firstFailure_; }
  void NoteResult(int result) {
    if (result < 0 && firstFailure_ == 0) firstFailure_ = result;
  }

  // The path of temporary stream 1..3 while it exists (empty once flushed or deleted).
  const std::string& PathOf(int stream) const { return paths_[static_cast<size_t>(stream - 1)]; }
  int32_t Remainder() const { return remainder_; }

 private:
  TempFileRecord(driver::PDEVOBJ device, driver::IPrintOemDriverUni* service) : device_(device), service_(service) {}
  bool SpoolWrite(const void* data, uint64_t length);
  int WritePadding(int stream);
  void Discard(size_t index);

  driver::PDEVOBJ device_;
  driver::IPrintOemDriverUni* service_;
  int32_t remainder_ = 0;  // bytes since the last padding, modulo 4, over all four streams
  std::array<int, kTempStreamCount> fds_{-1, -1, -1};
  std::array<std::string, kTempStreamCount> paths_;
  int firstFailure_ = 0;
};

// The library's write callback (a ZkWriteCallback); `userData` is the job's TempFileRecord.
int WriteCallback(const void* data, uint64_t length, void* userData, int pad, int stream, int flush);

}  // namespace zokununi
