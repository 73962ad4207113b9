/*
 * Carries log records from native threads to a JavaScript function and holds the one callback
 * installed for the process. send_log_record puts a record in a heap envelope and queues it;
 * call_log_callback later unpacks it on the JavaScript thread and calls the function. Each use of
 * the thread-safe function holds the handle's mutex shared, while Abort takes it exclusively, so
 * finalization waits for calls in progress and later ones see the aborted flag. A second mutex
 * guards only which handle is installed.
 */
#include "LogBridge.h"

#include <mutex>
#include <utility>

#include "NativeError.h"

namespace zubbidi_bindings {

namespace {

// What travels through the thread-safe function's queue.
struct LogEnvelope {
  LogRecord record;
};

struct LogCallbackSlot {
  std::shared_mutex mutex;
  std::shared_ptr<LogCallbackHandle> handle;
};

// Never destroyed: a handle's destructor may call Node-API, which is gone at static destruction.
LogCallbackSlot& Slot() {
  static LogCallbackSlot* slot = new LogCallbackSlot;
  return *slot;
}

// A null exception means that even fetching or building the error failed, which leaves nothing to
// raise.
void RaiseFatal(napi_env env, napi_value exception) {
  if (exception != nullptr) napi_fatal_exception(env, exception);
}

}  // namespace

// Gives back the handle's hold on the function. After Abort the function is already being
// finalized and must not be touched, and a handle whose function was never set has nothing to
// release.
LogCallbackHandle::~LogCallbackHandle() {
  std::shared_lock lock(mutex_);
  if (!aborted_ && function_ != nullptr) napi_release_threadsafe_function(function_, napi_tsfn_release);
}

void LogCallbackHandle::Abort() {
  std::unique_lock lock(mutex_);
  aborted_ = true;
}

// True means the queue took the item and the JavaScript side now frees it; on false the caller
// still owns it.
bool LogCallbackHandle::Queue(void* item, napi_threadsafe_function_call_mode mode) {
  std::shared_lock lock(mutex_);
  if (aborted_ || function_ == nullptr) return false;
  return napi_call_threadsafe_function(function_, item, mode) == napi_ok;
}

// The handle must not be null. A record for an aborted handle is dropped silently, before an
// envelope is allocated. Once queued, the envelope belongs to call_log_callback and may already be
// freed, so it must not be used here again.
void send_log_record(const std::shared_ptr<LogCallbackHandle>& handle, LogRecord record,
                     napi_threadsafe_function_call_mode mode) {
  std::shared_lock lock(handle->mutex_);
  if (handle->aborted_ || handle->function_ == nullptr) return;
  auto* envelope = new LogEnvelope{std::move(record)};
  // Refused while the environment closes: the envelope never reaches the JavaScript side, so it
  // is freed here.
  if (napi_call_threadsafe_function(handle->function_, envelope, mode) != napi_ok) delete envelope;
}

void install_log_callback(std::shared_ptr<LogCallbackHandle> handle) {
  std::shared_ptr<LogCallbackHandle> previous;
  {
    std::unique_lock lock(Slot().mutex);
    // Passing a null handle leaves the slot empty, which uninstalls the callback.
    previous = std::exchange(Slot().handle, std::move(handle));
  }
  // Dropped outside the lock; when this was the last reference its function is released, and
  // records already queued to it are still delivered.
}

// The handle accessor returns a reference into the live slot, not a copy, so hold this mutex while
// reading it and copy the pointer to use it for longer.
std::shared_mutex& LogCallbackSlotMutex() { return Slot().mutex; }
const std::shared_ptr<LogCallbackHandle>& LogCallbackSlotHandle() { return Slot().handle; }

void call_log_callback(napi_env env, napi_value function, void*, void* data) {
  // Owning the envelope first frees it on every path, including the call with a null env that
  // Node-API makes for items still queued at teardown.
  std::unique_ptr<LogEnvelope> envelope(static_cast<LogEnvelope*>(data));
  if (env == nullptr || function == nullptr || !envelope) return;
  const LogRecord& record = envelope->record;

  napi_value receiver = nullptr;
  napi_get_undefined(env, &receiver);
  napi_value args[5] = {};
  size_t argc = 5;
  // Error-first convention: null here means the record follows. Each later step runs only while
  // the status is good, so the first failure is the one named; if this step itself fails, the
  // message says "fields".
  napi_status status = napi_get_null(env, &args[0]);
  const char* failed = nullptr;
  if (status == napi_ok && (status = napi_create_int32(env, record.level, &args[1])) != napi_ok) failed = "level";
  if (status == napi_ok && (status = napi_create_string_utf8(env, record.source_path.data(), record.source_path.size(),
                                                             &args[2])) != napi_ok) {
    failed = "source path";
  }
  if (status == napi_ok && (status = napi_create_uint32(env, record.line, &args[3])) != napi_ok) failed = "line";
  if (status == napi_ok &&
      (status = napi_create_string_utf8(env, record.message.data(), record.message.size(), &args[4])) != napi_ok) {
    failed = "message";
  }
  if (status != napi_ok) {
    // The callback hears of the failed conversion instead of the record.
    args[0] = NativeErrorToValue(env, NativeError(status, std::string("Failed to convert the log record's ") +
                                                              (failed != nullptr ? failed : "fields") +
                                                              " into a napi value"));
    argc = 1;
  }

  status = napi_call_function(env, receiver, function, argc, args, nullptr);
  if (status == napi_ok) return;
  napi_value exception = nullptr;
  // An exception thrown by the callback is still pending and has to be cleared before it can be
  // raised as uncaught. Other failures carry no exception, so an error is built from the status.
  if (status == napi_pending_exception) {
    napi_get_and_clear_last_exception(env, &exception);
  } else {
    exception = NativeErrorToValue(env, NativeError(status, "Call JavaScript callback failed in threadsafe function"));
  }
  RaiseFatal(env, exception);
}

// The data is a weak pointer because a strong one would keep the handle alive, and its destructor
// is what releases the function. If the handle is already gone there is nothing to abort, and the
// weak pointer is freed either way.
void finalize_log_callback(napi_env, void* data, void*) {
  std::unique_ptr<std::weak_ptr<LogCallbackHandle>> weak(static_cast<std::weak_ptr<LogCallbackHandle>*>(data));
  if (auto handle = weak->lock()) handle->Abort();
}

}  // namespace zubbidi_bindings
