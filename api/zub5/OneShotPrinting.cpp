/*
 * Adapts the shared senders and picture printing to this printer. Print data needs only a form
 * that fixes block size, opening order and error codes. Pictures go through two adapters: one
 * turns open, feed and close into calls on a single band-by-band job, the other lets the shared
 * code edit an option record without knowing its type. The job adapter must see a successful open
 * before any band, and a close before the next open.
 */
#include "OneShotPrinting.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "Job.h"
#include "access/PrintFileSenders.h"
#include "options/FixedText.h"
#include "platform/TextConversion.h"

namespace zub5 {
namespace {

// Turns the step that failed into the export's code; only the channel's open and close also look
// at the channel's own code.
int32_t PrintDataCode(const printeraccess::SendResult& result) {
  using printeraccess::SendStep;
  switch (result.step) {
    case SendStep::None:
      return 0;
    case SendStep::FileOpen:
      return -1801;
    case SendStep::ChannelOpen:
      if (result.code == printeraccess::kJobPortNoDocument) return -1803;
      if (result.code == printeraccess::kJobPortNoPage) return -1804;
      // Any channel code other than a missing document or page is reported as a printer that did
      // not open.
      return -1802;
    case SendStep::Read:
      return -1805;
    case SendStep::Write:
      return -1806;
    case SendStep::ShortWrite:
      return -1807;
    case SendStep::Close:
      return result.code == printeraccess::kJobPortEndPageFailed ? -1808 : -1809;
  }
  // Reached only by a step value outside the cases above; it is reported like a failed end of
  // document.
  return -1809;
}

// 1024-byte blocks, no frames, the file opened before the printer, the path as the document's
// name, and every block handed to the spooler as it is read.
printeraccess::SenderForm PrintDataForm() {
  printeraccess::SenderForm form;
  form.blockSize = 1024;
  form.channel = printeraccess::JobChannelForm::SpoolerPassThrough;
  form.frames = nullptr;
  form.spoolDocument = printeraccess::DocumentNameRule::FilePath;
  form.order = printeraccess::OpenOrder::FileFirst;
  form.exportCode = PrintDataCode;
  return form;
}

// One Zub-5 job at a time for the picture printing.
class Zub5JobCalls : public apijob::PictureJobCalls {
 public:
  explicit Zub5JobCalls(platform::Spooler& spooler) : spooler_(spooler) {}
  ~Zub5JobCalls() override {
    if (job_ != nullptr) ClosePrinter(job_);
  }

  // The record must be a Zub5PrintOption, as the cast is unchecked. Opening again before Close
  // would overwrite job_ and lose the first handle.
  int32_t Open(std::u16string_view printerName, const void* record, int32_t& pageWidth,
               int32_t& pageHeight) override {
    const auto& option = *static_cast<const Zub5PrintOption*>(record);
    const int32_t opened = OpenPrinter(&job_, printerName, option, spooler_);
    if (opened < 0) {
      job_ = nullptr;
      return opened;
    }
    // The page size is read back from the job, so the picture is laid out on the same pixels the
    // band checks compare with.
    pageWidth = job_->width;
    pageHeight = job_->height;
    return opened;
  }

  int32_t FeedBand(const std::optional<platform::Dib>& band, int32_t firstLine) override {
    return ProcessBitmap(job_, band, firstLine);
  }

  int32_t Close(int32_t failure) override {
    Zub5JobHandle* job = job_;
    // Cleared before the job ends, so the destructor cannot close the same handle again.
    job_ = nullptr;
    if (job == nullptr) return 0;
    // A job cut short would print part of the picture: it is dropped instead.
    if (failure < 0) return AbandonJob(job) ? 0 : ZUB5_E_CLOSE_BAD_HANDLE;
    return ClosePrinter(job);
  }

 private:
  platform::Spooler& spooler_;
  Zub5JobHandle* job_ = nullptr;
};

template <size_t N>
bool SetText(char (&field)[N], const std::string& text) {
  // One byte stays free for the terminator: a field of 4 takes "abc" but refuses "abcd", and is
  // then left unchanged.
  if (text.size() >= N) return false;
  // Clears the whole field first, so no tail of a longer earlier name remains behind the new one.
  std::fill(std::begin(field), std::end(field), '\0');
  std::copy(text.begin(), text.end(), field);
  return true;
}

class Zub5RecordCalls : public apijob::PictureRecordCalls {
 public:
  size_t Size() const override { return sizeof(Zub5PrintOption); }
  std::u16string OutputFileName(const void* record) const override {
    return platform::Utf8ToUtf16Lossy(
        printoptions::FixedText(static_cast<const Zub5PrintOption*>(record)->szFileName));
  }
  // A null name leaves its field as it is. The layer is set only after both names fit, but a
  // refused transFile leaves a new file name already stored, so a record that gave false should
  // not be printed.
  bool SetTransferPass(void* record, uint8_t layer, const std::string* fileName,
                       const std::string* transFile) const override {
    auto& option = *static_cast<Zub5PrintOption*>(record);
    if (fileName != nullptr && !SetText(option.szFileName, *fileName)) return false;
    if (transFile != nullptr && !SetText(option.szTransFile, *transFile)) return false;
    option.byTransLayer = layer;
    return true;
  }
};

}  // namespace

int32_t PrintData(std::u16string_view printerName, std::u16string_view path, platform::Spooler& spooler) {
  return printeraccess::PrintDataImpl(printerName, path, {}, spooler, PrintDataForm());
}

int32_t PrintBitmap(std::u16string_view printerName, const Zub5PrintOption& option,
                    const apijob::Placement& placement, const std::optional<platform::Dib>& bitmap,
                    platform::Spooler& spooler) {
  Zub5JobCalls job(spooler);
  return apijob::PrintPicture(job, printerName, &option, placement, bitmap);
}

int32_t PrintFile(std::u16string_view printerName, const Zub5PrintOption& option,
                  const apijob::Placement& placement, std::u16string_view pngPath, int32_t whiteFlag,
                  platform::Spooler& spooler) {
  Zub5JobCalls job(spooler);
  // Holds no state; it only tells the shared code how to size, read and change the record.
  const Zub5RecordCalls record;
  return apijob::PrintPictureFile(job, record, printerName, &option, placement, pngPath, whiteFlag);
}

}  // namespace zub5
