/*
 * Shows a printer's settings in a property sheet and plays the core driver for the user-interface
 * plug-in that adds pages and options to it. Prepare opens the printer, loads its stored settings
 * and the plug-in, lets the plug-in convert its private part, then builds the sheet and collects
 * the option items; Run shows it. The plug-in reaches back through SheetFunction for pages and
 * data and through Service for core settings. Both sides work on devMode_ in memory, and
 * ApplyAndStore writes a copy of it to the printer in document mode. The destructor removes the
 * pages before it releases the plug-in.
 */
#include "PreferencesHost.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>

#include "PreferencesIds.h"
#include "driver/DevModeOperation.h"
#include "platform/Directories.h"
#include "platform/Registry.h"
#include "platform/TextConversion.h"
#include "ui/Language.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"
#include "ui/StringTable.h"
#include "ui/TreeView.h"
#include "ui_modules/PreferencesModule.h"

namespace preferences {

using namespace driver;

namespace {

constexpr std::string_view kPluginFileName = "libDuviduUi.so";
constexpr std::string_view kPageSizeOption = "PageSize";
constexpr uintptr_t kFirstTextAddress = 0x10000;  // below: the number of a built-in string

// The hosts alive in this process: the plug-in's page switch may call after a sheet is gone.
std::mutex& LiveMutex() {
  static std::mutex mutex;
  return mutex;
}
// Read and changed only with LiveMutex held.
std::set<void*>& LiveHosts() {
  static std::set<void*> hosts;
  return hosts;
}

std::u16string FromUtf8(std::string_view text) {
  std::u16string out;
  for (unsigned char c : text) out += static_cast<char16_t>(c);  // names of printers are ASCII in practice
  return out;
}

// An id without a text gives an empty string, so a missing translation never stops the sheet.
std::u16string HostString(int id) {
  return ui::LoadString(PreferencesModule(), static_cast<uint32_t>(id), ui::ReadSetupLangId(platform::Registry()))
      .value_or(std::u16string());
}

std::u16string Caption(int id, std::string_view printer) {
  std::u16string text = HostString(id);
  // Only the first %s is replaced; a caption without one is used as it is.
  const size_t at = text.find(u"%s");
  if (at != std::u16string::npos) text.replace(at, 2, FromUtf8(printer));
  return text;
}

// The PageSize keyword of a platen in the shipped printer description: "P" and the platen's name
// without blanks ("7 x 8" gives "P7x8").
std::string PageSizeKeyword(const PlatenEntry& platen) {
  std::string keyword = "P";
  // strnlen stops at the end of the array, so a name that fills the field without a terminator is
  // not read past it.
  for (char c : std::string_view(platen.name, strnlen(platen.name, sizeof platen.name))) {
    if (c != ' ') keyword += c;
  }
  return keyword;
}

// Turns the two stored resolutions into the list position that UpdateSetting turns back: 1200 by
// 600 is 1 and 1200 by 1200 is 2. Any other pair, 600 by 600 among them, shows as 0.
int QualityIndex(const StoredDevModeHead& head) {
  if (head.dmPrintQuality == 1200 && head.dmYResolution == 1200) return 2;
  if (head.dmPrintQuality == 1200 && head.dmYResolution == 600) return 1;
  return 0;
}

}  // namespace

// The core driver's user-interface service.
class PreferencesHost::Service final : public IPrintOemDriverUI {
 public:
  explicit Service(PreferencesHost& host) : host_(host) {}
  // Takes no reference on success, because the counts below are constants and the host alone
  // decides the lifetime.
  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualGUID(iid, IID_IUnknown) || IsEqualGUID(iid, IID_IPrintOemDriverUI)) {
      *object = static_cast<IPrintOemDriverUI*>(this);
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // The host owns the service and outlives the plug-in's reference.
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT DrvUpdateUISetting(OEMUIOBJ*, OPTITEM* item, uint32_t, uint32_t) override {
    if (item == nullptr) return E_INVALIDARG;
    // Changes the settings in memory only; the printer sees them when the sheet is applied.
    host_.UpdateSetting(*item);
    return S_OK;
  }

 private:
  PreferencesHost& host_;
};

// The sheet's heap: blocks freed with the host.
struct PreferencesHost::Heap : OEMHEAP {
  Heap() {
    // The lambda captures nothing, so that it converts to the plain function pointer in OEMHEAP;
    // it finds its blocks by casting the heap pointer back to Heap. There is no call to free a
    // single block.
    Alloc = [](OEMHEAP* heap, size_t bytes) -> void* {
      auto& blocks = static_cast<Heap*>(heap)->blocks;
      // make_unique zeroes the block. When the vector grows it moves the owning pointers and not
      // the blocks, so addresses handed out earlier stay valid.
      blocks.push_back(std::make_unique<uint8_t[]>(bytes));
      return blocks.back().get();
    };
  }
  std::vector<std::unique_ptr<uint8_t[]>> blocks;
};

// The core driver's options page: the tree of the visible items and the three controls beside it.
class PreferencesHost::CorePage : public ui::PropertyPage {
 public:
  CorePage(PreferencesHost& host, int templateId) : PropertyPage(PreferencesModule(), templateId), host_(host) {}

