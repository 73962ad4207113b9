/*
 * Serves one connection on the request port, from the incoming frame to the reply bytes.
 * ServeRequestPort reads the frame, tells print jobs from request jobs by one byte, and hands a
 * print job on without replying. A request job is parsed and passed to AnswerRequestJob, which
 * records each command and collects the messages from ReplyMessagesFor while it holds the state
 * mutex. The chosen fault shapes the ids, the declared lengths and finally the sending, which
 * happens after the mutex is released.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "printer_sim/LogReplies.h"
#include "printer_sim/PrinterSimulator.h"
#include "printer_sim/ReplyCodeTable.h"
#include "printer_sim/RequestJob.h"

namespace printer_sim {
namespace {

// Larger than any request job (firmware images included); a longer frame is refused unread.
constexpr uint32_t kMaxRequestJobSize = 256u << 20;
// The payload buffer grows in steps of this size as data arrives, never ahead of it.
constexpr size_t kReadStep = 1 << 20;
// XOR with a value other than zero changes any id, so the result cannot match the request: id 1
// becomes 0x5A5A5A5B.
constexpr uint32_t kForeignIdentifierMask = 0x5A5A5A5A;
constexpr uint32_t kOverstatement = 16;
// Byte 6 of the block after the leading NUL bytes: the job-start payload's 'P' in a print job,
// the high byte of the header code in a request job.
constexpr size_t kKindByte = 6;
constexpr uint8_t kPrintJobKind = 'P';
constexpr uint8_t kRequestJobKind = 0x43;

// Empty when fewer than seven bytes follow the leading NULs, which includes a payload of NULs
// alone. ServeRequestPort then drops the connection without an answer, because an empty kind
// equals neither known kind.
std::optional<uint8_t> JobKindOf(const std::vector<uint8_t>& payload) {
  size_t at = 0;
  while (at < payload.size() && payload[at] == 0) ++at;
  if (payload.size() - at <= kKindByte) return std::nullopt;
  return payload[at + kKindByte];
}

}  // namespace

// Most commands are answered by one message of one reply command; the log commands by messages
// of many.
std::vector<std::vector<SimCommand>> PrinterSimulator::ReplyMessagesFor(const SimCommand& command) {
  if (command.code == kFetchLogRequest) {
    std::vector<std::vector<SimCommand>> messages{EncodeLogPackets(state_.printerLog)};
    if (!state_.printerLogLater.empty()) messages.push_back(EncodeLogPackets(state_.printerLogLater));
    return messages;
  }
  if (command.code == kFetchPartsLogRequest) return {EncodePartsLog(state_)};
  // The handler runs before the reply code is looked up, so a command without a reply, such as
  // 0x1A, is still handled. The caller must hold stateMutex_, as AnswerRequestJob does.
  std::vector<uint8_t> data = handlers_.Handle(command, state_);
  auto replyCode = ReplyCodeFor(command.code, command.data);
  if (!replyCode) return {};
  return {{SimCommand{*replyCode, std::move(data)}}};
}

std::vector<std::vector<uint8_t>> PrinterSimulator::AnswerRequestJob(const RequestJob& job, Fault fault,
                                                                    size_t receivedLength) {
  std::vector<std::vector<uint8_t>> messages;
  std::lock_guard<std::mutex> lock(stateMutex_);
  ++state_.requestJobs;
  state_.requestJobLengths.push_back(receivedLength);
  for (const SimCommand& command : job.commands) {
    ++state_.commandCounts[command.code];
    state_.commandLog.push_back({job.transactionId, command});
    if (options_.journal) options_.journal->CommandReceived(command.code, job.transactionId, command.data);
    // Parts beyond this count after the command has run are the ones it added, and just those are
    // reported to the journal.
    size_t partsBefore = state_.firmwareParts.size();
    auto replyMessages = ReplyMessagesFor(command);
    if (options_.journal) {
      for (size_t i = partsBefore; i < state_.firmwareParts.size(); ++i) {
        const FirmwarePart& part = state_.firmwareParts[i];
        options_.journal->FirmwarePartReceived(part.partId, part.version, part.data.size(), part.checksumMatches);
      }
    }
    for (const auto& replies : replyMessages) {
      uint32_t identifier = job.transactionId;
      if (fault == Fault::ForeignTransactionIds) identifier ^= kForeignIdentifierMask;
      // The list is empty only before the first message of the job, so a single stale copy is
      // sent, ahead of the real one. Both carry the same replies and differ in their id.
      if (fault == Fault::StaleReplyFirst && messages.empty()) {
        messages.push_back(MakeReplyMessage(job, identifier ^ kForeignIdentifierMask, replies));
      }
      messages.push_back(MakeReplyMessage(job, identifier, replies));
    }
  }
  return messages;
}

void PrinterSimulator::ServeRequestPort(platform::TcpConnection& connection) {
  uint8_t header[kFrameHeaderSize];
  if (!ReadExactly(connection, header, sizeof header) || header[0] != '@' || header[1] != '@') return;
  uint32_t length = ReadBe32(header + 4);
  if (length > kMaxRequestJobSize) return;
  std::vector<uint8_t> payload;
  while (payload.size() < length) {
    size_t start = payload.size();
    payload.resize(start + std::min<size_t>(kReadStep, length - start));
    if (!ReadExactly(connection, payload.data() + start, payload.size() - start)) return;
  }

  const auto kind = JobKindOf(payload);
  if (kind == kPrintJobKind) {
    TakeDirectPrintJob(std::move(payload));
    return;
  }
  if (kind != kRequestJobKind) return;
  std::string error;
  auto job = ParseRequestJob(payload, error);
  if (!job) return;

  Fault fault = CurrentFault();
  // A negative code leaves the fault in force for every job. Otherwise the fault applies only if
  // the job holds that command: with code 0x1B, a job holding just 0x80 is answered normally.
  if (const int32_t code = faultCode_.load(); code >= 0) {
    const bool carries = std::any_of(job->commands.begin(), job->commands.end(),
                                     [code](const SimCommand& command) { return command.code == code; });
    if (!carries) fault = Fault::None;
  }
  std::vector<uint8_t> replyBytes;
  for (const auto& message : AnswerRequestJob(*job, fault, payload.size())) {
    uint32_t declared = static_cast<uint32_t>(message.size());
    // Only the declared length grows, not the data: a 100-byte message is announced as 116, so the
    // reader waits for 16 bytes that do not belong to it.
    if (fault == Fault::OverstatedFrameLength) declared += kOverstatement;
    auto frame = MakeFrame(0, declared, message);
    replyBytes.insert(replyBytes.end(), frame.begin(), frame.end());
  }

  DelayReply();
  SendReply(connection, replyBytes, fault);
  FinishConnection(connection, fault);
}

}  // namespace printer_sim
