// What the printer driver's rendering plug-in and the resident messenger share: the message
// record they exchange through the message file, the file's name, and the names of the named
// mutexes and events they meet by. Both sides include this one definition.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tools {

inline constexpr size_t kMessengerTextSize = 2020;

// The message file's record: a 32-bit little-endian message type, then the text area (UTF-8,
// zero-filled behind the text). Type 1 holds one text to show; type 2 six NUL-terminated strings
// one behind the other (temporary print file, document name, and four failure texts).
#pragma pack(push, 1)
struct MessengerMessageFile {
  int32_t type = 0;
  char text[kMessengerTextSize] = {};
};
#pragma pack(pop)
static_assert(sizeof(MessengerMessageFile) == 2024);
static_assert(offsetof(MessengerMessageFile, type) == 0);
static_assert(offsetof(MessengerMessageFile, text) == 4);

inline constexpr int32_t kMessageTypeText = 1;
inline constexpr int32_t kMessageTypeSavePrintFile = 2;

// In the Windows directory (platform::WindowsDirectory()).
inline constexpr std::string_view kMessageFileName = "zubdata.zubd";

inline constexpr std::string_view kResidentMutexName = "Global\\Duvidu_ZivOzi_Mutex";
inline constexpr std::string_view kCommunicationMutexName = "Global\\Duvidu_Communication_Mutex";
inline constexpr std::string_view kMessageEventName = "Global\\Duvidu_MessageEvent";
inline constexpr std::string_view kReplyEventName = "Global\\Duvidu_RetMessageEvent";
inline constexpr std::string_view kTerminalEventName = "Global\\Duvidu_TerminalEvent";

}  // namespace tools
