/*
 * Splits a captured job stream into typed items by looking at the first byte at the current
 * position: 0 starts a zero run, 0x1B an escape and '#' a record. Each item's full size moves the
 * position on, so one wrong length would misread all that follows. The first mismatch ends the
 * walk, and the other functions count, find or filter the resulting items.
 */
#include "JobStreamWalker.h"

namespace imgproc::test {
namespace {

// Each byte is widened before the shift; a plain int would overflow for a first byte of 0x80 or
// more.
uint32_t Be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

}  // namespace

WalkResult WalkJobStream(const std::vector<uint8_t>& s) {
  WalkResult result;
  size_t pos = 0;
  // Reports the start of the item being read, even when the bad byte lies further in, such as in
  // its padding. Items read before it stay in the result.
  auto fail = [&](const std::string& what) {
    result.error = what + " at offset " + std::to_string(pos);
    return result;
  };
  while (pos < s.size()) {
    StreamItem item;
    item.offset = pos;
    if (s[pos] == 0) {
      size_t end = pos;
      while (end < s.size() && s[end] == 0) ++end;
      item.kind = StreamItem::Kind::Zeros;
      item.size = end - pos;
    } else if (s[pos] == 0x1B) {
      // The length test comes first so that the four reads after it stay inside the stream.
      if (s.size() - pos < 5 || s[pos + 1] != 0x7C || s[pos + 2] != 0x31 || s[pos + 3] != 0x30) {
        return fail("bad escape");
      }
      uint8_t kind = s[pos + 4];
      // The job start carries 27 payload bytes when its first is 11 or 12, else 11.
      size_t size = 0;
      if (kind == 0x40) {
        if (s.size() - pos < 6) return fail("escape cut short");
        size = s[pos + 5] == 11 || s[pos + 5] == 12 ? 32 : 16;
      } else if (kind == 0x24) {
        size = 16;
      }
      if (size == 0) return fail("unknown escape");
      if (s.size() - pos < size) return fail("escape cut short");
      item.kind = kind == 0x40 ? StreamItem::Kind::JobStart : StreamItem::Kind::JobEnd;
      item.size = size;
      item.bytes.assign(s.begin() + static_cast<long>(pos), s.begin() + static_cast<long>(pos + size));
      item.payload = item.bytes;
    } else if (s[pos] == '#') {
      if (s.size() - pos < 8 || s[pos + 1] != '#') return fail("record header cut short");
      item.kind = StreamItem::Kind::Record;
      item.code = static_cast<uint16_t>((s[pos + 2] << 8) | s[pos + 3]);
      uint64_t length = Be32(&s[pos + 4]);
      // Summed in 64 bits: a length near 0xFFFFFFFF plus 8 would wrap in 32 bits and pass the size
      // check below.
      uint64_t unpadded = 8 + length;
      // Rounds up to a multiple of 4: 13 becomes 16, while 16 stays 16.
      uint64_t padded = (unpadded + 3) & ~uint64_t{3};
      if (s.size() - pos < padded) return fail("record cut short");
      for (uint64_t i = unpadded; i < padded; ++i) {
        if (s[pos + i] != 0) return fail("non-zero padding");
      }
      item.size = static_cast<size_t>(padded);
      item.bytes.assign(s.begin() + static_cast<long>(pos), s.begin() + static_cast<long>(pos + unpadded));
      item.payload.assign(item.bytes.begin() + 8, item.bytes.end());
    } else {
      return fail("unexpected byte");
    }
    pos += item.size;
    result.items.push_back(std::move(item));
  }
  return result;
}

std::map<uint16_t, int> CountRecords(const std::vector<StreamItem>& items) {
  std::map<uint16_t, int> counts;
  for (const auto& item : items) {
    if (item.kind == StreamItem::Kind::Record) ++counts[item.code];
  }
  return counts;
}

// The pointers refer into items, so the caller must keep that vector alive and unchanged while
// using them; a temporary would leave them dangling.
std::vector<const StreamItem*> FindRecords(const std::vector<StreamItem>& items, uint16_t code) {
  std::vector<const StreamItem*> found;
  for (const auto& item : items) {
    if (item.IsRecord(code)) found.push_back(&item);
  }
  return found;
}

std::vector<StreamItem> WithoutCheckRecords(const std::vector<StreamItem>& items) {
  std::vector<StreamItem> kept;
  for (const auto& item : items) {
    if (!item.IsRecord(0x31)) kept.push_back(item);
  }
  return kept;
}

}  // namespace imgproc::test
