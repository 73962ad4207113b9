// The user-interface plug-in's interface to the core driver and the common property sheet (the
// host program duvidu-preferences plays both): option items of the tree views, the sheet's
// parameter records and functions, and the plug-in interface IPrintOemUI with its 17 slots in
// order. Windows of the host and of the plug-in meet as Qt widgets (void* here): each side runs
// its own copy of the dialog layer, so handles of one are unknown to the other, and whatever
// the plug-in asks of the sheet goes through the host's functions.
#pragma once

#include <cstddef>
#include <cstdint>

#include "driver/OemCom.h"
#include "driver/OemPrivateDevmode.h"

namespace ui {
struct Module;
}

namespace driver {

// {C6A7A9D0-774C-11D1-947F-00A0C90640B8}
inline constexpr IID IID_IPrintOemUI = {0xC6A7A9D0, 0x774C, 0x11D1, {0x94, 0x7F, 0x00, 0xA0, 0xC9, 0x06, 0x40, 0xB8}};
// {92B05D50-78BC-11D1-9480-00A0C90640B8}
inline constexpr IID IID_IPrintOemDriverUI = {0x92B05D50, 0x78BC, 0x11D1,
                                              {0x94, 0x80, 0x00, 0xA0, 0xC9, 0x06, 0x40, 0xB8}};
// {ABCE80D7-9F46-11D1-882A-00C04FB961EC}
inline constexpr CLSID CLSID_DuviduUi = {0xABCE80D7, 0x9F46, 0x11D1, {0x88, 0x2A, 0x00, 0xC0, 0x4F, 0xB9, 0x61, 0xEC}};

// GetInfo modes.
inline constexpr uint32_t OEMGI_GETSIGNATURE = 1;
inline constexpr uint32_t OEMGI_GETINTERFACEVERSION = 2;
inline constexpr uint32_t OEMGI_GETVERSION = 3;
inline constexpr uint32_t OEMGI_GETPUBLISHERINFO = 4;
inline constexpr uint32_t kOemUiSignature = 0x4D534654;
inline constexpr uint32_t kErrorNotSupported = 50;

// The standard identifiers of the core driver's document items.
inline constexpr uint8_t DMPUB_NONE = 0;
inline constexpr uint8_t DMPUB_PRINTQUALITY = 5;
inline constexpr uint8_t DMPUB_COLOR = 6;
inline constexpr uint8_t DMPUB_FORMNAME = 9;
inline constexpr uint8_t DMPUB_ICMMETHOD = 10;
inline constexpr uint8_t DMPUB_MEDIATYPE = 12;
inline constexpr uint8_t DMPUB_QUALITY = 15;

// Item flags.
inline constexpr uint32_t OPTIF_COLLAPSE = 0x1;
inline constexpr uint32_t OPTIF_HIDE = 0x2;
inline constexpr uint32_t OPTIF_CHANGED = 0x8;
inline constexpr uint32_t OPTIF_DISABLED = 0x20;

// Kinds of an item's value: an up-down number with its range, or none (a header line).
inline constexpr uint8_t TVOT_NONE = 0xFF;
inline constexpr uint8_t TVOT_UDARROW = 2;

struct OPTTYPE {
  uint8_t Type = TVOT_NONE;
  int32_t Lower = 0;
  int32_t Upper = 0;
};

// One item of a tree view: the core driver's own, or one a plug-in adds.
struct OPTITEM {
  uint8_t Level = 1;
  uint32_t Flags = 0;
  uintptr_t UserData = 0;
  const char16_t* pName = nullptr;
  int32_t Sel = 0;
  const OPTTYPE* pOptType = nullptr;  // null: no value
  uint8_t DMPubID = DMPUB_NONE;
  uint32_t UserItemID = 0;
};

// The callback of a tree view or a page.
inline constexpr uint16_t CPSUICB_REASON_APPLYNOW = 6;
inline constexpr uint16_t CPSUICB_REASON_SETACTIVE = 10;
inline constexpr uint16_t CPSUICB_REASON_KILLACTIVE = 11;
inline constexpr intptr_t CPSUICB_ACTION_NONE = 0;
inline constexpr intptr_t CPSUICB_ACTION_OPTIF_CHANGED = 1;
inline constexpr intptr_t CPSUICB_ACTION_ITEMS_APPLIED = 4;

struct CPSUICBPARAM {
  uint32_t cbSize = sizeof(CPSUICBPARAM);
  uint16_t Reason = 0;
  void* hDlg = nullptr;  // the page's QWidget
  OPTITEM* pOptItem = nullptr;
  uint32_t cOptItem = 0;
  uintptr_t UserData = 0;
  intptr_t Result = 0;
  int32_t PageIndex = -1;  // the page's index in the sheet
};
using PFNCPSUICALLBACK = intptr_t (*)(CPSUICBPARAM* param);

// The core driver's user-interface service.
inline constexpr uint32_t OEMCUIP_DOCPROP = 1;
inline constexpr uint32_t OEMCUIP_PRNPROP = 2;

struct OEMUIOBJ;

class IPrintOemDriverUI : public IUnknown {
 public:
  // Applies an item's selection to the device mode, as the core driver does for its own items.
  virtual HRESULT DrvUpdateUISetting(OEMUIOBJ* poemuiobj, OPTITEM* pOptItem, uint32_t dwPreviousSelection,
                                     uint32_t dwMode) = 0;