  bool OnInitDialog() override {
    // The tree is filled from the items Prepare gathered, so Prepare must have finished before the
    // sheet is shown. A template without the control is left alone.
    if (auto* tree = ItemAs<ui::TreeView>(kOptionsTree)) host_.FillTree(*tree);
    return true;
  }
  bool OnSetActive() override {
    Notify(CPSUICB_REASON_SETACTIVE);
    return true;
  }
  bool OnKillActive() override {
    Notify(CPSUICB_REASON_KILLACTIVE);
    return true;
  }

 private:
  void Notify(uint16_t reason) {
    OEMCUIPPARAM& tree = host_.tree_;
    // The plug-in sets this callback in tree_ if it wants page events; without one they are
    // dropped.
    if (tree.OEMCUIPCallback == nullptr) return;
    CPSUICBPARAM param;
    param.Reason = reason;
    param.hDlg = Widget();
    param.pOptItem = tree.pOEMOptItems;
    param.cOptItem = tree.cOEMOptItems;
    param.PageIndex = Sheet() != nullptr ? Sheet()->GetPageIndex(*this) : 0;
    tree.OEMCUIPCallback(&param, &tree);
  }

  PreferencesHost& host_;
};

// A plug-in's page: a frame of the host in which the plug-in makes its own window.
class PreferencesHost::PluginPage : public ui::PropertyPage {
 public:
  PluginPage(PreferencesHost& host, const COMPROPSHEETUI& sheet, const DLGPAGE& page)
      : PropertyPage(PreferencesModule(), kPluginPageFrame), host_(host), sheet_(sheet), page_(page) {
    // The tab name is copied, so it need not outlive this call, unlike the sheet record, which is
    // held by reference.
    if (page.pTabName != nullptr) tabName_ = page.pTabName;
  }

  std::u16string GetText() const override { return tabName_; }

  bool OnInitDialog() override {
    // The host passed here is the handle the plug-in gives back to SheetFunction, which looks it
    // up among the live hosts.
    if (page_.create != nullptr) window_ = page_.create(Widget(), &host_.functions_, &host_);
    return true;
  }
  bool OnSetActive() override {
    Notify(CPSUICB_REASON_SETACTIVE);
    return true;
  }
  bool OnKillActive() override {
    Notify(CPSUICB_REASON_KILLACTIVE);
    return true;
  }
  bool OnApply() override {
    Notify(CPSUICB_REASON_APPLYNOW);
    return true;
  }
  void OnDestroy() override {
    if (window_ != nullptr && page_.destroy != nullptr) page_.destroy(window_);
    // Cleared so that a second call cannot destroy the same window twice.
    window_ = nullptr;
  }

 private:
  void Notify(uint16_t reason) {
    if (sheet_.pfnCallBack == nullptr) return;
    CPSUICBPARAM param;
    param.Reason = reason;
    param.hDlg = Widget();
    param.pOptItem = sheet_.pOptItem;
    param.cOptItem = sheet_.cOptItem;
    param.UserData = sheet_.UserData;
    param.PageIndex = Sheet() != nullptr ? Sheet()->GetPageIndex(*this) : -1;
    sheet_.pfnCallBack(&param);
  }

