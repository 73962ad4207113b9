#include "MessengerNotify.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "MessageFileWriter.h"
#include "ReportSink.h"
#include "platform/Clock.h"
#include "platform/NamedEvent.h"
#include "platform/NamedMutex.h"
#include "platform/Registry.h"
#include "platform/SharedFolder.h"

namespace zokununi {
namespace {

using std::chrono::milliseconds;

constexpr char kToolsKey[] = "SOFTWARE\\Quorvel\\Duvidu Tools";
constexpr milliseconds kDefaultReplyTimeout{600'000};
constexpr milliseconds kCommunicationMutexTimeout{10'000};
// How often the wait for an answer looks whether the messenger still runs.
constexpr uint64_t kPresenceLookMilliseconds = 1000;

bool MessengerRuns() { return platform::NamedMutex::IsHeldElsewhere(tools::kResidentMutexName); }

void TellDropped(std::string_view why) {
  ReportToSink(std::string("message not passed to the messenger: ") + std::string(why));
}

// Waits for the answer until it comes, the messenger is gone or the bound has passed.
NotifyOutcome AwaitAnswer(platform::NamedEvent& reply, milliseconds bound) {
  const uint64_t limit = static_cast<uint64_t>(platform::ScaledTimeout(bound).count());
  const uint64_t start = platform::MonotonicMilliseconds();
  for (;;) {
    const uint64_t elapsed = platform::MonotonicMilliseconds() - start;
    if (elapsed >= limit) return reply.IsSet() ? NotifyOutcome::Answered : NotifyOutcome::NoAnswer;
    const uint64_t step = std::min(kPresenceLookMilliseconds, limit - elapsed);
    if (reply.Wait(milliseconds(step))) return NotifyOutcome::Answered;
    // A messenger that answered and then ended has set the event first.
    if (!MessengerRuns()) return reply.IsSet() ? NotifyOutcome::Answered : NotifyOutcome::MessengerGone;
  }
}

// One message's exchange, for the writer that holds the writer mutex: the file, the message
// event, the wait for the answer and the reset of the answer event.
NotifyOutcome Exchange(const tools::MessengerMessageFile& record, milliseconds replyBound) {
  platform::NamedMutex communication(tools::kCommunicationMutexName);
  platform::NamedEvent message(tools::kMessageEventName), reply(tools::kReplyEventName);
  // Whatever an earlier writer left set (it gave up on its answer, or the answer came late) must
  // not stand for this message or its answer.
  message.Reset();
  reply.Reset();
  // The messenger may have ended while this writer waited for its turn.
  if (!MessengerRuns()) return NotifyOutcome::NoMessenger;

  // The communication mutex guards the file only: the messenger takes it to read the file.
  if (!communication.TryLockFor(platform::ScaledTimeout(kCommunicationMutexTimeout))) {
    TellDropped("the communication mutex stayed taken");
    return NotifyOutcome::Dropped;
  }
  std::string why;
  const bool written = WriteMessengerFile(record, why);
  communication.Unlock();
  // Without the new file the messenger would show the previous message as this one.
  if (!written) {
    TellDropped(why);
    return NotifyOutcome::Dropped;
  }
  if (!message.Set()) {
    TellDropped("the message event cannot be set");
    return NotifyOutcome::Dropped;
  }
  const NotifyOutcome outcome = AwaitAnswer(reply, replyBound);
  reply.Reset();
  if (outcome == NotifyOutcome::MessengerGone) TellDropped("the messenger ended before it answered");
  if (outcome == NotifyOutcome::NoAnswer) TellDropped("the messenger did not answer in time");
  return outcome;
}

NotifyOutcome Notify(std::string_view utf8Text) {
  const tools::MessengerMessageFile record = TextMessage(utf8Text);
  (void)platform::SharedIpcDirectory();  // made and checked before any named object in it
  // Without a messenger nobody would answer: the job does not wait for a turn.
  if (!MessengerRuns()) return NotifyOutcome::NoMessenger;

  // Jobs that report at once take turns: each keeps the file and both events from its write
  // until its answer has been read and reset. A turn lasts as long as a box may stay open, so
  // the wait for it has the reply bound, not the communication mutex's.
  const milliseconds replyBound = MessengerReplyTimeout(platform::Registry());
  platform::NamedMutex writer(kWriterMutexName);
  if (!writer.TryLockFor(platform::ScaledTimeout(replyBound))) {
    TellDropped("another job's message stayed open");
    return NotifyOutcome::Dropped;
  }
  const NotifyOutcome outcome = Exchange(record, replyBound);
  writer.Unlock();
  return outcome;
}

}  // namespace

milliseconds MessengerReplyTimeout(const platform::Registry& registry) {
  const auto value = registry.QueryValue(kToolsKey, "MessengerReplyTimeout");
  if (!value || value->data.size() != sizeof(uint32_t)) return kDefaultReplyTimeout;
  uint32_t seconds = 0;
  std::memcpy(&seconds, value->data.data(), sizeof seconds);
  return seconds == 0 ? kDefaultReplyTimeout : milliseconds(uint64_t{seconds} * 1000);
}

tools::MessengerMessageFile TextMessage(std::string_view utf8Text) {
  tools::MessengerMessageFile record;
  record.type = tools::kMessageTypeText;
  size_t length = std::min(utf8Text.size(), tools::kMessengerTextSize - 1);
  // Back to the start of a character when the cut falls inside one.
  if (length < utf8Text.size()) {
    while (length > 0 && (static_cast<unsigned char>(utf8Text[length]) & 0xC0) == 0x80) --length;
  }
  std::memcpy(record.text, utf8Text.data(), length);
  return record;
}

NotifyOutcome NotifyMessenger(std::string_view utf8Text) {
  try {
    return Notify(utf8Text);
  } catch (const std::exception& error) {
    TellDropped(error.what());
  } catch (...) {
    TellDropped("unexpected failure");
  }
  return NotifyOutcome::Dropped;
}

}  // namespace zokununi
