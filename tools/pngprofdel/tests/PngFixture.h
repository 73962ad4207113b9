// PNG files as chunk lists, made in the tests: the signature, then chunks with their CRCs.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pngprofdel::test {

using Bytes = std::vector<uint8_t>;

inline Bytes Signature() { return {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A}; }

// One chunk; `length` overrides the length field (a chunk that claims more than it holds).
inline Bytes Chunk(std::string_view type, std::string_view data, int64_t length = -1) {
  // A negative `length` means the true size. The 64-bit parameter leaves room for the whole 32-bit
  // field beside that mark: 0xFFFFFFF0 stays positive and is written as given.
  const auto size = static_cast<uint32_t>(length >= 0 ? length : static_cast<int64_t>(data.size()));
  // Most significant byte first: the 309 data bytes of Iccp() give 00 00 01 35.
  Bytes chunk = {static_cast<uint8_t>(size >> 24), static_cast<uint8_t>(size >> 16), static_cast<uint8_t>(size >> 8),
                 static_cast<uint8_t>(size)};
  chunk.insert(chunk.end(), type.begin(), type.end());
  chunk.insert(chunk.end(), data.begin(), data.end());
  // The CRC covers type and data but not the length, so an overridden length leaves it unchanged.
  // `data` must not hold a null pointer even when empty: crc32 would return its starting value and
  // lose the type's part. The "" in Iend() is not null.
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), static_cast<uInt>(type.size()));
  crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
  for (int shift = 24; shift >= 0; shift -= 8) chunk.push_back(static_cast<uint8_t>(crc >> shift));
  return chunk;
}

inline Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The explicit count keeps the zero bytes; built from the literal alone, this string would end at
// once, empty.
inline Bytes Ihdr() { return Chunk("IHDR", std::string("\0\0\0\1\0\0\0\1\x08\x02\0\0\0", 13)); }
inline Bytes Gama() { return Chunk("gAMA", std::string("\0\0\xB1\x8F", 4)); }
inline Bytes Chrm() { return Chunk("cHRM", std::string(32, '\x11')); }
inline Bytes Srgb() { return Chunk("sRGB", std::string(1, '\0')); }
inline Bytes Iccp() { return Chunk("iCCP", std::string("profile\0\0", 9) + std::string(300, '\x5A')); }
inline Bytes Idat() { return Chunk("IDAT", std::string("\x78\x9C\x63\x60\x60\x60\0\0\0\x04\0\x01", 12)); }
inline Bytes Iend() { return Chunk("IEND", ""); }

}  // namespace pngprofdel::test
