/*
 * Answers the host's calls on the user-interface plug-in: interface lookup, information queries,
 * device-mode operations, option trees and property sheets. The object counts its own references
 * and, once PublishDriverInterface has succeeded, holds the driver's service pointer until its own
 * last reference goes. The two sheet handlers report through info->Result, so their S_OK only
 * means that the sheet information was valid.
 */
#include "OemUi.h"

#include <cstring>

#include "driver/DevModeOperation.h"
#include "driver/PluginResult.h"

namespace zokunui {

IOemUI::~IOemUI() = default;

HRESULT IOemUI::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  if (IsEqualGUID(iid, IID_IUnknown) || IsEqualGUID(iid, IID_IPrintOemUI)) {
    *object = static_cast<IPrintOemUI*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG IOemUI::AddRef() { return refs_.fetch_add(1) + 1; }

// The count starts at one for the creator. The new count is kept in a local variable because no
// member may be touched after the object has deleted itself.
ULONG IOemUI::Release() {
  const ULONG left = refs_.fetch_sub(1) - 1;
  if (left == 0) {
    if (driverUi_ != nullptr) driverUi_->Release();
    delete this;
  }
  return left;
}

// A call with a null buffer yields the needed size, four bytes. That test comes before the mode is
// looked up, so an unanswered mode in range first gets the insufficient-buffer error and gets
// not-supported only with a large enough buffer.
HRESULT IOemUI::GetInfo(uint32_t mode, void* buffer, uint32_t size, uint32_t* needed) {
  if (needed == nullptr || mode < OEMGI_GETSIGNATURE || mode > OEMGI_GETPUBLISHERINFO ||
      mode == OEMGI_GETINTERFACEVERSION) {
    SetPluginLastError(kErrorInvalidParameter);
    return E_FAIL;
  }
  *needed = sizeof(uint32_t);
  if (buffer == nullptr || size < sizeof(uint32_t)) {
    SetPluginLastError(kErrorInsufficientBuffer);
    return E_FAIL;
  }
  uint32_t value = 0;
  switch (mode) {
    case OEMGI_GETSIGNATURE:
      value = kOemUiSignature;
      break;
    case OEMGI_GETVERSION:
      value = 1;
      break;
    default:
      *needed = 0;
      SetPluginLastError(kErrorNotSupported);
      return E_FAIL;
  }
  std::memcpy(buffer, &value, sizeof value);
  return S_OK;
}

HRESULT IOemUI::DevMode(uint32_t mode, void* param) {
  return DevModeOperation(mode, static_cast<OemDevModeParam*>(param));
}

// The first service found is kept and later calls change nothing. By COM convention QueryInterface
// hands over a reference, which Release gives back when the object goes.
HRESULT IOemUI::PublishDriverInterface(IUnknown* driver) {
  if (driverUi_ != nullptr) return S_OK;
  void* service = nullptr;
  if (driver == nullptr || FAILED(driver->QueryInterface(IID_IPrintOemDriverUI, &service)) || service == nullptr) {
    driverUi_ = nullptr;
    return E_FAIL;
  }
  driverUi_ = static_cast<IPrintOemDriverUI*>(service);
  return S_OK;
}

HRESULT IOemUI::CommonUIProp(uint32_t mode, OEMCUIPPARAM* param) {
  if (param == nullptr) {
    SetPluginLastError(kErrorInvalidParameter);
    return E_FAIL;
  }
  if (mode == OEMCUIP_DOCPROP) return DocumentTree(*param);
  if (mode == OEMCUIP_PRNPROP) return DeviceTree(*param);
  return E_NOTIMPL;
}

namespace {

bool ValidSheetInfo(const PROPSHEETUI_INFO* info) {
  if (info != nullptr && info->Version == PROPSHEETUI_INFO_VERSION) return true;
  SetPluginLastError(kErrorInvalidParameter);
  return false;
}

void SetTitle(intptr_t argument) {
  if (auto* header = reinterpret_cast<PROPSHEETUI_INFO_HEADER*>(argument)) header->pTitle = u"OEM UI Page";
}

// Passes on the result the sheet was given, or keeps the present one when the host sent no record.
intptr_t ResultOf(intptr_t argument, intptr_t otherwise) {
  const auto* result = reinterpret_cast<const SETRESULT_INFO*>(argument);
  return result != nullptr ? result->Result : otherwise;
}

}  // namespace

HRESULT IOemUI::DocumentPropertySheets(PROPSHEETUI_INFO* info, intptr_t argument) {
  if (!ValidSheetInfo(info)) return E_FAIL;
  switch (info->Reason) {
    case PROPSHEETUI_REASON_INIT:
      // A page that could not be added shows only as -1 here; the method itself still returns
      // S_OK.
      info->Result = AddSettingsPage(*info) ? 1 : -1;
      break;
    case PROPSHEETUI_REASON_GET_INFO_HEADER:
      SetTitle(argument);
      if (info->pfnComPropSheet != nullptr && info->pfnComPropSheet->call != nullptr) {
        info->pfnComPropSheet->call(info->hComPropSheet, CPSFUNC_SET_CURSEL, 1, 0);
      }
      info->Result = 1;
      break;
    case PROPSHEETUI_REASON_DESTROY:
      info->Result = 1;
      break;
    case PROPSHEETUI_REASON_SET_RESULT:
      info->Result = ResultOf(argument, info->Result);
      break;
    case PROPSHEETUI_REASON_GET_ICON:
      info->Result = 0;
      break;
    default:
      info->Result = 1;
      break;
  }
  return S_OK;
}

HRESULT IOemUI::DevicePropertySheets(PROPSHEETUI_INFO* info, intptr_t argument) {
  if (!ValidSheetInfo(info)) return E_FAIL;
  switch (info->Reason) {
    case PROPSHEETUI_REASON_GET_INFO_HEADER:
      SetTitle(argument);
      info->Result = 1;
      break;
    case PROPSHEETUI_REASON_INIT:
    case PROPSHEETUI_REASON_DESTROY:
      info->Result = 1;
      break;
    case PROPSHEETUI_REASON_SET_RESULT:
      info->Result = ResultOf(argument, info->Result);
      break;
    default:
      // Unknown reasons get 0 here, whereas the document sheet answers them with 1.
      info->Result = 0;
      break;
  }
  return S_OK;
}

}  // namespace zokunui
