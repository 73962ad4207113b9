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

std::map<int32_t, EepromBlock> DefaultEepromBlocks() {
  std::map<int32_t, EepromBlock> blocks;
  for (int32_t id : {0x8011, 0x8013, 0x8016}) {
    EepromBlock block{1, std::vector<uint8_t>(static_cast<size_t>(id & 0x3F))};
    for (size_t i = 0; i < block.data.size(); ++i) block.data[i] = static_cast<uint8_t>(id + i);
    blocks.emplace(id, std::move(block));
  }
  return blocks;
}

std::string_view PrinterModelName(PrinterModel model) {
  for (const auto& [text, value] : kModelNames) {
    if (value == model) return text;
  }
  return "base";
}

}  // namespace printer_sim
