#include "PrinterLockTable.h"

namespace zubbidi_bindings {

void PrinterSerialTable::Store(const std::string& printerName, const std::string& serialNumber) {
  std::lock_guard lock(mutex_);
  serials_[printerName] = serialNumber;
}

std::size_t PrinterLockTable::Size() {
  std::lock_guard lock(mutex_);
  return cells_.size();
}

bool PrinterLockTable::AllCellsFree() {
  std::lock_guard lock(mutex_);
  for (auto& [key, cell] : cells_) {
    if (!cell->mutex.try_lock()) return false;
    cell->mutex.unlock();
  }
  return true;
}

PrinterLockSet::PrinterLockSet(PrinterSerialTable& serials, PrinterLockTable& locks, const std::string& printerName) {
  {
    std::lock_guard serialLock(serials.mutex_);
    auto serial = serials.serials_.find(printerName);
    if (serial != serials.serials_.end()) key_ = serial->second;

    std::lock_guard tableLock(locks.mutex_);
    auto [cell, inserted] = locks.cells_.try_emplace(key_);
    if (inserted) {
      cell->second = std::make_shared<PrinterLock>();
      cells_.push_back(cell->second);
    } else {
      cells_.push_back(cell->second);
      if (key_.empty()) {
        // The empty key sorts first, so every other cell follows it in ascending key order.
        for (auto other = std::next(cell); other != locks.cells_.end(); ++other) cells_.push_back(other->second);
      }
    }
  }
  // Both table locks are released before any cell is waited for.
  try {
    for (; locked_ < cells_.size(); ++locked_) cells_[locked_]->mutex.lock();
  } catch (...) {
    for (std::size_t i = 0; i < locked_; ++i) cells_[i]->mutex.unlock();
    throw;
  }
}

PrinterLockSet::~PrinterLockSet() {
  for (std::size_t i = 0; i < locked_; ++i) cells_[i]->mutex.unlock();
}

PrinterSerialTable& ProcessPrinterSerialTable() {
  // Never destroyed: worker threads may still run operations while the process exits.
  static auto* table = new PrinterSerialTable;
  return *table;
}

PrinterLockTable& ProcessPrinterLockTable() {
  static auto* table = new PrinterLockTable;
  return *table;
}

}  // namespace zubbidi_bindings
