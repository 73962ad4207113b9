#include "printer_sim/PrinterState.h"

#include <array>
#include <utility>

namespace printer_sim {
namespace {

constexpr std::array<std::pair<std::string_view, PrinterModel>, 6> kModelNames = {{
    {"base", PrinterModel::Base},
    {"vok8", PrinterModel::Vok8},
    {"vok8sp", PrinterModel::Vok8sp},
    {"vok8sp-enhance", PrinterModel::Vok8spEnhance},
    {"vok500", PrinterModel::Vok500},
    {"proroll", PrinterModel::ProRoll},
}};

}  // namespace

std::optional<PrinterModel> ParsePrinterModel(std::string_view name) {
  for (const auto& [text, model] : kModelNames) {
    if (text == name) return model;
  }
  return std::nullopt;
}

std::string_view PrinterModelName(PrinterModel model) {
  for (const auto& [text, value] : kModelNames) {
    if (value == model) return text;
  }
  return "base";
}

}  // namespace printer_sim
