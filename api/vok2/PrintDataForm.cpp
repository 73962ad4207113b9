/*
 * Describes to the shared senders how saved print files and adjustment files go to a Vok2 printer.
 * The form carries two functions from here: AdjustmentFrames builds the frames for an adjustment
 * file, and PrintDataCode folds the failed step and its code into one export code.
 */
#include "PrintDataForm.h"

#include "access/JobFrames.h"

namespace vok2 {

using printeraccess::SendStep;

printeraccess::FrameList AdjustmentFrames(std::u16string_view path, uint8_t mode) {
  printeraccess::FrameList frames;
  printeraccess::AppendFileNameFrame(frames, path);
  if (mode == 1 || mode == 2) printeraccess::AppendOptionFrame(frames, mode);
  return frames;
}

int32_t PrintDataCode(const printeraccess::SendResult& result) {
  // Each base is added to the step's own code: a channel open code of -1 gives -1802, a write code
  // of -1 gives -1806.
  switch (result.step) {
    case SendStep::None:
      return 0;
    case SendStep::FileOpen:
      return -1801;
    case SendStep::ChannelOpen:
      return result.code - 1801;
    case SendStep::Read:
      return -1805;
    case SendStep::Write:
    case SendStep::ShortWrite:
      return result.code - 1805;
    case SendStep::Close:
      return result.code - 1807;
  }
  // A step outside the cases above is reported like a failed file open.
  return -1801;
}

const printeraccess::SenderForm& Vok2SenderForm() {
  static const printeraccess::SenderForm form{
      .blockSize = 2048,
      .tailUnit = 2048,
      .tie = printeraccess::TailTie::PadNotAboveCarried,
      .carriedTail = printeraccess::CarriedTail::WhenInserted,
      .channel = printeraccess::JobChannelForm::HostFirst,
      .frames = AdjustmentFrames,
      .spoolDocument = printeraccess::DocumentNameRule::FilePath,
      .framedDocument = printeraccess::DocumentNameRule::FilePath,
      .order = printeraccess::OpenOrder::FileFirst,
      .exportCode = PrintDataCode,
  };
  return form;
}

}  // namespace vok2
