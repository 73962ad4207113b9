// A stand-in for libzubbidi.so that the node tests place where the real library would be written,
// for the cases the real library and the simulator cannot produce: a failing open, a call that
// lasts long enough to see overlap, a missing symbol. Each call is scripted by the JSON file that
// ZUBBIDI_FAKE_SCRIPT names and recorded as one JSON line in the file ZUBBIDI_FAKE_JOURNAL names.
//
// Script: {"open_codes": {"<printer name>": code}, "open_wait_file": "<path>" (each open waits
//          until that file exists, so that a test decides when calls proceed),
//          "functions": {"<function>": {"code": n, "delay_ms": n, "text": "...", "text_hex": "...",
//                                       "chunks_hex": ["...", …] (the log functions' callback calls)}}}
// Journal line: {"function", "printer", "args": [...], "thread", "enter_ns", "exit_ns"}.
#include <fcntl.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "zubbidi.h"

// The handle holds only the printer's name, which lets a later call journal the printer it was
// made for. zubbidi_open_printer allocates it with new and zubbidi_close_printer deletes it.
struct zubbidi_printer_tag {
  std::string name;
};

namespace {

using nlohmann::json;

// The monotonic clock does not jump when the wall clock is set, so enter and exit times from
// different threads can be compared to find overlapping calls. For example, 2 s and 5 ns give
// 2000000005.
uint64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000000000ULL + static_cast<uint64_t>(now.tv_nsec);
}

// The file is read again on each use, so a test can rewrite the script between two calls. Without
// the variable, or with a file that is missing or holds no JSON object, the result is an empty
// object and the calls succeed with no text.
json Script() {
  const char* path = std::getenv("ZUBBIDI_FAKE_SCRIPT");
  if (path == nullptr) return json::object();
  std::ifstream file(path);
  // With false as the last argument a parse error throws nothing: it yields a discarded value,
  // which the is_object check below turns into an empty script.
  json script = json::parse(file, nullptr, false);
  return script.is_object() ? script : json::object();
}

// Returns a copy of the function's object, or an empty object when any level is missing or has the
// wrong type. Callers can then look up their keys without further checks and fall back to their
// defaults.
json FunctionScript(const json& script, const char* function) {
  auto functions = script.find("functions");
  if (functions == script.end() || !functions->is_object()) return json::object();
  auto entry = functions->find(function);
  return entry != functions->end() && entry->is_object() ? *entry : json::object();
}

// Two digits make one byte, and an odd last digit is dropped: "4a6" gives the single byte 0x4a.
// The input must be hex digits, as std::stoi throws on a pair it cannot read.
std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

// One call in the journal: entered at construction, written with its exit time at destruction.
class JournalEntry {
 public:
  // For calls that take a handle: a null handle is journalled as JSON null, which a test can tell
  // from a printer with an empty name. The enter time is the last member initialised, after the
  // arguments are stored.
  JournalEntry(const char* function, const zubbidi_printer_tag* printer, json args)
      : function_(function), printer_(printer != nullptr ? json(printer->name) : json(nullptr)),
        args_(std::move(args)), enter_(MonotonicNanoseconds()) {}
  // For calls without a handle: the open passes the name it was asked for, and the free functions
  // pass an empty string.
  JournalEntry(const char* function, std::string printer, json args)
      : function_(function), printer_(std::move(printer)), args_(std::move(args)), enter_(MonotonicNanoseconds()) {}
  // Runs when the exported function's scope ends, after its return value is built, so the exit
  // time covers scripted delays, the open gate and log callbacks. Lines therefore appear in about
  // the order in which calls end, and a test that needs the order of entry must sort by enter_ns.
  ~JournalEntry() {
    const char* path = std::getenv("ZUBBIDI_FAKE_JOURNAL");
    if (path == nullptr) return;
    // The exit time is taken here, before the lock, so waiting for another thread's journal line
    // does not lengthen the recorded call.
    json line = {{"function", function_}, {"printer", printer_}, {"args", args_},
                 {"thread", static_cast<uint64_t>(gettid())}, {"enter_ns", enter_},
                 {"exit_ns", MonotonicNanoseconds()}};
    std::string text = line.dump() + "\n";
    // One mutex shared by the entries of all functions in this library keeps the lines of
    // concurrent calls apart.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    // Opening the file for each line creates it at the first call and leaves no descriptor behind
    // between calls. O_APPEND puts each line at the current end of the file.
    int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    // A journal that cannot be opened loses the line but leaves the faked call's result unchanged.
    if (fd < 0) return;
    // The line and its newline go out in a single write, so a reader does not meet a line
    // assembled from several pieces.
    ssize_t written = write(fd, text.data(), text.size());
    (void)written;
    close(fd);
  }

