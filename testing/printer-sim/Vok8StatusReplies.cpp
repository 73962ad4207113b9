/*
 * Encodes the status records of the three Vok 8 models, which share one field order but differ in
 * where the later blocks lie. WritePlain fills the common part from the model's Vok8Layout, and
 * the public encoders append remaining times, the live block or a query tail behind it. Command
 * handlers and the control payload lookup both end in these encoders; the code asked for decides
 * the model and form, not the model stored in the state.
 */
#include "printer_sim/Vok8StatusReplies.h"

#include "printer_sim/RecordWriter.h"
#include "printer_sim/StatusReplies.h"

namespace printer_sim {
namespace {

// Where the parts of a model's record lie. The three records share bytes 0 to 351; the extra
// ink levels push the maintenance block back, and the enhanced record keeps 64 more bytes before
// its platen word.
struct Vok8Layout {
  size_t plainLength;
  // Levels beyond those of the status head, two bytes each from 352 on, so maintenanceAt is 352 +
  // 2 * extraInks: four of them give 360.
  size_t extraInks;
  size_t maintenanceAt;
  // The platen word, two job names and two job ids take 268 bytes from here to plainLength, as in
  // 432 + 268 = 700.
  size_t platenAt;
};

constexpr Vok8Layout kVok8{696, 0, 352, 428};
constexpr Vok8Layout kVok8sp{700, 2, 356, 432};
constexpr Vok8Layout kVok8spEnhance{768, 4, 360, 500};

// The maintenance words from the block's start; the printer leaves two 8-byte gaps in it.
constexpr size_t kMaintenanceWordOffsets[15] = {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 48, 60, 64, 68, 72};

constexpr size_t kRealtimeExtension = 12;
// Status bits of 8 bytes, texts of 20 and 12, and room for three environments of 8 bytes make 64.
constexpr size_t kLiveExtension = 64;
constexpr size_t kJobNameWidth = 128;
// The bytes the status query record carries behind the realtime form.
constexpr size_t kQueryTail = 12;

const Vok8Layout& LayoutOf(PrinterModel model) {
  switch (model) {
    case PrinterModel::Vok8sp:
      return kVok8sp;
    case PrinterModel::Vok8spEnhance:
      return kVok8spEnhance;
    default:
      return kVok8;
  }
}

void WritePlain(RecordWriter& w, const PrinterState& state, const Vok8Layout& layout) {
  const BaseStatus& s = state.status;
  const Vok8FamilyStatus& v = state.vok8;
  WriteStatusHead(w, state);
  for (size_t i = 0; i < layout.extraInks; ++i)
    w.Be(352 + 2 * i, static_cast<uint16_t>(v.extraInkLevels[i]), 2);
  // The offset table has 15 entries, so the state may hold no more words than that. Word 10 of a
  // Vok8sp goes to 356 + 48 = 404.
  for (size_t i = 0; i < v.maintenanceWords.size(); ++i)
    w.Be(layout.maintenanceAt + kMaintenanceWordOffsets[i], v.maintenanceWords[i], 4);
  const size_t p = layout.platenAt;
  w.Be(p, s.platenStatusBits, 4);
  w.Text(p + 4, kJobNameWidth, s.currentJobName);
  w.Be(p + 132, s.currentJobId, 4);
  w.Text(p + 136, kJobNameWidth, s.reservedJobName);
  w.Be(p + 264, s.reservedJobId, 4);
}

void WriteRemainingTimes(RecordWriter& w, const PrinterState& state, size_t at) {
  for (size_t i = 0; i < state.vok8.remainingTimes.size(); ++i)
    w.Be(at + 4 * i, static_cast<uint32_t>(state.vok8.remainingTimes[i]), 4);
}

void WriteLiveBlock(RecordWriter& w, const PrinterState& state, size_t at) {
  w.Be(at, state.status.maintainingBits, 8);
  w.Text(at + 8, 20, state.digits18Code);
  w.Text(at + 28, 12, state.serialNumber);
  for (size_t i = 0; i < state.vok8.environments.size(); ++i) {
    w.Be(at + 40 + 8 * i, static_cast<uint32_t>(state.vok8.environments[i].temperature), 4);
    w.Be(at + 44 + 8 * i, static_cast<uint32_t>(state.vok8.environments[i].humidity), 4);
  }
}

// Template arguments fix model and form, so an instance has the plain handler signature and can be
// registered without a capture.
template <PrinterModel Model, Vok8RecordForm Form>
std::vector<uint8_t> FetchRecord(const SimCommand&, PrinterState& state) {
  return EncodeVok8StatusRecord(state, Model, Form);
}

}  // namespace

std::vector<uint8_t> EncodeVok8StatusRecord(const PrinterState& state, PrinterModel model,
                                            Vok8RecordForm form) {
  const Vok8Layout& layout = LayoutOf(model);
  const size_t extension = form == Vok8RecordForm::Realtime ? kRealtimeExtension
                           : form == Vok8RecordForm::Live   ? kLiveExtension
                                                            : 0;
  // The extension starts right at plainLength, which is why both writers below get that offset: a
  // Vok8sp gives 700 bytes plain, 712 realtime and 764 live.
  RecordWriter w(layout.plainLength + extension);
  WritePlain(w, state, layout);
  if (form == Vok8RecordForm::Realtime) WriteRemainingTimes(w, state, layout.plainLength);
  if (form == Vok8RecordForm::Live) WriteLiveBlock(w, state, layout.plainLength);
  return w.Take();
}

// Has the realtime record's layout with 12 more bytes, so a Vok 8 gives 696 + 12 + 12 = 720.
std::vector<uint8_t> EncodeVok8StatusQueryRecord(const PrinterState& state, PrinterModel model) {
  const Vok8Layout& layout = LayoutOf(model);
  const size_t at = layout.plainLength + kRealtimeExtension;
  RecordWriter w(at + kQueryTail);
  WritePlain(w, state, layout);
  WriteRemainingTimes(w, state, layout.plainLength);
  // The enhanced model gets the same tail length, but its platen height fields are not filled in.
  if (model != PrinterModel::Vok8spEnhance) {
    const Vok8FamilyStatus& v = state.vok8;
    w.U8(at, v.platenHeightNotification);
    w.U8(at + 1, v.platenHeightPosition);
    // The cast keeps the two's complement bits, so a difference of -2 goes out as 0xFFFE.
    w.Be(at + 2, static_cast<uint16_t>(v.platenHeightDifference), 2);
  }
  return w.Take();
}

bool IsVok8FamilyModel(PrinterModel model) {
  return model == PrinterModel::Vok8 || model == PrinterModel::Vok8sp || model == PrinterModel::Vok8spEnhance;
}

void RegisterVok8StatusHandlers(CommandHandlers& handlers) {
  handlers.Register(0xA4, FetchRecord<PrinterModel::Vok8, Vok8RecordForm::Realtime>);
  handlers.Register(0xA5, FetchRecord<PrinterModel::Vok8, Vok8RecordForm::Live>);
  handlers.Register(0xB8, FetchRecord<PrinterModel::Vok8sp, Vok8RecordForm::Realtime>);
  handlers.Register(0xB9, FetchRecord<PrinterModel::Vok8sp, Vok8RecordForm::Live>);
  handlers.Register(0xBB, FetchRecord<PrinterModel::Vok8spEnhance, Vok8RecordForm::Realtime>);
  handlers.Register(0xBC, FetchRecord<PrinterModel::Vok8spEnhance, Vok8RecordForm::Live>);
}

std::optional<std::vector<uint8_t>> Vok8StatusControlPayload(uint16_t code, const PrinterState& state) {
  switch (code) {
    case 13:
      return EncodeVok8StatusQueryRecord(state, PrinterModel::Vok8);
    case 14:
      return EncodeVok8StatusRecord(state, PrinterModel::Vok8, Vok8RecordForm::Live);
    case 19:
      return EncodeVok8StatusQueryRecord(state, PrinterModel::Vok8sp);
    case 20:
      return EncodeVok8StatusRecord(state, PrinterModel::Vok8sp, Vok8RecordForm::Live);
    case 22:
      return EncodeVok8StatusRecord(state, PrinterModel::Vok8spEnhance, Vok8RecordForm::Live);
    // The enhanced model's extended query: the realtime form, whose plain part the caller reads.
    case 23:
      return EncodeVok8StatusRecord(state, PrinterModel::Vok8spEnhance, Vok8RecordForm::Realtime);
    case 24:
      return EncodeVok8StatusQueryRecord(state, PrinterModel::Vok8spEnhance);
    default:
      // StatusControlPayload returns this as its own result, so a code unknown to both yields no
      // payload.
      return std::nullopt;
  }
}

}  // namespace printer_sim
