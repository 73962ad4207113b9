#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

#include "MessageText.h"
#include "Messenger.h"
#include "platform/NamedEvent.h"
#include "platform/NamedMutex.h"
#include "platform/TextConversion.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"

namespace messenger {
namespace {

constexpr char16_t kBoxCaption[] = u"Zub Printer Driver";
constexpr char16_t kDataError[] = u"Vista Data Error";

std::function<void()>& ReadyHook() {
  static std::function<void()> hook;
  return hook;
}

void ShowDriverBox(std::u16string_view text) {
  ui::MessageBox(nullptr, text, kBoxCaption, ui::MB_OK | ui::MB_ICONERROR | ui::MB_SYSTEMMODAL);
}

// Reads the message under the communication mutex into a private record, so that the mutex is
// never held while a box or dialog is open. The owner of the message file comes with it.
int ReadMessage(platform::NamedMutex& communication, tools::MessengerMessageFile& record, uid_t& owner) {
  if (!communication.TryLockFor(std::chrono::milliseconds::max())) return -1;
  const int result = ReadMessageFile(record, &owner);
  communication.Unlock();
  return result;
}

void Serve(const tools::MessengerMessageFile& record, int readResult, uid_t owner) {
  if (readResult != 0) {
    ShowDriverBox(kDataError);
  } else if (record.type == tools::kMessageTypeText) {
    ShowDriverBox(platform::Utf8ToUtf16Lossy(TextOfArea(record.text)));
  } else if (record.type == tools::kMessageTypeSavePrintFile && IsAcceptableSaveRequest(record.text, owner)) {
    SavePrintFile(record.text);
  } else {
    // Unknown types, and save requests for a file this messenger must not touch.
    ShowDriverBox(kDataError);
  }
}

}  // namespace

void SetLoopReadyHookForTesting(std::function<void()> hook) { ReadyHook() = std::move(hook); }

int MessengerLoop() {
  std::unique_ptr<platform::NamedMutex> resident;
  switch (platform::NamedMutex::CreateOwned(tools::kResidentMutexName, resident)) {
    case platform::NamedMutex::CreateResult::Created: break;
    case platform::NamedMutex::CreateResult::AlreadyExisted: return 1;
    case platform::NamedMutex::CreateResult::Failed:
      std::fprintf(stderr, "lummsg: the resident mutex cannot be made in the shared ipc folder\n");
      return 1;
  }
  try {
    platform::NamedMutex communication(tools::kCommunicationMutexName);
    platform::NamedEvent message(tools::kMessageEventName), reply(tools::kReplyEventName),
        terminal(tools::kTerminalEventName);
    // The terminal event last: once it reads clear, the others are too.
    message.Reset();
    reply.Reset();
    terminal.Reset();
    if (ReadyHook()) ReadyHook()();

    platform::NamedEvent* const waited[] = {&message, &terminal};
    for (bool stop = false; !stop;) {
      platform::NamedEvent::WaitForAny(waited);
      if (terminal.IsSet()) {
        terminal.Reset();
        stop = true;
      }
      if (!message.IsSet()) continue;
      message.Reset();
      tools::MessengerMessageFile record;
      uid_t owner = 0;
      const int readResult = ReadMessage(communication, record, owner);
      Serve(record, readResult, owner);
      reply.Set();  // only now that the user is done with the message
    }
  } catch (const std::system_error& error) {
    std::fprintf(stderr, "lummsg: %s\n", error.what());
  }
  return 1;
}

}  // namespace messenger
