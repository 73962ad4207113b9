// The temporary streams of a print job: the image processing writes streams 1..n (n of 1 to 4,
// as the job's library asks) into temporary files beside the job's output file (or in the
// temporary folder) and later asks to have each copied into the job; the write callback that
// routes every byte it produces.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "access/JobChannel.h"

namespace apijob {

inline constexpr int32_t kCallbackJobWriteFailed = -401;
inline constexpr int32_t kFlushStream1NotOpen = -490;
inline constexpr int32_t kFlushStreamNotOpen = -491;
inline constexpr int32_t kFlushReopenFailed = -492;
inline constexpr int32_t kFlushCopyFailed = -493;
inline constexpr int32_t kTempStreamNotOpen = -494;
inline constexpr int32_t kFlushBadStream = -495;
// A temporary stream could not take its bytes or its padding.
inline constexpr int32_t kTempStreamWriteFailed = -496;
inline constexpr int32_t kTempFolderUnusable = -402;
inline constexpr size_t kFlushBlockSize = 2048;
// The most streams a job can keep.
inline constexpr size_t kMaxTempStreamCount = 4;

struct TempStream {
  int fd = -1;
  std::string path;
};

struct TempStreamSet {
  // Where stream 0 and the flushed streams go; the job's holder, so a closed channel is seen.
  printeraccess::JobChannelHolder* channel = nullptr;
  // Running byte count shared by all streams, kept modulo 4 for the padding.
  uint32_t count = 0;
  std::array<TempStream, kMaxTempStreamCount> streams;
  // Streams 1..streamCount were made for the job; a higher number names no stream.
  int streamCount = 0;
  // The block in which a flushed stream is copied into the job.
  size_t flushBlockSize = kFlushBlockSize;
  // The first failure the callback reported in the whole job, and the first since the last
  // ClearPendingFailure (the code of the call in progress).
  int32_t firstFailure = 0;
  int32_t pendingFailure = 0;

  void ClearPendingFailure() { pendingFailure = 0; }
  // The code a failing image-processing call reports: the callback's own when it failed during
  // the call (the library reports its record's code instead), else the library's.
  int32_t ResultOf(int32_t libraryCode) const { return pendingFailure != 0 ? pendingFailure : libraryCode; }
};

// The folder of the hint up to its last "/" when it has one, else the temporary folder; a new
// file "QVA" plus six characters is made there (mode 0600) and kept open in `fd`. -402 when the
// folder cannot be used.
int32_t MakeTempFileName(const std::u16string& hint, std::string& name, int& fd);
int32_t CreateTempFile(const std::u16string& hint, TempStream& stream);
// The set with `count` open streams (1 to 4), flushed in blocks of `flushBlockSize`; -402 (and
// nothing left behind) when one cannot be made.
int32_t CreateTempStreams(printeraccess::JobChannelHolder* channel, const std::u16string& hint, int count,
                          std::unique_ptr<TempStreamSet>& set, size_t flushBlockSize = kFlushBlockSize);
// Closes and deletes every stream still open and frees the set; -2 for an empty set.
int32_t CloseTempStreams(std::unique_ptr<TempStreamSet>& set);
// -494 for a stream beyond the set's count or one already flushed.
int32_t WriteTempStream(TempStreamSet& set, int stream, const void* bytes, size_t length, bool pad);
// Copies stream n into the job in blocks of the set's flush size and deletes it; -495 for a
// stream beyond the set's count.
int32_t FlushTempStream(TempStreamSet& set, int stream);

// A write the image processing itself reports as failed (a callback of a library whose length is
// signed, given a negative length): -401 for the job's stream 0, -496 for a temporary stream,
// -494 for a stream the set does not have; remembered as the callback's own failures are.
int32_t ReportFailedWrite(TempStreamSet& set, int stream);

// The ZkWriteCallback of every job; user data is the job's TempStreamSet.
int ImgWriteCallback(const void* data, uint64_t length, void* userData, int pad, int stream, int flush);

}  // namespace apijob
