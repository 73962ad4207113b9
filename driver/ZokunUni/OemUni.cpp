/*
 * Renders a page in bands through the image-processing library, on behalf of a host that calls in
 * through a COM-style interface. EnablePDEV creates the state of a device; the first band opens
 * the job's contexts and temporary files in that state, later bands reuse them, and the page-end
 * command closes them. DisablePDEV closes what a page end did not reach. Failures travel as
 * negative codes and are shown to the user unless the host says the job was cancelled. Raw printer
 * bytes take a separate path: they gather in the plug-in object's own buffer, and the job-end
 * command sends the rest.
 */
#include "OemUni.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "ImgProcImports.h"
#include "JobOpen.h"
#include "MessageReport.h"
#include "ReportSink.h"
#include "driver/DevModeOperation.h"
#include "driver/DevmodeAccessors.h"

namespace zokununi {

using namespace driver;

namespace {

// What a successful band leaves in the out result: any non-null address.
uint8_t kBandDoneMarker = 1;

// Two values mean that there is no handle: null, which a fresh or closed state holds, and
// ZK_INVALID_HANDLE.
bool IsUsableHandle(const void* handle) {
  return handle != nullptr && handle != ZK_INVALID_HANDLE;
}

// The extra word of ZkImgProcess and ZkEndPage: the override block's, when it applies.
int ExtraWord(const OemPrivateDevmode& devmode) {
  return OverridesActive(devmode) ? devmode.overrides.iProcessArgument : 0;
}

// The document name the descriptor holds (its field is NUL-terminated unless full).
std::string_view DocumentNameOf(const ZkImgProcessDescriptor& descriptor) {
  // The length is bounded because a name that fills all of the field has no NUL behind it.
  return {descriptor.jobName, strnlen(descriptor.jobName, sizeof(descriptor.jobName))};
}

// The path may fill its field without a NUL, so it is copied up to `capacity` into a string that
// stat can read. An empty path counts as missing; a directory counts as existing.
bool FileExists(const char* path, size_t capacity) {
  const std::string name(path, strnlen(path, capacity));
  struct stat info {};
  return !name.empty() && ::stat(name.c_str(), &info) == 0;
}

// A page-end result that counts as success: nothing was open, or it was closed already.
bool CountsAsSuccess(int result) {
  // These codes are negative, so without this test EndPage would show them to the user as
  // failures.
  return result == -23 || result == -874 || result == -20 || result == kNoTempRecord;
}

// A library result of the page end, or the callback's own failure that caused it.
int WithCallbackFailure(int result, const TempFileRecord* record) {
  // The callback's failure replaces a result only when that result is itself negative: -5 with a
  // first failure of -7 gives -7, but 0 stays 0 whatever the record holds.
  if (result < 0 && record != nullptr && record->FirstFailure() < 0) return record->FirstFailure();
  return result;
}

// Closes whatever the device still holds open: its transfer and image contexts, and its
// temporary files (deleted by the record).
void CloseOpenJob(OemPdev& pdev) {
  // The transfer context was opened on the image context, so it is closed first, and the record
  // deletes its files only after both are closed. Each member is emptied on the way, so a second
  // call finds nothing to close.
  if (IsUsableHandle(pdev.transfer)) (void)ImgProc().CloseZkMakeTransFileParam(pdev.transfer);
  pdev.transfer = nullptr;
  if (IsUsableHandle(pdev.context)) (void)ImgProc().CloseZkImgProcessParam(pdev.context);
  pdev.context = nullptr;
  pdev.record.reset();
}

// Parameter words 0 and 1 for the resolution commands 100 to 109.
constexpr std::array<std::array<int32_t, 2>, 10> kResolutionWords = {{
    {0, 0}, {0, 1}, {2, 2}, {1, 1}, {0, 2}, {3, 0}, {3, 2}, {3, 1}, {3, 3}, {0, 3},
}};

}  // namespace

// Returns null for a null device and for one whose PDEV was deleted, because DisablePDEV clears
// the pointer; callers test for that.
OemPdev* PdevOf(PDEVOBJ device) {
  return device == nullptr ? nullptr : static_cast<OemPdev*>(device->pdevOEM);
}

IOemUni::~IOemUni() { ForgetService(); }

// Both identifiers yield the same pointer, and the reference added here belongs to the caller, who
// has to release it.
HRESULT IOemUni::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  if (IsEqualGUID(iid, IID_IUnknown) || IsEqualGUID(iid, IID_IPrintOemUni2)) {
    *object = static_cast<IPrintOemUni2*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG IOemUni::AddRef() { return refs_.fetch_add(1) + 1; }

ULONG IOemUni::Release() {
  // The count is kept in a local because `refs_` no longer exists after the delete. Deciding on
  // the result of the atomic subtraction lets just one of several releasing threads see 0.
  const ULONG left = refs_.fetch_sub(1) - 1;
  if (left == 0) delete this;
  return left;
}

// The report sink holds a bare copy of `hostReport_`, so it is replaced before that interface is
// released; otherwise a later report would call a released object. Pointers are set to null, so
// DisableDriver followed by the destructor releases each of them once.
void IOemUni::ForgetService() {
  if (hostReport_ != nullptr) {
    SetReportSink({});
    hostReport_->Release();
    hostReport_ = nullptr;
  }
  if (hostCancel_ != nullptr) {
    hostCancel_->Release();
    hostCancel_ = nullptr;
  }
  if (service_ != nullptr) {
    service_->Release();
    service_ = nullptr;
  }
}

// A caller may ask for the size first: with a null or short buffer the signature and version modes
// still store 4 in `needed`, then fail with the insufficient-buffer error. The publisher mode
// reports 8 bytes but fails without setting an error code.
HRESULT IOemUni::GetInfo(uint32_t mode, void* buffer, uint32_t size, uint32_t* needed) {
  if (needed == nullptr) {
    SetPluginLastError(kErrorInvalidParameter);
    return E_FAIL;
  }
  switch (mode) {
    case OEMGI_GETSIGNATURE:
    case OEMGI_GETVERSION: {
      *needed = sizeof(uint32_t);
      if (buffer == nullptr || size < sizeof(uint32_t)) {
        SetPluginLastError(kErrorInsufficientBuffer);
        return E_FAIL;
      }
      const uint32_t value = mode == OEMGI_GETSIGNATURE ? kOemSignature : kOemVersion;
      std::memcpy(buffer, &value, sizeof(value));
      return S_OK;
    }
    case OEMGI_GETPUBLISHERINFO:
      *needed = 8;
      return E_FAIL;
    default:
      SetPluginLastError(kErrorInvalidParameter);
      return E_FAIL;
  }
}

HRESULT IOemUni::DevMode(uint32_t function, OemDevModeParam* param) { return DevModeOperation(function, param); }

HRESULT IOemUni::EnableDriver(uint32_t, uint32_t, DRVENABLEDATA* enableData) {
  if (enableData == nullptr) return E_FAIL;
  // The table is the plug-in's own and is never written through this pointer.
  enableData->iDriverVersion = kOemDriverVersion;
  enableData->c = kHookCount;
  // The table is a static of HookTable, so the pointer stays valid after this call returns.
  enableData->pdrvfn = const_cast<DRVFN*>(HookTable().data());
  return S_OK;
}

HRESULT IOemUni::DisableDriver() {
  ForgetService();
  return S_OK;
}

HRESULT IOemUni::EnablePDEV(PDEVOBJ, const char*, uint32_t, void*, uint32_t, void*, uint32_t, DEVINFO* devInfo,
                            const DRVENABLEDATA* coreEnableData, void** pdev) {
  if (pdev == nullptr) return E_FAIL;
  *pdev = nullptr;
  // The non-throwing form turns a lack of memory into E_FAIL instead of an exception that would
  // cross the interface.
  auto* state = new (std::nothrow) OemPdev();
  if (state == nullptr) return E_FAIL;
  if (devInfo != nullptr) devInfo->flGraphicsCaps |= GCAPS_ALTERNATEFILL_OEM;
  const auto& hooks = HookTable();
  // Entries are matched by function index, not by place, because the core driver's table may have
  // another order. `saved` follows the order of the hook table: position 14 is StartDoc wherever
  // the core driver lists it. A function the core driver lacks stays null, and its forwarding hook
  // then returns FALSE. The first match wins.
  for (size_t i = 0; i < hooks.size(); ++i) {
    state->saved[i] = nullptr;
    if (coreEnableData == nullptr || coreEnableData->pdrvfn == nullptr) continue;
    for (uint32_t j = 0; j < coreEnableData->c; ++j) {
      if (coreEnableData->pdrvfn[j].iFunc == hooks[i].iFunc) {
        state->saved[i] = coreEnableData->pdrvfn[j].pfn;
        break;
      }
    }
  }
  *pdev = state;
  return S_OK;
}

HRESULT IOemUni::DisablePDEV(PDEVOBJ device) {
  OemPdev* pdev = PdevOf(device);
  if (pdev != nullptr) {
    // A job that never reached its page end (a failed or stopped job) leaves nothing open.
    CloseOpenJob(*pdev);
    delete pdev;
    // With the pointer cleared, a repeated call finds no state and does not delete it twice.
    device->pdevOEM = nullptr;
  }
  return S_OK;
}

HRESULT IOemUni::ResetPDEV(PDEVOBJ oldDevice, PDEVOBJ newDevice) {
  OemPdev* from = PdevOf(oldDevice);
  OemPdev* to = PdevOf(newDevice);
  // When both devices share one state, going on would close the very job that is to be kept. A
  // missing state on either side is no error; nothing is carried over.
  if (from == nullptr || to == nullptr || from == to) return S_OK;
  // Everything but what the old device still owns: its contexts and temporary files stay with it,
  // so each is closed once.
  CloseOpenJob(*to);
  to->saved = from->saved;
  to->params = from->params;
  to->descriptor = from->descriptor;
  to->needOpen = from->needOpen;
  to->pageDone = from->pageDone;
  to->platenCommandId = from->platenCommandId;
  return S_OK;
}

HRESULT IOemUni::PublishDriverInterface(IUnknown* coreDriver) {
  // The first service is kept and later calls succeed without another query, so no reference is
  // taken twice. ForgetService empties the pointer, after which a new call can publish again.
  if (service_ != nullptr) return S_OK;
  if (coreDriver == nullptr) return E_FAIL;
  void* service = nullptr;
  if (FAILED(coreDriver->QueryInterface(IID_IPrintOemDriverUni, &service)) || service == nullptr) {
    service_ = nullptr;
    return E_FAIL;
  }
  service_ = static_cast<IPrintOemDriverUni*>(service);
  // A host that wants the messages as lines of text (it has no desktop to show them on).
  void* report = nullptr;
  if (SUCCEEDED(coreDriver->QueryInterface(IID_IPrintOemHostReport, &report)) && report != nullptr) {
    hostReport_ = static_cast<IPrintOemHostReport*>(report);
    IPrintOemHostReport* sink = hostReport_;
    // The lambda captures the interface pointer and not `this`, and hands over an explicit length
    // because a string_view need not end in NUL.
    SetReportSink([sink](std::string_view line) { sink->ReportLine(line.data(), static_cast<uint32_t>(line.size())); });
  }
  // A host that can tell a cancelled job from a failed one.
  void* cancel = nullptr;
  if (SUCCEEDED(coreDriver->QueryInterface(IID_IPrintOemHostCancel, &cancel)) && cancel != nullptr) {
    hostCancel_ = static_cast<IPrintOemHostCancel*>(cancel);
  }
  return S_OK;
}

void IOemUni::ReportUnlessCancelled(int result) const {
  // After a cancel the failures that follow from it are no news to the user, who asked for it.
  if (hostCancel_ != nullptr && hostCancel_->JobCancelled()) return;
  // A host without the cancel interface gets each failure shown. ReportResult ignores results of 0
  // or more, so callers need not filter them.
  ReportResult(result);
}

// The first letter selects the list and the whole name is then compared exactly, so a new name is
// found only under its own letter. An empty name is mapped to a NUL because front() on an empty
// view is undefined; it ends in S_FALSE, as null does.
HRESULT IOemUni::GetImplementedMethod(const char* methodName) {
  if (methodName == nullptr) return S_FALSE;
  const std::string_view name(methodName);
  auto any = [&name](std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end() ? S_OK : S_FALSE;
  };
  switch (name.empty() ? '\0' : name.front()) {
    case 'C':
      return any({"CommandCallback", "Compression"});
    case 'D':
      return any({"DisableDriver", "DisablePDEV", "DriverDMS", "DevMode", "DownloadFontHeader", "DownloadCharGlyph"});
    case 'E':
      return any({"EnableDriver", "EnablePDEV"});
    case 'F':
      return any({"FilterGraphics"});
    case 'G':
      return any({"GetInfo"});
    case 'H':
      return any({"HalftonePattern"});
    case 'I':
      return any({"ImageProcessing"});
    case 'M':
      return any({"MemoryUsage"});
    case 'O':
      return any({"OutputCharStr"});
    case 'R':
      return any({"ResetPDEV"});
    case 'S':
      return any({"SendFontCmd"});
    case 'T':
      return any({"TextOutAsBitmap", "TTDownloadMethod", "TTYGetInfo"});
    case 'W':
      return any({"WritePrinter"});
    default:
      return S_FALSE;
  }
}

HRESULT IOemUni::DriverDMS(void*, void*, uint32_t, uint32_t*) { return E_NOTIMPL; }

HRESULT IOemUni::CommandCallback(PDEVOBJ device, uint32_t command, uint32_t, int32_t*, int32_t* result) {
  if (result != nullptr) *result = 0;
  OemPdev* pdev = PdevOf(device);
  if (command == kCommandJobEnd) {
    (void)FlushSpoolBuffer(device);
  } else if (command == kCommandPageEnd) {
    // The result is dropped here because EndPage has already reported a failure; the host gets
    // S_OK. Before a service is published the command does nothing.
    if (service_ != nullptr && pdev != nullptr) (void)EndPage(device);
  } else if (command >= 100 && command <= 109) {
    if (pdev != nullptr) {
      // The range test above keeps the index within 0 to 9. Command 106, for example, picks row 6,
      // which sets the horizontal word to 3 and the vertical word to 2.
      const auto& words = kResolutionWords[command - 100];
      pdev->params.horizontalResolution = words[0];
      pdev->params.verticalResolution = words[1];
    }
  } else if (command >= kCommandPlatenFirst) {
    // The number is only stored; the band that opens the job passes it on, so it has to arrive
    // before that band.
    if (pdev != nullptr) pdev->platenCommandId = static_cast<int32_t>(command);
  }
  return S_OK;
}

// Handles one band. The job is opened here and not earlier because its width comes from the band
// header. Bands that arrive after the page end are accepted without being processed. On failure
// the out result is null, on success it is the marker's address.
HRESULT IOemUni::ImageProcessing(PDEVOBJ device, uint8_t* bitmap, BandBitmapHeader* header, uint8_t*, int32_t,
                                 IPPARAMS* bandParams, uint8_t** result) {
  OemPdev* pdev = PdevOf(device);
  if (result == nullptr || pdev == nullptr || device->pOEMDM == nullptr || header == nullptr) {
    if (result != nullptr) *result = nullptr;
    return E_FAIL;
  }
  *result = &kBandDoneMarker;
  const OemPrivateDevmode& devmode = *device->pOEMDM;
  const int width = header->biWidth;

  int code = 0;
  // This is tested on each band and before the open, so a missing file leaves `needOpen` set and
  // no context is created for that band.
  if (devmode.iTransMode == 2 && !FileExists(devmode.szTransFile, sizeof(devmode.szTransFile))) {
    code = kTransferFileMissing;
  } else if (pdev->needOpen != 0) {
    JobOpenRequest request;
    request.documentName = DocumentNameOf(pdev->descriptor);
    request.platenCommandId = pdev->platenCommandId;
    request.bandWidth = width;
    request.device = device;
    request.service = service_;
    code = OpenJob(devmode, request, pdev->descriptor, pdev->params, pdev->record, pdev->context);
    if (code >= 0 && devmode.iTransMode == 1) {
      int error = 0;
      ZkTransferHandle transfer = ImgProc().OpenZkMakeTransFileParam(pdev->context, width, devmode.iResolution,
                                                                      devmode.iPlatenForm, &error);
      // A usable handle is kept even when `error` is negative, so that it is closed later. An
      // unusable one without an error gets a code of its own; with 0 the band would fall through
      // to ZkImgProcess as if no transfer had been asked for.
      if (IsUsableHandle(transfer)) {
        pdev->transfer = transfer;
      } else if (error >= 0) {
        error = ZK_E_CONTEXT_INCOMPLETE;
      }
      code = error;
    }
    // Cleared after a failed open too, so that later bands do not try to open the job again.
    pdev->needOpen = 0;
  }

  if (pdev->pageDone == 0 && code >= 0) {
    // A blank band is passed as null bits, but its size and top offset still reach the library.
    const uint8_t* bits = bandParams != nullptr && bandParams->bBlankBand ? nullptr : bitmap;
    const ZkBandInfo band{0, header->biWidth, header->biHeight};
    const int top = bandParams != nullptr ? bandParams->ptOffsetY : 0;
    if (pdev->transfer != nullptr) {
      code = ImgProc().ZkMakeTransFile(pdev->transfer, bits, &band, top);
    } else {
      code = ImgProc().ZkImgProcess(pdev->context, bits, &band, top, ExtraWord(devmode), pdev->params.whiteFloorOff);
    }
  }

  if (code < 0) {
    ReportUnlessCancelled(WithCallbackFailure(code, pdev->record.get()));
    *result = nullptr;
    return E_FAIL;
  }
  return S_OK;
}

// Setting `pageDone` before anything is closed makes a repeated page end return 0 and keeps the
// contexts from being closed twice.
int IOemUni::EndPage(PDEVOBJ device) {
  OemPdev* pdev = PdevOf(device);
  if (pdev == nullptr || pdev->pageDone != 0) return 0;
  pdev->pageDone = 1;
  if (IsUsableHandle(pdev->transfer)) (void)ImgProc().CloseZkMakeTransFileParam(pdev->transfer);
  pdev->transfer = nullptr;

  const int extra = device->pOEMDM != nullptr ? ExtraWord(*device->pOEMDM) : 0;
  // Both results are taken while the record still exists, since WithCallbackFailure reads the
  // callback's failure from it. The context is closed even when ZkEndPage fails.
  const int pageResult = WithCallbackFailure(ImgProc().ZkEndPage(pdev->context, extra), pdev->record.get());
  const int closeResult = WithCallbackFailure(ImgProc().CloseZkImgProcessParam(pdev->context), pdev->record.get());
  pdev->context = nullptr;
  const int recordResult = pdev->record != nullptr ? 0 : kNoTempRecord;
  pdev->record.reset();

  // A failure of the close comes before one of the page: close -5 with a record present gives -5,
  // while close 0 and page -7 gives -7. Without a record the minimum is at most -2, and -2 itself
  // counts as success.
  const int smaller = std::min(closeResult, recordResult);
  int result = smaller < 0 ? smaller : pageResult;
  if (CountsAsSuccess(result)) result = 0;
  if (result < 0) ReportUnlessCancelled(result);
  return result;
}

// These bytes go to the core driver's spool buffer, not through `spoolBuffer_`. Success is judged
// by the written count alone, so a short write gives S_FALSE.
HRESULT IOemUni::FilterGraphics(PDEVOBJ device, uint8_t* data, uint32_t length) {
  if (service_ == nullptr) return E_FAIL;
  uint32_t written = 0;
  (void)service_->DrvWriteSpoolBuf(device, data, length, &written);
  return written == length ? S_OK : S_FALSE;
}

HRESULT IOemUni::Compression(PDEVOBJ, uint8_t*, uint8_t*, uint32_t, uint32_t, int32_t*) { return E_NOTIMPL; }
HRESULT IOemUni::HalftonePattern(PDEVOBJ, uint8_t*, uint32_t, uint32_t, uint32_t, uint32_t, uint8_t*, uint32_t) {
  return E_NOTIMPL;
}
HRESULT IOemUni::MemoryUsage(PDEVOBJ, void*) { return E_NOTIMPL; }
HRESULT IOemUni::DownloadFontHeader(PDEVOBJ, void*, uint32_t*) { return E_NOTIMPL; }
HRESULT IOemUni::DownloadCharGlyph(PDEVOBJ, void*, uint32_t, uint32_t*, uint32_t*) { return E_NOTIMPL; }
HRESULT IOemUni::TTDownloadMethod(PDEVOBJ, void*, uint32_t*) { return E_NOTIMPL; }
HRESULT IOemUni::OutputCharStr(PDEVOBJ, void*, uint32_t, uint32_t, void*) { return E_NOTIMPL; }
HRESULT IOemUni::SendFontCmd(PDEVOBJ, void*, void*) { return E_NOTIMPL; }
HRESULT IOemUni::TextOutAsBitmap(SurfObj*, void*, void*, void*, void*, void*, void*, void*, void*, uint32_t) {
  return E_NOTIMPL;
}
HRESULT IOemUni::TTYGetInfo(PDEVOBJ, uint32_t, void*, uint32_t, uint32_t*) { return E_NOTIMPL; }

HRESULT IOemUni::FlushSpoolBuffer(PDEVOBJ device) {
  if (spoolFill_ == 0) return S_OK;
  const uint32_t size = spoolFill_;
  // The fill is reset before the write, so bytes that fail to go out are discarded and not sent
  // again with later data. An empty buffer succeeds even without a device.
  spoolFill_ = 0;
  if (device == nullptr || device->hPrinter == nullptr) return E_FAIL;
  uint32_t written = 0;
  const bool ok = device->hPrinter->WritePrinter(spoolBuffer_.data(), size, &written);
  return ok && written == size ? S_OK : E_FAIL;
}

HRESULT IOemUni::WritePrinter(PDEVOBJ device, void* data, uint32_t length, uint32_t* written) {
  if (device == nullptr || data == nullptr || length == 0) return S_OK;
  const auto* bytes = static_cast<const uint8_t*>(data);
  uint32_t taken = 0;
  while (taken < length) {
    // With 2000 bytes waiting and 100 new ones, the first part is 48, which fills and flushes the
    // buffer, and the other 52 stay behind. A full buffer is flushed at once, so there is room on
    // each pass and the loop advances.
    const uint32_t part = std::min(length - taken, kSpoolBufferSize - spoolFill_);
    std::memcpy(spoolBuffer_.data() + spoolFill_, bytes + taken, part);
    spoolFill_ += part;
    taken += part;
    if (spoolFill_ == kSpoolBufferSize && FAILED(FlushSpoolBuffer(device))) {
      if (written != nullptr) *written = 0;
      return E_FAIL;
    }
  }
  // Bytes still waiting in the buffer are counted as written; an error in sending them shows up
  // only in a later flush.
  if (written != nullptr) *written = length;
  return S_OK;
}

}  // namespace zokununi
