/*
 * Runs a raster job through the rendering plug-in, playing the core driver's part towards it. Run
 * sets up a CoreDriver, loads the plug-in and hands both to a Job, which enables the driver, makes
 * the device state, opens the document, sends the commands and pages, and then closes these in
 * reverse order. Rows are pulled from the PageSource a band at a time and pushed into
 * ImageProcessing, while the job's bytes come back through CoreDriver to the caller's sink. Job
 * keeps its first error in the RunResult, and Run settles at the end whether the job succeeded,
 * failed or was stopped.
 */
#include "filter/RasterHost.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "driver/PrintOemUni.h"
#include "filter/JobPlaten.h"
#include "platform/Directories.h"

namespace raster_host {

using namespace driver;

namespace {

inline constexpr char kPluginFileName[] = "libDuviduUni.so";
// Pages wider than this are refused (the band header's width is a 32-bit signed number, and a
// band of 600 lines must stay allocatable).
inline constexpr uint32_t kMaxWidth = 65536;
inline constexpr uint32_t kHostDriverVersion = 0x20000;
inline constexpr uint32_t kPageEndCommand = 21;

// The resolution command of `iResolution` 0, 1 and 2.
constexpr uint32_t ResolutionCommand(int32_t resolution) {
  switch (resolution) {
    case 0:
      return 100;
    case 1:
      return 105;
    case 2:
      return 108;
    default:
      // Zero stands for no command: RunDevice then sends none for the resolution.
      return 0;
  }
}

// Whether the job's owner asked for a stop (a throwing question counts as yes).
bool StopAsked(const JobSettings& settings) {
  // A job without the callback is never stopped. Catching here also keeps the caller's exception
  // from passing through the plug-in, which asks by way of JobCancelled.
  try {
    return settings.stopRequested && settings.stopRequested();
  } catch (...) {
    return true;
  }
}

// The core driver's side: its service to the plug-in, its printer handle, the line sink for the
// plug-in's messages and the answer whether the job was cancelled. It lives on the host's stack;
// references only count.
class CoreDriver final : public IPrintOemDriverUni,
                         public IPrintOemHostReport,
                         public IPrintOemHostCancel,
                         public IPrinterHandle {
 public:
  CoreDriver(const JobSettings& settings, const ByteSink& sink) : settings_(settings), sink_(sink) {}

  // Each interface needs its own cast: with several base classes their parts lie at different
  // addresses, and a bare this stored in a void pointer could hand the plug-in the wrong function
  // table.
  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualGUID(iid, IID_IUnknown) || IsEqualGUID(iid, IID_IPrintOemDriverUni)) {
      *object = static_cast<IPrintOemDriverUni*>(this);
    } else if (IsEqualGUID(iid, IID_IPrintOemHostReport)) {
      *object = static_cast<IPrintOemHostReport*>(this);
    } else if (IsEqualGUID(iid, IID_IPrintOemHostCancel)) {
      *object = static_cast<IPrintOemHostCancel*>(this);
    } else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    ++references_;
    return S_OK;
  }
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override { return --references_; }

  HRESULT DrvWriteSpoolBuf(PDEVOBJ, const void* buffer, uint32_t size, uint32_t* written) override {
    const bool ok = Put(buffer, size);
    // A write counts whole or not at all: on failure 0 is reported, even if the sink took some of
    // the bytes.
    if (written != nullptr) *written = ok ? size : 0;
    return ok ? S_OK : E_FAIL;
  }

  HRESULT DrvGetStandardVariable(PDEVOBJ, uint32_t index, void* buffer, uint32_t size, uint32_t* needed) override {
    // The size is given before the checks, so a call that fails for a missing or short buffer
    // still learns how much room it needs.
    if (needed != nullptr) *needed = sizeof(int32_t);
    if (index != SVI_COPIES || buffer == nullptr || size < sizeof(int32_t)) return E_FAIL;
    std::memcpy(buffer, &settings_.copies, sizeof(int32_t));
    return S_OK;
  }

