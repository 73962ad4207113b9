// Fuzz target of what the CUPS back end reads from cupsd: job states and IPP status codes, queue
// names, the queue options that hold printer-data values (read back through a lookup of the
// input's "name=value" lines, and written then read back for a value made of the input), and IPP
// messages read from bytes with the texts the back end takes out of them.
// Input: 4 bytes job state, 1 byte "incoming", 4 bytes IPP status, 1 byte length and a value or
// queue name, then the rest (option lines, a value's bytes, an IPP message).
#include <cups/cups.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

#include "CupsIpp.h"
#include "CupsMapping.h"

namespace {

struct Cursor {
  const uint8_t* data;
  size_t size;
  bool Take(size_t count, const uint8_t*& out) {
    if (size < count) return false;
    out = data;
    data += count;
    size -= count;
    return true;
  }
};

int32_t Int32(const uint8_t* bytes) {
  int32_t value = 0;
  std::memcpy(&value, bytes, 4);
  return value;
}

void CheckStateAndStatus(int32_t state, bool incoming, int32_t status) {
  const platform::JobQuery query = platform::JobQueryFromIpp(state, incoming);
  if ((state >= 3 && state <= 9) == (query.state == platform::JobState::QueryFailed)) std::abort();
  const platform::SpoolerFailure failure = platform::FailureFromIppStatus(status);
  if (failure.code == 0) std::abort();
  if (failure.error == platform::SpoolerError::Failed && status >= 0x0400 && failure.code != static_cast<uint32_t>(status)) {
    std::abort();
  }
}

void CheckName(std::string_view name) {
  const std::string option = platform::PrinterDataOptionName(name);
  if (option.rfind("duvidu-data-", 0) != 0 || option.size() != name.size() + 12) std::abort();
  for (char c : option) {
    if (c >= 'A' && c <= 'Z') std::abort();
  }
  if (platform::IsValidCupsQueueName(name) && (name.empty() || name.size() > 127 || name.find('/') != name.npos)) {
    std::abort();
  }
}

std::pair<platform::PrinterDataRead, platform::PrinterDataValue> ReadBack(
    std::string_view name, const std::map<std::string, std::string>& options) {
  return platform::ReadPrinterDataOptions(name, [&](const std::string& option) -> std::optional<std::string> {
    const auto found = options.find(option);
    if (found == options.end()) return std::nullopt;
    return found->second;
  });
}

// A value stored as options reads back unchanged.
void CheckRoundTrip(std::string_view name, const platform::PrinterDataValue& value) {
  const auto written = platform::PrinterDataOptions(name, value);
  const std::map<std::string, std::string> options(written.begin(), written.end());
  const auto [read, back] = ReadBack(name, options);
  if (read != platform::PrinterDataRead::Found || back != value) std::abort();
}

void CheckOptionLines(std::string_view name, std::string_view text) {
  std::map<std::string, std::string> options;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == text.npos ? text.size() : end + 1);
    const size_t equals = line.find('=');
    if (equals != line.npos) options[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
  }
  const auto [read, value] = ReadBack(name, options);
  if (read == platform::PrinterDataRead::Found) CheckRoundTrip(name, value);
}

void CheckIppMessage(const uint8_t* data, size_t size) {
  Cursor in{data, size};
  platform::IppMessage message(ippNew());
  const ipp_state_t state = ippReadIO(
      &in,
      [](void* context, ipp_uchar_t* buffer, size_t bytes) -> ssize_t {
        const uint8_t* taken = nullptr;
        auto* cursor = static_cast<Cursor*>(context);
        const size_t n = bytes < cursor->size ? bytes : cursor->size;
        if (n == 0 || !cursor->Take(n, taken)) return 0;
        std::memcpy(buffer, taken, n);
        return static_cast<ssize_t>(n);
      },
      1, nullptr, message.get());
  if (state != IPP_STATE_DATA) return;
  for (const char* name : {"job-state-reasons", "printer-state-message", "job-printer-state-message", "printer-name"}) {
    if (const std::optional<std::string> text = platform::IppText(message.get(), name)) {
      if (text->find('\0') != std::string::npos) std::abort();
    }
  }
  (void)platform::FailureFromIppStatus(ippGetStatusCode(message.get()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Cursor in{data, size};
  const uint8_t* head = nullptr;
  if (!in.Take(9, head)) return 0;
  CheckStateAndStatus(Int32(head), head[4] != 0, Int32(head + 5));
  const uint8_t* length = nullptr;
  const uint8_t* nameBytes = nullptr;
  if (!in.Take(1, length) || !in.Take(*length, nameBytes)) return 0;
  const std::string_view name(reinterpret_cast<const char*>(nameBytes), *length);
  CheckName(name);
  const std::string_view rest(reinterpret_cast<const char*>(in.data), in.size);
  CheckOptionLines(name, rest);
  CheckRoundTrip(name, platform::PrinterDataValue{static_cast<uint32_t>(Int32(head)), std::vector<uint8_t>(in.data, in.data + in.size)});
  CheckIppMessage(in.data, in.size);
  return 0;
}
