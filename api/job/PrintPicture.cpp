/*
 * Prints one picture as a job of its own, or a 32-bit PNG as two jobs. PrintPicture opens the job
 * to learn the page size, draws the picture onto white bands from top to bottom, feeds them and
 * closes the job whether or not the feeding succeeded. PrintPictureFile splits a PNG with alpha,
 * prints the alpha picture into a temporary transfer file and then prints the colour picture with
 * that file. Both work through abstract job and record calls, which the Profile classes here bind
 * to a JobProfile.
 */
#include "job/PrintPicture.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "BitmapHelpers.h"
#include "job/TempStreams.h"

namespace apijob {
namespace {

// The picture as 24-bit pixels, the form the band stretch reads: the bitmap itself when it has
// them, else a converted copy kept in `converted`.
const platform::Dib* SourceOf24Bits(const platform::Dib& bitmap, std::optional<platform::Dib>& converted) {
  // The result points either at `bitmap` or into `converted`, so both must outlive its use.
  if (bitmap.BitCount() == 24) return &bitmap;
  converted = bitmap.Converted(24);
  return converted ? &*converted : nullptr;
}

// Feeds the placed picture band by band into an open job of the page's size; the first failing
// code, else 0.
int32_t FeedBands(PictureJobCalls& job, int32_t pageWidth, int32_t pageHeight, const Placement& placement,
                  const platform::Dib& source) {
  const int64_t first = std::max<int64_t>(placement.top, 0);
  const int64_t end = std::min<int64_t>(placement.bottom, pageHeight);
  // Both edges belong to the picture: left 0 and right 99 give 100 columns. The 64-bit arithmetic
  // keeps extreme edges from overflowing.
  const int64_t width = int64_t{placement.right} - placement.left + 1;
  const int64_t height = int64_t{placement.bottom} - placement.top + 1;
  constexpr int64_t kMaxSize = std::numeric_limits<int>::max();
  // A size of zero or less, or beyond the int range, is not drawn, but its bands still go out as
  // plain white.
  const bool drawn = width > 0 && width <= kMaxSize && height > 0 && height <= kMaxSize;
  std::optional<platform::Dib> band;
  for (int64_t y = first; y < end; y += kBandLines) {
    const int lines = static_cast<int>(std::min<int64_t>(kBandLines, end - y));
    // The same band is reused while the height fits; a shorter last band needs a new one.
    if (!band || band->Height() != lines) {
      band.reset();
      try {
        band = platform::Dib::Create(pageWidth, lines, 24);
      } catch (const std::bad_alloc&) {
        band.reset();
      }
      if (!band) return kPrintBitmapNoBand;
    }
    // Clears what the previous round drew and leaves the page beside the picture white.
    band->FillWhite();
    // A placement whose top lies more than the int range above the band cannot reach it.
    const int64_t top = int64_t{placement.top} - y;
    if (drawn && top >= -kMaxSize) {
      band->StretchHalftone(source, placement.left, static_cast<int>(top), static_cast<int>(width),
                            static_cast<int>(height));
    }
    const int32_t result = job.FeedBand(band, static_cast<int32_t>(y));
    if (result < 0) return result;
  }
  return 0;
}

// Removes the temporary transfer file when the print is over, whatever happened.
class TempFileRemover {
 public:
  explicit TempFileRemover(std::string path) : path_(std::move(path)) {}
  ~TempFileRemover() { ::unlink(path_.c_str()); }
  // A copy would remove the same file a second time, possibly while it is still needed.
  TempFileRemover(const TempFileRemover&) = delete;
  TempFileRemover& operator=(const TempFileRemover&) = delete;