  PreferencesHost& host_;
  // Only a reference: the plug-in must keep its sheet record in place for as long as the page
  // exists, since Notify reads the callback and items from it each time.
  const COMPROPSHEETUI& sheet_;
  DLGPAGE page_;
  std::u16string tabName_;
  void* window_ = nullptr;
};

bool PreferencesSheet::OnApplied() { return host_.ApplyAndStore(); }

PreferencesHost::PreferencesHost(std::string printerName, Mode mode)
    : printerName_(std::move(printerName)), mode_(mode), heap_(std::make_unique<Heap>()) {
  functions_.call = &PreferencesHost::SheetFunction;
  std::lock_guard lock(LiveMutex());
  // Registered before the plug-in can learn the handle, or its first calls would be turned away
  // with -1.
  LiveHosts().insert(this);
}

PreferencesHost::~PreferencesHost() {
  {
    // Waits for a running SheetFunction call to end, and later calls get -1. The lock is let go
    // before the teardown below, because a plug-in calling back from there on this thread would
    // otherwise block on it for ever.
    std::lock_guard lock(LiveMutex());
    LiveHosts().erase(this);
  }
  // The pages hold plug-in function pointers and a reference to its sheet record, so they go while
  // the plug-in object still exists.
  pluginPages_.clear();
  corePage_.reset();
  sheet_.reset();
  if (plugin_ != nullptr) {
    PROPSHEETUI_INFO info;
    info.Reason = PROPSHEETUI_REASON_DESTROY;
    // The destroy notice goes to the same entry point that received the init call in Prepare.
    if (mode_ == Mode::Document) {
      plugin_->DocumentPropertySheets(&info, 0);
    } else {
      plugin_->DevicePropertySheets(&info, 0);
    }
    plugin_->Release();
  }
  // The library stays mapped (it is made so): its page switch may still be waiting.
}

bool PreferencesHost::LoadPlugin(std::string& error) {
  const std::filesystem::path path = platform::DriverDirectory() / kPluginFileName;
  // RTLD_NOW makes an unresolved symbol fail here, where it can be reported, and not at a later
  // call in the open sheet. RTLD_LOCAL keeps the plug-in's symbols from other libraries.
  library_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library_ == nullptr) {
    const char* reason = ::dlerror();
    error = "cannot load the driver's plug-in " + path.string() + (reason != nullptr ? std::string(": ") + reason : "");
    return false;
  }
  auto get = reinterpret_cast<PFN_DllGetClassObject>(::dlsym(library_, kDllGetClassObjectName));
  void* object = nullptr;
  if (get == nullptr || FAILED(get(CLSID_DuviduUi, IID_IClassFactory, &object)) || object == nullptr) {
    error = "the driver's plug-in " + path.string() + " has no class factory";
    return false;
  }
  auto* factory = static_cast<IClassFactory*>(object);
  void* plugin = nullptr;
  const HRESULT made = factory->CreateInstance(nullptr, IID_IPrintOemUI, &plugin);
  // The factory is needed for one object only and is released whether or not that object was made.
  factory->Release();
  if (FAILED(made) || plugin == nullptr) {
    error = "the driver's plug-in made no user-interface object";
    return false;
  }
  plugin_ = static_cast<IPrintOemUI*>(plugin);
  return true;
}

// Builds the core options from devMode_.head, which Prepare must have loaded by then. Device mode
// has a single heading and no settings.
void PreferencesHost::MakeCoreItems() {
  coreItems_.clear();
  const auto add = [&](uint8_t id, std::u16string name, int32_t sel) {
    // The number of items so far is the slot for the name and is the same on both lines, because
    // the item is pushed last. pName points into that stored text, so the names must stay put
    // while the items are in use.
    coreNames_[coreItems_.size()] = std::move(name);
    OPTITEM item;
    item.DMPubID = id;
    item.pName = coreNames_[coreItems_.size()].c_str();
    item.Sel = sel;
    coreItems_.push_back(item);
  };
  const StoredDevModeHead& head = devMode_.head;
  if (mode_ == Mode::Device) {
    add(DMPUB_NONE, u"Installable Options", 0);
    return;
  }
  add(DMPUB_PRINTQUALITY, u"Print Quality", QualityIndex(head));
  add(DMPUB_COLOR, u"Color", 1);
  add(DMPUB_FORMNAME, u"Paper Size", head.iFormIndex);
  add(DMPUB_ICMMETHOD, u"Image Color Management", head.iColorManagement);
  add(DMPUB_MEDIATYPE, u"Media Type", head.iMediaType);
  add(DMPUB_QUALITY, u"Quality", head.iQuality);
  add(DMPUB_NONE, u"Document Options", 0);
}

