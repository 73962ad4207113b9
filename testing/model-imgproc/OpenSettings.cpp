/*
 * Reduces the two ways of describing a job, binary records and JSON text, to the same
 * OpenSettings. The record path trusts the row's offsets and sizes, while the JSON path starts
 * from the defaults and overwrites what it finds.
 */
#include "OpenSettings.h"

#include <cstring>

#include <nlohmann/json.hpp>

namespace model_imgproc {

namespace {

uint32_t LoadLe32(const uint8_t* p) {
  // Built byte by byte, so the field needs no alignment and the host's byte order does not matter:
  // 03 00 00 00 gives 3.
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

std::string FixedText(const uint8_t* p, size_t size) {
  const auto* text = reinterpret_cast<const char*>(p);
  // A field filled to its last byte has no NUL; the bound then ends the text at `size`.
  return std::string(text, strnlen(text, size));
}

}  // namespace

// Both records must be as long as the row says, since nothing is checked here.
OpenSettings SettingsFromRecords(const ModelRow& row, const uint8_t* descriptor, const uint8_t* block) {
  OpenSettings s;
  s.ink = LoadLe32(descriptor + kInkOffset);
  s.copies = LoadLe32(descriptor + row.copiesOffset);
  s.jobName = FixedText(descriptor + row.jobNameOffset, row.jobNameBytes);
  s.at1200 = LoadLe32(block + kResolutionOffset) == kResolutionCode1200;
  s.transferLayer = LoadLe32(block + row.transferLayerOffset);
  s.transferFile = FixedText(block + row.transferFileOffset, kTransferFileBytes);
  return s;
}

OpenSettings SettingsFromJson(const char* text, bool* parsed) {
  OpenSettings s;
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  *parsed = !json.is_discarded() && json.is_object();
  if (!*parsed) return s;
  auto text_of = [&json](const char* key, std::string& out) {
    const auto found = json.find(key);
    if (found != json.end() && found->is_string()) out = found->get<std::string>();
  };
  auto number_of = [&json](const char* key, uint32_t& out) {
    const auto found = json.find(key);
    // A negative number, a fraction or a quoted "2" is not an unsigned number and leaves the
    // default in place.
    if (found != json.end() && found->is_number_unsigned()) out = found->get<uint32_t>();
  };
  text_of("szJobName", s.jobName);
  number_of("uiCopies", s.copies);
  number_of("byInk", s.ink);
  number_of("byTransLayer", s.transferLayer);
  text_of("szTransFile", s.transferFile);
  return s;
}

}  // namespace model_imgproc
