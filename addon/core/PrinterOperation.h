// The course of one printer operation: the printer's lock cells, its own error record, the name
// copy, open, the operation's call (only when the open succeeded), close, the code read after the
// close, then the cells released. Every way out of the frame frees a text taken from the library,
// closes an open printer and releases the cells, in that order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "BidiFunctionTable.h"
#include "OperationFailure.h"
#include "PrinterLockTable.h"
#include "zubbidi.h"

namespace zubbidi_bindings {

// What the operations run against: the function table (loaded on first use) and the lock tables.
// The module uses the process-wide ones; tests make their own.
struct OperationServices {
  std::function<const BidiFunctionTable&()> table;
  PrinterSerialTable* serials = nullptr;
  PrinterLockTable* locks = nullptr;
};

// A NUL-terminated copy of `text` for the library; a text that holds a NUL cannot be passed and
// ends the operation.
std::string LibraryCopy(std::string_view text);

// One printer opened by name inside the frame, holding its lock cells.
class PrinterSession {
 public:
  // Steps up to the open: lock key, cells, error record, name copy. A name holding a NUL ends the
  // operation here, with the cells released and nothing opened.
  PrinterSession(const OperationServices& services, std::string_view printerName);
  // Closes the printer if it is still open (through the close slot when it resolves), then
  // releases the cells.
  ~PrinterSession();
  PrinterSession(const PrinterSession&) = delete;
  PrinterSession& operator=(const PrinterSession&) = delete;

  // zubbidi_open_printer with the name copy and the record; the slot is checked first.
  void Open();
  // The record's code now: 0 while nothing failed.
  int32_t Code() const { return error_.code; }
  // The operation's call with the handle first and the error record last; the slot is checked
  // before the call, so a failed slot ends the operation with the printer still to be closed.
  template <BidiSlot S, typename... Args>
  auto Call(Args... args) {
    return Table().Function<S>()(handle_, args..., &error_);
  }
  // A library call that takes no printer handle (zubbidi_free_string and the like).
  template <BidiSlot S, typename... Args>
  auto CallPlain(Args... args) {
    return Table().Function<S>()(args...);
  }
  // zubbidi_close_printer, also with a null handle after a failed open; returns the code read
  // after the close.
  int32_t Close();
  const BidiFunctionTable& Table() const { return *table_; }

 private:
  PrinterLockSet cells_;
  const BidiFunctionTable* table_;
  std::string emptyMessage_;  // the record's own empty text
  zubbidi_error_tag error_{};
  std::string name_;
  zubbidi_printer_tag* handle_ = nullptr;
  bool open_ = false;
};

// The frame with one body: open, `body(session)` only when the open succeeded, close; returns the
// code read after the close.
template <typename Body>
int32_t RunPrinterOperation(const OperationServices& services, std::string_view printerName, Body&& body) {
  PrinterSession session(services, printerName);
  session.Open();
  if (session.Code() == 0) body(session);
  return session.Close();
}

// A text the library returned: copied up to its NUL, freed with zubbidi_free_string (also when
// null) and checked to be UTF-8, whose failure ends the operation. A null text reads as empty.
std::string TakeLibraryText(PrinterSession& session, char* text);

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace zubbidi_bindings