bool PreferencesHost::Prepare(std::string& error) {
  platform::Spooler& spooler = platform::SystemSpooler();
  auto opened = spooler.OpenPrinter(printerName_, platform::SpoolerAccess::Administer);
  if (!opened) {
    error = "cannot open the printer \"" + printerName_ + "\" (error " + std::to_string(opened.code) + ")";
    return false;
  }
  printer_ = std::move(*opened.value);
  const StoredDevMode stored = LoadStoredDevMode(*printer_);
  // The public part is taken over unchanged, while the private part reaches devMode_ only through
  // the plug-in's conversion below.
  devMode_.head = stored.head;
  ReadPlatenTable(platform::DriverDirectory() / kPlatenTableFileName, platens_);
  if (!LoadPlugin(error)) return false;

  OemDevModeParam convert;
  convert.pOEMDMIn = &stored.privateData;
  convert.cbOEMDMIn = sizeof stored.privateData;
  convert.pOEMDMOut = &devMode_.privateData;
  convert.cbOEMDMOut = sizeof devMode_.privateData;
  convert.printerName = printerName_;
  convert.spooler = &spooler;
  if (FAILED(plugin_->DevMode(OEMDM_CONVERT, &convert))) {
    error = "the driver's plug-in could not convert the stored settings";
    return false;
  }
  // Published before the plug-in is asked for pages or options, so that it can already change core
  // settings during those calls.
  service_ = std::make_unique<Service>(*this);
  plugin_->PublishDriverInterface(service_.get());

  // Both parameter blocks point into this host: the printer, the name, the heap and the two halves
  // of devMode_. What the plug-in writes through them is therefore what ApplyAndStore later saves.
  sheetParam_.hPrinter = printer_.get();
  sheetParam_.pPrinterName = printerName_.c_str();
  sheetParam_.hModule = library_;
  sheetParam_.hOEMHeap = heap_.get();
  sheetParam_.pPublicDM = &devMode_.head;
  sheetParam_.pOEMDM = &devMode_.privateData;
  // The host always edits the printer's stored defaults.
  sheetParam_.dwFlags = OEMUIPS_USER_DEFAULT;
  tree_.hPrinter = printer_.get();
  tree_.pPrinterName = printerName_.c_str();
  tree_.hOEMHeap = heap_.get();
  tree_.pPublicDM = &devMode_.head;
  tree_.pOEMDM = &devMode_.privateData;
  tree_.dwFlags = OEMUIPS_USER_DEFAULT;

  const bool document = mode_ == Mode::Document;
  sheet_ = std::make_unique<PreferencesSheet>(
      Caption(document ? kStrPreferencesTitle : kStrPropertiesTitle, printerName_), *this);
  corePage_ = std::make_unique<CorePage>(*this, document ? kCoreOptionsPage : kDeviceSettingsPage);
  // Added before the plug-in gets its turn, so the core page has index 0 and the plug-in's pages
  // start at 1.
  sheet_->AddPage(*corePage_);
  MakeCoreItems();

  PROPSHEETUI_INFO info;
  info.Reason = PROPSHEETUI_REASON_INIT;
  // With this handle and function table the plug-in adds its pages through SheetFunction, so
  // sheet_ must already exist.
  info.hComPropSheet = this;
  info.pfnComPropSheet = &functions_;
  info.lParamInit = reinterpret_cast<intptr_t>(&sheetParam_);
  const HRESULT added = document ? plugin_->DocumentPropertySheets(&info, 0) : plugin_->DevicePropertySheets(&info, 0);
  if (FAILED(added) || info.Result <= 0) {
    error = "the driver's plug-in refused the sheet";
    return false;
  }

  const uint32_t treeMode = document ? OEMCUIP_DOCPROP : OEMCUIP_PRNPROP;
  // The plug-in gets a pointer into coreItems_, so that vector must not grow or shrink from here
  // on.
  tree_.pDrvOptItems = coreItems_.data();
  tree_.cDrvOptItems = static_cast<uint32_t>(coreItems_.size());
  // The options are asked for in two calls. With no array the plug-in only reports its count; the
  // array is then made that long and the second call fills it. A count of 0 skips the second call.
  tree_.pOEMOptItems = nullptr;
  tree_.cOEMOptItems = 0;
  if (FAILED(plugin_->CommonUIProp(treeMode, &tree_))) {
    error = "the driver's plug-in refused the options";
    return false;
  }
  pluginItems_.assign(tree_.cOEMOptItems, OPTITEM{});
  tree_.pOEMOptItems = pluginItems_.data();
  if (!pluginItems_.empty() && FAILED(plugin_->CommonUIProp(treeMode, &tree_))) {
    error = "the driver's plug-in refused the options";
    return false;
  }
  return true;
}

