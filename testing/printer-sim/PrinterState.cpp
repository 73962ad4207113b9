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
  // Long enough for every field the maintenance programs and the addon read: 0x8011 to byte 95
  // (the stored IPv4 settings), 0x8013 to byte 51 (the alignments), 0x8016 to byte 433 (the
  // heads' V-ratings).
  for (auto [id, size] : {std::pair<int32_t, size_t>{0x8011, 96}, {0x8013, 52}, {0x8016, 434}}) {
    EepromBlock block{1, std::vector<uint8_t>(size)};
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
