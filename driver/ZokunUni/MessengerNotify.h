// Handing a message to the resident messenger on the user's desktop, which shows it and answers.
// The plug-in runs in the spooler and cannot show a window; the messenger is its only way to the
// user.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "tools/MessengerMessageFile.h"

namespace platform {
class Registry;
}

namespace zokununi {

enum class NotifyOutcome {
  Answered,       // the messenger showed the message and answered
  NoMessenger,    // no messenger runs: the message was dropped, as intended
  MessengerGone,  // the messenger ended while the message was open
  NoAnswer,       // no answer within the reply bound
  Dropped,        // a named object, the shared folder or the file failed; the sink was told
};

// Taken by each writer of a message for its whole exchange, from the write of the message file to
// the reset of the answer event, so that the messages of two jobs never meet in the file or the
// events. Writers only: the messenger never takes it.
inline constexpr std::string_view kWriterMutexName = "Global\\Duvidu_Writer_Mutex";

// The longest wait for the messenger's answer: "MessengerReplyTimeout" (seconds, 4 bytes) of the
// tools key; 600 s when it is missing, of another size, or 0. Tests shorten it with the platform's
// time-out scale.
std::chrono::milliseconds MessengerReplyTimeout(const platform::Registry& registry);

// The message record of a text: type 1, then the UTF-8 text cut at a character boundary so that
// it and its NUL fit, zeros behind.
tools::MessengerMessageFile TextMessage(std::string_view utf8Text);

// Sends a text to the messenger and waits until it has been shown. Without a messenger it returns
// at once. A second job's message waits for the first one's answer (the writer mutex, up to
// MessengerReplyTimeout). The wait for the communication mutex is bounded (10 s); the wait for
// the answer ends when the messenger is gone (looked at every second) or after
// MessengerReplyTimeout. Nothing is thrown; failures are told to the report sink.
NotifyOutcome NotifyMessenger(std::string_view utf8Text);

}  // namespace zokununi
