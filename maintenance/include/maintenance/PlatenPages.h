// The platen-feeding adjustment: the pre-check page, the pages of steps 2 to 12
// (CImpact1Page ... CImpact11Page) and the four print-example dialogs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "maintenance/ProcedurePages.h"
#include "ui/Dialog.h"

namespace maintenance {

// Step 1: the operator confirms that the head settings and the firing adjustment are done.
class CImpactPreCheckPage : public CSheetPage {
 public:
  explicit CImpactPreCheckPage(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
  void OnCommand(int id, int code) override;
  void OnConfirmClicked();
};

// A page of instructions with a picture: its texts, its bitmap set at each activation (or once
// at initialisation), its buttons and where Back and Next lead. Next may send a test pattern
// first, and may reset the round-trip correction before it.
class CImpactPicturePage : public CSheetPage {
 public:
  struct Setup {
    int templateId;
    std::vector<std::pair<int, int>> texts;
    int step;           // the heading, semibold
    int bitmap;
    bool bitmapOnce;    // set at initialisation instead of at each activation
    uint32_t buttons;   // at activation
    int back;           // template id
    int next;           // template id
    int pattern;        // the test pattern Next sends first, 0 for none
    bool resetFirst;    // the round-trip correction is reset before the pattern
    bool setsReturnPage;  // Next stores this page as the return page
  };
  CImpactPicturePage(CWukeSheet& sheet, Setup setup);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;

 private:
  void ShowBitmap();
  Setup setup_;
};

class CImpact1Page : public CImpactPicturePage {
 public:
  explicit CImpact1Page(CWukeSheet& sheet);
};
class CImpact2Page : public CImpactPicturePage {
 public:
  explicit CImpact2Page(CWukeSheet& sheet);
};
class CImpact4Page : public CImpactPicturePage {
 public:
  explicit CImpact4Page(CWukeSheet& sheet);
};
class CImpact6Page : public CImpactPicturePage {
 public:
  explicit CImpact6Page(CWukeSheet& sheet);
};
class CImpact7Page : public CImpactPicturePage {
 public:
  explicit CImpact7Page(CWukeSheet& sheet);
};
class CImpact9Page : public CImpactPicturePage {
 public:
  explicit CImpact9Page(CWukeSheet& sheet);
};
class CImpact10Page : public CImpactPicturePage {
 public:
  explicit CImpact10Page(CWukeSheet& sheet);
};

// Step 4: the forward and reverse pattern numbers, -10 to +10.
class CImpact3Page : public CSheetPage {
 public:
  static constexpr int kItems = 21;
  static constexpr int kZeroIndex = 10;

  explicit CImpact3Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
  void OnCommand(int id, int code) override;
  void DoDataExchange(ui::DataExchange& exchange) override;
  void OnShowExample();

  // The list's items: "+10" ... "+1", "0", "-1" ... "-10".
  static std::vector<std::u16string> PatternItems();

 private:
  int fwd_ = kZeroIndex;
  int rvs_ = kZeroIndex;
  int returnPage_ = -1;
};

// Step 6: the operator says whether the adjustment is good.
class CImpact5Page : public CSheetPage {
 public:
  explicit CImpact5Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
  void OnCommand(int id, int code) override;
  void OnYes();
  void OnNo();
  void OnReadjust();
  void OnReturnToStep2();
  void OnShowExample();
};

// Steps 9 and 12: four belt-pitch lists, -14 to +14. Step 9 sends them; step 12 sends nothing.
class CImpactPitchPage : public CSheetPage {
 public:
  static constexpr int kItems = 29;
  static constexpr int kZeroIndex = 14;

  CImpactPitchPage(CWukeSheet& sheet, int templateId, std::array<int, 4> lists, bool plusSign);
  bool OnSetActive() override;
  void OnCommand(int id, int code) override;
  virtual void OnShowExample() = 0;

  // The items from 14 down to -14, with "+" before the positive ones when `plusSign`.
  static std::vector<std::u16string> PitchItems(bool plusSign);

 protected:
  void FillPitchLists();
  void SelectZero();
  // The selected items' numbers in list order; false when a list has no selection.
  bool SelectedValues(std::array<int, 4>& values) const;

  std::array<int, 4> lists_;
  bool plusSign_;
};

class CImpact8Page : public CImpactPitchPage {
 public:
  explicit CImpact8Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
  void OnShowExample() override;
};

class CImpact11Page : public CImpactPitchPage {
 public:
  explicit CImpact11Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
  void OnShowExample() override;
};

// The print-example dialogs: texts and pictures, closed with "Close".
class CImpactExamDlg : public ui::Dialog {
 public:
  CImpactExamDlg(const ui::Module& module, int templateId, std::vector<std::pair<int, int>> texts,
                 ui::Window* owner = nullptr);
  bool OnInitDialog() override;

 private:
  std::vector<std::pair<int, int>> texts_;
};

class CImpactExam1Dlg : public CImpactExamDlg {
 public:
  explicit CImpactExam1Dlg(const ui::Module& module, ui::Window* owner = nullptr);
};

class CImpactExam2Dlg : public CImpactExamDlg {
 public:
  explicit CImpactExam2Dlg(const ui::Module& module, ui::Window* owner = nullptr);
  void SetSheet(CWukeSheet* sheet) { sheet_ = sheet; }
  bool OnInitDialog() override;

 private:
  CWukeSheet* sheet_ = nullptr;
};

class CImpactExam3Dlg : public CImpactExamDlg {
 public:
  explicit CImpactExam3Dlg(const ui::Module& module, ui::Window* owner = nullptr);
};

class CImpactExam4Dlg : public CImpactExamDlg {
 public:
  explicit CImpactExam4Dlg(const ui::Module& module, ui::Window* owner = nullptr);
};

}  // namespace maintenance