// Gives -1 when Prepare has not got as far as making the sheet.
int PreferencesHost::Run() { return sheet_ == nullptr ? -1 : sheet_->DoModal(); }

intptr_t PreferencesHost::AddPluginSheet(const COMPROPSHEETUI* sheet) {
  // Pages can be added only until the sheet has its window; after that, and for an empty list, the
  // answer is -1.
  if (sheet == nullptr || sheet_ == nullptr || sheet_->Widget() != nullptr || sheet->pDlgPage == nullptr ||
      sheet->cDlgPage == 0) {
    return -1;
  }
  const int first = sheet_->GetPageCount();
  for (uint32_t i = 0; i < sheet->cDlgPage; ++i) {
    pluginPages_.push_back(std::make_unique<PluginPage>(*this, *sheet, sheet->pDlgPage[i]));
    sheet_->AddPage(*pluginPages_.back());
  }
  // Returns the index of the first new page: two pages added behind the core page alone become 1
  // and 2, and the answer is 1.
  return first;
}

intptr_t PreferencesHost::SheetFunction(void* handle, uint32_t function, intptr_t lParam1, intptr_t lParam2) {
  // Held for the whole call, so the host cannot be destroyed halfway through. The mutex is not
  // recursive: nothing run from here may call this function again on the same thread.
  std::lock_guard lock(LiveMutex());
  // The handle is only compared until it is found here; a host that is gone must not be
  // dereferenced.
  if (LiveHosts().count(handle) == 0) return -1;
  auto& host = *static_cast<PreferencesHost*>(handle);
  switch (function) {
    case CPSFUNC_ADD_PCOMPROPSHEETUI:
      return host.AddPluginSheet(reinterpret_cast<const COMPROPSHEETUI*>(lParam1));
    case CPSFUNC_SET_HSTARTPAGE:
      // The sheet opens on its first page, the core options page: the one standard page it has.
      return 1;
    case CPSFUNC_SET_DATABLOCK:
      host.dataBlocks_[lParam1] = lParam2;
      return 1;
    case CPSFUNC_QUERY_DATABLOCK: {
      auto found = host.dataBlocks_.find(lParam1);
      // A block that was never set reads as 0, the same as one set to 0.
      return found == host.dataBlocks_.end() ? 0 : found->second;
    }
    case CPSFUNC_SET_CURSEL:
      return host.sheet_ != nullptr && host.sheet_->PostMessage(ui::PSM_SETCURSEL, static_cast<uintptr_t>(lParam1), 0);
    case CPSFUNC_REPAINT:
      return host.sheet_ != nullptr && host.sheet_->PostMessage(ui::PSM_REPAINT, 0, 0);
    default:
      return -1;
  }
}

void PreferencesHost::UpdateSetting(const OPTITEM& item) {
  StoredDevModeHead& head = devMode_.head;
  switch (item.DMPubID) {
    case DMPUB_PRINTQUALITY: {
      static constexpr int32_t kQuality[] = {600, 1200, 1200};
      static constexpr int32_t kY[] = {600, 600, 1200};
      // A selection outside the three choices leaves the resolution as it was. Selection 1 gives
      // 1200 by 600, which QualityIndex reads back as 1.
      if (item.Sel >= 0 && item.Sel <= 2) {
        head.dmPrintQuality = kQuality[item.Sel];
        head.dmYResolution = kY[item.Sel];
      }
      break;
    }
    case DMPUB_FORMNAME:
      head.iFormIndex = item.Sel;
      break;
    case DMPUB_ICMMETHOD:
      head.iColorManagement = item.Sel;
      break;
    case DMPUB_MEDIATYPE:
      head.iMediaType = item.Sel;
      break;
    case DMPUB_QUALITY:
      head.iQuality = item.Sel;
      break;
    default:
      break;
  }
}