 protected:
  ~IPrintOemDriverUI() = default;
};

// The heap of one sheet: what a plug-in allocates there lives until the sheet closes.
struct OEMHEAP {
  void* (*Alloc)(OEMHEAP* heap, size_t bytes) = nullptr;
};

// The device mode's public part the host keeps (the stored record's head).
struct StoredDevModeHead;
struct OEMCUIPPARAM;
// A tree view's callback: the callback's parameters and the tree's.
using OEMCUIPCALLBACK = intptr_t (*)(CPSUICBPARAM* param, OEMCUIPPARAM* tree);

// A tree view's parameters (CommonUIProp).
struct OEMCUIPPARAM {
  uint32_t cbSize = sizeof(OEMCUIPPARAM);
  OEMUIOBJ* poemuiobj = nullptr;
  void* hPrinter = nullptr;  // the host's open printer (platform::SpoolerPrinter)
  const char* pPrinterName = nullptr;
  OEMHEAP* hOEMHeap = nullptr;
  StoredDevModeHead* pPublicDM = nullptr;
  OemPrivateDevmode* pOEMDM = nullptr;
  uint32_t dwFlags = 0;
  OPTITEM* pDrvOptItems = nullptr;
  uint32_t cDrvOptItems = 0;
  OPTITEM* pOEMOptItems = nullptr;  // null at the first call, which asks for cOEMOptItems
  uint32_t cOEMOptItems = 0;
  void* pOEMUserData = nullptr;
  OEMCUIPCALLBACK OEMCUIPCallback = nullptr;
};

// The sheet's parameters for the plug-in (DocumentPropertySheets' initial parameter); the page
// reads it back as data block 1 and checks its size.
inline constexpr uint32_t OEMUIPS_USER_DEFAULT = 0x40;

#pragma pack(push, 8)
struct OEMUIPSPARAM {
  uint32_t cbSize = sizeof(OEMUIPSPARAM);
  OEMUIOBJ* poemuiobj = nullptr;
  void* hPrinter = nullptr;
  const char* pPrinterName = nullptr;
  void* hModule = nullptr;
  OEMHEAP* hOEMHeap = nullptr;
  StoredDevModeHead* pPublicDM = nullptr;
  OemPrivateDevmode* pOEMDM = nullptr;
  void* pOEMUserData = nullptr;
  uint32_t dwFlags = 0;
  void* pOemEntry = nullptr;
};
#pragma pack(pop)
static_assert(sizeof(OEMUIPSPARAM) == 88);
static_assert(offsetof(OEMUIPSPARAM, pOEMDM) == 56);
static_assert(offsetof(OEMUIPSPARAM, dwFlags) == 72);

// A page a plug-in adds: its template in its own module, its tab name, and the function that
// makes the page's window under `parent` (a QWidget of the host) with the plug-in's own dialog
// layer; `destroy` ends it. The sheet's data block 1 is read through `sheet`'s functions.
struct ComPropSheetFunctions;
struct DLGPAGE {
  const ui::Module* module = nullptr;
  int32_t DlgTemplateID = 0;
  const char16_t* pTabName = nullptr;
  void* (*create)(void* parent, const ComPropSheetFunctions* sheet, void* sheetHandle) = nullptr;
  void (*destroy)(void* page) = nullptr;
};

inline constexpr uint32_t CPSUIF_UPDATE_PERMISSION = 0x2;

// A common property sheet: the page's items, callback and dialog page.
struct COMPROPSHEETUI {
  uint32_t cbSize = sizeof(COMPROPSHEETUI);
  uint32_t Flags = 0;
  const char16_t* pCallerName = nullptr;
  uint16_t CallerVersion = 0;
  const char16_t* pOptItemName = nullptr;
  uint16_t OptItemVersion = 0;
  uintptr_t UserData = 0;
  PFNCPSUICALLBACK pfnCallBack = nullptr;
  OPTITEM* pOptItem = nullptr;
  uint32_t cOptItem = 0;
  const DLGPAGE* pDlgPage = nullptr;
  uint32_t cDlgPage = 0;
};

// The functions of the common property sheet a plug-in calls, with the sheet's handle.
inline constexpr uint32_t CPSFUNC_ADD_PCOMPROPSHEETUI = 3;   // lParam1: COMPROPSHEETUI*; the result: the page's index, or < 0
inline constexpr uint32_t CPSFUNC_SET_HSTARTPAGE = 13;       // lParam2: a page index or a standard page code
inline constexpr uint32_t CPSFUNC_SET_DATABLOCK = 16;        // lParam1: block id, lParam2: the 8-byte value
inline constexpr uint32_t CPSFUNC_QUERY_DATABLOCK = 17;      // lParam1: block id; the 8-byte value, 0 when none
inline constexpr uint32_t CPSFUNC_SET_CURSEL = 0x100;        // lParam1: the page index; posted, from any thread
inline constexpr uint32_t CPSFUNC_REPAINT = 0x101;           // posted, from any thread
inline constexpr intptr_t kStandardPage1 = 10001;
inline constexpr intptr_t kStandardPage2 = 10002;

struct ComPropSheetFunctions {
  intptr_t (*call)(void* sheetHandle, uint32_t function, intptr_t lParam1, intptr_t lParam2) = nullptr;
};

// The sheet's description for DocumentPropertySheets and DevicePropertySheets.
inline constexpr uint16_t PROPSHEETUI_INFO_VERSION = 0x100;
inline constexpr uint16_t PROPSHEETUI_REASON_INIT = 0;
inline constexpr uint16_t PROPSHEETUI_REASON_GET_INFO_HEADER = 1;
inline constexpr uint16_t PROPSHEETUI_REASON_DESTROY = 2;
inline constexpr uint16_t PROPSHEETUI_REASON_SET_RESULT = 3;
inline constexpr uint16_t PROPSHEETUI_REASON_GET_ICON = 4;

struct PROPSHEETUI_INFO {
  uint16_t cbSize = sizeof(PROPSHEETUI_INFO);
  uint16_t Version = PROPSHEETUI_INFO_VERSION;
  uint16_t Flags = 0;
  uint16_t Reason = 0;
  void* hComPropSheet = nullptr;
  const ComPropSheetFunctions* pfnComPropSheet = nullptr;
  intptr_t lParamInit = 0;  // OEMUIPSPARAM*
  uintptr_t UserData = 0;
  intptr_t Result = 0;
};

struct PROPSHEETUI_INFO_HEADER {
  uint16_t cbSize = sizeof(PROPSHEETUI_INFO_HEADER);
  const char16_t* pTitle = nullptr;
};

struct SETRESULT_INFO {
  intptr_t Result = 0;
};

// The plug-in object's interface, its 17 slots in this order.
class IPrintOemUI : public IUnknown {
 public:
  virtual HRESULT GetInfo(uint32_t mode, void* buffer, uint32_t size, uint32_t* needed) = 0;
  virtual HRESULT DevMode(uint32_t mode, void* param) = 0;  // param: OemDevModeParam*
  virtual HRESULT PublishDriverInterface(IUnknown* driver) = 0;
  virtual HRESULT CommonUIProp(uint32_t mode, OEMCUIPPARAM* param) = 0;
  virtual HRESULT DocumentPropertySheets(PROPSHEETUI_INFO* info, intptr_t argument) = 0;
  virtual HRESULT DevicePropertySheets(PROPSHEETUI_INFO* info, intptr_t argument) = 0;
  virtual HRESULT DevQueryPrintEx(void* poemuiobj, void* info, void* devmode, void* oemdm) = 0;
  virtual HRESULT DeviceCapabilities(void* poemuiobj, void* printer, const char16_t* device, uint16_t capability,
                                     void* output, void* devmode, void* oemdm, uint32_t old, uint32_t* result) = 0;
  virtual HRESULT UpgradePrinter(uint32_t level, void* info) = 0;
  virtual HRESULT PrinterEvent(const char16_t* printerName, int32_t driverEvent, uint32_t flags, intptr_t param) = 0;
  virtual HRESULT DriverEvent(uint32_t driverEvent, uint32_t level, void* info, intptr_t param) = 0;
  virtual HRESULT QueryColorProfile(void* printer, void* poemuiobj, void* devmode, void* oemdm, uint32_t query,
                                    void* profile, uint32_t* size, uint32_t* type) = 0;
  virtual HRESULT FontInstallerDlgProc(void* window, uint32_t message, uintptr_t wParam, intptr_t lParam) = 0;
  virtual HRESULT UpdateExternalFonts(void* printer, void* cartridges, void* currentFonts) = 0;

 protected:
  ~IPrintOemUI() = default;
};

}  // namespace driver