  void ReportLine(const char* line, uint32_t length) override {
    // Set even when there is no report callback, because Run takes a reported line as a failure if
    // no other error was recorded.
    reported_ = true;
    if (settings_.report) settings_.report(std::string_view(line, length));
  }

  // A stop asked for by the job's owner (a cancel) is no failure the plug-in should show.
  bool JobCancelled() override { return StopAsked(settings_); }

  bool WritePrinter(const void* data, uint32_t size, uint32_t* written) override {
    const bool ok = Put(data, size);
    if (written != nullptr) *written = ok ? size : 0;
    return ok;
  }

  bool SinkFailed() const { return sinkFailed_; }
  bool Reported() const { return reported_; }
  ULONG References() const { return references_; }

 private:
  bool Put(const void* data, size_t size) {
    // An empty write succeeds without reaching the sink, so a null pointer with size 0 is no
    // error.
    if (size == 0) return true;
    if (data == nullptr || !sink_) {
      sinkFailed_ = true;
      return false;
    }
    bool ok = false;
    // An exception from the sink becomes a failed write here, so that it does not unwind through
    // the plug-in's frames.
    try {
      ok = sink_(data, size);
    } catch (...) {
      ok = false;
    }
    // The flag is never cleared: after one failed write, Run still sees it even if the plug-in
    // carries on and later writes succeed.
    if (!ok) sinkFailed_ = true;
    return ok;
  }

  // Both references point at Run's arguments, which must outlive this object.
  const JobSettings& settings_;
  const ByteSink& sink_;
  ULONG references_ = 1;
  bool sinkFailed_ = false;
  bool reported_ = false;
};

// The core driver's own graphics functions: raster pages need no drawing, so they succeed.
intptr_t CoreSucceeds(SurfObj*, void*) { return TRUE; }

// The loaded library and its plug-in object, released and unloaded on every path.
class LoadedPlugin {
 public:
  // The object is released first, since its code lies in the library. The library is unloaded if
  // it agrees or does not export the question; otherwise it stays mapped, so that anything of it
  // still in use keeps its code.
  ~LoadedPlugin() {
    if (plugin != nullptr) plugin->Release();
    if (library_ != nullptr) {
      auto canUnload = reinterpret_cast<PFN_DllCanUnloadNow>(::dlsym(library_, kDllCanUnloadNowName));
      if (canUnload == nullptr || canUnload() == S_OK) ::dlclose(library_);
    }
  }

  // An empty string, or why the plug-in could not be had.
  std::string Load(const std::filesystem::path& directory) {
    const std::string path = (directory / kPluginFileName).string();
    // RTLD_NOW makes a missing symbol fail here with a reason instead of at some call in the
    // middle of a job; RTLD_LOCAL keeps the plug-in's symbols out of the lookup for libraries
    // loaded later.
    library_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library_ == nullptr) {
      const char* reason = ::dlerror();
      return "cannot load " + path + ": " + (reason != nullptr ? reason : "unknown error");
    }
    auto getClassObject = reinterpret_cast<PFN_DllGetClassObject>(::dlsym(library_, kDllGetClassObjectName));
    // From here on the early returns can leave library_ set, as the destructor unloads it.
    if (getClassObject == nullptr) return path + " has no " + kDllGetClassObjectName;
    void* factory = nullptr;
    if (FAILED(getClassObject(CLSID_OEMRENDER, IID_IClassFactory, &factory)) || factory == nullptr) {
      return path + " offers no class factory of the rendering plug-in";
    }
    auto* classFactory = static_cast<IClassFactory*>(factory);
    void* object = nullptr;
    const HRESULT created = classFactory->CreateInstance(nullptr, IID_IPrintOemUni2, &object);
    // The factory's reference is given back before the result is looked at, so that the failure
    // path does not leak it.
    classFactory->Release();
    if (FAILED(created) || object == nullptr) return path + " could not make the rendering plug-in object";
    plugin = static_cast<IPrintOemUni2*>(object);
    return {};
  }

  IPrintOemUni2* plugin = nullptr;

 private:
  void* library_ = nullptr;
};

