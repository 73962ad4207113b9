// What the tests of the plug-in play: the core driver's user-interface service, which records
// each announced item, and the common property sheet's functions, which record each call.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include "driver/PrintOemUI.h"

namespace zokunui_test {

using namespace driver;

class RecordingService final : public IPrintOemDriverUI {
 public:
  struct Announced {
    uint8_t id;
    int32_t sel;
    uint32_t previous;
    friend bool operator==(const Announced&, const Announced&) = default;
  };
  std::vector<Announced> announced;
  ULONG refs = 1;

  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (IsEqualGUID(iid, IID_IPrintOemDriverUI) || IsEqualGUID(iid, IID_IUnknown)) {
      *object = static_cast<IPrintOemDriverUI*>(this);
      ++refs;
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++refs; }
  ULONG Release() override { return --refs; }
  HRESULT DrvUpdateUISetting(OEMUIOBJ*, OPTITEM* item, uint32_t previous, uint32_t) override {
    announced.push_back({item->DMPubID, item->Sel, previous});
    return S_OK;
  }
};

struct SheetCall {
  uint32_t function;
  intptr_t lParam1;
  intptr_t lParam2;
  friend bool operator==(const SheetCall&, const SheetCall&) = default;
};

// The sheet functions of a recording sheet; calls may come from the page switch's thread.
class RecordingSheet {
 public:
  RecordingSheet() { functions.call = &RecordingSheet::Call; }
  ComPropSheetFunctions functions;
  intptr_t addResult = 1;
  intptr_t dataBlock = 0;

  std::vector<SheetCall> Calls() {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  // Waits, bounded, until `count` calls arrived.
  bool WaitForCalls(size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return calls_.size() >= count; });
  }

 private:
  static intptr_t Call(void* handle, uint32_t function, intptr_t lParam1, intptr_t lParam2) {
    auto& self = *static_cast<RecordingSheet*>(handle);
    std::lock_guard lock(self.mutex_);
    self.calls_.push_back({function, lParam1, lParam2});
    self.changed_.notify_all();
    if (function == CPSFUNC_SET_DATABLOCK) self.dataBlock = lParam2;
    if (function == CPSFUNC_QUERY_DATABLOCK) return self.dataBlock;
    if (function == CPSFUNC_ADD_PCOMPROPSHEETUI) return self.addResult;
    return 1;
  }
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<SheetCall> calls_;
};

}  // namespace zokunui_test
