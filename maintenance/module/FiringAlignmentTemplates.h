// Dialog templates of the firing adjustment and white/colour alignment procedures: six pages each
// and their example dialogs. Included by the module's template table.
#pragma once

#include <array>

#include "maintenance/FiringAlignmentIds.h"
#include "ui/DialogTemplate.h"
#include "ui/Messages.h"

namespace maintenance::firing_alignment_templates {

using ui::ControlKind;
using ui::ControlTemplate;

// Builds the dialog templates at compile time in three layers: small functions make one control
// each, an array per dialog lists its controls, and kTemplates wraps each array with an id and a
// size. The templates hold only a view of their control arrays, so those arrays are
// namespace-scope constants that live as long as the program. The order inside an array matters,
// because tab order and radio groups follow it. Most captions are empty here, so the program has
// to supply the texts by control id.
constexpr ControlTemplate Text(int id, int x, int y, int cx, int cy) {
  return ControlTemplate{id, ControlKind::Static, ui::SS_LEFT, u"", x, y, cx, cy};
}
// For labels whose text is part of the template; in this header only three labels of kFire4 use
// it.
constexpr ControlTemplate FixedText(int id, std::u16string_view text, int x, int y, int cx, int cy) {
  return ControlTemplate{id, ControlKind::Static, ui::SS_LEFT, text, x, y, cx, cy};
}
// The first radio of a group passes WS_GROUP and WS_TABSTOP, the following ones 0. Without
// WS_GROUP on the first, it would join the group before it.
constexpr ControlTemplate Radio(int id, uint32_t style, int x, int y, int cx, int cy) {
  return ControlTemplate{id, ControlKind::Button, ui::BS_AUTORADIOBUTTON | style, u"", x, y, cx, cy};
}
constexpr ControlTemplate Push(int id, int x, int y, int cx, int cy) {
  return ControlTemplate{id, ControlKind::Button, ui::BS_PUSHBUTTON | ui::WS_TABSTOP, u"", x, y, cx, cy};
}
// For a drop-down list the height of 150 covers the opened list, not the closed field, so it may
// reach past the controls below.
constexpr ControlTemplate Combo(int id, int x, int y) {
  return ControlTemplate{id, ControlKind::ComboBox, ui::CBS_DROPDOWNLIST | ui::WS_TABSTOP, u"", x, y, 40, 150};
}
// Callers that leave out the bitmap, such as StepPicture, get a picture control without a fixed
// image.
constexpr ControlTemplate Picture(int id, int x, int y, int cx, int cy, int bitmap = 0) {
  return ControlTemplate{id, ControlKind::Picture, 0, u"", x, y, cx, cy, bitmap};
}
// Carries IDOK and the default-button style, so Enter closes the box by the same command as a
// click.
constexpr ControlTemplate Close(int x, int y) {
  return ControlTemplate{ui::IDOK, ControlKind::Button, ui::BS_DEFPUSHBUTTON | ui::WS_TABSTOP | ui::WS_GROUP, u"",
                         x, y, 50, 14};
}
// The picture of a step, right of its texts.
constexpr ControlTemplate StepPicture() { return Picture(kStepPicture, 212, 36, 111, 74); }
// Only a view of `controls` is stored: pass an array with static storage, never a temporary. The
// size equals kPageWidth by kPageHeight in the module's template table.
constexpr ui::DialogTemplate Page(int id, std::span<const ControlTemplate> controls) {
  return ui::DialogTemplate{.id = id, .cx = 330, .cy = 212, .caption = u"", .controls = controls};
}
// Unlike a page, a box chooses its own size and has a system menu.
constexpr ui::DialogTemplate Box(int id, int cx, int cy, std::span<const ControlTemplate> controls) {
  return ui::DialogTemplate{.id = id, .cx = cx, .cy = cy, .caption = u"", .style = ui::WS_SYSMENU, .controls = controls};
}

// All four radios form one group, since only the first has WS_GROUP; the 600 label between them
// does not split it. So just one of the four can be chosen at a time.
inline constexpr std::array kFire1 = {
    Text(kFire1Step, 7, 7, 60, 10),
    Text(kFire1Title, 7, 22, 316, 18),
    Text(kFire1Text, 7, 42, 316, 20),
    Text(kFire1200Label, 20, 68, 150, 10),
    Radio(kColour1200Radio, ui::WS_GROUP | ui::WS_TABSTOP, 30, 82, 100, 12),
    Radio(kWhite1200Radio, 0, 30, 98, 100, 12),
    Text(kColour1200Status, 140, 84, 60, 10),
    Text(kWhite1200Status, 140, 100, 60, 10),
    Text(kFire600Label, 20, 120, 150, 10),
    Radio(kColour600Radio, 0, 30, 134, 100, 12),
    Radio(kWhite600Radio, 0, 30, 150, 100, 12),
    Text(kColour600Status, 140, 136, 60, 10),
    Text(kWhite600Status, 140, 152, 60, 10),
};
// Texts beside the picture are 200 wide and end at 207, clear of the picture at 212. The picture
// ends at 323, the same right edge as the full-width texts of other pages (7 + 316).
inline constexpr std::array kFire2 = {
    Text(kFire2Step, 7, 7, 60, 10),     Text(kFire2Title, 7, 22, 200, 10),    Text(kFire2Placement, 7, 36, 200, 30),
    Text(kFire2Click, 7, 70, 200, 20),  Text(kFire2Note, 7, 94, 200, 30),     Text(kFire2AutoErase, 7, 128, 200, 10),
    StepPicture(),
};
inline constexpr std::array kFire3 = {
    Text(kFire3Step, 7, 7, 60, 10), Text(kFire3Title, 7, 22, 200, 10), Text(kFire3Panel, 7, 36, 200, 50),
    Text(kFire3After, 7, 92, 200, 10), StepPicture(),
};
// Each list sits 2 units above its label so that their texts line up, and rows are 18 apart:
// labels at 78, 96, 114, 132 and lists at 76, 94, 112, 130.
inline constexpr std::array kFire4 = {
    Text(kFire4Step, 7, 7, 60, 10),
    Text(kFire4Title, 7, 22, 316, 10),
    Text(kFire4Find, 7, 36, 316, 18),
    Text(kFire4Click, 7, 56, 316, 10),
    Text(kFireKLabel, 20, 78, 60, 10),
    Combo(kFireKCombo, 85, 76),
    FixedText(kFireYLabel, u"Y (1 - 9)", 20, 96, 60, 10),
    Combo(kFireYCombo, 85, 94),
    FixedText(kFireCLabel, u"C (1 - 9)", 20, 114, 60, 10),
    Combo(kFireCCombo, 85, 112),
    FixedText(kFireMLabel, u"M (1 - 9)", 20, 132, 60, 10),
    Combo(kFireMCombo, 85, 130),
    Push(kShowExampleButton, 190, 76, 130, 14),
};
inline constexpr std::array kFire5 = {
    Text(kFire5Step, 7, 7, 60, 10), Text(kFire5Title, 7, 22, 200, 10), Text(kFire5Placement, 7, 36, 200, 50),
    Text(kFire5After, 7, 92, 200, 10), StepPicture(),
};
// kShowExampleButton, the yes and no radios, kReadjustButton and kReturnToStep1Button appear again
// in kPos6. Shared ids are fine because an id has to be unique only within its dialog.
inline constexpr std::array kFire6 = {
    Text(kFire6Step, 7, 7, 60, 10),
    Text(kFire6Title, 7, 22, 316, 10),
    Text(kFire6Question, 7, 36, 178, 36),
    Push(kShowExampleButton, 190, 36, 130, 14),
    Radio(kYesRadio, ui::WS_GROUP | ui::WS_TABSTOP, 20, 78, 34, 12),
    Radio(kNoRadio, 0, 70, 78, 34, 12),
    Push(kReadjustButton, 140, 77, 70, 14),
    Text(kFire6Hint, 7, 96, 316, 18),
    Text(kFire6Click, 7, 116, 200, 10),
    Text(kFire6Restart, 7, 142, 316, 10),
    Push(kReturnToStep1Button, 20, 156, 90, 14),
};
// The picture has id -1 because its bitmap is fixed here and no code needs to address it.
inline constexpr std::array kFireExam1 = {
    Text(kFireExam1Text, 7, 7, 246, 10),
    Picture(-1, 7, 20, 246, 90, kFireExampleBitmap),
    Close(105, 114),
};
// In a box 300 wide the 50 wide button at 125 is centred; its lower edge at 218 leaves 6 units
// below.
inline constexpr std::array kFireExam2 = {
    Text(kFireExamGoodLabel, 7, 7, 286, 10),
    Text(kFireExamGoodText, 7, 19, 286, 18),
    Picture(kFireExamGoodPicture, 7, 39, 286, 60, kFireGoodBitmap),
    Text(kFireExamBadLabel, 7, 104, 286, 10),
    Text(kFireExamBadText, 7, 116, 286, 26),
    Picture(kFireExamBadPicture, 7, 144, 286, 56, kFireBadBitmap),
    Close(125, 204),
};

inline constexpr std::array kPos1 = {
    Text(kPos1Step, 7, 7, 60, 10),
    Text(kPos1Title, 7, 22, 316, 10),
    Text(kPos1Text, 7, 36, 316, 18),
    Radio(kShirtRadio, ui::WS_GROUP | ui::WS_TABSTOP, 20, 62, 300, 12),
    Radio(kPaperRadio, 0, 20, 80, 300, 12),
};
// The check box is written out in full because the functions above cover no check box. Its note
// takes the full width, as it starts below the picture's lower edge at 110.
inline constexpr std::array kPos2 = {
    Text(kPos2Step, 7, 7, 60, 10),
    Text(kPos2Title, 7, 22, 200, 10),
    Text(kPos2Placement, 7, 36, 200, 30),
    Text(kPos2Click, 7, 70, 200, 20),
    Text(kPos2AutoErase, 7, 94, 200, 10),
    ControlTemplate{kPos2ResetCheck, ControlKind::Button, ui::BS_AUTOCHECKBOX | ui::WS_TABSTOP, u"", 7, 110, 316, 12},
    Text(kPos2ResetNote, 7, 126, 316, 44),
    StepPicture(),
};
inline constexpr std::array kPos3 = {
    Text(kPos3Step, 7, 7, 60, 10), Text(kPos3Title, 7, 22, 200, 10), Text(kPos3Panel, 7, 36, 200, 40),
    Text(kPos3After, 7, 80, 200, 10), StepPicture(),
};
inline constexpr std::array kPos4 = {
    Text(kPos4Step, 7, 7, 60, 10),    Text(kPos4Title, 7, 22, 316, 10), Text(kPos4Find, 7, 36, 316, 20),
    Text(kPos4Click, 7, 60, 316, 10), Text(kPosYLabel, 20, 80, 60, 10), Combo(kPosYCombo, 85, 78),
    Text(kPosXLabel, 20, 98, 60, 10), Combo(kPosXCombo, 85, 96),      Push(kShowExampleButton, 190, 78, 130, 14),
};
inline constexpr std::array kPos5 = {
    Text(kPos5Step, 7, 7, 60, 10), Text(kPos5Title, 7, 22, 200, 10), Text(kPos5Placement, 7, 36, 200, 40),
    Text(kPos5After, 7, 80, 200, 10), StepPicture(),
};
// The restart line and button keep the positions they have in kFire6, although the texts above
// them end higher.
inline constexpr std::array kPos6 = {
    Text(kPos6Step, 7, 7, 60, 10),
    Text(kPos6Title, 7, 22, 316, 10),
    Text(kPos6Question, 7, 36, 178, 20),
    Push(kShowExampleButton, 190, 36, 130, 14),
    Radio(kYesRadio, ui::WS_GROUP | ui::WS_TABSTOP, 20, 62, 34, 12),
    Radio(kNoRadio, 0, 70, 62, 34, 12),
    Push(kReadjustButton, 140, 61, 70, 14),
    Text(kPos6Hint, 7, 80, 316, 18),
    Text(kPos6Click, 7, 100, 200, 10),
    Text(kPos6Restart, 7, 142, 316, 10),
    Push(kReturnToStep1Button, 20, 156, 90, 14),
};
// The picture has an id but no bitmap, so the image must be set when the box opens.
inline constexpr std::array kPosExam1 = {
    Text(kPosExam1Text, 7, 7, 246, 18),
    Picture(kStepPicture, 55, 28, 150, 100),
    Close(105, 132),
};
// Two columns of 140, from 7 to 147 and from 153 to 293, put the good and the bad print side by
// side.
inline constexpr std::array kPosExam2 = {
    Text(kPosExamGoodLabel, 7, 7, 140, 10),  Text(kPosExamGoodText, 7, 19, 140, 28),
    Picture(kPosExamGoodPicture, 7, 50, 140, 120), Text(kPosExamBadLabel, 153, 7, 140, 10),
    Text(kPosExamBadText, 153, 19, 140, 28), Picture(kPosExamBadPicture, 153, 50, 140, 120),
    Close(125, 178),
};

// A new page needs an entry here as well as its control array. Without it HasProcedureTemplate
// does not find the id, and the module makes a blank page for it if kProcedurePageTemplates lists
// it.
inline constexpr std::array kTemplates = {
    Page(kFire1Template, kFire1),  Page(kFire2Template, kFire2),  Page(kFire3Template, kFire3),
    Page(kFire4Template, kFire4),  Page(kFire5Template, kFire5),  Page(kFire6Template, kFire6),
    Box(kFireExam1Template, 260, 134, kFireExam1), Box(kFireExam2Template, 300, 224, kFireExam2),
    Page(kPos1Template, kPos1),    Page(kPos2Template, kPos2),    Page(kPos3Template, kPos3),
    Page(kPos4Template, kPos4),    Page(kPos5Template, kPos5),    Page(kPos6Template, kPos6),
    Box(kPosExam1Template, 260, 152, kPosExam1), Box(kPosExam2Template, 300, 198, kPosExam2),
};

}  // namespace maintenance::firing_alignment_templates