bool PreferencesHost::ApplyAndStore() {
  if (tree_.OEMCUIPCallback != nullptr) {
    CPSUICBPARAM param;
    param.Reason = CPSUICB_REASON_APPLYNOW;
    param.hDlg = corePage_ != nullptr ? corePage_->Widget() : nullptr;
    param.pOptItem = tree_.pOEMOptItems;
    param.cOptItem = tree_.cOEMOptItems;
    param.PageIndex = 0;
    // Called before the copy below is made, so that what the plug-in writes into devMode_ on apply
    // is saved too.
    tree_.OEMCUIPCallback(&param, &tree_);
  }
  // Device mode stores nothing here; the plug-in has had its notice above and the apply counts as
  // done.
  if (mode_ == Mode::Device) return true;
  // Process addresses mean nothing once stored, and the stored value is readable by every user.
  StoredDevMode stored = devMode_;
  // Cleared in the copy only, since the plug-in still uses the live values while the sheet stays
  // open.
  stored.privateData.pDriverUi = 0;
  stored.privateData.pCommonUiParam = 0;
  bool done = static_cast<bool>(SaveStoredDevMode(*printer_, stored));
  if (done) {
    // Form index 3 looks up identifier 203. The keyword keeps the queue's default page size in
    // step with the stored platen; without a matching row that step is skipped and the save still
    // counts.
    if (const PlatenEntry* platen = FindPlaten(platens_, stored.head.iFormIndex + 200)) {
      done = static_cast<bool>(printer_->SetDefaultJobOption(kPageSizeOption, PageSizeKeyword(*platen)));
    }
  }
  if (!done) ui::MessageBox(sheet_.get(), HostString(kStrStoreFailed), sheet_->GetText(), ui::MB_OK | ui::MB_ICONERROR);
  return done;
}

std::u16string PreferencesHost::ItemText(const OPTITEM& item) const {
  std::u16string text;
  // A value below the limit is a string number and not an address, so reading it as text would
  // crash; such an item gets no name.
  if (reinterpret_cast<uintptr_t>(item.pName) >= kFirstTextAddress) text = item.pName;
  // The chosen value follows the name: the platen's name for the paper size, such as "Paper Size:
  // 7 x 8", or the number itself for an up-down item.
  if (item.DMPubID == DMPUB_FORMNAME) {
    if (const PlatenEntry* platen = FindPlaten(platens_, item.Sel + 200)) {
      text += u": " + FromUtf8(std::string_view(platen->name, strnlen(platen->name, sizeof platen->name)));
    }
  } else if (item.pOptType != nullptr && item.pOptType->Type == TVOT_UDARROW) {
    const std::string number = std::to_string(item.Sel);
    text += u": " + FromUtf8(number);
  }
  return text;
}

// Core items come first at the root, then the plug-in's, with hidden ones left out of both.
void PreferencesHost::FillTree(ui::TreeView& tree) const {
  tree.DeleteAllItems();
  for (const OPTITEM& item : coreItems_) {
    if ((item.Flags & OPTIF_HIDE) == 0) tree.InsertItem(ItemText(item));
  }
  ui::TreeItem parent = ui::kTreeRoot;
  for (const OPTITEM& item : pluginItems_) {
    if (item.Flags & OPTIF_HIDE) continue;
    // An item above level 1 goes under the latest shown item of level 1 or less, so the order of
    // the plug-in's array decides the nesting.
    const ui::TreeItem made = tree.InsertItem(ItemText(item), item.Level > 1 ? parent : ui::kTreeRoot);
    if (item.Level <= 1) parent = made;
    tree.Expand(made);
  }
  if (parent != ui::kTreeRoot) tree.Expand(parent);
}

}  // namespace preferences
