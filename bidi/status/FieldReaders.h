// Readers that turn one field of a status record into its value type, for the layout tables.
// Each takes the field's bytes (cut at the end of the record) and never reads past them.
#pragma once

#include <cstdint>

#include "status/InkCartridge.h"
#include "status/PrinterTime.h"
#include "status/SequenceRef.h"
#include "status/StatusFlags.h"

namespace ZubBidi::field {

// A setting byte: any non-zero byte is true.
inline bool Flag(SequenceRef v) { return ReadByteOrZero(v) != 0; }

inline uint8_t Byte(SequenceRef v) { return ReadByteOrZero(v); }

// A one-byte code, kept as it is also when the enumeration does not name it.
template <class Enum>
Enum ByteCode(SequenceRef v) {
  return static_cast<Enum>(ReadByteOrZero(v));
}

// Signed fields are the two's-complement reading of the unsigned bits: 0xFFFF is -1.
inline int16_t Signed16(SequenceRef v) { return static_cast<int16_t>(ReadBe16OrZero(v)); }
inline int32_t Signed32(SequenceRef v) { return static_cast<int32_t>(ReadBe32OrZero(v)); }

inline uint32_t Unsigned32(SequenceRef v) { return ReadBe32OrZero(v); }

inline PrinterTime Time(SequenceRef v) { return PrinterTime::FromBits(ReadBe32OrZero(v)); }

inline PrinterStatusFlags PrinterFlags(SequenceRef v) {
  return PrinterStatusFlags::FromBits(ReadBe32OrZero(v));
}

inline PlatenStatus Platen(SequenceRef v) { return PlatenStatus::FromBits(ReadBe32OrZero(v)); }

// The Vok8 families use only the low byte of their platen word.
inline PlatenStatusForVok8 PlatenForVok8(SequenceRef v) {
  return PlatenStatusForVok8::FromBits(static_cast<uint8_t>(ReadBe32OrZero(v)));
}

inline MaintainingStatus Maintaining(SequenceRef v) { return MaintainingStatus::FromBits(ReadBe64OrZero(v)); }

inline InkCartridgeStatus InkCartridges(SequenceRef v) { return DecodeInkCartridgeEntries(v); }

}  // namespace ZubBidi::field
