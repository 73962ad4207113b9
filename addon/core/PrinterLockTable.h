// Serialises the addon's printer operations per physical printer. A printer is known by the serial
// number that a status or identifiers operation last reported for its name; until then it is known
// by nothing, and an operation on it must exclude every other operation (the empty key).
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace zubbidi_bindings {

// Printer name (compared byte for byte) to the serial number last reported for it. Entries are
// added or replaced, never removed.
class PrinterSerialTable {
 public:
  void Store(const std::string& printerName, const std::string& serialNumber);

 private:
  friend class PrinterLockSet;
  std::mutex mutex_;
  std::unordered_map<std::string, std::string> serials_;
};

// A lock cell shared by every operation on one printer; it guards no data.
struct PrinterLock {
  std::mutex mutex;
};

// Lock key (a serial number, or the empty text) to its cell. A cell, once made, stays for the
// life of the table. Keys are kept in ascending byte order, which is the order the empty key
// collects the other cells in.
class PrinterLockTable {
 public:
  std::size_t Size();
  // True when no cell is locked at this moment (tests).
  bool AllCellsFree();

 private:
  friend class PrinterLockSet;
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<PrinterLock>> cells_;
};

// The cells one operation holds, locked in the order collected and unlocked in that order when
// the set goes.
class PrinterLockSet {
 public:
  // Looks up the key for `printerName` and collects its cells under both table locks, then
  // releases the table locks and only then waits for the cells.
  PrinterLockSet(PrinterSerialTable& serials, PrinterLockTable& locks, const std::string& printerName);
  ~PrinterLockSet();
  PrinterLockSet(const PrinterLockSet&) = delete;
  PrinterLockSet& operator=(const PrinterLockSet&) = delete;

  const std::string& Key() const { return key_; }
  const std::vector<std::shared_ptr<PrinterLock>>& Cells() const { return cells_; }

 private:
  std::string key_;
  std::vector<std::shared_ptr<PrinterLock>> cells_;
  std::size_t locked_ = 0;
};

// The process-wide tables that the module's operations share.
PrinterSerialTable& ProcessPrinterSerialTable();
PrinterLockTable& ProcessPrinterLockTable();

}  // namespace zubbidi_bindings
