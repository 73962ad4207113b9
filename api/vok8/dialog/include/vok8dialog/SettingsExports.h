// The bodies of a Vok8-family library's Vok8ConfigOption and Vok8CalcOption, written once over the
// build's traits (record type, option profile and dialog profile). Each library instantiates
// them with its own traits, so each keeps its own dialog state and its own one open dialog.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>

#include "ConfigOptionFrame.h"
#include "vok8dialog/SettingsDialog.h"
#include "vok8dialog/SettingsDialogProfile.h"
#include "vok8family/CalcOption.h"
#include "vok8family/OptionRules.h"
#include "vok8family/Options.h"

namespace vok8dialog {

template <class Traits>
class SettingsExports {
 public:
  using Record = typename Traits::Record;

  // 1 after OK, 0 after Cancel; -1201 for an owner that is not a window of this process, -1202
  // for a null record or a dialog that cannot be shown, or the option check's code.
  static int32_t ConfigOption(void* owner, Record* record) {
    static std::atomic<bool> open = false;
    static const optiondialog::ConfigOptionDialog<Record> kDialog{Check, Run, &open};
    return optiondialog::RunConfigOption(owner, record, kDialog);
  }

  static int32_t CalcOption(const Record& record, int32_t* printTime, int32_t* whiteness) {
    return vok8family::CalcOptionImpl(Traits::Profile(), Load(record), printTime, whiteness);
  }

 private:
  static vok8family::Options Load(const Record& record) {
    return vok8family::LoadOptions(Traits::Profile().record,
                                   std::span(reinterpret_cast<const uint8_t*>(&record), sizeof record));
  }

  static int32_t Check(const Record& copy) { return vok8family::CheckOptions(Traits::Profile(), Load(copy)); }

  static int Run(ui::Window* owner, Record& record) {
    // Lives as long as the library: the custom colours are still there at the next dialog.
    static SettingsDialogState state = [] {
      SettingsDialogState made;
      made.customColours = Traits::Dialog().customColours;
      return made;
    }();
    return RunSettingsDialog(Traits::Dialog(), state, owner,
                             std::span(reinterpret_cast<uint8_t*>(&record), sizeof record));
  }
};

}  // namespace vok8dialog
