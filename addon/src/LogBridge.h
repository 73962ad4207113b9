// Carries the log lines of the addon's operations to the one JavaScript function installed with
// setLogCallback. Operations run on worker threads; the function runs on the JavaScript thread,
// reached through a thread-safe function that never keeps the event loop alive.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>

#include <node_api.h>

namespace zubbidi_bindings {

struct LogRecord {
  uint8_t level = 0;
  std::string source_path;
  uint32_t line = 0;
  std::string message;
};

// The installed callback: its thread-safe function and whether Node-API has finalized it. The
// last owner releases the function unless it was finalized.
class LogCallbackHandle {
 public:
  LogCallbackHandle() = default;
  ~LogCallbackHandle();
  LogCallbackHandle(const LogCallbackHandle&) = delete;
  LogCallbackHandle& operator=(const LogCallbackHandle&) = delete;

  void SetFunction(napi_threadsafe_function function) { function_ = function; }
  napi_threadsafe_function Function() const { return function_; }
  // The finalizer's mark: from now on records are dropped.
  void Abort();
  // Queues `item` to the function under the read lock; false, with the item not taken, when the
  // handle was finalized or the queue refused it.
  bool Queue(void* item, napi_threadsafe_function_call_mode mode);

 private:
  friend void send_log_record(const std::shared_ptr<LogCallbackHandle>& handle, LogRecord record,
                              napi_threadsafe_function_call_mode mode);
  napi_threadsafe_function function_ = nullptr;
  std::shared_mutex mutex_;
  bool aborted_ = false;
};

// Queues `record` to the handle's function; dropped silently when the handle was finalized or
// the queue refuses it.
void send_log_record(const std::shared_ptr<LogCallbackHandle>& handle, LogRecord record,
                     napi_threadsafe_function_call_mode mode);

// Puts `handle` into the process-wide slot; the previous handle loses the slot's reference.
void install_log_callback(std::shared_ptr<LogCallbackHandle> handle);

// The rule every operation follows: nothing at all when `enabled` is false; otherwise, when a
// callback is installed, one record of level 0 whose message `format()` makes.
template <typename Format>
void LogFromOperation(bool enabled, const char* sourcePath, uint32_t line, Format&& format);

// Run by Node-API on the JavaScript thread for each queued record: f(null, level, sourcePath,
// line, message) with `this` undefined.
void call_log_callback(napi_env env, napi_value function, void* context, void* data);

// Finalizer of the log callback's thread-safe function; `data` is a weak reference to its handle.
void finalize_log_callback(napi_env env, void* data, void* hint);

// The slot's lock and handle, for LogFromOperation.
std::shared_mutex& LogCallbackSlotMutex();
const std::shared_ptr<LogCallbackHandle>& LogCallbackSlotHandle();

template <typename Format>
void LogFromOperation(bool enabled, const char* sourcePath, uint32_t line, Format&& format) {
  if (!enabled) return;
  std::unique_lock lock(LogCallbackSlotMutex());
  const std::shared_ptr<LogCallbackHandle>& handle = LogCallbackSlotHandle();
  if (!handle) return;
  send_log_record(handle, LogRecord{0, sourcePath, line, format()}, napi_tsfn_blocking);
}

}  // namespace zubbidi_bindings
