// The class factory and the two exports' logic that every plug-in library shares. A library
// instantiates OemClassFactory with its object class and calls GetOemClassObject and
// OemCanUnloadNow from its DllGetClassObject and DllCanUnloadNow.
//
// The object class needs a constructor without arguments, must count itself with an
// OemLiveObject member (or base), start with a reference count of 1 and free itself in Release.
#pragma once

#include <atomic>
#include <new>

#include "driver/OemCom.h"

namespace driver {

// What an export returns for a failure its interface names no code for.
inline constexpr HRESULT kExportUnexpected = -9000;

// The process-wide counts of the library it is linked into: live objects (plug-in objects and
// factories) and server locks. Both change atomically.
std::atomic<long>& OemLiveObjectCount();
std::atomic<long>& OemServerLockCount();

// Counts an object as alive from its construction to its destruction.
class OemLiveObject {
 public:
  OemLiveObject() { OemLiveObjectCount().fetch_add(1); }
  ~OemLiveObject() { OemLiveObjectCount().fetch_sub(1); }
  OemLiveObject(const OemLiveObject&) = delete;
  OemLiveObject& operator=(const OemLiveObject&) = delete;
};

// S_OK when no object is alive and no lock is held, else S_FALSE.
inline HRESULT OemCanUnloadNow() {
  return OemLiveObjectCount().load() == 0 && OemServerLockCount().load() == 0 ? S_OK : S_FALSE;
}

// Answers IUnknown and IClassFactory; makes `Object`s.
template <class Object>
class OemClassFactory final : public IClassFactory {
 public:
  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualGUID(iid, IID_IUnknown) || IsEqualGUID(iid, IID_IClassFactory)) {
      *object = static_cast<IClassFactory*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return refs_.fetch_add(1) + 1; }
  ULONG Release() override {
    const ULONG left = refs_.fetch_sub(1) - 1;
    if (left == 0) delete this;
    return left;
  }

  // A new object (count 1) queried for `iid` and released once, so a failed query frees it.
  HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    Object* created = new (std::nothrow) Object();
    if (created == nullptr) return E_OUTOFMEMORY;
    const HRESULT result = created->QueryInterface(iid, object);
    created->Release();
    return result;
  }

  HRESULT LockServer(BOOL lock) override {
    if (lock) {
      OemServerLockCount().fetch_add(1);
    } else {
      OemServerLockCount().fetch_sub(1);
    }
    return S_OK;
  }

 private:
  std::atomic<ULONG> refs_{1};
  OemLiveObject live_;
};

// The body of DllGetClassObject: a factory of `Object` when `clsid` is `ownClsid`, queried for
// `iid` and released once. Never throws.
template <class Object>
HRESULT GetOemClassObject(REFCLSID ownClsid, REFCLSID clsid, REFIID iid, void** object) noexcept {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (!IsEqualGUID(clsid, ownClsid)) return CLASS_E_CLASSNOTAVAILABLE;
  auto* factory = new (std::nothrow) OemClassFactory<Object>();
  if (factory == nullptr) return E_OUTOFMEMORY;
  const HRESULT result = factory->QueryInterface(iid, object);
  factory->Release();
  return result;
}

}  // namespace driver
