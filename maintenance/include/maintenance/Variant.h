// What a build of the maintenance program (lumcare, or the roll-to-roll lumcareroll) changes of
// the shared program: its identity, start-up names, printer filter and model values.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace ui {
struct Module;
class PropertyPage;
}

namespace maintenance {

class CWukeSheet;

struct Variant {
  const ui::Module* (*module)() = nullptr;
  std::u16string_view title;          // the caption of every message box
  std::string_view ownMutex;          // held while the program runs
  int ownRunningString = 0;           // "... has already started." for the own name
  std::string_view otherMutex;        // the other build's name
  int otherRunningString = 0;
  std::u16string_view logFilePrefix;  // put before the printer log's file name
  // Printers whose upper-cased name contains this are left out of the list (empty: none).
  std::u16string_view excludedNamePart;
  // Printers whose upper-cased name must contain this to be listed (empty: any).
  std::u16string_view requiredNamePart;
  uint8_t supportedEquipment = 0;     // the "optional_equipment" value the build accepts
  uint8_t demoEquipment = 0;          // what the support check reads in demonstration mode
  int alignmentFirstTemplate = 137;   // the first page of the white/colour alignment
  std::span<const int> pageTemplates; // the sheet's pages after the main page, in order
  // The build's own page for a template, or null for the shared one (null function: none).
  std::unique_ptr<ui::PropertyPage> (*makePage)(CWukeSheet& sheet, int templateId) = nullptr;
  // The belt pitch goes through the roll-to-roll functions of the communication library.
  bool rollBeltPitch = false;
  int mainPageNote = 0;               // the string of the main page's note control (0: none)
  int noChoiceTemplate = 0;           // the menu's page when no entry is chosen (0: the first entry's)
};

// The record of lumcare.
const Variant& LumcareVariant();

}  // namespace maintenance
