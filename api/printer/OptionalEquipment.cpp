// Whether the printer is fitted for roll printing, from its system status.
#include "JsonResult.h"
#include "access/ModelMask.h"
#include "printerquery/BidiPrinter.h"
#include "printerquery/PrinterQueries.h"
#include "toolsregistry/ToolsRegistry.h"

namespace printerquery {
namespace {

constexpr int32_t kNotVokPro = -2;
constexpr int32_t kFileOutputPrinter = -1;
constexpr int32_t kEquipmentPrinterNotOpened = -3801;
constexpr int32_t kEquipmentNotRead = -3802;

}  // namespace

int32_t GetOptionalEquipmentImpl(std::u16string_view printer) {
  const printeraccess::ModelMask mask = printeraccess::ModelMaskOfPrinterName(printer);
  if ((mask & toolsregistry::kVokProModelBit) == 0) return kNotVokPro;
  if ((mask & printeraccess::kFileOutputPort) != 0) return kFileOutputPrinter;
  nlohmann::json status;
  {
    BidiPrinterHolder holder;
    if (OpenBidiPrinter(holder, printer) != 0) return kEquipmentPrinterNotOpened;
    zubbidi_error_tag error{};
    status = TakeJsonText(zubbidi_fetch_printer_status(holder.Get(), &error));
  }
  if (!status.is_object()) return kEquipmentNotRead;
  const auto equipment = status.find("optional_equipment");
  if (equipment == status.end() || !equipment->is_number_integer()) return kEquipmentNotRead;
  // Cut to 8 bits: the printer reports one byte.
  return static_cast<int32_t>(equipment->get<int64_t>() & 0xFF);
}

}  // namespace printerquery
