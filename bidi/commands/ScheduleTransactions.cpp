/*
 * Sets or fetches one maintenance timetable per call and keeps no state between calls. The setters
 * hand the caller's parameters to the request builder and return the printer's result code. The
 * getters have nothing to ask for beyond the operation itself, so they pass a default parameter
 * object and return a reply structure that carries the result code beside the decoded values.
 */
#include "commands/ScheduleTransactions.h"

#include "commands/Transaction.h"

namespace ZubBidi {

// The connector is created before the builder runs, so a schedule the builder refuses costs a
// connector, but the exchange is never reached.
uint32_t PerformUpdateCirculationSchedule(const Printer& printer,
                                          const UpdateCirculationScheduleParams& params) {
  return PerformTransaction(printer, params, MakeUpdateCirculationScheduleRequest,
                            ExtractUpdateCirculationScheduleReply);
}

// A refusal by the printer arrives as a normal return value: check result_code before using the
// schedule.
CirculationScheduleReply PerformFetchCirculationSchedule(const Printer& printer) {
  return PerformTransaction(printer, FetchCirculationScheduleParams{}, MakeFetchCirculationScheduleRequest,
                            ExtractFetchCirculationScheduleReply);
}

uint32_t PerformUpdateHumidifySchedule(const Printer& printer, const UpdateHumidifyScheduleParams& params) {
  return PerformTransaction(printer, params, MakeUpdateHumidifyScheduleRequest,
                            ExtractUpdateHumidifyScheduleReply);
}

HumidifyScheduleReply PerformFetchHumidifySchedule(const Printer& printer) {
  return PerformTransaction(printer, FetchHumidifyScheduleParams{}, MakeFetchHumidifyScheduleRequest,
                            ExtractFetchHumidifyScheduleReply);
}

uint32_t PerformUpdateHumidifyExtension(const Printer& printer, const UpdateHumidifyExtensionParams& params) {
  return PerformTransaction(printer, params, MakeUpdateHumidifyExtensionRequest,
                            ExtractUpdateHumidifyExtensionReply);
}

HumidifyExtensionReply PerformFetchHumidifyExtension(const Printer& printer) {
  return PerformTransaction(printer, FetchHumidifyExtensionParams{}, MakeFetchHumidifyExtensionRequest,
                            ExtractFetchHumidifyExtensionReply);
}

}  // namespace ZubBidi