// The first entry with the number wins. An empty table or an unlisted number gives null, which
// CallHook answers with FALSE without calling anything, so the plug-in need not hook each
// function.
GraphicsFunction HookOf(const DRVENABLEDATA& data, uint32_t function) {
  for (uint32_t i = 0; i < data.c && data.pdrvfn != nullptr; ++i) {
    if (data.pdrvfn[i].iFunc == function) return data.pdrvfn[i].pfn;
  }
  return nullptr;
}

intptr_t CallHook(GraphicsFunction hook, SurfObj* surface, void* arguments) {
  return hook != nullptr ? hook(surface, arguments) : FALSE;
}

// One job's run, after the plug-in is loaded and published.
class Job {
 public:
  // Building platens_ reads the platen table once, before the plug-in is enabled; RunPage then
  // asks it about the first page.
  Job(IPrintOemUni2& plugin, PageSource& pages, const JobSettings& settings, CoreDriver& core, RunResult& result)
      : plugin_(plugin), pages_(pages), settings_(settings), core_(core), result_(result), platens_(settings.devmode) {}

  // The first reason stays, since later failures are often only its consequences.
  void Fail(std::string reason) {
    if (result_.error.empty()) result_.error = std::move(reason);
    failed_ = true;
  }

  void Run() {
    if (FAILED(plugin_.PublishDriverInterface(static_cast<IPrintOemDriverUni*>(&core_)))) {
      return Fail("the rendering plug-in refused the core driver's interface");
    }
    DRVENABLEDATA pluginData{};
    if (FAILED(plugin_.EnableDriver(kHostDriverVersion, sizeof(pluginData), &pluginData))) {
      return Fail("the rendering plug-in could not be enabled");
    }
    // RunDevice returns nothing and records its failures in result_, so DisableDriver follows it
    // in either case.
    RunDevice(pluginData);
    (void)plugin_.DisableDriver();
  }

 private:
  void RunDevice(const DRVENABLEDATA& pluginData) {
    // These tables are locals, but this frame lasts until after DisablePDEV, so they stay valid
    // for as long as the device state exists.
    DRVFN coreFunctions[] = {{INDEX_DrvStartDoc, &CoreSucceeds}, {INDEX_DrvStartPage, &CoreSucceeds},
                             {INDEX_DrvSendPage, &CoreSucceeds}, {INDEX_DrvEndDoc, &CoreSucceeds}};
    DRVENABLEDATA coreData{kHostDriverVersion, static_cast<uint32_t>(std::size(coreFunctions)), coreFunctions};
    // The plug-in is pointed at a copy, which keeps the caller's settings as they were.
    devmode_ = settings_.devmode;
    device_.pOEMDM = &devmode_;
    device_.hPrinter = &core_;
    DEVINFO devInfo{};
    void* pdev = nullptr;
    if (FAILED(plugin_.EnablePDEV(&device_, "Duvidu", 0, nullptr, 0, nullptr, sizeof(devInfo), &devInfo, &coreData,
                                  &pdev)) ||
        pdev == nullptr) {
      return Fail("the rendering plug-in could not make its device state");
    }
    device_.pdevOEM = pdev;
    surface_.dhpdev = &device_;
    // Looked up once, as RunPage calls both hooks for each page it sends.
    startPage_ = HookOf(pluginData, INDEX_DrvStartPage);
    sendPage_ = HookOf(pluginData, INDEX_DrvSendPage);

    StartDocArgs startDoc{settings_.title.c_str(), 1};
    (void)CallHook(HookOf(pluginData, INDEX_DrvStartDoc), &surface_, &startDoc);
    Command(10);

    // The first page is fetched before the resolution and platen commands because its platen index
    // decides the latter. The platen command goes out once for the job; the index of a later page
    // sends none.
    PageInfo page;
    bool havePage = NextPage(page);
    if (const uint32_t resolution = ResolutionCommand(devmode_.iResolution); resolution != 0) Command(resolution);
    if (havePage && page.platenIndex && *page.platenIndex >= 0) {
      Command(kPlatenCommandBase + static_cast<uint32_t>(*page.platenIndex));
    }
    while (havePage) {
      const bool complete = RunPage(page);
      if (!complete) break;
      havePage = NextPage(page);
    }

    // Reached however the page loop ended, so a job that failed, was stopped or had no page still
    // closes its document and gives back its device state.
    Command(11);
    EndDocArgs endDoc{};
    (void)CallHook(HookOf(pluginData, INDEX_DrvEndDoc), &surface_, &endDoc);
    (void)plugin_.DisablePDEV(&device_);
  }

