/*
 * Keeps the injected faults in one table keyed by entry name, plus a single stream number for the
 * flush fault, all behind one mutex. Setters or a parsed text fill the state, and TakeFault counts
 * calls against it and hands back a copy, so callers use the fault without holding the lock.
 */
#include "Faults.h"

#include <charconv>
#include <map>
#include <mutex>
#include <string_view>

namespace model_imgproc {

namespace {

struct FaultState {
  Fault fault;
  int calls = 0;
};

std::mutex& FaultMutex() {
  static std::mutex mutex;
  return mutex;
}

std::map<std::string, FaultState>& Faults() {
  static std::map<std::string, FaultState> faults;
  return faults;
}

int& FlushStream() {
  static int stream = 0;
  return stream;
}

// The whole text must be a number in the range of int: "12" passes, while "", "12x" and "+12" do
// not.
bool ParseInt(std::string_view text, int& value) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void SetFault(const std::string& entry, const Fault& fault) {
  std::lock_guard<std::mutex> lock(FaultMutex());
  // Setting a fault again replaces the old one and restarts its call count.
  Faults()[entry] = FaultState{fault, 0};
}

std::optional<Fault> TakeFault(const std::string& entry) {
  std::lock_guard<std::mutex> lock(FaultMutex());
  const auto found = Faults().find(entry);
  if (found == Faults().end()) return std::nullopt;
  FaultState& state = found->second;
  ++state.calls;
  // With `after` at 1, the first call counts to 1 and goes through; the second counts to 2 and
  // gets the fault, as does each later one. Calls made before the fault was set are not counted.
  if (state.calls <= state.fault.after) return std::nullopt;
  return state.fault;
}

void SetFlushFault(int stream) {
  std::lock_guard<std::mutex> lock(FaultMutex());
  FlushStream() = stream;
}

int FlushFault() {
  std::lock_guard<std::mutex> lock(FaultMutex());
  return FlushStream();
}

void ClearFaults() {
  std::lock_guard<std::mutex> lock(FaultMutex());
  Faults().clear();
  FlushStream() = 0;
}

// No lock is held here, because SetFault and SetFlushFault take the non-recursive mutex
// themselves.
bool SetFaultsFromText(const std::string& text) {
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    const std::string_view item = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    const size_t equals = item.find('=');
    if (equals == std::string_view::npos || equals == 0) return false;
    const std::string entry(item.substr(0, equals));
    std::string_view value = item.substr(equals + 1);
    if (entry == "flush") {
      int stream = 0;
      if (!ParseInt(value, stream)) return false;
      SetFlushFault(stream);
      continue;
    }
    Fault fault;
    // The "@" part has to be cut off before the "/" part: "-9/-31@1" gives after 1 and leaves
    // "-9/-31", which then gives status -31 and result -9.
    const size_t at = value.find('@');
    if (at != std::string_view::npos) {
      if (!ParseInt(value.substr(at + 1), fault.after)) return false;
      value = value.substr(0, at);
    }
    const size_t slash = value.find('/');
    if (slash != std::string_view::npos) {
      if (!ParseInt(value.substr(slash + 1), fault.status)) return false;
      value = value.substr(0, slash);
    }
    if (!ParseInt(value, fault.result)) return false;
    // Without a "/" the status follows the result, so "-7" sets both to -7.
    if (slash == std::string_view::npos) fault.status = fault.result;
    SetFault(entry, fault);
  }
  return true;
}

}  // namespace model_imgproc
