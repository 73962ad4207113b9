// Where each field of the base models' status record lies, and the decoders that read it.

#include "status/FieldLayout.h"
#include "status/FieldReaders.h"
#include "status/StatusHeaderFields.h"
#include "status/StatusRecord.h"

namespace ZubBidi {

namespace {

using R = StatusRecord;
using X = StatusRecordEx;
using L = LiveStatusRecord;
using field::Signed16;
using field::Time;
using field::Unsigned32;

// Bytes 312 to 427; bytes 0 to 311 are the header every family shares.
const RecordField<R> kCoreFields[] = {
    {312, 4, ReadInto<ReadVersion, &R::main_firmware_version>},
    {316, 4, ReadInto<ReadVersion, &R::maintenance_firmware_version>},
    {320, 4, ReadInto<ReadVersion, &R::lcd_firmware_version>},
    {324, 4, ReadInto<ReadVersion, &R::head_firmware_version>},
    {328, 4, ReadInto<ReadVersion, &R::message_data_version>},
    {332, 4, ReadInto<ReadVersion, &R::font_data_version>},
    {336, 4, ReadInto<ReadVersion, &R::test_print_data_version>},
    {340, 2, ReadInto<Signed16, &R::ink_level_black>},
    {342, 2, ReadInto<Signed16, &R::ink_level_yellow>},
    {344, 2, ReadInto<Signed16, &R::ink_level_cyan>},
    {346, 2, ReadInto<Signed16, &R::ink_level_magenta>},
    {348, 2, ReadInto<Signed16, &R::ink_level_white_12>},
    {350, 2, ReadInto<Signed16, &R::ink_level_white_34>},
    // auto_cleaning has its count first; the cleaning and replacement records their time first.
    {352, 4, ReadInto<Unsigned32, &R::auto_cleaning, &MaintenanceRecord::prints_since_last_maintained>},
    {356, 4, ReadInto<Time, &R::auto_cleaning, &MaintenanceRecord::last_maintained_at>},
    {360, 4, ReadInto<Time, &R::white_ink_circulation, &MaintenanceTime::last_maintained_at>},
    {364, 4, ReadInto<Time, &R::white_ink_refill, &MaintenanceTime::last_maintained_at>},
    {368, 4, ReadInto<Time, &R::cap_wiper, &CleaningRecord::last_cleaned_at>},
    {372, 4, ReadInto<Unsigned32, &R::cap_wiper, &CleaningRecord::prints_since_last_cleaned>},
    {376, 4, ReadInto<Time, &R::nozzle_guards, &CleaningRecord::last_cleaned_at>},
    {380, 4, ReadInto<Unsigned32, &R::nozzle_guards, &CleaningRecord::prints_since_last_cleaned>},
    {384, 4, ReadInto<Time, &R::wiper_cleaner_for_color, &ReplacementRecord::last_replaced_at>},
    {388, 4,
     ReadInto<Unsigned32, &R::wiper_cleaner_for_color, &ReplacementRecord::usages_since_last_replaced>},
    {392, 4, ReadInto<Time, &R::wiper_cleaner_for_white, &ReplacementRecord::last_replaced_at>},
    {396, 4,
     ReadInto<Unsigned32, &R::wiper_cleaner_for_white, &ReplacementRecord::usages_since_last_replaced>},
    {400, 4, ReadInto<Unsigned32, &R::flushing_foam_for_color, &UsageCount::usages_since_last_replaced>},
    {404, 4, ReadInto<Unsigned32, &R::flushing_foam_for_white, &UsageCount::usages_since_last_replaced>},
    {408, 4, ReadInto<Time, &R::carriage_speed_adjustment, &AdjustmentRecord::last_updated_at>},
    {412, 4, ReadInto<Time, &R::v_rating_setting, &AdjustmentRecord::last_updated_at>},
    {416, 4, ReadInto<Time, &R::firing_adjustment, &AdjustmentRecord::last_updated_at>},
    {420, 4, ReadInto<Time, &R::platen_rolling_adjustment, &AdjustmentRecord::last_updated_at>},
    {424, 4, ReadInto<Time, &R::white_color_alignment, &AdjustmentRecord::last_updated_at>},
};

// Each field needs the record to reach its own offset; a record that ends inside a field reads
// what is there (a number as 0).
const RecordField<X> kExFields[] = {
    {428, 4, ReadInto<field::Platen, &X::platen_status>, 428},
    {432, 128, ReadInto<TextUpToNul, &X::current_job, &JobInfo::name>, 432},
    {560, 4, ReadInto<Unsigned32, &X::current_job, &JobInfo::job_id>, 560},
    {564, 128, ReadInto<TextUpToNul, &X::reserved_job, &JobInfo::name>, 564},
    {692, 4, ReadInto<Unsigned32, &X::reserved_job, &JobInfo::job_id>, kRealtimeStatusExLength},
};

// The temperature and the humidity are one stage: a record that reaches the temperature but ends
// before the humidity's offset makes the humidity's sub-view throw.
const RecordField<L> kLiveFields[] = {
    {696, 8, ReadInto<field::Maintaining, &L::maintaining_status>, 696},
    {704, 120, ReadInto<field::InkCartridges, &L::ink_cartridge_status>, 704},
    {824, 20, ReadInto<TextUpToNul, &L::digits_18_code>, 824},
    {844, 12, ReadInto<TextUpToNul, &L::serial_number>, 844},
    {856, 4, ReadInto<field::Signed32, &L::temperature>, 856},
    {860, 4, ReadInto<field::Signed32, &L::humidity>, 856},
};

}  // namespace

// Decodes the header and the core fields, the part that the three parsers below have in common. A
// record that is too short returns false before out is touched, so out keeps what the caller had
// in it.
bool DecodeStatusRecord(SequenceRef record, StatusRecord& out) {
  // The core entries name no minimum length, unlike those of the two extension tables, so this
  // test has to stand for all of them. The last core field ends at 424 + 4 = 428.
  if (record.size() < kRealtimeStatusLength) return false;
  return DecodeFields<R>(record, kStatusHeaderFields<R>, out) && DecodeFields<R>(record, kCoreFields, out);
}

// Works through kExFields in order and stops at the first field the record does not reach, keeping
// what was read. With 500 bytes, the platen status and the 68 bytes present of the current job's
// name are read, then the job id at 560 fails and the result is false. The core fields are not
// touched, so DecodeStatusRecord has to run as well.
bool DecodeRealtimeStatusExExtension(SequenceRef record, StatusRecordEx& out) {
  return DecodeFields<X>(record, kExFields, out);
}

// Fills only the live block, from byte 696 on. With 850 bytes the serial number is read from the 6
// bytes present and the temperature's stage at 856 returns false. With 856 to 859 bytes that stage
// is entered and the humidity's sub-view at 860 throws; from 860 bytes on the result is true, with
// a humidity of 0 until 864.
bool DecodeLiveStatusExtension(SequenceRef record, LiveStatusRecord& out) {
  return DecodeFields<L>(record, kLiveFields, out);
}

// Returns the record by value whatever the outcome, so the caller has to look at ok before using
// it. After a failed length test the record is as its default construction left it.
StatusRecord ParseRealtimeStatus(SequenceRef record, bool& ok) {
  StatusRecord r;
  ok = DecodeStatusRecord(record, r);
  return r;
}

StatusRecordEx ParseRealtimeStatusEx(SequenceRef record, bool& ok) {
  StatusRecordEx r;
  // Both calls write into the same r, the first through its base class. A false ok can therefore
  // mean a filled core with the jobs missing or partly read.
  ok = DecodeStatusRecord(record, r) && DecodeRealtimeStatusExExtension(record, r);
  return r;
}

LiveStatusRecord ParseLiveStatus(SequenceRef record, bool& ok) {
  LiveStatusRecord r;
  // The three steps follow the byte order of the record and the && stops at the first that fails.
  // With 600 bytes the core and the reserved job's name are read, its id at 692 is out of reach,
  // and the live block is not tried.
  ok = DecodeStatusRecord(record, r) && DecodeRealtimeStatusExExtension(record, r) &&
       DecodeLiveStatusExtension(record, r);
  return r;
}

}  // namespace ZubBidi
