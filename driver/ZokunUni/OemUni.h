// The rendering plug-in object `IOemUni`, its per-device state (PDEV) and its hook table.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>

#include "TempFileRecord.h"
#include "driver/OemClassFactory.h"
#include "driver/PrintOemUni.h"
#include "lumimgproc.h"

namespace zokununi {

using driver::CLSID_OEMRENDER;

inline constexpr uint32_t kOemDriverVersion = 0x10000;
inline constexpr uint32_t kOemSignature = 0x4D534654;
inline constexpr uint32_t kOemVersion = 1;
// Sizes both the hook table and `OemPdev::saved`, and has to match the list of hooked functions. A
// larger value would still compile and leave entries with a zero function index.
inline constexpr uint32_t kHookCount = 29;
// WritePrinter sends blocks of exactly this size; a shorter rest waits for the job-end command.
inline constexpr uint32_t kSpoolBufferSize = 2048;
// Has to stay negative, because ImageProcessing and ReportResult recognise a failure by its sign.
inline constexpr int kTransferFileMissing = -496;
// Stands for a page end that finds no temporary-file record. EndPage turns it into 0, so a page
// that opened nothing ends without a message.
inline constexpr int kNoTempRecord = -2;

// Commands of the printer description.
inline constexpr uint32_t kCommandJobStart = 10;
inline constexpr uint32_t kCommandJobEnd = 11;
inline constexpr uint32_t kCommandPageEnd = 21;
// There is no upper bound: CommandCallback takes each command from here upwards as a platen
// choice, so a command with another meaning needs a lower number.
inline constexpr uint32_t kCommandPlatenFirst = 200;

// The hook table: the graphics functions the plug-in hooks, in order, with its entries.
const std::array<driver::DRVFN, kHookCount>& HookTable();

// The state of one device.
struct OemPdev {
  std::array<driver::GraphicsFunction, kHookCount> saved{};  // the core driver's entries, by table position
  // The resolution commands write into this before the job is opened; `whiteFloorOff` is read
  // again for each band that goes to ZkImgProcess.
  ZkImgProcessParams params{};
  // The StartDoc hook puts the document name in here, and the open of the job reads it back.
  ZkImgProcessDescriptor descriptor{};
  // 1 until a band has tried to open the job, whether or not that worked.
  int32_t needOpen = 1;
  // Set by EndPage; from then on bands are skipped and a further page end does nothing.
  int32_t pageDone = 0;
  int32_t platenCommandId = 0;
  // This handle and `transfer` are plain values that no destructor closes, so CloseOpenJob has to
  // run before the state is deleted.
  ZkImgProcessHandle context = nullptr;
  // Owns the temporary files and deletes them when reset. It also remembers the callback's first
  // failure, so it has to outlast the closing of the context.
  std::unique_ptr<TempFileRecord> record;
  // Set only in transfer mode 1. While it is non-null, bands go to it instead of `context`.
  ZkTransferHandle transfer = nullptr;
};

// Keeps a document name (UTF-8) in the descriptor: at most its 128 bytes, cut at a character
// boundary; a name that is not UTF-8 is kept empty.
void StoreDocumentName(ZkImgProcessDescriptor& descriptor, std::string_view name);

// The PDEV of a device, or null.
OemPdev* PdevOf(driver::PDEVOBJ device);

// One object can serve several devices: what belongs to a device is kept in its OemPdev, while the
// host's interfaces and the spool buffer are members here. Its lifetime is governed by the
// reference count.
class IOemUni final : public driver::IPrintOemUni2 {
 public:
  IOemUni() = default;
  // A copy would hold the same interface pointers without references of its own, and they would be
  // released twice.
  IOemUni(const IOemUni&) = delete;
  IOemUni& operator=(const IOemUni&) = delete;

  driver::HRESULT QueryInterface(driver::REFIID iid, void** object) override;
  driver::ULONG AddRef() override;
  driver::ULONG Release() override;

