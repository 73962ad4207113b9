// Property sheets and their pages (ui layer II). A sheet keeps its pages in the order they were
// added, runs modally and has no Help button. In wizard mode it takes the active page's caption as
// its title and moves with Back and Next; otherwise it is tabbed: one tab per page with the
// page's caption, and OK, Cancel and Apply.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Dialog.h"
#include "ui/Messages.h"

class QPoint;

namespace ui {

class PropertySheet;

class PropertyPage : public Dialog {
 public:
  PropertyPage(const Module& module, int templateId);

  // OnInitDialog runs once, before the first OnSetActive.
  // Runs at every activation; false declines, and the sheet moves on in the direction of travel.
  virtual bool OnSetActive();
  // A template id to go to, 0 for the neighbour, -1 to stay.
  virtual intptr_t OnWizardNext();
  virtual intptr_t OnWizardBack();
  virtual bool OnWizardFinish();
  // Enter does nothing on a page; Escape acts as the sheet's Cancel button.
  void OnOK() override;
  void OnCancel() override;

  // Tabbed sheets. Runs when another page is chosen and before OK and Apply; false keeps this page
  // in front.
  virtual bool OnKillActive();
  // Runs for every page that has been shown, at OK and Apply; false keeps the sheet open with this
  // page in front.
  virtual bool OnApply();
  // A changed page enables the sheet's Apply button, until the next OK or Apply.
  void SetModified(bool changed = true);

  PropertySheet* Sheet() const { return sheet_; }

 private:
  friend class PropertySheet;
  PropertySheet* sheet_ = nullptr;
};

class PropertySheet : public Window {
 public:
  explicit PropertySheet(std::u16string caption, Window* owner = nullptr);
  ~PropertySheet() override;

  // The sheet does not own its pages: the programs keep them as members, as they do.
  void AddPage(PropertyPage& page);
  void SetWizardMode();
  void SetIcon(const Module& module, int iconId);

  // Runs until Finish, OK or Cancel: ID_WIZFINISH (12325), IDOK or IDCANCEL; -1 when it cannot be
  // made.
  int DoModal();
  // In a tabbed sheet the page in front is first asked to leave (OnKillActive); a page that
  // declines to be shown leaves the old one in front. From another thread, post PSM_SETCURSEL.
  bool SetActivePage(int index);
  int GetActiveIndex() const;
  PropertyPage* GetActivePage() const;
  int GetPageCount() const;
  // The index of a page of this sheet, -1 for any other.
  int GetPageIndex(const PropertyPage& page) const;
  // Tabbed sheets: what OK does without closing the sheet (the Apply button); false when a page
  // kept the sheet from applying.
  bool Apply();
  // Repaints the sheet and every page; from another thread, post PSM_REPAINT.
  void Repaint();
  // Runs at OK and Apply once every page has applied; false keeps the sheet open.
  virtual bool OnApplied();

  // PSWIZB_BACK | PSWIZB_NEXT | PSWIZB_FINISH | PSWIZB_DISABLEDFINISH; the same as posting
  // PSM_SETWIZBUTTONS to the sheet.
  void SetWizardButtons(uint32_t buttons);
  // The Cancel button (id IDCANCEL): relabel, enable or disable.
  void SetCancelText(std::u16string_view text);
  void EnableCancel(bool enabled);
  void EndSheet(int code);

  intptr_t OnMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) override;

  // Appends a separator and the item `command` (a multiple of 16 below 0xF000) to the sheet's
  // system menu, which its context menu shows; chosen, it reaches OnSysCommand.
  bool AppendSystemMenuItem(unsigned command, std::u16string_view text);
  // The close box and Escape arrive as SC_CLOSE, which the base turns into the user's Cancel.
  virtual void OnSysCommand(unsigned command);
  // Shows the system menu at `at` (client coordinates) as the context menu; false when it has no
  // items.
  bool ShowSystemMenu(const QPoint& at);

 private:
  friend class PropertyPage;
  // Shows the first page from `index` on, in `direction`, whose OnSetActive accepts.
  bool Activate(int index, int direction);
  void Travel(int direction);
  // A tabbed sheet's page change, as the tabs and SetActivePage ask for it.
  bool SwitchTo(int index);
  void SyncTabs();
  void UpdateApplyButton();
  void ApplyWizardButtons(uint32_t buttons);
  // Cancel as the user gives it: only while the Cancel button is enabled.
  void CancelByUser();

  struct State;
  std::unique_ptr<State> state_;
};

inline constexpr int ID_WIZBACK = 12323;
inline constexpr int ID_WIZNEXT = 12324;
inline constexpr int ID_WIZFINISH = 12325;
inline constexpr int ID_APPLY_NOW = 12321;

}  // namespace ui
