// What the band-by-band job bodies need to know of the API library that carries them: how to reach
// its image-processing library, how its option record is checked and turned into the records the
// image processing is opened with, and how many temporary streams a job keeps. Each model's API
// library fills one profile and runs the same job bodies with it.
#pragma once

#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>

#include "access/JobChannel.h"
#include "job/TempStreams.h"
#include "lumimgproc_entries.h"

namespace apijob {

// What the open step of a job knows besides its option record: the printer named by the caller
// and the channel the job opened on, from which a build tells its output kind.
struct JobFacts {
  std::u16string_view printerName;
  const printeraccess::JobChannel* channel = nullptr;
};

// The image-processing entry points, each a forwarder of the carrying library.
struct ImgProcCalls {
  void* (*module)();  // null when the library is not loaded
  // Fills the build's own records from a checked option record and opens the image processing with
  // them through the build's forwarder; the callback receives `userData`.
  ZkImgProcessHandle (*openContext)(const void* option, const JobFacts& facts, void* userData,
                                    ZkWriteCallback callback, int* error);
  int (*process)(ZkImgProcessHandle, const uint8_t*, const ZkBandInfo*, int, int, int);
  int (*processRgba)(ZkImgProcessHandle, const uint8_t*, const ZkBandInfo*, int, int, int);
  int (*endPage)(ZkImgProcessHandle, int);
  int (*close)(ZkImgProcessHandle);
  ZkTransferHandle (*openTransfer)(ZkImgProcessHandle, int, int, int, int*);
  int (*makeTransfer)(ZkTransferHandle, const uint8_t*, const ZkBandInfo*, int);
  int (*closeTransfer)(ZkTransferHandle);
  // ZkImgProcess_RGBA_SP for a build whose library has it; null otherwise.
  ZkImgProcessRgbaSpEntry processRgbaSp = nullptr;
};

// Everything a job takes from its option record.
struct JobSetup {
  std::u16string jobName;   // empty: "No Name"
  std::u16string fileName;  // empty: print to the printer
  bool whiteUsed = false;
  bool makeTransferFile = false;  // the bands become a transfer file instead of print data
  uint8_t platenSize = 0;
  // The third argument of the transfer file's open.
  int transferHeaderByte1 = 1;
  int32_t pageWidth = 0;
  int32_t pageHeight = 0;
};

struct JobProfile {
  ImgProcCalls calls;
  // 0, or the option check's first code. `option` is the profile's own record.
  int32_t (*checkOption)(const void* option);
  // The names, ink and page of a checked record.
  void (*describeJob)(const void* option, JobSetup& setup);
  // Temporary streams 1..count a job keeps (1 to 4).
  int tempStreamCount = 3;
  // The record's size in bytes.
  size_t optionSize = 0;
  // Sets the record's transfer layer (0 print, 1 make a transfer file, 2 print with a mask) and,
  // where given, its output file and mask file names. False when a name does not fit its field.
  bool (*setTransferPass)(void* option, uint8_t layer, const std::string* fileName,
                          const std::string* transFile) = nullptr;
  // The block in which a temporary stream is copied into the job when flushed.
  size_t flushBlockSize = kFlushBlockSize;
  // How the job's channel opens on the printer name.
  printeraccess::JobChannelForm channelForm = printeraccess::JobChannelForm::Standard;
};

}  // namespace apijob
