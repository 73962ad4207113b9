// The firing adjustment (CFire1Page ... CFire6Page, CFireExam1Dlg, CFireExam2Dlg) and the
// white/colour alignment (CPos1Page ... CPos6Page, CPosExam1Dlg, CPosExam2Dlg): reset, print the
// check pattern, read the operator's choice, send the correction, confirm.
#pragma once

#include <memory>

#include "maintenance/ProcedurePages.h"
#include "ui/Dialog.h"

namespace maintenance {

// A page with a step picture (control 1060) whose bitmap it loads on activation.
class CStepPicturePage : public CSheetPage {
 public:
  using CSheetPage::CSheetPage;

 protected:
  // Loads the module's bitmap into the picture; the bitmap shown before is freed.
  void ShowStepBitmap(int bitmapId);
};

// Step 1: the head and resolution to adjust.
class CFire1Page : public CSheetPage {
 public:
  explicit CFire1Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;

 private:
  int returnPage_ = -1;
};

// Step 2: reset and send the check pattern.
class CFire2Page : public CStepPicturePage {
 public:
  explicit CFire2Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
};

// Step 3: print the pattern from the panel.
class CFire3Page : public CStepPicturePage {
 public:
  explicit CFire3Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
};

// Step 4: the smoothest pattern number, sent as the correction.
class CFire4Page : public CSheetPage {
 public:
  explicit CFire4Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
  void OnCommand(int id, int code) override;
  void OnShowExample();

 private:
  int returnPage_ = -1;
};

// Step 5: print again.
class CFire5Page : public CStepPicturePage {
 public:
  explicit CFire5Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
};

// Step 6: confirm; the next combination or the end.
class CFire6Page : public CSheetPage {
 public:
  explicit CFire6Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardNext() override;
  void OnCommand(int id, int code) override;
  void OnYes();
  void OnNo();
  void OnReadjust();
  void OnReturnToStep1();
  void OnShowExample();
};

class CFireExam1Dlg : public ui::Dialog {
 public:
  CFireExam1Dlg(const ui::Module& module, ui::Window* owner);
  bool OnInitDialog() override;
};

class CFireExam2Dlg : public ui::Dialog {
 public:
  CFireExam2Dlg(const ui::Module& module, ui::Window* owner);
  void SetSheet(CWukeSheet* sheet) { sheet_ = sheet; }
  bool OnInitDialog() override;

 private:
  CWukeSheet* sheet_ = nullptr;
};

// Step 1: the background the pattern is printed on.
class CPos1Page : public CSheetPage {
 public:
  explicit CPos1Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;

 private:
  int returnPage_ = -1;
};

// Step 2: the optional reset and the check pattern.
class CPos2Page : public CStepPicturePage {
 public:
  explicit CPos2Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
};

class CPos3Page : public CStepPicturePage {
 public:
  explicit CPos3Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
};

// Step 4: X and Y of the aligned square, checked against the stored X and sent.
class CPos4Page : public CSheetPage {
 public:
  explicit CPos4Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
  void OnCommand(int id, int code) override;
  void OnShowExample();
  // Fills the combo box with 6 down to -6 and selects 0 (index 6).
  void FillOffsetList(int comboId);

 private:
  int returnPage_ = -1;
};

class CPos5Page : public CStepPicturePage {
 public:
  explicit CPos5Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
};

class CPos6Page : public CSheetPage {
 public:
  explicit CPos6Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardNext() override;
  void OnCommand(int id, int code) override;
  void OnYes();
  void OnNo();
  void OnReadjust();
  void OnReturnToStep1();
  void OnShowExample();
};

// The example dialogs of the alignment show the bitmaps of the sheet's background.
class CPosExam1Dlg : public ui::Dialog {
 public:
  CPosExam1Dlg(const ui::Module& module, ui::Window* owner);
  bool OnInitDialog() override;
};

class CPosExam2Dlg : public ui::Dialog {
 public:
  CPosExam2Dlg(const ui::Module& module, ui::Window* owner);
  void SetSheet(CWukeSheet* sheet) { sheet_ = sheet; }
  bool OnInitDialog() override;

 private:
  CWukeSheet* sheet_ = nullptr;
};

// The page of a firing or alignment template, or null for another template.
std::unique_ptr<ui::PropertyPage> MakeFiringAlignmentPage(CWukeSheet& sheet, int templateId);

}  // namespace maintenance
