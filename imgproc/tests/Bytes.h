// Byte strings for expectations: written as hex text, printed as hex text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace imgproc::test {

// "23 23 00 6F" -> {0x23, 0x23, 0x00, 0x6F}; spaces and line breaks are ignored; "00*29" repeats.
std::vector<uint8_t> Hex(std::string_view text);

std::string ToHex(const std::vector<uint8_t>& bytes);

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts);

uint32_t LoadBe32(const uint8_t* p);
uint16_t LoadBe16(const uint8_t* p);

// The word sum of the check records, computed the plain way: the bytes read as big-endian 32-bit words.
uint32_t ReferenceWordSum(const std::vector<uint8_t>& bytes);

}  // namespace imgproc::test
