/*
 * Writes and reads the printer's settings: clock, schedules, network and polyester expiration. An
 * update wraps its arguments in a parameter record and checks the returned code; a fetch checks
 * the code inside the reply before it touches the content. Structured answers leave as JSON text,
 * single values as plain numbers or strings.
 */
#include <nlohmann/json.hpp>

#include "commands/Bidi.h"
#include "commands/ClockTransactions.h"
#include "commands/FixedTransactions.h"
#include "commands/NetworkSettingTransactions.h"
#include "commands/PolyesterTransactions.h"
#include "commands/PrinterResult.h"
#include "commands/ScheduleTransactions.h"
#include "status/JsonText.h"
#include "status/LocalTime.h"
#include "status/PolyesterPrintingExpirationTime.h"
#include "status/Schedules.h"

namespace ZubBidi {

void Bidi::UpdateLocalTime(int64_t utcTime) const {
  RequirePrinterSuccess(PerformUpdateLocalTime(printer_, {.utc_time = utcTime}));
}

// Only the local_time part is turned into text, so the result code does not appear in the
// document.
std::string Bidi::FetchLocalTime() const {
  const LocalTimeReply reply = PerformFetchLocalTime(printer_);
  RequirePrinterSuccess(reply.result_code);
  return ToJsonText(reply.local_time);
}

void Bidi::UpdateCirculationSchedule(const CirculationScheduleList& schedule) const {
  // The braces wrap the list in the operation's parameter record.
  RequirePrinterSuccess(PerformUpdateCirculationSchedule(printer_, {schedule}));
}

std::string Bidi::FetchCirculationSchedule() const {
  const CirculationScheduleReply reply = PerformFetchCirculationSchedule(printer_);
  RequirePrinterSuccess(reply.result_code);
  // Begins as JSON null and is filled by the converter through its reference, so the converter
  // must run before ToJsonText.
  nlohmann::json document;
  CirculationScheduleToJson(document, reply.schedule);
  return ToJsonText(document);
}

void Bidi::UpdateHumidifySchedule(const HumidifyScheduleList& schedule) const {
  RequirePrinterSuccess(PerformUpdateHumidifySchedule(printer_, {schedule}));
}

std::string Bidi::FetchHumidifySchedule() const {
  const HumidifyScheduleReply reply = PerformFetchHumidifySchedule(printer_);
  RequirePrinterSuccess(reply.result_code);
  nlohmann::json document;
  HumidifyScheduleToJson(document, reply.schedule);
  return ToJsonText(document);
}

void Bidi::UpdateHumidifyExtension(int32_t extension) const {
  RequirePrinterSuccess(PerformUpdateHumidifyExtension(printer_, {.extension = extension}));
}

// The update names this number extension and the reply names it level; it is returned as it came,
// not as JSON.
int32_t Bidi::FetchHumidifyExtension() const {
  const HumidifyExtensionReply reply = PerformFetchHumidifyExtension(printer_);
  RequirePrinterSuccess(reply.result_code);
  return reply.level;
}

void Bidi::UpdateIpAddressConfiguration(uint32_t ipAssign) const {
  RequirePrinterSuccess(PerformUpdateIpAddressConfiguration(printer_, {.ip_assign = ipAssign}));
}

uint32_t Bidi::FetchIpAddressConfiguration() const {
  const IpAddressConfigurationReply reply = PerformFetchIpAddressConfiguration(printer_);
  RequirePrinterSuccess(reply.result_code);
  return reply.configuration;
}

void Bidi::UpdateIpv4Address(const Ipv4AddressSettings& settings) const {
  RequirePrinterSuccess(PerformUpdateIpv4Address(printer_, settings));
}

void Bidi::UpdateHostname(std::string_view hostName) const {
  RequirePrinterSuccess(PerformUpdateHostname(printer_, {.host_name = hostName}));
}

// Returns the bare name without JSON quoting. The reply is not const, so that its string can be
// moved out.
std::string Bidi::FetchHostname() const {
  HostnameReply reply = PerformFetchHostname(printer_);
  RequirePrinterSuccess(reply.result_code);
  return std::move(reply.hostname);
}

// Both times have the same type, so swapping them would compile; the expiration comes first and
// the printer's time second.
void Bidi::UpdatePolyesterPrintingExpirationTime(std::chrono::system_clock::time_point expirationTime,
                                                 std::chrono::system_clock::time_point printerTime) const {
  RequirePrinterSuccess(PerformUpdatePolyesterPrintingExpirationTime(printer_, expirationTime, printerTime));
}

std::string Bidi::FetchPolyesterPrintingExpirationTime() const {
  const PolyesterPrintingExpirationTimeReply reply = PerformFetchPolyesterPrintingExpirationTime(printer_);
  RequirePrinterSuccess(reply.result_code);
  return ToJsonText(reply.expiration);
}

// The answer is not a bool: returning normally means yes, and a refusal is thrown. It sends 0x16
// alone, the command that opens many of the other requests.
void Bidi::IsMaintenanceModeAcceptable() const {
  RequirePrinterSuccess(PerformIsMaintenanceModeAcceptable(printer_));
}

}  // namespace ZubBidi
