// The roll-to-roll build's dialog templates: the maintenance program's, each with the build's
// caption, the main page taller with its note, the alignment's value page with four rows, the
// platen feeding's changed pages, and the two alignment pages of its own.
#include <array>
#include <span>
#include <vector>

#include "FiringAlignmentTemplates.h"
#include "maintenance/ResourceIds.h"
#include "roll/RollIds.h"
#include "ui/DialogTemplate.h"
#include "ui/Messages.h"

// Declared outside the unnamed namespace on purpose: inside it, this would declare a different
// function, local to this file, and the shared templates would not be found at link time.
std::span<const ui::DialogTemplate* const> MaintenanceTemplates();

namespace {

using namespace maintenance;
using namespace maintenance::firing_alignment_templates;
using namespace maintenance::roll;

constexpr std::u16string_view kCaption = u"Quorvel Vok pro Maintenance (Roll)";
constexpr std::u16string_view kAboutCaption = u"About Vok pro Maintenance (Roll)";

// The id -1 is used for several controls at once, so a rule cannot be looked up by its id.
constexpr ControlTemplate Line(int x, int y, int cx) {
  return ControlTemplate{-1, ControlKind::Static, ui::SS_ETCHEDHORZ, u"", x, y, cx, 1};
}
// An auto check box flips its own mark when clicked, so a page has to read the state but not
// toggle it.
constexpr ControlTemplate Check(int id, int x, int y, int cx, int cy) {
  return ControlTemplate{id, ControlKind::Button, ui::BS_AUTOCHECKBOX | ui::WS_TABSTOP, u"", x, y, cx, cy};
}
// The height of 150 is that of the opened list, not of the closed box, which is why the rows of
// kPos4Controls can stand just 24 units apart.
constexpr ControlTemplate List(int id, int x, int y) {
  return ControlTemplate{id, ControlKind::ComboBox, ui::CBS_DROPDOWNLIST | ui::WS_TABSTOP, u"", x, y, 40, 150};
}

// Steps 2 and 5 of the alignment: the same layout with their own ids.
constexpr std::array kPos7Controls = {
    Text(kPos7Step, 8, 8, 264, 8), Text(kPos7Title, 8, 20, 264, 8), Line(0, 40, 279),
    Text(kPos7Text, 8, 52, 264, 110), Picture(kStepPicture, 28, 168, 81, 58, kPosPrintShirtBitmap)};
constexpr std::array kPos8Controls = {
    Text(kPos8Step, 8, 8, 264, 8), Text(kPos8Title, 8, 20, 264, 8), Line(0, 40, 279),
    Text(kPos8Text, 8, 52, 264, 110), Picture(kStepPicture, 28, 168, 81, 58, kPosPrintShirtBitmap)};

// Step 4 of the alignment: X and Y for each of four rows.
constexpr std::array kPos4Controls = {
    Text(kPos4Step, 8, 8, 264, 8), Text(kPos4Title, 8, 20, 264, 8), Line(0, 40, 279),
    Text(kPos4Find, 8, 52, 264, 36), Text(kPosXLabel, 84, 90, 52, 8), Text(kPosYLabel, 138, 90, 52, 8),
    Text(kRowLabels[0], 30, 108, 48, 8), List(kRowXCombos[0], 84, 108), List(kRowYCombos[0], 138, 108),
    Text(kRowLabels[1], 30, 132, 48, 8), List(kRowXCombos[1], 84, 132), List(kRowYCombos[1], 138, 132),
    Text(kRowLabels[2], 30, 156, 48, 8), List(kRowXCombos[2], 84, 156), List(kRowYCombos[2], 138, 156),
    Text(kRowLabels[3], 30, 180, 48, 8), List(kRowXCombos[3], 84, 180), List(kRowYCombos[3], 138, 180),
    Push(kShowExampleButton, 144, 204, 120, 14), Text(kPos4Click, 6, 222, 264, 24)};

// The platen feeding's reprint page and its confirmation.
constexpr std::array kImpact9Controls = {
    Text(kRollImpact9Step, 8, 8, 264, 8), Text(kRollImpact9Title, 8, 20, 264, 8), Line(0, 40, 279),
    Text(kRollImpact9Text, 8, 52, 264, 66), Picture(kStepPicture, 28, 118, 68, 58, kRollImpact9Bitmap),
    Text(kRollImpact9After, 8, 184, 264, 24)};
// WS_GROUP on Yes starts the radio group, and No, without that style, belongs to it. The Readjust
// and Return buttons lie inside the rectangles of the texts beside them (Readjust spans x 28 to
// 116, its text 8 to 136), so moving one means moving the other.
constexpr std::array kImpact10Controls = {
    Text(kRollImpact10Step, 8, 8, 264, 8), Text(kRollImpact10Title, 8, 20, 264, 8), Line(0, 40, 279),
    Text(kRollImpact10Question, 8, 52, 264, 28),
    ControlTemplate{-1, ControlKind::Button, ui::BS_GROUPBOX, u"", 24, 88, 96, 28},
    Radio(kYesRadio, ui::WS_GROUP | ui::WS_TABSTOP, 36, 100, 32, 10), Radio(kNoRadio, 0, 76, 100, 32, 10),
    Push(kShowExampleButton, 136, 96, 119, 14), Text(kRollImpact10Click, 8, 132, 128, 8),
    Push(kReadjustButton, 28, 128, 88, 14), Text(kRollImpact10Restart, 8, 160, 279, 20),
    ControlTemplate{kRollImpact10Hint, ControlKind::Static, ui::SS_LEFT, u"", 8, 188, 278, 28},
    Push(kReturnToStep1Button, 30, 186, 88, 14)};
// Two halves side by side: the good example spans x 6 to 373, the bad one 396 to 763, and a rule
// one unit wide at 384 divides them.
constexpr std::array kExam4Controls = {
    Text(kRollExam4GoodLabel, 6, 6, 366, 8), Text(kRollExam4GoodText, 6, 15, 366, 20),
    Picture(-1, 6, 36, 367, 126, kRollExam4GoodBitmap),
    ControlTemplate{-1, ControlKind::Static, ui::SS_ETCHEDHORZ, u"", 384, 6, 1, 156},
    Text(kRollExam4BadLabel, 396, 6, 360, 8), Text(kRollExam4BadText, 396, 14, 360, 20),
    Picture(-1, 396, 36, 367, 121, kRollExam4BadBitmap),
    ControlTemplate{ui::IDOK, ControlKind::Button, ui::BS_DEFPUSHBUTTON | ui::WS_TABSTOP | ui::WS_GROUP, u"",
                    342, 174, 72, 14}};

// Owns what the templates refer to. A changed template views a vector in controls, and pointers
// holds addresses of elements in templates. Moving a Table keeps those heap buffers and so the
// references; a copy would still point into the original.
struct Table {
  std::vector<ui::DialogTemplate> templates;
  std::vector<std::vector<ControlTemplate>> controls;  // the copies that were changed
  std::vector<const ui::DialogTemplate*> pointers;
};

// Keeps a view of the controls, not a copy, so it must be given arrays that live as long as the
// table, such as the constexpr ones above.
ui::DialogTemplate Own(int id, int cx, int cy, std::span<const ControlTemplate> controls) {
  return ui::DialogTemplate{.id = id, .cx = cx, .cy = cy, .caption = kCaption, .controls = controls};
}

Table MakeTable() {
  Table table;
  // More room than the two branches below use when each id occurs once, so the outer vector does
  // not regrow while templates view its contents.
  table.controls.reserve(8);
  // The shared templates with these ids are left out because the build's own are added under the
  // same ids after the loop; otherwise the table would hold two templates for one id.
  const auto replaced = [](int id) {
    return id == kPos4Template || id == kImpact9Template || id == kImpact10Template || id == kImpactExam4Template;
  };
  for (const ui::DialogTemplate* shared : MaintenanceTemplates()) {
    if (replaced(shared->id)) continue;
    // The copy still views the shared controls, so a branch that changes controls first makes its
    // own vector of them.
    ui::DialogTemplate copy = *shared;
    copy.caption = shared->id == kAboutTemplate ? kAboutCaption : kCaption;
    if (shared->id == kMainPageTemplate) {
      // 21 units taller: the note stands between the printer prompt and the list.
      constexpr int kNoteTop = 30;
      constexpr int kNoteHeight = 21;
      auto& controls = table.controls.emplace_back(shared->controls.begin(), shared->controls.end());
      // The limit lies one unit above the note's top: a control at y 29 moves to 50, clear of the
      // note, which ends at 48, while one at y 28 stays.
      for (ControlTemplate& control : controls) {
        // The list and the Search button beside it move down together.
        if (control.y >= kNoteTop - 1) control.y += kNoteHeight;
      }
      // Added after the loop, so the note itself is not shifted.
      controls.push_back(ControlTemplate{kMainPageNote, ControlKind::Static, ui::SS_LEFT, u"", 7, kNoteTop, 316, 18});
      copy.cy = 302;
      // The view is taken after push_back, which may have moved the elements to a new buffer.
      copy.controls = controls;
    } else if (shared->id == kImpact6Template) {
      auto& controls = table.controls.emplace_back(shared->controls.begin(), shared->controls.end());
      controls.push_back(Check(kRollImpact6ResetCheck, 8, 168, 264, 10));
      copy.cx = 279;
      copy.cy = 290;
      copy.controls = controls;
    }
    table.templates.push_back(copy);
  }
  table.templates.push_back(Own(kPos4Template, 280, 260, kPos4Controls));
  table.templates.push_back(Own(kPos7Template, 280, 260, kPos7Controls));
  table.templates.push_back(Own(kPos8Template, 280, 260, kPos8Controls));
  table.templates.push_back(Own(kImpact9Template, 279, 261, kImpact9Controls));
  table.templates.push_back(Own(kImpact10Template, 301, 261, kImpact10Controls));
  table.templates.push_back(Own(kImpactExam4Template, 771, 194, kExam4Controls));
  // Addresses are taken once all templates are in, because a further push_back could move them and
  // leave the pointers dangling.
  for (const ui::DialogTemplate& dialog : table.templates) table.pointers.push_back(&dialog);
  return table;
}

}  // namespace

// The static table is built on the first call and lives until the program ends, so the returned
// span and the pointers in it stay valid for callers.
std::span<const ui::DialogTemplate* const> RollTemplates() {
  static const Table table = MakeTable();
  return table.pointers;
}
