// The host that stands in for the printing-preferences framework: it opens a printer, reads its
// stored device mode, loads the user-interface plug-in from the driver directory and plays the
// core driver around it (its items, its options page, its user-interface service, the common
// property sheet's functions), then stores what OK or Apply settled.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "driver/PlatenTable.h"
#include "driver/PrintOemUI.h"
#include "driver/StoredDevMode.h"
#include "platform/Spooler.h"
#include "ui/PropertySheet.h"
#include "ui/TreeView.h"

namespace preferences {

class PreferencesHost;

// The sheet of the host: OK and Apply end in the host's store.
class PreferencesSheet : public ui::PropertySheet {
 public:
  PreferencesSheet(std::u16string caption, PreferencesHost& host) : PropertySheet(std::move(caption)), host_(host) {}
  bool OnApplied() override;

 private:
  PreferencesHost& host_;
};

class PreferencesHost {
 public:
  enum class Mode { Document, Device };

  PreferencesHost(std::string printerName, Mode mode);
  ~PreferencesHost();
  PreferencesHost(const PreferencesHost&) = delete;
  PreferencesHost& operator=(const PreferencesHost&) = delete;

  // Opens the printer, loads the plug-in and builds the sheet; false with `error` set when it
  // cannot.
  bool Prepare(std::string& error);
  // Runs the sheet until OK or Cancel: its end code.
  int Run();

  ui::PropertySheet& Sheet() { return *sheet_; }
  driver::StoredDevMode& DevMode() { return devMode_; }
  driver::OEMCUIPPARAM& Tree() { return tree_; }
  std::vector<driver::OPTITEM>& CoreItems() { return coreItems_; }
  std::vector<driver::OPTITEM>& PluginItems() { return pluginItems_; }
  platform::SpoolerPrinter& Printer() { return *printer_; }

  // What OK and Apply do once the pages applied: the tree callback's apply, then the store.
  bool ApplyAndStore();

  // The core driver's user-interface service: an item's selection into the public head.
  void UpdateSetting(const driver::OPTITEM& item);

  // The common property sheet's functions, from any thread; a handle that is no longer a live
  // host is refused.
  static intptr_t SheetFunction(void* handle, uint32_t function, intptr_t lParam1, intptr_t lParam2);

 private:
  class CorePage;
  class PluginPage;
  class Service;
  struct Heap;

  bool LoadPlugin(std::string& error);
  void MakeCoreItems();
  intptr_t AddPluginSheet(const driver::COMPROPSHEETUI* sheet);
  std::u16string ItemText(const driver::OPTITEM& item) const;
  void FillTree(ui::TreeView& tree) const;

  std::string printerName_;
  Mode mode_;
  std::unique_ptr<platform::SpoolerPrinter> printer_;
  driver::StoredDevMode devMode_;
  driver::PlatenTable platens_;
  void* library_ = nullptr;
  driver::IPrintOemUI* plugin_ = nullptr;
  std::unique_ptr<Service> service_;
  std::unique_ptr<Heap> heap_;
  driver::OEMUIPSPARAM sheetParam_;
  driver::OEMCUIPPARAM tree_;
  std::vector<driver::OPTITEM> coreItems_;
  std::vector<driver::OPTITEM> pluginItems_;
  std::array<std::u16string, 7> coreNames_;
  driver::ComPropSheetFunctions functions_;
  std::map<intptr_t, intptr_t> dataBlocks_;
  std::unique_ptr<PreferencesSheet> sheet_;
  std::unique_ptr<CorePage> corePage_;
  std::vector<std::unique_ptr<PluginPage>> pluginPages_;
  int startPage_ = 0;
  bool sheetOpen_ = false;
};

}  // namespace preferences