  driver::HRESULT GetInfo(uint32_t mode, void* buffer, uint32_t size, uint32_t* needed) override;
  driver::HRESULT DevMode(uint32_t function, driver::OemDevModeParam* param) override;
  driver::HRESULT EnableDriver(uint32_t driverVersion, uint32_t size, driver::DRVENABLEDATA* enableData) override;
  driver::HRESULT DisableDriver() override;
  driver::HRESULT EnablePDEV(driver::PDEVOBJ device, const char* printerName, uint32_t patternCount, void* patterns,
                             uint32_t gdiInfoSize, void* gdiInfo, uint32_t devInfoSize, driver::DEVINFO* devInfo,
                             const driver::DRVENABLEDATA* coreEnableData, void** pdev) override;
  driver::HRESULT DisablePDEV(driver::PDEVOBJ device) override;
  driver::HRESULT ResetPDEV(driver::PDEVOBJ oldDevice, driver::PDEVOBJ newDevice) override;
  driver::HRESULT PublishDriverInterface(driver::IUnknown* coreDriver) override;
  driver::HRESULT GetImplementedMethod(const char* methodName) override;
  driver::HRESULT DriverDMS(void* device, void* buffer, uint32_t size, uint32_t* needed) override;
  driver::HRESULT CommandCallback(driver::PDEVOBJ device, uint32_t command, uint32_t count, int32_t* params,
                                  int32_t* result) override;
  driver::HRESULT ImageProcessing(driver::PDEVOBJ device, uint8_t* bitmap, driver::BandBitmapHeader* header,
                                  uint8_t* colourTable, int32_t callbackId, driver::IPPARAMS* bandParams,
                                  uint8_t** result) override;
  driver::HRESULT FilterGraphics(driver::PDEVOBJ device, uint8_t* data, uint32_t length) override;
  driver::HRESULT Compression(driver::PDEVOBJ device, uint8_t* in, uint8_t* out, uint32_t inLength,
                              uint32_t outLength, int32_t* result) override;
  driver::HRESULT HalftonePattern(driver::PDEVOBJ device, uint8_t* out, uint32_t width, uint32_t height,
                                  uint32_t patternId, uint32_t resourceId, uint8_t* in, uint32_t inLength) override;
  driver::HRESULT MemoryUsage(driver::PDEVOBJ device, void* usage) override;
  driver::HRESULT DownloadFontHeader(driver::PDEVOBJ device, void* font, uint32_t* result) override;
  driver::HRESULT DownloadCharGlyph(driver::PDEVOBJ device, void* font, uint32_t glyph, uint32_t* width,
                                    uint32_t* result) override;
  driver::HRESULT TTDownloadMethod(driver::PDEVOBJ device, void* font, uint32_t* result) override;
  driver::HRESULT OutputCharStr(driver::PDEVOBJ device, void* font, uint32_t type, uint32_t count,
                                void* glyphs) override;
  driver::HRESULT SendFontCmd(driver::PDEVOBJ device, void* font, void* fontInfo) override;
  driver::HRESULT TextOutAsBitmap(driver::SurfObj* surface, void* text, void* font, void* clip, void* extra,
                                  void* opaque, void* foreground, void* background, void* origin,
                                  uint32_t mix) override;
  driver::HRESULT TTYGetInfo(driver::PDEVOBJ device, uint32_t info, void* output, uint32_t size,
                             uint32_t* needed) override;
  driver::HRESULT WritePrinter(driver::PDEVOBJ device, void* data, uint32_t length, uint32_t* written) override;

  // The page end of command 21: the page's result (0 when it counts as success).
  int EndPage(driver::PDEVOBJ device);

 private:
  // Private, so that outside code cannot delete the object or place it on the stack; Release ends
  // it.
  ~IOemUni();
  void ForgetService();
  // Shows the message of a negative result, unless the host says the job was cancelled.
  void ReportUnlessCancelled(int result) const;
  driver::HRESULT FlushSpoolBuffer(driver::PDEVOBJ device);

  // Starts at 1: whoever creates the object owns that reference and gives it up with Release.
  std::atomic<driver::ULONG> refs_{1};
  // A counted reference, null until PublishDriverInterface succeeds. FilterGraphics fails without
  // it.
  driver::IPrintOemDriverUni* service_ = nullptr;
  // Optional, as is `hostCancel_`: null when the host does not offer the interface, so it is
  // tested before use.
  driver::IPrintOemHostReport* hostReport_ = nullptr;
  driver::IPrintOemHostCancel* hostCancel_ = nullptr;
  // Between calls this is 0 to 2047; it reaches 2048 only inside WritePrinter, just before the
  // flush.
  uint32_t spoolFill_ = 0;
  std::array<uint8_t, kSpoolBufferSize> spoolBuffer_{};
  driver::OemLiveObject live_;
};

}  // namespace zokununi