  void Command(uint32_t command) {
    int32_t ignored = 0;
    (void)plugin_.CommandCallback(&device_, command, 0, nullptr, &ignored);
  }

  bool NextPage(PageInfo& page) {
    if (!pages_.NextPage(page)) {
      // An empty reason means that the pages simply ran out, which is the normal end.
      if (const std::string why = pages_.Failed(); !why.empty()) Fail(why);
      return false;
    }
    // Besides being a total, this count serves RunPage as the page's number, starting at 1.
    ++result_.pagesRead;
    return true;
  }

  bool StopRequested() const { return StopAsked(settings_); }

  // Sends one page; false when the job cannot go on (its page end has run all the same).
  bool RunPage(const PageInfo& page) {
    const uint32_t pageNumber = result_.pagesRead;
    if (page.width == 0 || page.width > kMaxWidth) {
      Fail("page " + std::to_string(pageNumber) + " is " + std::to_string(page.width) +
           " pixels wide (1 to " + std::to_string(kMaxWidth) + " are printable)");
      return false;
    }
    // The first page's first band opens the image processing at the page's width; a page wider
    // than the job's platen would overflow the job's lines, so it is refused before that.
    if (pageNumber == 1) {
      // Without a readable platen table there is no answer and no limit. With one, a platen 1600
      // hundredths of an inch wide allows 1600 * 6 = 9600 pixels, so a page of 9601 is refused.
      const std::optional<Platen> platen = platens_.For(page.platenIndex);
      if (platen && page.width > platen->widthPixels) {
        Fail("page " + std::to_string(pageNumber) + " is " + std::to_string(page.width) +
             " pixels wide, wider than its platen \"" + platen->name + "\" of " + std::to_string(platen->widthPixels) +
             " pixels");
        return false;
      }
    }
    (void)CallHook(startPage_, &surface_, nullptr);
    // Rounds the width up to a multiple of four pixels. A width of 5 gives 8: each row then holds
    // 15 bytes from the source in a stride of 24, and the last 9 are padding.
    const uint32_t padded = (page.width + 3) / 4 * 4;
    const size_t sourceStride = static_cast<size_t>(page.width) * 3;
    const size_t stride = static_cast<size_t>(padded) * 3;
    bool complete = true;
    try {
      // Sized for a full band even if the page is shorter. The vector keeps its memory between
      // pages, so pages of equal width allocate once.
      band_.resize(stride * kBandLines);
    } catch (const std::bad_alloc&) {
      Fail("no memory for a band of page " + std::to_string(pageNumber));
      complete = false;
    }
    for (uint32_t top = 0; complete && top < page.height; top += kBandLines) {
      // Asked once a band, so a cancel waits for the band in work to finish. No error is recorded
      // here; Run supplies the text for a stopped job.
      if (StopRequested()) {
        result_.stopped = true;
        complete = false;
        break;
      }
      // The last band takes what is left: with 600 lines a band, a page of 1300 rows is sent as
      // 600, 600 and 100.
      const uint32_t lines = std::min(kBandLines, page.height - top);
      bool blank = true;
      for (uint32_t line = 0; line < lines; ++line) {
        uint8_t* row = band_.data() + line * stride;
        if (!pages_.ReadRow(row)) {
          const std::string why = pages_.Failed();
          Fail(why.empty() ? "page " + std::to_string(pageNumber) + " ended early" : why);
          complete = false;
          break;
        }
        // ReadRow fills the source's bytes only, so the padding is whitened for each row;
        // otherwise bytes left from an earlier page of another width could print.
        std::memset(row + sourceStride, 0xFF, stride - sourceStride);
        // The first row that is not pure white settles the question, and the band's later rows are
        // no longer scanned.
        if (blank) blank = std::all_of(row, row + sourceStride, [](uint8_t v) { return v == 0xFF; });
      }
      if (!complete) break;
      BandBitmapHeader header;
      header.biWidth = static_cast<int32_t>(padded);
      header.biHeight = static_cast<int32_t>(lines);
      // Fits easily: the widest band is 65536 * 3 * 600 = 117964800 bytes.
      header.biSizeImage = static_cast<uint32_t>(stride * lines);
      IPPARAMS band;
      band.ptOffsetY = static_cast<int32_t>(top);
      band.bBlankBand = blank ? TRUE : FALSE;
      uint8_t* out = nullptr;
      if (FAILED(plugin_.ImageProcessing(&device_, band_.data(), &header, nullptr, 0, &band, &out))) {
        Fail("a band of page " + std::to_string(pageNumber) + " failed");
        complete = false;
      }
    }
    // Also runs after a failed or stopped band loop, so that a page that was started is ended
    // before the document is closed.
    Command(kPageEndCommand);
    (void)CallHook(sendPage_, &surface_, nullptr);
    if (complete && pageNumber == 1 && !failed_) result_.pagesPrinted = 1;
    return complete;
  }

