// The object model the printer-driver plug-ins are written in: interface identifiers (GUID),
// result numbers (HRESULT) with the platform's values, the reference-counted base every plug-in
// interface derives from, and the class-factory interface. Hosts load a plug-in with dlopen and
// reach it through its two exports (DllGetClassObject, DllCanUnloadNow).
#pragma once

#include <cstdint>
#include <cstring>

#include "driver/PluginResult.h"

namespace driver {

using ULONG = uint32_t;
using BOOL = int32_t;
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111);

inline constexpr uint32_t kErrorInsufficientBuffer = 122;

constexpr bool SUCCEEDED(HRESULT result) { return result >= 0; }
constexpr bool FAILED(HRESULT result) { return result < 0; }

// A 128-bit identifier in the platform's memory layout (little-endian first three fields).
struct GUID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
};
static_assert(sizeof(GUID) == 16);
using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

// Compares two identifiers as their two 64-bit halves.
inline bool IsEqualGUID(const GUID& a, const GUID& b) {
  uint64_t ah[2];
  uint64_t bh[2];
  std::memcpy(ah, &a, sizeof(ah));
  std::memcpy(bh, &b, sizeof(bh));
  return ah[0] == bh[0] && ah[1] == bh[1];
}

inline constexpr IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IClassFactory = {0x00000001, 0x0000, 0x0000,
                                          {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// The reference-counted base of every interface. Objects free themselves in Release; nobody
// deletes them through an interface pointer.
class IUnknown {
 public:
  virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  ~IUnknown() = default;
};

class IClassFactory : public IUnknown {
 public:
  virtual HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) = 0;
  virtual HRESULT LockServer(BOOL lock) = 0;

 protected:
  ~IClassFactory() = default;
};

// The two exports of every plug-in library, as a host binds them with dlsym.
using PFN_DllGetClassObject = HRESULT (*)(REFCLSID clsid, REFIID iid, void** object);
using PFN_DllCanUnloadNow = HRESULT (*)();
inline constexpr const char kDllGetClassObjectName[] = "DllGetClassObject";
inline constexpr const char kDllCanUnloadNowName[] = "DllCanUnloadNow";

}  // namespace driver