 private:
  std::string function_;
  json printer_;
  json args_;
  uint64_t enter_;
};

// Applies the function's script: waits its delay and sets its code.
json Perform(const char* function, zubbidi_error_tag* error) {
  // The entry is fetched once and returned at the end, so callers take their texts, chunks or
  // values from the same reading of the script that set the delay and the code.
  json entry = FunctionScript(Script(), function);
  // Only a non-negative whole number counts as a delay; a negative or fractional one is ignored.
  // The sleep blocks the calling thread while its journal entry is open, which is what makes
  // overlap visible.
  if (auto delay = entry.find("delay_ms"); delay != entry.end() && delay->is_number_unsigned()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(delay->get<uint64_t>()));
  }
  // A function without a scripted code succeeds with 0.
  int32_t code = 0;
  if (auto scripted = entry.find("code"); scripted != entry.end() && scripted->is_number_integer()) {
    code = scripted->get<int32_t>();
  }
  if (error != nullptr) {
    error->code = code;
    // The message is a string literal, so it stays valid after the call and must not be freed. On
    // success it is reset to null, which clears a message left from an earlier failure.
    error->message = code == 0 ? nullptr : "scripted failure";
  }
  return entry;
}

// A scripted text, or null: "text" as given, "text_hex" as raw bytes (for texts that are no UTF-8).
char* ScriptedText(const json& entry) {
  std::string text;
  // "text" wins when both keys are given. An empty "text" still returns an allocated empty string;
  // only the absence of both keys gives null.
  if (auto given = entry.find("text"); given != entry.end() && given->is_string()) {
    text = given->get<std::string>();
  } else if (auto hex = entry.find("text_hex"); hex != entry.end() && hex->is_string()) {
    text = FromHex(hex->get<std::string>());
  } else {
    return nullptr;
  }
  // strdup allocates with malloc, which matches the std::free in zubbidi_free_string. The copy
  // ends at the first zero byte: "text_hex" of "410042" arrives as "A".
  return strdup(text.c_str());
}

template <typename... Bytes>
json ByteArgs(Bytes... bytes) {
  return json::array({static_cast<int>(bytes)...});
}

}  // namespace

// C linkage keeps the plain function names, so they can be looked up by name in the loaded
// library, and default visibility exports them even in a build that hides symbols.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

