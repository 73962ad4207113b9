// The pages and the example dialog of the roll-to-roll build that differ from the maintenance
// program's: the alignment with its two extra pages and four rows of values, the firing and
// round-trip values with the opposite sign, and the second half of the platen feeding with its
// belt-pitch reset, reprint and confirmation.
#pragma once

#include <memory>

#include "maintenance/FiringAlignmentPages.h"
#include "maintenance/PlatenPages.h"
#include "ui/Dialog.h"

namespace maintenance::roll {

// Alignment step 1: pattern 214 after the optional reset; Back leads to the main page.
class CPos2Page : public maintenance::CPos2Page {
 public:
  using maintenance::CPos2Page::CPos2Page;
  bool OnInitDialog() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
};

// Alignment steps 2 and 5: the second pattern, 301, sent on Next.
class CPosPatternPage : public CStepPicturePage {
 public:
  CPosPatternPage(CWukeSheet& sheet, int templateId, int step, int stepString, int title, int text, int titleString,
                  uint32_t buttons);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardNext() override;

 private:
  int step_, stepString_, title_, text_, titleString_;
  uint32_t buttons_;
};

class CPos7Page : public CPosPatternPage {
 public:
  explicit CPos7Page(CWukeSheet& sheet);
};

class CPos8Page : public CPosPatternPage {
 public:
  explicit CPos8Page(CWukeSheet& sheet);
};

// Alignment step 4: X and Y of four rows, averaged, checked against the stored X and sent.
class CPos4Page : public CSheetPage {
 public:
  static constexpr int kZeroIndex = 6;
  explicit CPos4Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
  void OnCommand(int id, int code) override;

  // (sum of the four indexes - 24) / 4, truncated toward zero: the mean of the shown values with
  // the sign reversed.
  static int32_t Average(int a, int b, int c, int d);

 private:
  int returnPage_ = -1;
};

// Alignment step 6: Next only; the text of step 3 stays.
class CPos5Page : public maintenance::CPos5Page {
 public:
  using maintenance::CPos5Page::CPos5Page;
  bool OnInitDialog() override;
  bool OnSetActive() override;
};

// Alignment step 7: "Return to Step 1" leads to step 1 of this build; Next ends without a message.
class CPos6Page : public maintenance::CPos6Page {
 public:
  using maintenance::CPos6Page::CPos6Page;
  bool OnInitDialog() override;
  intptr_t OnWizardNext() override;
  void OnCommand(int id, int code) override;
};

// Firing step 4: pattern number - 5 for each colour.
class CFire4Page : public maintenance::CFire4Page {
 public:
  using maintenance::CFire4Page::CFire4Page;
  intptr_t OnWizardNext() override;
};

// Platen step 4: the shown round-trip values with the sign reversed.
class CImpact3Page : public maintenance::CImpact3Page {
 public:
  using maintenance::CImpact3Page::CImpact3Page;
  intptr_t OnWizardNext() override;
};

// Platen step 7: the optional belt-pitch reset, then pattern 287.
class CImpact6Page : public CSheetPage {
 public:
  explicit CImpact6Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
};

// Platen step 8: the pattern is printed; Next leads to the values.
class CImpact7Page : public maintenance::CImpact7Page {
 public:
  using maintenance::CImpact7Page::CImpact7Page;
  intptr_t OnWizardNext() override;
};

// Platen step 9: the four belt-pitch values with the sign reversed.
class CImpact8Page : public maintenance::CImpact8Page {
 public:
  using maintenance::CImpact8Page::CImpact8Page;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;

 private:
  int returnPage_ = -1;
};

// Platen step 10: print again from the panel; nothing is sent.
class CImpact9Page : public CStepPicturePage {
 public:
  explicit CImpact9Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
};

// Platen step 11: the confirmation.
class CImpact10Page : public CSheetPage {
 public:
  explicit CImpact10Page(CWukeSheet& sheet);
  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardBack() override;
  intptr_t OnWizardNext() override;
  void OnCommand(int id, int code) override;
};

// The good/bad example of the confirmation.
class CImpactExam4Dlg : public ui::Dialog {
 public:
  CImpactExam4Dlg(const ui::Module& module, ui::Window* owner, CWukeSheet* sheet);
  bool OnInitDialog() override;

 private:
  CWukeSheet* sheet_ = nullptr;
};

// The roll build's page of a template, or null where the shared page serves.
std::unique_ptr<ui::PropertyPage> MakeRollPage(CWukeSheet& sheet, int templateId);

}  // namespace maintenance::roll