 private:
  std::string path_;
};

// Copies the record as raw bytes of the size the record calls give, so each pass can change its
// own copy and the caller's record stays untouched.
std::vector<uint8_t> CopyOf(const PictureRecordCalls& record, const void* option) {
  const auto* bytes = static_cast<const uint8_t*>(option);
  return std::vector<uint8_t>(bytes, bytes + record.Size());
}

}  // namespace

// Closes a job that is still open when the object goes, for example when an exception has skipped
// Close; the result is dropped.
ProfileJobCalls::~ProfileJobCalls() {
  if (handle_ != nullptr) ClosePrinterImpl(profile_, handle_);
}

int32_t ProfileJobCalls::Open(std::u16string_view printerName, const void* record, int32_t& pageWidth,
                              int32_t& pageHeight) {
  const int32_t opened = OpenPrinterImpl(profile_, &handle_, printerName, record, spooler_);
  if (opened < 0) {
    // With no handle kept, Close and the destructor have nothing to do after a failed open.
    handle_ = nullptr;
    return opened;
  }
  pageWidth = handle_->pageWidth;
  pageHeight = handle_->pageHeight;
  return opened;
}

int32_t ProfileJobCalls::FeedBand(const std::optional<platform::Dib>& band, int32_t firstLine) {
  return ProcessBitmapImpl(profile_, handle_, band, firstLine);
}

int32_t ProfileJobCalls::Close(int32_t failure) {
  if (handle_ == nullptr) return 0;
  // The job holds the one picture: cut short, it would print cut, so it is aborted at the close.
  if (failure < 0) MarkJobLost(*handle_, failure);
  ApiJobHandle* handle = handle_;
  // Cleared before the close, so the destructor cannot close the same job again.
  handle_ = nullptr;
  return ClosePrinterImpl(profile_, handle);
}

std::u16string ProfileRecordCalls::OutputFileName(const void* record) const {
  JobSetup setup;
  profile_.describeJob(record, setup);
  return setup.fileName;
}

bool ProfileRecordCalls::SetTransferPass(void* record, uint8_t layer, const std::string* fileName,
                                         const std::string* transFile) const {
  return profile_.setTransferPass(record, layer, fileName, transFile);
}

int32_t PrintPicture(PictureJobCalls& job, std::u16string_view printerName, const void* option,
                     const Placement& placement, const std::optional<platform::Dib>& bitmap) {
  if (!bitmap) return kPrintBitmapNotBitmap;
  std::optional<platform::Dib> converted;
  const platform::Dib* source = nullptr;
  try {
    // Converted before the job is opened, so a picture that cannot be converted leaves no job to
    // abort.
    source = SourceOf24Bits(*bitmap, converted);
  } catch (const std::bad_alloc&) {
    source = nullptr;
  }
  if (source == nullptr) return kPrintBitmapNoBand;

  int32_t pageWidth = 0;
  int32_t pageHeight = 0;
  const int32_t opened = job.Open(printerName, option, pageWidth, pageHeight);
  if (opened < 0) return opened;
  int32_t result = 0;
  // Running out of memory becomes a code here, so that Close is still reached and aborts the job
  // instead of printing a part.
  try {
    result = FeedBands(job, pageWidth, pageHeight, placement, *source);
  } catch (const std::bad_alloc&) {
    result = kPrintBitmapNoBand;
  }
  // A job delivered at close (the TCP form) fails there, so the close's code counts when every
  // earlier step succeeded.
  const int32_t closed = job.Close(result < 0 ? result : 0);
  return result < 0 ? result : closed;
}

int32_t PrintPictureFile(PictureJobCalls& job, const PictureRecordCalls& record, std::u16string_view printerName,
                         const void* option, const Placement& placement, std::u16string_view pngName,
                         int32_t replaceWhite) {
  if (!api::IsPngFile(pngName)) return kPrintFileNotPng;
  std::optional<platform::Dib> picture = api::ReadPngFile(pngName);
  if (!picture) return kPrintFileUnreadable;

  // Without an alpha channel one job is enough, with the transfer layer set to 0.
  if (api::GetBitmapBitsPerPixel(picture) != 32) {
    if (replaceWhite != 0 && !api::ReplacePureWhite(*picture)) return kPrintFileNoWhiteReplacement;
    std::vector<uint8_t> copy = CopyOf(record, option);
    record.SetTransferPass(copy.data(), 0, nullptr, nullptr);
    const int32_t result = PrintPicture(job, printerName, copy.data(), placement, picture);
    return result < 0 ? result : 0;
  }

  std::optional<platform::Dib> colour;
  std::optional<platform::Dib> alpha;
  if (!api::SplitRgbaBitmap(*picture, colour, alpha)) return kPrintFileNotSplit;
  // The two halves are all that is needed now, so the full picture is not held in memory during
  // both jobs.
  picture.reset();
  // Only the colour half is changed; the alpha picture for the first pass stays as it was split.
  if (replaceWhite != 0 && !api::ReplacePureWhite(*colour)) return kPrintFileNoWhiteReplacement;

  std::string transferName;
  int fd = -1;
  if (const int32_t made = MakeTempFileName(record.OutputFileName(option), transferName, fd); made < 0) return made;
  ::close(fd);
  // Constructed as soon as the file exists, so every return below removes it.
  TempFileRemover remover(transferName);

  std::vector<uint8_t> first = CopyOf(record, option);
  // This pass sends its job into the temporary file, whatever output the caller's option names.
  if (!record.SetTransferPass(first.data(), 1, &transferName, nullptr)) return kTempFolderUnusable;
  const int32_t masked = PrintPicture(job, printerName, first.data(), placement, alpha);
  // Without a complete transfer file the colour pass is not started.
  if (masked < 0) return masked;

  // Copied afresh from the caller's option, so the output name set for the first pass does not
  // carry over; the temporary file is now the transfer input.
  std::vector<uint8_t> second = CopyOf(record, option);
  if (!record.SetTransferPass(second.data(), 2, nullptr, &transferName)) return kTempFolderUnusable;
  const int32_t printed = PrintPicture(job, printerName, second.data(), placement, colour);
  return printed < 0 ? printed : 0;
}

int32_t PrintBitmapImpl(const JobProfile& profile, std::u16string_view printerName, const void* option,
                        const Placement& placement, const std::optional<platform::Dib>& bitmap,
                        platform::Spooler& spooler) {
  ProfileJobCalls job(profile, spooler);
  return PrintPicture(job, printerName, option, placement, bitmap);
}

int32_t PrintFileImpl(const JobProfile& profile, std::u16string_view printerName, const void* option,
                      const Placement& placement, std::u16string_view pngName, int32_t replaceWhite,
                      platform::Spooler& spooler) {
  // One object serves both passes of a PNG with alpha, since each Close leaves it ready for
  // another Open.
  ProfileJobCalls job(profile, spooler);
  const ProfileRecordCalls record(profile);
  return PrintPictureFile(job, record, printerName, option, placement, pngName, replaceWhite);
}

}  // namespace apijob