// Journals the call, waits at the gate, then looks up the code for this printer name. Both
// pointers must be non-null. On code 0 the caller owns the returned handle until
// zubbidi_close_printer; on any other code there is no handle to close.
FAKE_EXPORT zubbidi_printer_tag* zubbidi_open_printer(const char* printer_name, zubbidi_error_tag* error) {
  JournalEntry journal("zubbidi_open_printer", std::string(printer_name), json::array());
  // The script is read once, before the wait, so a code changed while the open is waiting does not
  // affect this call.
  json script = Script();
  if (auto gate = script.find("open_wait_file"); gate != script.end() && gate->is_string()) {
    // Bounded, so that a test that never opens the gate fails instead of hanging.
    for (int i = 0; i < 12000 && access(gate->get<std::string>().c_str(), F_OK) != 0; ++i) {
      // 12000 rounds of 5 ms end the wait after about 60 s, and the open then goes on with its
      // scripted code as if the gate file existed.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  int32_t code = 0;
  if (auto codes = script.find("open_codes"); codes != script.end() && codes->is_object()) {
    // Codes are matched by the exact printer name. With {"A": 5}, opening "A" gives null and code
    // 5, while "B" is not listed and gets a handle.
    if (auto entry = codes->find(printer_name); entry != codes->end() && entry->is_number_integer()) {
      code = entry->get<int32_t>();
    }
  }
  error->code = code;
  if (code != 0) return nullptr;
  return new zubbidi_printer_tag{printer_name};
}

FAKE_EXPORT void zubbidi_close_printer(zubbidi_printer_tag* printer) {
  {
    // The inner block ends the entry before the delete, so the line is written while the handle
    // still exists. Closing a null handle is recorded as "null" and is otherwise harmless, since
    // deleting null does nothing.
    JournalEntry journal("zubbidi_close_printer", printer, json::array({printer == nullptr ? "null" : "handle"}));
  }
  delete printer;
}

// Takes back the texts that ScriptedText allocated. It consults no script, so a test cannot delay
// it, but counting its "text" lines shows whether each returned string was freed.
FAKE_EXPORT void zubbidi_free_string(char* text) {
  JournalEntry journal("zubbidi_free_string", std::string(), json::array({text == nullptr ? "null" : "text"}));
  std::free(text);
}

FAKE_EXPORT char* zubbidi_fetch_hostname(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  JournalEntry journal("zubbidi_fetch_hostname", printer, json::array());
  // The text does not depend on the code: a script with both a nonzero code and a text returns
  // both. The caller frees a non-null result with zubbidi_free_string.
  return ScriptedText(Perform("zubbidi_fetch_hostname", error));
}

// The macro argument becomes the exported symbol, the journal's function name and the script key,
// so the three cannot drift apart. The four bytes are journalled as numbers after the resolution.
#define FAKE_UPDATE(name)                                                                                       \
  FAKE_EXPORT void name(zubbidi_printer_tag* printer, int32_t resolution, uint8_t b1, uint8_t b2, uint8_t b3,   \
                        uint8_t b4, zubbidi_error_tag* error) {                                                 \
    JournalEntry journal(#name, printer, json::array({resolution, b1, b2, b3, b4}));                           \
    Perform(#name, error);                                                                                      \
  }
// A reset carries no bytes, so its journalled arguments are the resolution alone.
#define FAKE_RESET(name)                                                                          \
  FAKE_EXPORT void name(zubbidi_printer_tag* printer, int32_t resolution, zubbidi_error_tag* error) { \
    JournalEntry journal(#name, printer, json::array({resolution}));                             \
    Perform(#name, error);                                                                        \
  }
// Here the index comes before the resolution, in the signature and in the journal alike; both are
// int32_t, so the compiler would not notice a swap.
#define FAKE_UPDATE_WITH_INDEX(name)                                                                          \
  FAKE_EXPORT void name(zubbidi_printer_tag* printer, int32_t index, int32_t resolution, uint8_t b1, uint8_t b2, \
                        uint8_t b3, uint8_t b4, zubbidi_error_tag* error) {                                   \
    JournalEntry journal(#name, printer, json::array({index, resolution, b1, b2, b3, b4}));                  \
    Perform(#name, error);                                                                                    \
  }
#define FAKE_RESET_WITH_INDEX(name)                                                                            \
  FAKE_EXPORT void name(zubbidi_printer_tag* printer, int32_t index, int32_t resolution, zubbidi_error_tag* error) { \
    JournalEntry journal(#name, printer, json::array({index, resolution}));                                   \
    Perform(#name, error);                                                                                     \
  }

// Each line defines one exported function with its own script entry. A build with
// ZUBBIDI_FAKE_MISSING leaves out two functions, one here and one among the live status fetches,
// so that looking up their symbols fails.
FAKE_UPDATE(zubbidi_update_color_firing_adjustment)
FAKE_UPDATE(zubbidi_update_white_firing_adjustment)
FAKE_RESET(zubbidi_reset_color_firing_adjustment)
FAKE_RESET(zubbidi_reset_white_firing_adjustment)
FAKE_UPDATE_WITH_INDEX(zubbidi_update_color_firing_adjustment_with_index)
FAKE_UPDATE_WITH_INDEX(zubbidi_update_white_firing_adjustment_with_index)
FAKE_UPDATE_WITH_INDEX(zubbidi_update_special_firing_adjustment_with_index)
FAKE_RESET_WITH_INDEX(zubbidi_reset_color_firing_adjustment_with_index)
FAKE_RESET_WITH_INDEX(zubbidi_reset_white_firing_adjustment_with_index)
#ifndef ZUBBIDI_FAKE_MISSING
FAKE_RESET_WITH_INDEX(zubbidi_reset_special_firing_adjustment_with_index)
#endif

// The schedule calls: texts as scripted; records journalled as the hex of their bytes, so that
// tests see every byte the addon filled, reserved ones included.
namespace {
template <typename Record>
json RecordHex(const Record* record) {
  // A null record becomes [null], which keeps it distinct from a record whose bytes are all zero.
  if (record == nullptr) return json::array({nullptr});
  static const char* const kDigits = "0123456789abcdef";
  const auto* bytes = reinterpret_cast<const unsigned char*>(record);
  std::string hex;
  // sizeof(Record) covers the whole object, so padding between fields shows up too, and the string
  // has two digits for each byte.
  for (std::size_t i = 0; i < sizeof(Record); ++i) {
    // The high half comes first, so 0x2f is written as "2f", the same digit order that FromHex
    // reads.
    hex.push_back(kDigits[bytes[i] >> 4]);
    hex.push_back(kDigits[bytes[i] & 15]);
  }
  return json::array({hex});
}
}  // namespace

FAKE_EXPORT char* zubbidi_fetch_circulation_schedule(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  JournalEntry journal("zubbidi_fetch_circulation_schedule", printer, json::array());
  return ScriptedText(Perform("zubbidi_fetch_circulation_schedule", error));
}

FAKE_EXPORT char* zubbidi_fetch_humidify_schedule(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  JournalEntry journal("zubbidi_fetch_humidify_schedule", printer, json::array());
  return ScriptedText(Perform("zubbidi_fetch_humidify_schedule", error));
}

FAKE_EXPORT void zubbidi_update_circulation_schedule(zubbidi_printer_tag* printer,
                                                     const zubbidi_circulation_schedule_tag* schedule,
                                                     zubbidi_error_tag* error) {
  // The record is turned into hex while the entry is built, before the scripted delay, so the
  // journal shows its bytes as they were on entry.
  JournalEntry journal("zubbidi_update_circulation_schedule", printer, RecordHex(schedule));
  Perform("zubbidi_update_circulation_schedule", error);
}

FAKE_EXPORT void zubbidi_update_humidify_schedule(zubbidi_printer_tag* printer,
                                                  const zubbidi_humidify_schedule_tag* schedule,
                                                  zubbidi_error_tag* error) {
  JournalEntry journal("zubbidi_update_humidify_schedule", printer, RecordHex(schedule));
  Perform("zubbidi_update_humidify_schedule", error);
}

namespace {

// Hands each scripted chunk, empty ones included, to a log function's callback.
void DeliverChunks(const json& entry, zubbidi_log_callback callback, void* user) {
  auto chunks = entry.find("chunks_hex");
  // Without a chunk array the callback is not called at all, which differs from a scripted empty
  // chunk, for which it is called with size 0.
  if (chunks == entry.end() || !chunks->is_array()) return;
  for (const json& chunk : *chunks) {
    // An item that is not a string is delivered as an empty chunk.
    std::string bytes = chunk.is_string() ? FromHex(chunk.get<std::string>()) : std::string();
    // The callback runs on the calling thread, and its bytes live only until it returns, so a
    // receiver that keeps them must copy them.
    callback(user, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
}

}  // namespace

FAKE_EXPORT void zubbidi_fetch_log(zubbidi_printer_tag* printer, zubbidi_log_callback callback, void* user,
                                   zubbidi_error_tag* error) {
  JournalEntry journal("zubbidi_fetch_log", printer, json::array());
  // Perform finishes before the first callback, so the delay is over and the code is already set.
  // Chunks are delivered even with a failing code, which lets a test script a log that arrives and
  // then fails.
  DeliverChunks(Perform("zubbidi_fetch_log", error), callback, user);
}

// The entry is kept in a variable because it serves twice: its chunks go to the callback first,
// then its text becomes the return value.
#define FAKE_PARTS_LOG(name)                                                                                 \
  FAKE_EXPORT char* name(zubbidi_printer_tag* printer, int64_t since, uint32_t size, zubbidi_log_callback callback, \
                         void* user, zubbidi_error_tag* error) {                                            \
    JournalEntry journal(#name, printer, json::array({since, size}));                                       \
    json entry = Perform(#name, error);                                                                     \
    DeliverChunks(entry, callback, user);                                                                   \
    return ScriptedText(entry);                                                                             \
  }

FAKE_PARTS_LOG(zubbidi_fetch_parts_log)
FAKE_PARTS_LOG(zubbidi_fetch_parts_log_common)
FAKE_PARTS_LOG(zubbidictrl_fetch_parts_log)

// The documents: the scripted text (or none) with the scripted code.
#define FAKE_TEXT_FETCH(name)                                                     \
  FAKE_EXPORT char* name(zubbidi_printer_tag* printer, zubbidi_error_tag* error) { \
    JournalEntry journal(#name, printer, json::array());                          \
    return ScriptedText(Perform(#name, error));                                   \
  }

FAKE_TEXT_FETCH(zubbidi_fetch_identifiers)
FAKE_TEXT_FETCH(zubbidi_fetch_live_status)
FAKE_TEXT_FETCH(zubbidi_fetch_live_status_vok8)
FAKE_TEXT_FETCH(zubbidi_fetch_live_status_vok8sp)
FAKE_TEXT_FETCH(zubbidi_fetch_live_status_vok8sp_enhance)
FAKE_TEXT_FETCH(zubbidictrl_fetch_live_status)
FAKE_TEXT_FETCH(zubbidictrl_fetch_live_status_vok8)
FAKE_TEXT_FETCH(zubbidictrl_fetch_live_status_vok8sp)
FAKE_TEXT_FETCH(zubbidictrl_fetch_live_status_vok8sp_enhance)
FAKE_TEXT_FETCH(zubbidictrl_fetch_live_status_vok500)
#ifndef ZUBBIDI_FAKE_MISSING
FAKE_TEXT_FETCH(zubbidi_fetch_live_status_vok500)
#endif

// The EEPROM block calls: the load returns a record holding the scripted "block_hex" bytes when
// its scripted code is 0, else null; the free records whether it got a record.
FAKE_EXPORT zubbidi_eeprom_block_data_tag* zubbidi_load_eeprom_block_data(zubbidi_printer_tag* printer,
                                                                          int32_t block_id,
                                                                          zubbidi_error_tag* error) {
  JournalEntry journal("zubbidi_load_eeprom_block_data", printer, json::array({block_id}));
  json entry = Perform("zubbidi_load_eeprom_block_data", error);
  // The code is read back from the error, so unlike in Perform itself a null error is not allowed
  // here.
  if (error->code != 0) return nullptr;
  std::string bytes;
  // Without "block_hex" a successful load returns a record of length 0 rather than null.
  if (auto hex = entry.find("block_hex"); hex != entry.end() && hex->is_string()) bytes = FromHex(hex->get<std::string>());
  // The extra byte keeps the allocation from being empty and is not counted in the length: "0a0b"
  // gives length 2 in an array of 3. The caller hands the record to
  // zubbidi_free_eeprom_block_data.
  auto* record = new zubbidi_eeprom_block_data_tag{block_id, 0, bytes.size(), new uint8_t[bytes.size() + 1]};
  std::memcpy(record->data, bytes.data(), bytes.size());
  return record;
}

FAKE_EXPORT void zubbidi_free_eeprom_block_data(zubbidi_eeprom_block_data_tag* block_data) {
  // Journalled ahead of the null check, so that a free of null is recorded as well.
  JournalEntry journal("zubbidi_free_eeprom_block_data", std::string(),
                       json::array({block_data == nullptr ? "null" : "record"}));
  if (block_data == nullptr) return;
  // The bytes go first, because their pointer is stored in the record that is deleted next.
  delete[] block_data->data;
  delete block_data;
}

// Firmware and host name: the version documents as scripted texts, each update entry journaled
// as {part_id, reserved, version, length, data (hex of its bytes)}.
namespace {

// Copies the entries into JSON, so the journal line does not depend on the caller's memory later.
// entries must hold count items and each data pointer its length in bytes; with a count or length
// of 0 the matching pointer is not read.
json FirmwareEntries(const FirmwareUpdateEntry* entries, size_t count) {
  json list = json::array();
  for (size_t i = 0; i < count; ++i) {
    static const char* kDigits = "0123456789abcdef";
    std::string hex;
    for (uint32_t b = 0; b < entries[i].length; ++b) {
      hex += kDigits[entries[i].data[b] >> 4];
      hex += kDigits[entries[i].data[b] & 0xF];
    }
    list.push_back({{"part_id", entries[i].part_id}, {"reserved", entries[i].reserved},
                    {"version", entries[i].version}, {"length", entries[i].length}, {"data", hex}});
  }
  return list;
}

}  // namespace

#define FAKE_TEXT_QUERY(name)                                                         \
  FAKE_EXPORT char* name(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {    \
    JournalEntry journal(#name, printer, json::array());                              \
    return ScriptedText(Perform(#name, error));                                       \
  }
FAKE_TEXT_QUERY(zubbidi_fetch_firmware_version)
FAKE_TEXT_QUERY(zubbidi_fetch_firmware_version_for_vok8)
FAKE_TEXT_QUERY(zubbidi_fetch_firmware_version_for_vok500)

FAKE_EXPORT bool zubbidi_is_maintenance_mode_acceptable(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  JournalEntry journal("zubbidi_is_maintenance_mode_acceptable", printer, json::array());
  Perform("zubbidi_is_maintenance_mode_acceptable", error);
  // The answer follows from the scripted code: 0 means true, and any other code gives false
  // together with the error. The error pointer must be non-null.
  return error->code == 0;
}

// The entries are journalled in full before the scripted delay and code apply, so a failing update
// still shows what it was given.
#define FAKE_FIRMWARE_UPDATE(name)                                                                          \
  FAKE_EXPORT void name(zubbidi_printer_tag* printer, const FirmwareUpdateEntry* entries, size_t count,      \
                        zubbidi_error_tag* error) {                                                         \
    JournalEntry journal(#name, printer, FirmwareEntries(entries, count));                                  \
    Perform(#name, error);                                                                                  \
  }
FAKE_FIRMWARE_UPDATE(zubbidi_update_firmware)
FAKE_FIRMWARE_UPDATE(zubbidi_update_firmware_vok500)

FAKE_EXPORT void zubbidi_update_hostname(zubbidi_printer_tag* printer, const char* host_name,
                                         zubbidi_error_tag* error) {
  // host_name must be non-null, since a std::string is built from it.
  JournalEntry journal("zubbidi_update_hostname", printer, json::array({std::string(host_name)}));
  Perform("zubbidi_update_hostname", error);
}

// Clock and address assignment: the local time document as a scripted text; the assignment
// setting returned is the scripted "value" (also when the scripted code fails the call).
FAKE_TEXT_FETCH(zubbidi_fetch_local_time)

FAKE_EXPORT int32_t zubbidi_fetch_ip_address_configuration(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  JournalEntry journal("zubbidi_fetch_ip_address_configuration", printer, json::array());
  json entry = Perform("zubbidi_fetch_ip_address_configuration", error);
  auto value = entry.find("value");
  // A missing or non-integer value gives 0, so a script that wants to check the returned setting
  // must name it.
  return value != entry.end() && value->is_number_integer() ? value->get<int32_t>() : 0;
}
