// The operation set of one printer. Each operation works on the printer it is bound to, which
// must outlive the object; the object itself holds nothing else and is made and dropped freely.
// Operations live in files of their own, grouped by what they do (BidiDeviceInfo.cpp, ...).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commands/EepromBlocks.h"
#include "commands/FirmwareUpdateEntry.h"
#include "commands/FixedCommands.h"
#include "commands/LogPacket.h"
#include "commands/PartsLog.h"
#include "commands/SchedulePayloads.h"
#include "communications/EepromBlockData.h"
#include "communications/Printer.h"

namespace ZubBidi {

class Bidi {
 public:
  explicit Bidi(const Printer& printer) : printer_(printer) {}

  // JSON text {"device":…,"driver":…}: the model family of the printer's driver ("unknown",
  // "vok2", "vok_pro"); the device's own family is not asked and stays "unknown". A printer
  // without a name is "unknown" throughout. Errors of opening the printer in the spooler pass on.
  std::string GetDeviceInfo() const;

  // Every operation below runs one transaction on a fresh connection. A non-zero result code of
  // the printer is thrown as Error with that code and no detail; documents come back as compact
  // JSON text. Arguments outside a builder's range are Error 1000 before anything is sent.

  // Clock, schedules and network settings (BidiSettings.cpp).
  void UpdateLocalTime(int64_t utcTime) const;
  std::string FetchLocalTime() const;
  void UpdateCirculationSchedule(const CirculationScheduleList& schedule) const;
  std::string FetchCirculationSchedule() const;
  void UpdateHumidifySchedule(const HumidifyScheduleList& schedule) const;
  std::string FetchHumidifySchedule() const;
  void UpdateHumidifyExtension(int32_t extension) const;
  int32_t FetchHumidifyExtension() const;
  void UpdateIpAddressConfiguration(uint32_t ipAssign) const;
  // 0: the address is entered by the user, 1: obtained through DHCP.
  uint32_t FetchIpAddressConfiguration() const;
  void UpdateIpv4Address(const Ipv4AddressSettings& settings) const;
  void UpdateHostname(std::string_view hostName) const;
  // The 32-byte field as received, NUL padding included.
  std::string FetchHostname() const;
  void UpdatePolyesterPrintingExpirationTime(std::chrono::system_clock::time_point expirationTime,
                                             std::chrono::system_clock::time_point printerTime) const;
  std::string FetchPolyesterPrintingExpirationTime() const;
  void IsMaintenanceModeAcceptable() const;

  // Print heads and adjustments (BidiAdjustments.cpp). value1 to value4 are placed in the order
  // each head kind's record wants them.
  void UpdatePrintHeadSerialNumber(uint32_t vRatingType, std::string_view number) const;
  void UpdatePrintHeadSerialNumberWithIndex(uint8_t vRatingType, uint8_t printHeadIndex,
                                            std::string_view number) const;
  void UpdateVRating(uint32_t vRatingType, uint32_t vRate) const;
  void UpdateVRatingWithIndex(uint8_t vRatingType, uint8_t printHeadIndex, uint32_t vRate) const;
  void UpdateVRatingWithIndexForVok500(uint8_t vRatingType, uint8_t printHeadIndex, uint32_t vRate) const;
  void UpdateVRatingAdjustment(uint8_t printHead, uint8_t value, uint8_t reversalValue) const;
  void ResetVRatingAdjustment(uint8_t printHead) const;
  void UpdateColorFiringAdjustment(uint8_t resolution, uint8_t value1, uint8_t value2, uint8_t value3,
                                   uint8_t value4) const;
  void ResetColorFiringAdjustment(uint8_t resolution) const;
  void UpdateWhiteFiringAdjustment(uint8_t resolution, uint8_t value1, uint8_t value2, uint8_t value3,
                                   uint8_t value4) const;
  void ResetWhiteFiringAdjustment(uint8_t resolution) const;
  void UpdateColorFiringAdjustmentWithIndex(uint8_t resolution, uint8_t printHeadIndex, uint8_t value1,
                                            uint8_t value2, uint8_t value3, uint8_t value4) const;
  void ResetColorFiringAdjustmentWithIndex(uint8_t resolution, uint8_t printHeadIndex) const;
  void UpdateWhiteFiringAdjustmentWithIndex(uint8_t resolution, uint8_t printHeadIndex, uint8_t value1,
                                            uint8_t value2, uint8_t value3, uint8_t value4) const;
  void ResetWhiteFiringAdjustmentWithIndex(uint8_t resolution, uint8_t printHeadIndex) const;
  void UpdateSpecialFiringAdjustmentWithIndex(uint8_t resolution, uint8_t printHeadIndex, uint8_t value1,
                                              uint8_t value2, uint8_t value3, uint8_t value4) const;
  void ResetSpecialFiringAdjustmentWithIndex(uint8_t resolution, uint8_t printHeadIndex) const;
  void UpdateWhiteColorAlignment(uint8_t resolution, uint8_t tate, uint8_t yoko) const;
  void ResetWhiteColorAlignment(uint8_t resolution) const;
  void UpdateWhiteSpecialAlignment(uint8_t resolution, uint8_t tate, uint8_t yoko) const;
  void ResetWhiteSpecialAlignment(uint8_t resolution) const;
  void UpdateColorHeadsAlignment(uint8_t resolution, uint8_t value) const;
  void UpdateWhiteHeadsAlignment(uint8_t resolution, uint8_t value) const;
  void UpdateSpecialHeadsAlignment(uint8_t resolution, uint8_t value) const;
  void ResetColorHeadsAlignment(uint8_t resolution) const;
  void ResetWhiteHeadsAlignment(uint8_t resolution) const;
  void ResetSpecialHeadsAlignment(uint8_t resolution) const;
  void ExecuteCarriageSpeedAdjustment(bool reset) const;
  void UpdateCarriageRoundTripMisalignmentCorrection(uint8_t rvs, uint8_t fwd) const;
  void ResetCarriageRoundTripMisalignmentCorrection() const;
  void UpdateBeltPitchPrintHeadLengthCorrection(uint8_t param1, uint8_t param2, uint8_t param3,
                                                uint8_t param4) const;
  void UpdateBeltPitchPrintHeadLengthCorrectionProRoll(uint8_t param1, uint8_t param2, uint8_t param3,
                                                       uint8_t param4) const;
  void ResetBeltPitchPrintHeadLengthCorrectionProRoll() const;
  void UpdateBeltPitchPrintHeadLengthCorrectionForVok500(uint8_t param1, uint8_t param2, uint8_t param3,
                                                         uint8_t param4, uint8_t param5, uint8_t param6,
                                                         uint8_t param7, uint8_t param8) const;
  void ResetBeltPitchPrintHeadLengthCorrectionForVok500() const;