  IPrintOemUni2& plugin_;
  PageSource& pages_;
  const JobSettings& settings_;
  CoreDriver& core_;
  RunResult& result_;
  const JobPlatens platens_;
  OemPrivateDevmode devmode_{};
  DevObj device_{};
  SurfObj surface_{};
  GraphicsFunction startPage_ = nullptr;
  GraphicsFunction sendPage_ = nullptr;
  std::vector<uint8_t> band_;
  bool failed_ = false;
};

}  // namespace

RunResult Run(PageSource& pages, const JobSettings& settings, const ByteSink& sink) {
  RunResult result;
  try {
    // Declared outside the inner block so that it outlives the plug-in, which may still call it
    // while being released. Its flags are read after that block for the same reason.
    CoreDriver core(settings, sink);
    {
      LoadedPlugin loaded;
      const std::filesystem::path directory =
          settings.driverDirectory.empty() ? platform::DriverDirectory() : settings.driverDirectory;
      if (std::string why = loaded.Load(directory); !why.empty()) {
        result.error = std::move(why);
        return result;
      }
      Job job(*loaded.plugin, pages, settings, core, result);
      job.Run();
    }
    // Each of these fills in only an empty error, so the Job's own reason ranks first, then a
    // failed write, then a line the plug-in reported.
    if (core.SinkFailed() && result.error.empty()) result.error = "the job's bytes could not be written";
    if (core.Reported() && result.error.empty()) result.error = "the rendering plug-in reported a failure";
    // Failures after the owner's cancel (writes refused from then on) are the cancel's: the job
    // counts as stopped, as the plug-in, which shows no message then, takes it.
    if (!result.error.empty() && !result.stopped && StopAsked(settings)) result.stopped = true;
    result.ok = result.error.empty() && !result.stopped;
    if (result.stopped && result.error.empty()) result.error = "the job was stopped";
    // A job that failed or was stopped claims no printed page, even if its first page went
    // through.
    if (!result.ok) result.pagesPrinted = 0;
  } catch (const std::bad_alloc&) {
    result.ok = false;
    result.error = "no memory";
  } catch (...) {
    result.ok = false;
    result.error = "unexpected failure";
  }
  return result;
}

}  // namespace raster_host
