// Where each field of the Vok8sp status record lies, and the decoders that read it.

#include "status/FieldLayout.h"
#include "status/FieldReaders.h"
#include "status/StatusHeaderFields.h"
#include "status/StatusRecordForVok8sp.h"
#include "status/Vok8FamilyExtensions.h"

namespace ZubBidi {

namespace {

using R = StatusRecordForVok8sp;
using X = RealtimeStatusRecordForVok8sp;
using L = LiveStatusRecordForVok8sp;
using field::Signed16;
using field::Time;
using field::Unsigned32;

// Bytes 312 to 699; bytes 0 to 311 are the header every family shares. The plain
// record's length is tested once before, so every field lies inside the record.
const RecordField<R> kPlainFields[] = {
    {312, 4, ReadInto<ReadVersion, &R::main_firmware_version>},
    {316, 4, ReadInto<ReadVersion, &R::actuator_firmware_version>},
    {320, 4, ReadInto<ReadVersion, &R::lcd_firmware_version>},
    {324, 4, ReadInto<ReadVersion, &R::head_firmware_version>},
    {328, 4, ReadInto<ReadVersion, &R::message_data_version>},
    {332, 4, ReadInto<ReadVersion, &R::font_data_version>},
    {336, 4, ReadInto<ReadVersion, &R::test_print_data_version>},
    {340, 2, ReadInto<Signed16, &R::ink_level_black>},
    {342, 2, ReadInto<Signed16, &R::ink_level_yellow>},
    {344, 2, ReadInto<Signed16, &R::ink_level_cyan>},
    {346, 2, ReadInto<Signed16, &R::ink_level_magenta>},
    {348, 2, ReadInto<Signed16, &R::ink_level_white>},
    {350, 2, ReadInto<Signed16, &R::cleaning_solution_level>},
    {352, 2, ReadInto<Signed16, &R::ink_level_special1>},
    {354, 2, ReadInto<Signed16, &R::ink_level_special2>},
    // auto_cleaning has its count first; the cleaning records their time first.
    {356, 4, ReadInto<Unsigned32, &R::auto_cleaning, &MaintenanceRecord::prints_since_last_maintained>},
    {360, 4, ReadInto<Time, &R::auto_cleaning, &MaintenanceRecord::last_maintained_at>},
    {364, 4, ReadInto<Time, &R::white_ink_circulation, &MaintenanceTime::last_maintained_at>},
    {368, 4, ReadInto<Time, &R::white_ink_refill, &MaintenanceTime::last_maintained_at>},
    {372, 4, ReadInto<Time, &R::cap_wiper, &CleaningRecord::last_cleaned_at>},
    {376, 4, ReadInto<Unsigned32, &R::cap_wiper, &CleaningRecord::prints_since_last_cleaned>},
    {380, 4, ReadInto<Time, &R::nozzle_guards, &CleaningRecord::last_cleaned_at>},
    {384, 4, ReadInto<Unsigned32, &R::nozzle_guards, &CleaningRecord::prints_since_last_cleaned>},
    {388, 4, ReadInto<Time, &R::maintenance_unit_parts, &MaintenanceUnitPartsRecord::last_cleaned_at>},
    {392, 4,
     ReadInto<Unsigned32, &R::maintenance_unit_parts,
              &MaintenanceUnitPartsRecord::prints_since_last_cleaned>},
    // Bytes 396 to 403 and 408 to 415 are not decoded.
    {404, 4, ReadInto<Unsigned32, &R::mist_fan_filter, &PrintCount::prints_since_last_replaced>},
    {416, 4, ReadInto<Time, &R::v_rating_setting, &AdjustmentRecord::last_updated_at>},
    {420, 4, ReadInto<Time, &R::firing_adjustment, &AdjustmentRecord::last_updated_at>},
    {424, 4, ReadInto<Time, &R::platen_rolling_adjustment, &AdjustmentRecord::last_updated_at>},
    {428, 4, ReadInto<Time, &R::white_color_alignment, &AdjustmentRecord::last_updated_at>},
    {432, 4, ReadInto<field::PlatenForVok8, &R::platen_status>},
    {436, 128, ReadInto<TextUpToNul, &R::current_job, &JobInfo::name>},
    {564, 4, ReadInto<Unsigned32, &R::current_job, &JobInfo::job_id>},
    {568, 128, ReadInto<TextUpToNul, &R::reserved_job, &JobInfo::name>},
    {696, 4, ReadInto<Unsigned32, &R::reserved_job, &JobInfo::job_id>},
};

}  // namespace

// Reads the header and then bytes 312 to 699 into out. A longer record is accepted and its further
// bytes are left to the extension decoders, which is how one record serves both steps of the
// parsers below.
bool DecodeStatusRecordForVok8sp(SequenceRef record, StatusRecordForVok8sp& out) {
  // The one length test for the whole plain part: the last field starts at 696 and takes 4 bytes,
  // so 700 bytes cover the table. It has to stay ahead of the decoding, because the entries of
  // kPlainFields carry no minimum length of their own.
  if (record.size() < kStatusRecordForVok8spLength) return false;
  return DecodeFields<R>(record, kStatusHeaderFields<R>, out) && DecodeFields<R>(record, kPlainFields, out);
}

bool DecodeLiveStatusExtensionForVok8sp(SequenceRef record, LiveStatusRecordForVok8sp& out) {
  // The shared table of live fields is placed by its second argument, here 700, so the live block
  // starts right after the reserved job's id. A change of the plain length moves the block with
  // it.
  return DecodeFields<L>(record, kVok8LiveFields<L, kStatusRecordForVok8spLength>, out);
}

// Decodes the plain part straight into the base of r, then the counters at 700, 704 and 708. A
// 700-byte record gives ok false but comes back with its plain fields filled; a 710-byte record
// gives ok true with the third counter 0, because only 2 of its 4 bytes are there.
RealtimeStatusRecordForVok8sp ParseRealtimeStatusForVok8sp(SequenceRef record, bool& ok) {
  X r;
  // The && keeps the counters from being read when the plain part has failed, so they then stay at
  // their initial 0.
  ok = DecodeStatusRecordForVok8sp(record, r) &&
       DecodeFields<X>(record, kRemainingTimeFields<X, kRemainingTimesForVok8spOffset>, r);
  return r;
}

LiveStatusRecordForVok8sp ParseLiveStatusForVok8sp(SequenceRef record, bool& ok) {
  L r;
  // The plain part comes first, since the extension decoder neither fills nor tests it. If the
  // extension throws for a record that ends between an environment's two readings, the exception
  // leaves this function before ok is assigned.
  ok = DecodeStatusRecordForVok8sp(record, r) && DecodeLiveStatusExtensionForVok8sp(record, r);
  return r;
}

}  // namespace ZubBidi
