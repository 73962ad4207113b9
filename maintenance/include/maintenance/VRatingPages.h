// The head-replacement procedure: the replaced head (CVRating1Page), its serial number and
// V-rating (CVRating2Page), and the page of two V-rating lists (CNewVRating1Page).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "maintenance/ProcedurePages.h"

namespace maintenance {

class CVRating1Page : public CSheetPage {
 public:
  // The V-ratings assumed when the printer's block is not read (demonstration mode).
  static constexpr int kDefaultColourVRating = 6;
  static constexpr int kDefaultWhiteVRating = 9;

  explicit CVRating1Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
  void DoDataExchange(ui::DataExchange& exchange) override;

 private:
  int head_ = 0;  // 0 colour, 1 white, -1 none
  std::u16string colourState_;
  std::u16string whiteState_;
};

class CVRating2Page : public CSheetPage {
 public:
  static constexpr int kHighestVRating = 17;

  explicit CVRating2Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
  void OnCommand(int id, int code) override;
  void DoDataExchange(ui::DataExchange& exchange) override;

  void OnSerialChanged();
  void ShowSelectedHead();
  // Normalises the serial number, checks its form for the selected head and sends it: the
  // printer operation's code, or -223 (nothing sent) for a serial number of the wrong form.
  int32_t CheckAndSendSerial(const std::u16string& serial);

  // Full-width forms (U+FF01-U+FF5E) to their ASCII forms and U+3000 to a space, upper case,
  // white space trimmed from both ends.
  static std::u16string NormaliseSerial(std::u16string_view text);
  // Seven characters: the head's two letters (G X for the colour head 0, X A for the white head
  // 1), a letter A-Z, four digits 0-9.
  static bool IsSerialOfHead(std::u16string_view serial, int head);
  // The list's items "17" ... "1": index i is the V-rating 17 - i.
  static std::vector<std::u16string> VRatingItems();

 private:
  bool serialChanged_ = false;
  bool settingSerial_ = false;  // the page sets the text itself: not the user's change
  std::u16string serial_;
  std::u16string headName_;
};

class CNewVRating1Page : public CSheetPage {
 public:
  explicit CNewVRating1Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
  void DoDataExchange(ui::DataExchange& exchange) override;

 private:
  int colour_ = 8;
  int white_ = 8;
};

}  // namespace maintenance
