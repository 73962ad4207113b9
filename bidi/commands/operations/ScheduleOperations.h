// The schedule operations: each one's parameter record, request builder and reply extractor, on
// the rows of the command table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "commands/Reply.h"
#include "commands/Request.h"
#include "commands/SchedulePayloads.h"

namespace ZubBidi {

// The updates of the schedules answer with a short result block.
inline constexpr size_t kScheduleResultSize = 8;

struct UpdateCirculationScheduleParams {
  const CirculationScheduleList& schedule;
};
struct FetchCirculationScheduleParams {};
struct UpdateHumidifyScheduleParams {
  const HumidifyScheduleList& schedule;
};
struct FetchHumidifyScheduleParams {};
struct UpdateHumidifyExtensionParams {
  int32_t extension = 0;  // 1 to 3
};
struct FetchHumidifyExtensionParams {};

inline constexpr size_t kUpdateCirculationScheduleMinimumResult = kScheduleResultSize;
inline constexpr size_t kUpdateHumidifyScheduleMinimumResult = kScheduleResultSize;
inline constexpr size_t kUpdateHumidifyExtensionMinimumResult = kScheduleResultSize;

Request MakeUpdateCirculationScheduleRequest(const UpdateCirculationScheduleParams& params,
                                             uint32_t transactionId);
Request MakeFetchCirculationScheduleRequest(const FetchCirculationScheduleParams& params,
                                            uint32_t transactionId);
Request MakeUpdateHumidifyScheduleRequest(const UpdateHumidifyScheduleParams& params, uint32_t transactionId);
Request MakeFetchHumidifyScheduleRequest(const FetchHumidifyScheduleParams& params, uint32_t transactionId);
Request MakeUpdateHumidifyExtensionRequest(const UpdateHumidifyExtensionParams& params,
                                           uint32_t transactionId);
Request MakeFetchHumidifyExtensionRequest(const FetchHumidifyExtensionParams& params, uint32_t transactionId);

// The result code of the update; a missing reply command or one under its minimum → 1006.
uint32_t ExtractUpdateCirculationScheduleReply(const std::vector<Reply>& replies);
uint32_t ExtractUpdateHumidifyScheduleReply(const std::vector<Reply>& replies);
uint32_t ExtractUpdateHumidifyExtensionReply(const std::vector<Reply>& replies);

// The decoded reply; a missing reply command → 1006, the decoder's errors pass through.
CirculationScheduleReply ExtractFetchCirculationScheduleReply(const std::vector<Reply>& replies);
HumidifyScheduleReply ExtractFetchHumidifyScheduleReply(const std::vector<Reply>& replies);
HumidifyExtensionReply ExtractFetchHumidifyExtensionReply(const std::vector<Reply>& replies);

}  // namespace ZubBidi
