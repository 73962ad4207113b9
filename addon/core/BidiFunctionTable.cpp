/*
 * Builds the slot table through one of three factories and guards the reads of it. A failed lookup
 * does not stop the others: its text is kept beside the null address and thrown only when Address
 * is asked for that slot. A null handle marks a table without a library, so Address tests it first
 * and throws the load error whatever the index.
 */
#include "BidiFunctionTable.h"

#include <dlfcn.h>

namespace zubbidi_bindings {

BidiFunctionTable BidiFunctionTable::Failed(std::string loadError) {
  BidiFunctionTable table;
  table.loadError_ = std::move(loadError);
  return table;
}

BidiFunctionTable BidiFunctionTable::Resolve(void* handle) {
  BidiFunctionTable table;
  table.handle_ = handle;
  for (std::size_t i = 0; i < kBidiSlotCount; ++i) {
    dlerror();  // clears an earlier error, so that the text read below is this lookup's
    void* address = dlsym(handle, kBidiSlotNames[i]);
    if (address != nullptr) {
      table.addresses_[i] = address;
    } else {
      const char* reason = dlerror();
      // dlerror returns null when the symbol exists but its value is null, and a std::string must
      // not be built from a null pointer.
      table.lookupErrors_[i] = reason != nullptr ? reason : std::string(kBidiSlotNames[i]) + ": null address";
    }
  }
  return table;
}

BidiFunctionTable BidiFunctionTable::FromAddresses(const std::array<void*, kBidiSlotCount>& addresses) {
  static int inProcess;  // stands for the handle: the functions belong to no loaded library
  BidiFunctionTable table;
  table.handle_ = &inProcess;
  table.addresses_ = addresses;
  for (std::size_t i = 0; i < kBidiSlotCount; ++i) {
    if (addresses[i] == nullptr) table.lookupErrors_[i] = std::string("undefined symbol: ") + kBidiSlotNames[i];
  }
  return table;
}

void* BidiFunctionTable::Address(std::size_t index) const {
  if (handle_ == nullptr) throw BidiError(loadError_);
  if (index >= kBidiSlotCount) throw BidiError(std::string(kExpectedFunction) + ": no such slot");
  if (addresses_[index] == nullptr) throw BidiError(std::string(kExpectedFunction) + ": " + lookupErrors_[index]);
  return addresses_[index];
}

bool BidiFunctionTable::IsResolved(std::size_t index) const {
  return handle_ != nullptr && index < kBidiSlotCount && addresses_[index] != nullptr;
}

}  // namespace zubbidi_bindings
