// Full records of the three Vok8-family layouts for the decoder tests, each field written at the
// literal offset of the record format with a distinct value, and unread bytes filled with 0xEE so
// that a decoder reading them shows. The realtime and live records share their plain part.
#pragma once

#include <cstddef>
#include <cstdint>

#include "RecordBytes.h"

namespace testing_records {

inline constexpr uint32_t kDay = 86400;

// Bytes 0 to 351 of every layout: flags, error words, settings, host name, addresses, print count,
// versions and the six ink levels they share.
inline void WriteVok8Head(RecordBytes& r) {
  r.Bytes(0, {0x00, 0xAA, 0xBB, 0xCC});  // result code and bytes nobody reads
  r.U32(4, 0xFFFFFF85);                  // flags 0 and 2; bits from 7 up ignored
  for (std::size_t block = 0; block < 6; ++block)
    for (std::size_t i = 0; i < 20; ++i)
      r.U16(8 + 40 * block + 2 * i, static_cast<uint16_t>(100 * block + i + 1));
  r.Bytes(248, {2, 7, 3, 9, 4, 1, 2, 5, 1, 11, 12, 0, 1, 0xFF, 0, 1});
  r.Text(264, "vok8-press").Text(275, "ignored after the NUL");
  r.Bytes(296, {10, 1, 2, 3, 255, 255, 0, 0, 10, 1, 0, 1});
  r.U32(308, 0xFFFFFFFF);
  for (std::size_t k = 0; k < 7; ++k)
    r.Bytes(312 + 4 * k,
            {static_cast<uint8_t>(k + 1), static_cast<uint8_t>(20 + k), 0x02, static_cast<uint8_t>(k)});
  r.U16(340, 0xFFFF).U16(342, 100).U16(344, 200).U16(346, 300).U16(348, 0xFFFE).U16(350, 55);
}

inline void Fill(RecordBytes& r, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i <= to; ++i) r.U8(i, 0xEE);
}

// The Vok8 record: 696 bytes plain; counters at 696, 700, 704; live block at 696 to 759.
inline RecordBytes Vok8Plain(std::size_t size) {
  RecordBytes r(size);
  WriteVok8Head(r);
  r.U32(352, 17).U32(356, 1 * kDay);  // auto cleaning: count, then time
  r.U32(360, 2 * kDay).U32(364, 3 * kDay);
  r.U32(368, 4 * kDay).U32(372, 18);  // cap wiper: time, then count
  r.U32(376, 5 * kDay).U32(380, 19);
  r.U32(384, 6 * kDay).U32(388, 20);
  Fill(r, 392, 399);
  r.U32(400, 21);
  Fill(r, 404, 411);
  r.U32(412, 7 * kDay).U32(416, 8 * kDay).U32(420, 9 * kDay).U32(424, 10 * kDay);
  r.U32(428, 0xAB00000A);  // only the low byte counts: line feeding and unloading
  r.Text(432, "shirt front").U32(560, 4242);
  r.Text(564, "hoodie back").U32(692, 4343);
  return r;
}

inline RecordBytes Vok8Realtime() {
  RecordBytes r = Vok8Plain(708);
  r.U32(696, 3600).U32(700, 0xFFFFFFFF).U32(704, 120);
  return r;
}

inline RecordBytes Vok8Live() {
  RecordBytes r = Vok8Plain(760);
  r.U64(696, 0x21).Text(704, "123456789012345678").Text(724, "SN0008");
  r.U32(736, static_cast<uint32_t>(-5)).U32(740, 40).U32(744, 22).U32(748, 55).U32(752, 25).U32(756, 60);
  return r;
}

// The extra-colour record: 700 bytes plain, two more ink levels at 352; counters at 700, 704, 708;
// live block at 700 to 763.
inline RecordBytes Vok8spPlain(std::size_t size) {
  RecordBytes r(size);
  WriteVok8Head(r);
  r.U16(352, 5).U16(354, 0xFFFE);
  r.U32(356, 17).U32(360, 1 * kDay);
  r.U32(364, 2 * kDay).U32(368, 3 * kDay);
  r.U32(372, 4 * kDay).U32(376, 18);
  r.U32(380, 5 * kDay).U32(384, 19);
  r.U32(388, 6 * kDay).U32(392, 20);
  Fill(r, 396, 403);
  r.U32(404, 21);
  Fill(r, 408, 415);
  r.U32(416, 7 * kDay).U32(420, 8 * kDay).U32(424, 9 * kDay).U32(428, 10 * kDay);
  r.U32(432, 0xAB00000A);
  r.Text(436, "shirt front").U32(564, 4242);
  r.Text(568, "hoodie back").U32(696, 4343);
  return r;
}

inline RecordBytes Vok8spRealtime() {
  RecordBytes r = Vok8spPlain(712);
  r.U32(700, 3600).U32(704, 0xFFFFFFFF).U32(708, 120);
  return r;
}

inline RecordBytes Vok8spLive() {
  RecordBytes r = Vok8spPlain(764);
  r.U64(700, 0x21).Text(708, "123456789012345678").Text(728, "SN0008");
  r.U32(740, static_cast<uint32_t>(-5)).U32(744, 40).U32(748, 22).U32(752, 55).U32(756, 25).U32(760, 60);
  return r;
}

// The enhanced record: 768 bytes plain, four more levels at 352, the platen word at 500; counters
// at 768, 772, 776; live block at 768 to 831.
inline RecordBytes Vok8spEnhancePlain(std::size_t size) {
  RecordBytes r(size);
  WriteVok8Head(r);
  r.U16(352, 5).U16(354, 0xFFFE).U16(356, 7).U16(358, 0x8000);
  r.U32(360, 17).U32(364, 1 * kDay);
  r.U32(368, 2 * kDay).U32(372, 3 * kDay);
  r.U32(376, 4 * kDay).U32(380, 18);
  r.U32(384, 5 * kDay).U32(388, 19);
  r.U32(392, 6 * kDay).U32(396, 20);
  Fill(r, 400, 407);
  r.U32(408, 21);
  Fill(r, 412, 419);
  r.U32(420, 7 * kDay).U32(424, 8 * kDay).U32(428, 9 * kDay).U32(432, 10 * kDay);
  Fill(r, 436, 499);
  r.U32(500, 0xAB00000A);
  r.Text(504, "shirt front").U32(632, 4242);
  r.Text(636, "hoodie back").U32(764, 4343);
  return r;
}

inline RecordBytes Vok8spEnhanceRealtime() {
  RecordBytes r = Vok8spEnhancePlain(780);
  r.U32(768, 3600).U32(772, 0xFFFFFFFF).U32(776, 120);
  return r;
}

inline RecordBytes Vok8spEnhanceLive() {
  RecordBytes r = Vok8spEnhancePlain(832);
  r.U64(768, 0x21).Text(776, "123456789012345678").Text(796, "SN0008");
  r.U32(808, static_cast<uint32_t>(-5)).U32(812, 40).U32(816, 22).U32(820, 55).U32(824, 25).U32(828, 60);
  return r;
}

}  // namespace testing_records
