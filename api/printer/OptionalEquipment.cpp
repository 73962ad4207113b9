// Whether the printer is fitted for roll printing, from its system status.
#include <cmath>

#include "JsonResult.h"
#include "access/ModelMask.h"
#include "printerquery/BidiPrinter.h"
#include "printerquery/PrinterQueries.h"

namespace printerquery {
namespace {

constexpr int32_t kNotOfModel = -2;
constexpr int32_t kFileOutputPrinter = -1;
constexpr int32_t kEquipmentPrinterNotOpened = -3801;
constexpr int32_t kEquipmentNotRead = -3802;

// The member's low 8 bits; a boolean and a floating-point number count only in the lenient form.
int32_t EquipmentOfStatus(const nlohmann::json& status, EquipmentValueForm form) {
  if (!status.is_object()) return kEquipmentNotRead;
  const auto equipment = status.find("optional_equipment");
  if (equipment == status.end()) return kEquipmentNotRead;
  // Cut to 8 bits: the printer reports one byte.
  if (equipment->is_number_integer()) return static_cast<int32_t>(equipment->get<int64_t>() & 0xFF);
  if (form == EquipmentValueForm::IntegerOnly) return kEquipmentNotRead;
  if (equipment->is_boolean()) return equipment->get<bool>() ? 1 : 0;
  if (!equipment->is_number_float()) return kEquipmentNotRead;
  // Truncated, then cut to 8 bits as an integer would be; fmod keeps a value beyond any integer
  // type defined.
  double low = std::fmod(std::trunc(equipment->get<double>()), 256.0);
  if (low < 0) low += 256.0;
  return static_cast<int32_t>(low);
}

}  // namespace

int32_t OptionalEquipmentOfStatusText(std::string_view statusText, EquipmentValueForm form) {
  return EquipmentOfStatus(nlohmann::json::parse(statusText, nullptr, false), form);
}

int32_t GetOptionalEquipmentImpl(std::u16string_view printer, uint32_t modelBit, EquipmentValueForm form) {
  const printeraccess::ModelMask mask = printeraccess::ModelMaskOfPrinterName(printer);
  if ((mask & modelBit) == 0) return kNotOfModel;
  if ((mask & printeraccess::kFileOutputPort) != 0) return kFileOutputPrinter;
  nlohmann::json status;
  {
    BidiPrinterHolder holder;
    if (OpenBidiPrinter(holder, printer) != 0) return kEquipmentPrinterNotOpened;
    zubbidi_error_tag error{};
    status = TakeJsonText(zubbidi_fetch_printer_status(holder.Get(), &error));
  }
  return EquipmentOfStatus(status, form);
}

}  // namespace printerquery
