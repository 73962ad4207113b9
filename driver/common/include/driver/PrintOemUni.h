// The rendering plug-in's interface to the core driver (the host): the device object, the
// records of a band, the graphics hooks and their table, and the plug-in interface
// IPrintOemUni2 with its 27 slots in order.
#pragma once

#include <cstddef>
#include <cstdint>

#include "driver/DevModeOperation.h"
#include "driver/IPrintOemDriverUni.h"
#include "driver/OemCom.h"
#include "driver/OemPrivateDevmode.h"

namespace driver {

// {B91220AC-15CC-4E7A-A21E-9591F34D6F6C}
inline constexpr IID IID_IPrintOemUni2 = {0xB91220AC, 0x15CC, 0x4E7A,
                                          {0xA2, 0x1E, 0x95, 0x91, 0xF3, 0x4D, 0x6F, 0x6C}};

// The printer handle of a device: what the plug-in's WritePrinter sends goes to the printer
// through it.
class IPrinterHandle {
 public:
  // Writes `size` bytes; `*written` receives how many went. False when the write failed.
  virtual bool WritePrinter(const void* data, uint32_t size, uint32_t* written) = 0;

 protected:
  ~IPrinterHandle() = default;
};

// The core driver's public device mode; the rendering plug-in does not read it.
struct PublicDevmode;

// The core driver's object for one device (one job's printer context).
struct DevObj {
  void* pdevOEM = nullptr;                  // the plug-in's per-device state (its PDEV)
  OemPrivateDevmode* pOEMDM = nullptr;      // the private device-mode data
  PublicDevmode* pPublicDM = nullptr;       // the public device mode
  IPrinterHandle* hPrinter = nullptr;       // the printer's handle
};

// The header of a band's bitmap (40 bytes): the width at 4 and the line count at 8 are what
// the image-processing library reads of it.
struct BandBitmapHeader {
  uint32_t biSize = sizeof(BandBitmapHeader);
  int32_t biWidth = 0;
  int32_t biHeight = 0;  // the band's line count; its rows come top to bottom
  uint16_t biPlanes = 1;
  uint16_t biBitCount = 24;
  uint32_t biCompression = 0;
  uint32_t biSizeImage = 0;
  int32_t biXPelsPerMeter = 0;
  int32_t biYPelsPerMeter = 0;
  uint32_t biClrUsed = 0;
  uint32_t biClrImportant = 0;
};
static_assert(sizeof(BandBitmapHeader) == 40);
static_assert(offsetof(BandBitmapHeader, biWidth) == 4);
static_assert(offsetof(BandBitmapHeader, biHeight) == 8);

// The parameters of a band: its top line on the page, and whether it is blank (all white).
struct IPPARAMS {
  uint32_t dwSize = sizeof(IPPARAMS);
  int32_t ptOffsetX = 0;
  int32_t ptOffsetY = 0;  // the band's top line
  BOOL bBanding = TRUE;
  BOOL bBlankBand = FALSE;
};

// The drawing surface every graphics hook gets first; it leads to the device.
struct SurfObj {
  PDEVOBJ dhpdev = nullptr;
};

// A graphics function of the core driver, and the plug-in's hook of it: the surface and the
// function's other arguments as one record of the function's own kind, passed on unchanged.
using GraphicsFunction = intptr_t (*)(SurfObj* surface, void* arguments);

// The arguments of the StartDoc function.
struct StartDocArgs {
  const char* documentName = nullptr;  // UTF-8, NUL-terminated; may be null
  uint32_t jobId = 0;
};
// The arguments of the EndDoc function.
struct EndDocArgs {
  uint32_t flags = 0;
};

// The platform's indices of the graphics functions.
enum GraphicsFunctionIndex : uint32_t {
  INDEX_DrvRealizeBrush = 12,
  INDEX_DrvDitherColor = 13,
  INDEX_DrvStrokePath = 14,
  INDEX_DrvFillPath = 15,
  INDEX_DrvStrokeAndFillPath = 16,
  INDEX_DrvPaint = 17,
  INDEX_DrvBitBlt = 18,
  INDEX_DrvCopyBits = 19,
  INDEX_DrvStretchBlt = 20,
  INDEX_DrvTextOut = 23,
  INDEX_DrvEscape = 24,
  INDEX_DrvQueryFont = 26,
  INDEX_DrvQueryFontTree = 27,
  INDEX_DrvQueryFontData = 28,
  INDEX_DrvLineTo = 31,
  INDEX_DrvSendPage = 32,
  INDEX_DrvStartPage = 33,
  INDEX_DrvEndDoc = 34,
  INDEX_DrvStartDoc = 35,
  INDEX_DrvGetGlyphMode = 37,
  INDEX_DrvFontManagement = 47,
  INDEX_DrvQueryAdvanceWidths = 53,
  INDEX_DrvStartBanding = 57,
  INDEX_DrvNextBand = 58,
  INDEX_DrvGradientFill = 68,
  INDEX_DrvStretchBltROP = 69,
  INDEX_DrvPlgBlt = 70,
  INDEX_DrvAlphaBlend = 71,
  INDEX_DrvTransparentBlt = 74,
};

// One entry of an enable-data table.
struct DRVFN {
  uint32_t iFunc = 0;
  GraphicsFunction pfn = nullptr;
};

// A driver's version and its table of graphics functions.
struct DRVENABLEDATA {
  uint32_t iDriverVersion = 0;
  uint32_t c = 0;
  DRVFN* pdrvfn = nullptr;
};

// The device information the core driver fills for the graphics engine.
struct DEVINFO {
  uint32_t flGraphicsCaps = 0;
};

// The graphics capability the rendering plug-in adds to the device.
inline constexpr uint32_t GCAPS_ALTERNATEFILL_OEM = 0x02000000;

// GetInfo modes.
inline constexpr uint32_t OEMGI_GETSIGNATURE = 1;
inline constexpr uint32_t OEMGI_GETINTERFACEVERSION = 2;
inline constexpr uint32_t OEMGI_GETVERSION = 3;
inline constexpr uint32_t OEMGI_GETPUBLISHERINFO = 4;

// The plug-in interface of the rendering plug-in, slot by slot.
class IPrintOemUni2 : public IUnknown {
 public:
  virtual HRESULT GetInfo(uint32_t mode, void* buffer, uint32_t size, uint32_t* needed) = 0;
  virtual HRESULT DevMode(uint32_t function, OemDevModeParam* param) = 0;
  virtual HRESULT EnableDriver(uint32_t driverVersion, uint32_t size, DRVENABLEDATA* enableData) = 0;
  virtual HRESULT DisableDriver() = 0;
  virtual HRESULT EnablePDEV(PDEVOBJ device, const char* printerName, uint32_t patternCount, void* patterns,
                             uint32_t gdiInfoSize, void* gdiInfo, uint32_t devInfoSize, DEVINFO* devInfo,
                             const DRVENABLEDATA* coreEnableData, void** pdev) = 0;
  virtual HRESULT DisablePDEV(PDEVOBJ device) = 0;
  virtual HRESULT ResetPDEV(PDEVOBJ oldDevice, PDEVOBJ newDevice) = 0;
  virtual HRESULT PublishDriverInterface(IUnknown* coreDriver) = 0;
  virtual HRESULT GetImplementedMethod(const char* methodName) = 0;
  virtual HRESULT DriverDMS(void* device, void* buffer, uint32_t size, uint32_t* needed) = 0;
  virtual HRESULT CommandCallback(PDEVOBJ device, uint32_t command, uint32_t count, int32_t* params,
                                  int32_t* result) = 0;
  virtual HRESULT ImageProcessing(PDEVOBJ device, uint8_t* bitmap, BandBitmapHeader* header, uint8_t* colourTable,
                                  int32_t callbackId, IPPARAMS* bandParams, uint8_t** result) = 0;
  virtual HRESULT FilterGraphics(PDEVOBJ device, uint8_t* data, uint32_t length) = 0;
  virtual HRESULT Compression(PDEVOBJ device, uint8_t* in, uint8_t* out, uint32_t inLength, uint32_t outLength,
                              int32_t* result) = 0;
  virtual HRESULT HalftonePattern(PDEVOBJ device, uint8_t* out, uint32_t width, uint32_t height, uint32_t patternId,
                                  uint32_t resourceId, uint8_t* in, uint32_t inLength) = 0;
  virtual HRESULT MemoryUsage(PDEVOBJ device, void* usage) = 0;
  virtual HRESULT DownloadFontHeader(PDEVOBJ device, void* font, uint32_t* result) = 0;
  virtual HRESULT DownloadCharGlyph(PDEVOBJ device, void* font, uint32_t glyph, uint32_t* width,
                                    uint32_t* result) = 0;
  virtual HRESULT TTDownloadMethod(PDEVOBJ device, void* font, uint32_t* result) = 0;
  virtual HRESULT OutputCharStr(PDEVOBJ device, void* font, uint32_t type, uint32_t count, void* glyphs) = 0;
  virtual HRESULT SendFontCmd(PDEVOBJ device, void* font, void* fontInfo) = 0;
  virtual HRESULT TextOutAsBitmap(SurfObj* surface, void* text, void* font, void* clip, void* extra,
                                  void* opaque, void* foreground, void* background, void* origin, uint32_t mix) = 0;
  virtual HRESULT TTYGetInfo(PDEVOBJ device, uint32_t info, void* output, uint32_t size, uint32_t* needed) = 0;
  virtual HRESULT WritePrinter(PDEVOBJ device, void* data, uint32_t length, uint32_t* written) = 0;

 protected:
  ~IPrintOemUni2() = default;
};

}  // namespace driver
