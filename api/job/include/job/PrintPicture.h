// Whole-picture printing: a bitmap or a PNG file placed into a rectangle of the page, cut into
// bands of 600 lines and printed as one job through the band-by-band job bodies. A PNG file with
// alpha prints in two passes: its alpha into a temporary transfer file, then its colours with it.
// The printing runs over two small interfaces, the job's calls and the record's, so that a build
// with jobs or records of its own prints pictures with the same code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "job/ApiJob.h"
#include "job/JobProfile.h"
#include "platform/Dib.h"
#include "platform/Spooler.h"

namespace apijob {

// Page pixels (600 dpi): the picture fills left..right and top..bottom, both ends included.
struct Placement {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

inline constexpr int32_t kBandLines = 600;

inline constexpr int32_t kPrintBitmapNotBitmap = -1901;
inline constexpr int32_t kPrintBitmapNoBand = -1903;
inline constexpr int32_t kPrintFileNotPng = -2001;
inline constexpr int32_t kPrintFileUnreadable = -2002;
inline constexpr int32_t kPrintFileNotSplit = -2003;
inline constexpr int32_t kPrintFileNoWhiteReplacement = -2004;

// The calls a picture print makes on one job at a time.
class PictureJobCalls {
 public:
  virtual ~PictureJobCalls() = default;
  // Opens a job on the printer for the record; 0 with the page's size in pixels, or the negative
  // code of the open, in which case there is no job to close.
  virtual int32_t Open(std::u16string_view printerName, const void* record, int32_t& pageWidth,
                       int32_t& pageHeight) = 0;
  // Feeds a 24-bit band of the page width whose top line is `firstLine`; 0 or a negative code.
  virtual int32_t FeedBand(const std::optional<platform::Dib>& band, int32_t firstLine) = 0;
  // Ends the open job. `failure` is the code of the feed that failed (0 when none did): such a job
  // holds part of the picture and is dropped instead of delivered. 0 or a negative code.
  virtual int32_t Close(int32_t failure) = 0;
};

// The calls a picture print makes on the caller's option record.
class PictureRecordCalls {
 public:
  virtual ~PictureRecordCalls() = default;
  // The record's size in bytes.
  virtual size_t Size() const = 0;
  // The output file the record names; empty when it prints to the printer.
  virtual std::u16string OutputFileName(const void* record) const = 0;
  // Sets the transfer layer (0 print, 1 make a transfer file, 2 print with a mask) and, where
  // given, the output file and mask file names. False when a name does not fit its field.
  virtual bool SetTransferPass(void* record, uint8_t layer, const std::string* fileName,
                               const std::string* transFile) const = 0;
};

// The job and record calls of the band-by-band job bodies with a profile.
class ProfileJobCalls : public PictureJobCalls {
 public:
  ProfileJobCalls(const JobProfile& profile, platform::Spooler& spooler) : profile_(profile), spooler_(spooler) {}
  ~ProfileJobCalls() override;
  int32_t Open(std::u16string_view printerName, const void* record, int32_t& pageWidth, int32_t& pageHeight) override;
  int32_t FeedBand(const std::optional<platform::Dib>& band, int32_t firstLine) override;
  int32_t Close(int32_t failure) override;

 private:
  const JobProfile& profile_;
  platform::Spooler& spooler_;
  ApiJobHandle* handle_ = nullptr;
};

class ProfileRecordCalls : public PictureRecordCalls {
 public:
  explicit ProfileRecordCalls(const JobProfile& profile) : profile_(profile) {}
  size_t Size() const override { return profile_.optionSize; }
  std::u16string OutputFileName(const void* record) const override;
  bool SetTransferPass(void* record, uint8_t layer, const std::string* fileName,
                       const std::string* transFile) const override;

 private:
  const JobProfile& profile_;
};

// Prints the bitmap as one job through `job`, as PrintBitmapImpl tells.
int32_t PrintPicture(PictureJobCalls& job, std::u16string_view printerName, const void* option,
                     const Placement& placement, const std::optional<platform::Dib>& bitmap);

// Prints a PNG file through `job` on records changed by `record`, as PrintFileImpl tells.
int32_t PrintPictureFile(PictureJobCalls& job, const PictureRecordCalls& record, std::u16string_view printerName,
                         const void* option, const Placement& placement, std::u16string_view pngName,
                         int32_t replaceWhite);

// Prints the bitmap (a view or an owned bitmap; empty when the caller's descriptor is not one) as
// one job. Lines max(top, 0) up to min(bottom, page height), that line excluded, are fed in bands;
// each band is white where the picture does not cover it. The job is closed on every path once
// opened, and delivered only when every band was fed; the result is the first failing step's
// code, else the close's.
int32_t PrintBitmapImpl(const JobProfile& profile, std::u16string_view printerName, const void* option,
                        const Placement& placement, const std::optional<platform::Dib>& bitmap,
                        platform::Spooler& spooler);

// Prints a PNG file (-2001 not a PNG file by name and signature, -2002 unreadable). Pictures
// without alpha print in one pass with transfer layer 0; with `replaceWhite` their pure white
// becomes 254 first (-2004 for pictures other than 24 bits). Pictures with alpha are split
// (-2003), their alpha printed into a temporary transfer file beside the output file (or in the
// temporary folder; -402 when none can be made there or its name does not fit the record) and
// their colours printed with it. The temporary file is removed on every path.
int32_t PrintFileImpl(const JobProfile& profile, std::u16string_view printerName, const void* option,
                      const Placement& placement, std::u16string_view pngName, int32_t replaceWhite,
                      platform::Spooler& spooler);

}  // namespace apijob
