// The printer's identifiers, each written to its own output.
#include <string>

#include "JsonResult.h"
#include "printerquery/BidiPrinter.h"
#include "printerquery/OutputFile.h"
#include "printerquery/PrinterQueries.h"

namespace printerquery {
namespace {

constexpr int32_t kNumberPrinterNotOpened = -3201;
constexpr int32_t kNumberNotRead = -3202;
constexpr int32_t kFirstOutputFailed = -3203;

}  // namespace

int32_t GetNumberImpl(std::u16string_view printer, const char16_t* codePath, const char16_t* serialPath,
                      const char16_t* macPath) {
  nlohmann::json identifiers;
  {
    // The holder lives only inside this block, so it is gone before any output is written.
    BidiPrinterHolder holder;
    if (OpenBidiPrinter(holder, printer) != 0) return kNumberPrinterNotOpened;
    zubbidi_error_tag error{};
    identifiers = TakeJsonText(zubbidi_fetch_identifiers(holder.Get(), &error));
  }
  constexpr const char* kMembers[] = {"digits_18_code", "serial_number", "mac_address"};
  std::string values[3];
  // All three values are collected before the first output is opened, so a missing or non-text
  // member returns -3202 and leaves the output files untouched. A null or unparsable library text
  // fails the object test in the first round.
  for (size_t i = 0; i < 3; ++i) {
    if (!identifiers.is_object()) return kNumberNotRead;
    const auto member = identifiers.find(kMembers[i]);
    if (member == identifiers.end() || !member->is_string()) return kNumberNotRead;
    values[i] = member->get<std::string>();
  }
  const char16_t* paths[] = {codePath, serialPath, macPath};
  for (size_t i = 0; i < 3; ++i) {
    // A null path skips that identifier. The failing output sets the code: -3203 for the code,
    // -3204 for the serial number, -3205 for the MAC address. Outputs written earlier stay.
    if (paths[i] != nullptr && WriteTextOutput(paths[i], values[i]) != 0)
      return kFirstOutputFailed - static_cast<int32_t>(i);
  }
  return 0;
}

}  // namespace printerquery
