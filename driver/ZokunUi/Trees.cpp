// The document and device tree views of the core driver's options (CommonUIProp) and their
// callbacks.
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "OemUi.h"
#include "SheetLink.h"
#include "UiText.h"
#include "ZokunUiIds.h"
#include "driver/StoredDevMode.h"
#include "platform/FileVersion.h"
#include "platform/Spooler.h"
#include "platform/TextConversion.h"

namespace zokunui {
namespace {

constexpr OPTTYPE kUpDown{TVOT_UDARROW, 0, 10000};
constexpr size_t kMaxItemName = 259;
constexpr std::string_view kOemUiValueName = "OEMUI_VALUE";
constexpr uint32_t kDwordType = 4;
constexpr uint32_t kSwitchPending = 0x1;
constexpr uint32_t kBannerPrepared = 0x2;
constexpr uint32_t kRepaintPending = 0x1000;
constexpr uint32_t kUserDefault = 0x1;
// The driver's language monitor lies outside this system; its file is looked for here.
constexpr const char* kSystemLibraryFolder = "/usr/lib";

// A copy of `text` (cut at `limit` characters) on the sheet's heap; null without a heap.
const char16_t* HeapCopy(OEMHEAP* heap, std::u16string_view text, size_t limit = kMaxItemName) {
  if (heap == nullptr || heap->Alloc == nullptr) return nullptr;
  text = text.substr(0, limit);
  // One extra character for the terminator, and the size is in bytes: a name cut at 259 characters
  // takes 520.
  auto* copy = static_cast<char16_t*>(heap->Alloc(heap, (text.size() + 1) * sizeof(char16_t)));
  if (copy == nullptr) return nullptr;
  std::copy(text.begin(), text.end(), copy);
  copy[text.size()] = u'\0';
  return copy;
}

// A string missing from the table gives an empty name; null comes back only when the heap is
// missing or cannot allocate.
const char16_t* NameFromTable(OEMHEAP* heap, int id) {
  return HeapCopy(heap, PluginString(id, UserResourceLanguage()).value_or(std::u16string()));
}

// The item already holds the new selection, so the old one travels as a separate argument.
void Announce(const OEMCUIPPARAM& tree, IPrintOemDriverUI* service, OPTITEM& item, int32_t previous) {
  if (service != nullptr) service->DrvUpdateUISetting(tree.poemuiobj, &item, static_cast<uint32_t>(previous), OEMCUIP_DOCPROP);
}

// Index 0 gives 600 x 600, 1 gives 1200 x 600 and 2 gives 1200 x 1200. Any other index leaves the
// public devmode as it was.
void SetResolution(StoredDevModeHead* head, int32_t resolution) {
  if (head == nullptr) return;
  static constexpr int32_t kQuality[] = {600, 1200, 1200};
  static constexpr int32_t kY[] = {600, 600, 1200};
  if (resolution < 0 || resolution > 2) return;
  head->dmPrintQuality = kQuality[resolution];
  head->dmYResolution = kY[resolution];
}

// Carries the settings kept in the private devmode over to the core driver's own items, announcing
// each one so that the driver learns of a selection the user did not make in its tree.
void ApplyDocumentTree(OEMCUIPPARAM& tree, OemPrivateDevmode& dm) {
  // Clearing the page state as well makes the next activation of the core page run its first-time
  // steps again.
  if (dm.dwCallerFlags & kUserDefault) {
    dm.dwPageState = 0;
    dm.dwCallerFlags = 0;
  }
  auto* service = reinterpret_cast<IPrintOemDriverUI*>(static_cast<uintptr_t>(dm.pDriverUi));
  for (uint32_t i = 0; tree.pDrvOptItems != nullptr && i < tree.cDrvOptItems; ++i) {
    OPTITEM& item = tree.pDrvOptItems[i];
    const int32_t previous = item.Sel;
    switch (item.DMPubID) {
      case DMPUB_PRINTQUALITY:
        item.Sel = dm.iResolution;
        Announce(tree, service, item, previous);
        SetResolution(tree.pPublicDM, dm.iResolution);
        break;
      case DMPUB_FORMNAME:
        item.Sel = dm.iPlatenForm;
        Announce(tree, service, item, previous);
        break;
      case DMPUB_ICMMETHOD:
        item.Sel = 2;
        Announce(tree, service, item, previous);
        break;
      default:
        break;
    }
  }
}

// First activation prepares the banner and notes the page's index; a pending switch then leads on
// to the page after it. SettingsPageCallback sets the pending bit when the settings page was
// activated too early.
void ActivateCorePage(const CPSUICBPARAM& param, OEMCUIPPARAM& tree, OemPrivateDevmode& dm) {
  if (param.hDlg != nullptr && (dm.dwPageState & kBannerPrepared) == 0) {
    MakeBannerPage(param.hDlg, static_cast<uint16_t>(dm.wLangId));
    dm.iSheetPageIndex = std::max(param.PageIndex, 0);
  }
  // Holds only before the state has any bit, that is on a first showing at index 0, where no
  // earlier activation asked for the switch.
  if (dm.dwPageState == 0 && dm.iSheetPageIndex == 0) dm.dwPageState |= kSwitchPending;
  if (tree.pOEMOptItems != nullptr && tree.cOEMOptItems > 0) tree.pOEMOptItems[0].Flags |= OPTIF_CHANGED;
  if (dm.dwPageState & kSwitchPending) {
    // Cleared before the switch starts, so a later return to this page by the user stays there.
    // From state 0x1 and index 0, page 1 is selected and the state ends as 0x1002.
    dm.dwPageState &= ~kSwitchPending;
    if (StartPageSwitch(dm.iSheetPageIndex + 1)) dm.dwPageState |= kRepaintPending;
  }
  // Set last, because the banner test and the zero test above both depend on the state from before
  // this activation.
  dm.dwPageState |= kBannerPrepared;
}

}  // namespace

// Serves two passes: with no item array it only reports how many items are needed, and with an
// array it fills them. The core driver's items are adjusted in both passes, with the same outcome.
HRESULT IOemUI::DocumentTree(OEMCUIPPARAM& param) {
  if (param.pOEMDM == nullptr) {
    SetPluginLastError(kErrorInvalidParameter);
    return E_FAIL;
  }
  // Keeps the address of the caller's record, so the stored value is usable only while that record
  // exists.
  param.pOEMDM->pCommonUiParam = reinterpret_cast<uintptr_t>(&param);
  uint32_t number = 0;
  for (uint32_t i = 0; param.pDrvOptItems != nullptr && i < param.cDrvOptItems; ++i) {
    OPTITEM& item = param.pDrvOptItems[i];
    switch (item.DMPubID) {
      case DMPUB_NONE:
        item.Flags |= OPTIF_HIDE;
        // Numbers only the items without a public id, from 1 in their order in the tree; the count
        // restarts in each pass, so an item keeps its number.
        item.UserItemID = ++number;
        break;
      case DMPUB_COLOR:
        item.Flags |= OPTIF_HIDE | OPTIF_DISABLED;
        break;
      // Media type and quality are the only items left as the core driver made them; the rest are
      // hidden.
      case DMPUB_MEDIATYPE:
      case DMPUB_QUALITY:
        break;
      default:
        item.Flags |= OPTIF_HIDE;
        break;
    }
  }
  if (param.pOEMOptItems == nullptr) {
    param.cOEMOptItems = 1;
    return S_OK;
  }
  if (param.cOEMOptItems < 1) {
    SetPluginLastError(kErrorInvalidParameter);
    return E_FAIL;
  }
  param.OEMCUIPCallback = DocumentTreeCallback;
  OPTITEM& item = param.pOEMOptItems[0];
  item = OPTITEM{};
  item.Level = 1;
  item.Flags = OPTIF_COLLAPSE;
  item.pName = NameFromTable(param.hOEMHeap, kStrCopyCount);
  item.Sel = 1;
  item.pOptType = &kUpDown;
  return S_OK;
}

intptr_t DocumentTreeCallback(CPSUICBPARAM* param, OEMCUIPPARAM* tree) {
  if (param == nullptr || tree == nullptr || tree->pOEMDM == nullptr) return 0;
  OemPrivateDevmode& dm = *tree->pOEMDM;
  switch (param->Reason) {
    case CPSUICB_REASON_APPLYNOW:
      ApplyDocumentTree(*tree, dm);
      return 0;
    case CPSUICB_REASON_SETACTIVE:
      ActivateCorePage(*param, *tree, dm);
      return 1;
    case CPSUICB_REASON_KILLACTIVE:
      return 1;
    default:
      return 0;
  }
}

std::u16string VersionLine(const std::filesystem::path& file, std::u16string_view name, std::u16string_view word) {
  const auto version = platform::ReadFileVersion(file);
  if (!version) return {};
  // The private devmode is indexed by its own fields here, so an item whose id is not listed keeps
  // its selection and is not announced.
  char numbers[64];
  // The numbers have at most 49 characters with the terminator: a space, four values of up to 11,
  // and three dots.
  std::snprintf(numbers, sizeof numbers, " %d.%d.%d.%d", version->major, version->minor, version->build, version->revision);
  std::u16string line(name);
  line += u": ";
  line += word;
  for (const char* c = numbers; *c != '\0'; ++c) line += static_cast<char16_t>(*c);
  return line;
}

// The first four files are expected beside the plug-in and the last in the system folder. The
// shown name is separate from the path, so the first line keeps its name even if the library file
// was renamed.
std::array<VersionFile, 5> DeviceTreeFiles(const std::filesystem::path& ownPath, const std::filesystem::path& systemFolder) {
  const std::filesystem::path folder = ownPath.parent_path();
  return {VersionFile{ownPath, u"libDuviduUi.so"}, VersionFile{folder / "libDuviduUni.so", u"libDuviduUni.so"},
          VersionFile{folder / "liblumimgproc.so", u"liblumimgproc.so"},
          VersionFile{folder / "liblumadvui.so", u"liblumadvui.so"},
          VersionFile{systemFolder / "libRizeriRU.so", u"libRizeriRU.so"}};
}

std::filesystem::path OwnLibraryPath() {
  Dl_info info{};
  // Looks up the address of this very function, which yields the library that contains it and not
  // the host program. Links are then resolved, so the sibling files are sought where the real file
  // lies.
  if (::dladdr(reinterpret_cast<void*>(&OwnLibraryPath), &info) == 0 || info.dli_fname == nullptr) return {};
  std::error_code error;
  std::filesystem::path path = std::filesystem::canonical(info.dli_fname, error);
  return error ? std::filesystem::path(info.dli_fname) : path;
}

HRESULT IOemUI::DeviceTree(OEMCUIPPARAM& param) {
  for (uint32_t i = 0; param.pDrvOptItems != nullptr && i < param.cDrvOptItems; ++i) {
    param.pDrvOptItems[i].Flags |= OPTIF_HIDE;
  }
  // One heading item plus one line for each of the five files from DeviceTreeFiles.
  constexpr uint32_t kItems = 6;
  if (param.pOEMOptItems == nullptr) {
    param.cOEMOptItems = kItems;
    return S_OK;
  }
  if (param.cOEMOptItems < kItems) {
    SetPluginLastError(kErrorInvalidParameter);
    return E_FAIL;
  }
  int32_t value = 0;
  if (auto* printer = static_cast<platform::SpoolerPrinter*>(param.hPrinter)) {
    auto stored = printer->GetPrinterData(kOemUiValueName);
    if (stored && stored.value->type == kDwordType && stored.value->bytes.size() == 4) {
      uint32_t number = 0;
      std::memcpy(&number, stored.value->bytes.data(), 4);
      // Compared while still unsigned, so 100 is kept, 101 becomes 0, and 0xFFFFFFFF cannot turn
      // into a negative selection.
      value = number > 100 ? 0 : static_cast<int32_t>(number);
    }
  }
  param.OEMCUIPCallback = DeviceTreeCallback;
  OPTITEM* items = param.pOEMOptItems;
  items[0] = OPTITEM{};
  items[0].Level = 1;
  items[0].pName = NameFromTable(param.hOEMHeap, kStrVersionOfDriverDlls);
  items[0].Sel = value;
  const std::u16string word = PluginString(kStrVersion, UserResourceLanguage()).value_or(std::u16string());
  const auto files = DeviceTreeFiles(OwnLibraryPath(), kSystemLibraryFolder);
  for (size_t k = 0; k < files.size(); ++k) {
    // A file whose version cannot be read gives an empty text, yet keeps its line, so the item
    // count stays fixed.
    versionTexts_[k] = VersionLine(files[k].path, files[k].name, word).substr(0, kMaxItemName);
    OPTITEM& line = items[k + 1];
    line = OPTITEM{};
    line.Level = 2;
    line.pName = HeapCopy(param.hOEMHeap, versionTexts_[k]);
  }
  return S_OK;
}

// Writes the heading item's selection back under the name, type and four-byte size that DeviceTree
// checks when it reads the value.
intptr_t DeviceTreeCallback(CPSUICBPARAM* param, OEMCUIPPARAM* tree) {
  if (param == nullptr || tree == nullptr || param->Reason != CPSUICB_REASON_APPLYNOW) return 0;
  auto* printer = static_cast<platform::SpoolerPrinter*>(tree->hPrinter);
  if (printer == nullptr || tree->pOEMOptItems == nullptr || tree->cOEMOptItems == 0) return 0;
  const auto number = static_cast<uint32_t>(tree->pOEMOptItems[0].Sel);
  platform::PrinterDataValue value{kDwordType, std::vector<uint8_t>(4)};
  std::memcpy(value.bytes.data(), &number, 4);
  printer->SetPrinterData(kOemUiValueName, value);
  return 0;
}

}  // namespace zokunui