  // Actions (BidiActions.cpp).
  void EmulatePressingPushButton(int32_t button) const;
  void AdjustPlatenHeight(int32_t first, int32_t second) const;
  void DrivePlatenUnit(int32_t motion) const;
  // The second value of the printer's result block.
  int32_t StartPrint(const uint8_t* data, size_t size) const;
  void UpdateFirmware(const FirmwareUpdateEntry* entries, size_t count) const;
  // The same with the Vok500 model's part ids 1 to 9.
  void UpdateFirmwareForVok500(const FirmwareUpdateEntry* entries, size_t count) const;

  // EEPROM blocks (BidiEeprom.cpp).
  std::vector<EepromBlockInfo> ListEepromBlocks() const;
  EepromBlockDataReply LoadEepromBlockData(int32_t blockId) const;
  void StoreEepromBlockData(const EepromBlockData& block) const;

  // Status documents (BidiStatus.cpp). The Raw forms return the status record's bytes, its result
  // byte included, unparsed; the JSON forms throw Error 1006 for a record too short to parse.
  std::string FetchPrinterStatus() const;
  std::string FetchFirmwareVersion() const;
  std::string FetchFirmwareVersionForVok8() const;
  std::string FetchFirmwareVersionForVok500() const;
  std::string FetchIdentifiers() const;
  std::string FetchSerialNumber() const;
  // The serial number with the realtime status record.
  std::string FetchStatus() const;
  std::string FetchInkCartridgeStatus() const;
  std::string FetchInkVersions() const;
  std::vector<uint8_t> FetchInkVersionsRaw() const;
  std::string FetchRealtimeStatus() const;
  std::vector<uint8_t> FetchRealtimeStatusRaw() const;
  std::string FetchRealtimeStatusEx() const;
  std::vector<uint8_t> FetchRealtimeStatusExRaw() const;
  std::string FetchRealtimeStatusForVok8() const;
  std::vector<uint8_t> FetchRealtimeStatusForVok8Raw() const;
  std::string FetchRealtimeStatusForVok8sp() const;
  std::vector<uint8_t> FetchRealtimeStatusForVok8spRaw() const;
  std::string FetchRealtimeStatusForVok8spEnhance() const;
  std::vector<uint8_t> FetchRealtimeStatusForVok8spEnhanceRaw() const;
  std::string FetchLiveStatus() const;
  std::vector<uint8_t> FetchLiveStatusRaw() const;
  std::string FetchLiveStatusForVok8() const;
  std::vector<uint8_t> FetchLiveStatusForVok8Raw() const;
  std::string FetchLiveStatusForVok8sp() const;
  std::vector<uint8_t> FetchLiveStatusForVok8spRaw() const;
  std::string FetchLiveStatusForVok8spEnhance() const;
  std::vector<uint8_t> FetchLiveStatusForVok8spEnhanceRaw() const;

  // Logs (BidiLogs.cpp): the printer log goes to `sink` in order; the parts log's body goes to
  // `sink` and its header comes back as JSON text.
  void FetchLog(const LogSink& sink) const;
  std::string FetchPartsLog(std::chrono::sys_seconds start, uint32_t size,
                            const PartsLogSink& sink) const;
  std::string FetchPartsLogForVok8(std::chrono::sys_seconds start, uint32_t size,
                                   const PartsLogSink& sink) const;

 private:
  const Printer& printer_;
};

}  // namespace ZubBidi
