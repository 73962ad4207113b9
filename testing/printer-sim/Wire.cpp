/*
 * Builds a frame from 0x40 0x40, code, length and payload; the declared length is written as
 * given, not checked against the payload.
 */
#include "printer_sim/Wire.h"

namespace printer_sim {

std::vector<uint8_t> MakeFrame(uint16_t codeField, uint32_t declaredLength, std::span<const uint8_t> payload) {
  std::vector<uint8_t> frame;
  frame.reserve(8 + payload.size());
  frame.assign({0x40, 0x40});
  PutBe16(frame, codeField);
  PutBe32(frame, declaredLength);
  frame.insert(frame.end(), payload.begin(), payload.end());
  return frame;
}

}  // namespace printer_sim
