/*
 * Runs a set of dialog pages in one modal window, either as a wizard with Back, Next and Finish or
 * as a tabbed sheet with OK and Apply. Pages are added first; DoModal then builds the window,
 * creates the pages, activates the first and blocks until EndSheet records a code. Wizards move
 * through Travel and Activate, tabbed sheets through SwitchTo, and both ask the pages' virtual
 * methods whether a step is allowed. Escape, the close box and a page's Cancel meet in
 * CancelByUser.
 */
#include "ui/PropertySheet.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "DialogText.h"
#include "DialogWidget.h"
#include "ui/App.h"
#include "ui/Bitmap.h"

namespace ui {
namespace {

// The sheet's own window: Escape and the close box end it as Cancel does, without asking.
class SheetWidget : public QDialog {
 public:
  SheetWidget(PropertySheet& sheet, QWidget* parent) : QDialog(parent), sheet_(sheet) {}
  // Set by EndSheet before it calls done(), so that a close event from then on is accepted and not
  // taken for another cancel.
  bool finishing = false;

  // QDialog::reject is not called, so the sheet stays open when its Cancel button is disabled.
  void reject() override { sheet_.OnMessage(WM_SYSCOMMAND, SC_CLOSE, 0); }
  void accept() override {}  // Enter goes to the page, never ends the sheet by itself

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override {
    if (!sheet_.ShowSystemMenu(event->pos())) {
      QDialog::contextMenuEvent(event);
      return;
    }
    event->accept();
  }

  void closeEvent(QCloseEvent* event) override {
    if (finishing) {
      event->accept();
      return;
    }
    // The window may close only through EndSheet, which stores the result first.
    event->ignore();
    sheet_.OnMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
  }

 private:
  PropertySheet& sheet_;
};

}  // namespace

PropertyPage::PropertyPage(const Module& module, int templateId) : Dialog(module, templateId) {}

bool PropertyPage::OnSetActive() { return true; }
// The answer steers Travel: 0 goes to the neighbouring page, -1 stays, and any other value is the
// template id of the page to go to.
intptr_t PropertyPage::OnWizardNext() { return 0; }
intptr_t PropertyPage::OnWizardBack() { return 0; }
bool PropertyPage::OnWizardFinish() { return true; }
bool PropertyPage::OnKillActive() { return true; }
bool PropertyPage::OnApply() { return true; }

// A page never ends itself: Enter and Escape on a page act on the sheet.
void PropertyPage::OnOK() {}
void PropertyPage::OnCancel() {
  // The sheet is known only once the page has been passed to AddPage.
  if (sheet_ != nullptr) sheet_->CancelByUser();
}

struct PropertySheet::State {
  std::u16string caption;
  Window* owner = nullptr;
  // The pages are not owned and must outlive DoModal. This vector and the next two share one index
  // and grow together in AddPage.
  std::vector<PropertyPage*> pages;
  // Whether OnInitDialog has been called in this run; only such pages get OnApply and OnDestroy.
  std::vector<bool> initialised;
  std::vector<bool> modified;
  bool wizard = false;
  const Module* iconModule = nullptr;
  int iconId = 0;
  // Index of the page shown, -1 before the first activation.
  int active = -1;
  // Empty until the sheet is told to end; the first code given is kept.
  std::optional<int> endCode;
  SheetWidget* widget = nullptr;
  QWidget* pageArea = nullptr;
  QPushButton* back = nullptr;
  QPushButton* next = nullptr;
  QPushButton* finish = nullptr;
  QPushButton* cancel = nullptr;
  // Tabbed sheets.
  QTabBar* tabs = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* apply = nullptr;
  std::vector<std::pair<unsigned, std::u16string>> systemMenu;  // command 0: a separator
};

void PropertyPage::SetModified(bool changed) {
  if (sheet_ == nullptr) return;
  const int index = sheet_->GetPageIndex(*this);
  if (index < 0) return;
  // The flag only drives the Apply button; Apply itself asks unmodified pages too.
  sheet_->state_->modified[static_cast<size_t>(index)] = changed;
  sheet_->UpdateApplyButton();
}

PropertySheet::PropertySheet(std::u16string caption, Window* owner) : state_(std::make_unique<State>()) {
  state_->caption = std::move(caption);
  state_->owner = owner;
}

// DoModal destroys the pages' windows before it returns, so nothing of the pages is left to
// release here (and pages kept as members of a derived sheet are already gone).
PropertySheet::~PropertySheet() = default;

void PropertySheet::AddPage(PropertyPage& page) {
  page.sheet_ = this;
  state_->pages.push_back(&page);
  state_->initialised.push_back(false);
  state_->modified.push_back(false);
}

void PropertySheet::SetWizardMode() { state_->wizard = true; }

void PropertySheet::SetIcon(const Module& module, int iconId) {
  state_->iconModule = &module;
  state_->iconId = iconId;
}

int PropertySheet::GetActiveIndex() const { return state_->active; }
PropertyPage* PropertySheet::GetActivePage() const {
  return state_->active < 0 ? nullptr : state_->pages[static_cast<size_t>(state_->active)];
}
int PropertySheet::GetPageCount() const { return static_cast<int>(state_->pages.size()); }

int PropertySheet::GetPageIndex(const PropertyPage& page) const {
  for (size_t i = 0; i < state_->pages.size(); ++i) {
    if (state_->pages[i] == &page) return static_cast<int>(i);
  }
  return -1;
}

namespace {

QPushButton* AddButton(QHBoxLayout& row, QWidget& parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, &parent);
  button->setObjectName(name);
  // Otherwise QDialog could make one of these the default button, and Enter on a page would click
  // it.
  button->setAutoDefault(false);
  row.addWidget(button);
  return button;
}

}  // namespace

// Returns the code given to EndSheet, or -1 when the sheet is already running, has no pages or no
// GUI, when a page's window cannot be created, or when the first activation fails.
int PropertySheet::DoModal() {
  State& s = *state_;
  if (s.widget != nullptr || s.pages.empty() || !EnsureGui()) return -1;
  Window* owner = s.owner;
  if (owner == nullptr && App::Current() != nullptr) owner = App::Current()->MainWindow();
  s.widget = new SheetWidget(*this, owner != nullptr ? owner->Widget() : nullptr);
  // CustomizeWindowHint drops the default decorations, so the wanted ones are named one by one.
  s.widget->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  s.widget->setWindowTitle(ToQString(s.caption));
  s.endCode.reset();
  s.active = -1;

  auto* column = new QVBoxLayout(s.widget);
  if (!s.wizard) {
    s.tabs = new QTabBar(s.widget);
    s.tabs->setObjectName("tabs");
    s.tabs->setExpanding(false);
    column->addWidget(s.tabs);
  }
  s.pageArea = new QWidget(s.widget);
  column->addWidget(s.pageArea);
  auto* line = new QFrame(s.widget);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  column->addWidget(line);
  auto* row = new QHBoxLayout;
  row->addStretch();
  // The wizard's buttons carry the platform's texts; programs relabel Cancel only.
  s.back = AddButton(*row, *s.widget, "ID_WIZBACK", QStringLiteral("< &Back"));
  s.next = AddButton(*row, *s.widget, "ID_WIZNEXT", QStringLiteral("&Next >"));
  s.finish = AddButton(*row, *s.widget, "ID_WIZFINISH", QStringLiteral("Finish"));
  if (!s.wizard) s.ok = AddButton(*row, *s.widget, "IDOK", QStringLiteral("OK"));
  s.cancel = AddButton(*row, *s.widget, "IDCANCEL", QStringLiteral("Cancel"));
  if (!s.wizard) s.apply = AddButton(*row, *s.widget, "ID_APPLY_NOW", QStringLiteral("&Apply"));
  column->addLayout(row);
  s.finish->hide();
  if (!s.wizard) {
    s.back->hide();
    s.next->hide();
    s.apply->setEnabled(false);
    // When a page refuses, Apply returns false and the sheet stays open.
    QObject::connect(s.ok, &QPushButton::clicked, s.widget, [this] {
      if (Apply()) EndSheet(IDOK);
    });
    QObject::connect(s.apply, &QPushButton::clicked, s.widget, [this] { Apply(); });
    // The tab bar has already moved when this signal arrives, so a refused switch has to be put
    // back by SyncTabs.
    QObject::connect(s.tabs, &QTabBar::currentChanged, s.widget, [this](int index) {
      if (index != state_->active && !SwitchTo(index)) SyncTabs();
    });
  }
  Attach(s.widget, 0);
  // The sheet's icon, big and small; without an icon resource the sheet keeps the default.
  if (s.iconModule != nullptr) SetWindowIcons(*this, *s.iconModule, s.iconId);

  QObject::connect(s.back, &QPushButton::clicked, s.widget, [this] { Travel(-1); });
  QObject::connect(s.next, &QPushButton::clicked, s.widget, [this] { Travel(+1); });
  QObject::connect(s.finish, &QPushButton::clicked, s.widget, [this] {
    PropertyPage* page = GetActivePage();
    if (page == nullptr || page->OnWizardFinish()) EndSheet(ID_WIZFINISH);
  });
  QObject::connect(s.cancel, &QPushButton::clicked, s.widget, [this] { EndSheet(IDCANCEL); });

  // Every page's window exists from the start, so the sheet is as large as its largest page;
  // each page's OnInitDialog waits for its first activation.
  int width = 0, height = 0;
  for (PropertyPage* page : s.pages) {
    if (!page->Create()) {
      // The stored code makes both checks below skip, so the sheet is never shown, and control
      // still runs on to the cleanup.
      EndSheet(-1);
      break;
    }
    QWidget* pageWidget = page->Widget();
    // Qt::Widget turns the page from a window of its own into a child of the page area.
    pageWidget->setParent(s.pageArea, Qt::Widget);
    pageWidget->move(0, 0);
    pageWidget->hide();
    width = std::max(width, pageWidget->width());
    height = std::max(height, pageWidget->height());
    if (s.tabs != nullptr) {
      // The first tab added becomes current and signals it, which would switch to a page before
      // the others exist.
      const QSignalBlocker quiet(s.tabs);
      s.tabs->addTab(ToQString(page->GetText()));
    }
  }
  s.pageArea->setFixedSize(width, height);

  if (!s.endCode.has_value() && !SetActivePage(0)) EndSheet(-1);
  // Checked again because a page may have ended the sheet from its OnInitDialog or OnSetActive.
  if (!s.endCode.has_value()) s.widget->exec();
  const int code = s.endCode.value_or(-1);

  for (size_t i = 0; i < s.pages.size(); ++i) {
    if (s.initialised[i]) s.pages[i]->OnDestroy();
    s.pages[i]->Destroy();
    // Clearing the flags lets a later DoModal initialise the newly created pages again.
    s.initialised[i] = false;
    s.modified[i] = false;
  }
  Detach();
  delete s.widget;
  s.widget = nullptr;
  s.pageArea = nullptr;
  s.tabs = nullptr;
  s.ok = nullptr;
  s.apply = nullptr;
  s.active = -1;
  return code;
}

// Shows the page at index or, if it declines, the next willing one in the given direction. With
// direction +1 and index 2, a refusal by page 2 leads to page 3. Running off either end returns
// false and leaves the old page showing. The direction must be +1 or -1, since 0 would ask a
// declining page forever.
bool PropertySheet::Activate(int index, int direction) {
  State& s = *state_;
  const int count = GetPageCount();
  for (int i = index; i >= 0 && i < count; i += direction) {
    PropertyPage& page = *s.pages[static_cast<size_t>(i)];
    if (page.Widget() == nullptr) return false;
    if (!s.initialised[static_cast<size_t>(i)]) {
      // Set before the call, so that a page activated again from within its own OnInitDialog is
      // not initialised twice.
      s.initialised[static_cast<size_t>(i)] = true;
      page.OnInitDialog();
    }
    if (!page.OnSetActive()) continue;
    // The old page is hidden only after the new one has accepted, and not at all if it is the same
    // page.
    if (PropertyPage* old = GetActivePage(); old != nullptr && old != &page) old->Widget()->hide();
    s.active = i;
    page.Widget()->show();
    if (s.wizard) s.widget->setWindowTitle(ToQString(page.GetText()));
    SyncTabs();
    return true;
  }
  return false;
}

// From page 2 with direction +1, answer 0 targets page 3, while answer 130 targets the page made
// from template 130, wherever it stands. An id that no page has leaves the sheet where it is.
void PropertySheet::Travel(int direction) {
  PropertyPage* page = GetActivePage();
  if (page == nullptr) return;
  const intptr_t answer = direction > 0 ? page->OnWizardNext() : page->OnWizardBack();
  if (answer == -1) return;
  int target = state_->active + direction;
  if (answer != 0) {
    target = -1;
    for (int i = 0; i < GetPageCount(); ++i) {
      // The search does not stop at a match, so the last of several pages with the same template
      // id is taken.
      if (state_->pages[static_cast<size_t>(i)]->TemplateId() == static_cast<int>(answer)) target = i;
    }
    if (target < 0) return;
  }
  // The direction still matters after a jump: it decides where to look if the target page
  // declines.
  Activate(target, direction);
}

bool PropertySheet::SetActivePage(int index) {
  if (state_->widget == nullptr || index < 0 || index >= GetPageCount()) return false;
  if (!state_->wizard) return SwitchTo(index);
  // At the start active is -1, so page 0 is tried with +1 and a wizard whose first page declines
  // opens on a later one.
  return Activate(index, index >= state_->active ? +1 : -1);
}

// The old page must agree through OnKillActive before the new one is initialised and asked through
// OnSetActive. The active index changes only after both accept, so a refusal leaves the old page
// showing. Choosing the page already active succeeds without asking anyone.
bool PropertySheet::SwitchTo(int index) {
  State& s = *state_;
  if (index < 0 || index >= GetPageCount()) return false;
  if (index == s.active) return true;
  PropertyPage* old = GetActivePage();
  if (old != nullptr && !old->OnKillActive()) return false;
  // Only the chosen page: a tabbed sheet does not move on to a neighbour of a page that declines.
  PropertyPage& page = *s.pages[static_cast<size_t>(index)];
  if (page.Widget() == nullptr) return false;
  if (!s.initialised[static_cast<size_t>(index)]) {
    s.initialised[static_cast<size_t>(index)] = true;
    page.OnInitDialog();
  }
  if (!page.OnSetActive()) return false;
  if (old != nullptr) old->Widget()->hide();
  s.active = index;
  page.Widget()->show();
  SyncTabs();
  return true;
}

void PropertySheet::SyncTabs() {
  State& s = *state_;
  if (s.tabs == nullptr || s.active < 0) return;
  // With its signals blocked, the tab bar can be moved without starting another switch.
  const QSignalBlocker quiet(s.tabs);
  s.tabs->setCurrentIndex(s.active);
}

// The active page must first pass OnKillActive; then each initialised page applies in order, and
// OnApplied has the last word. The first refusal stops the run, but pages before it have applied
// by then. The modified flags are cleared only when everything succeeds. Pages never opened are
// skipped, as their OnInitDialog has not run.
bool PropertySheet::Apply() {
  State& s = *state_;
  if (s.widget == nullptr || s.wizard) return false;
  PropertyPage* current = GetActivePage();
  if (current != nullptr && !current->OnKillActive()) return false;
  for (size_t i = 0; i < s.pages.size(); ++i) {
    if (!s.initialised[i] || s.pages[i]->OnApply()) continue;
    // Brings up the page that refused; if it is already active, this does nothing.
    SwitchTo(static_cast<int>(i));
    return false;
  }
  if (!OnApplied()) return false;
  std::fill(s.modified.begin(), s.modified.end(), false);
  UpdateApplyButton();
  return true;
}

bool PropertySheet::OnApplied() { return true; }

void PropertySheet::UpdateApplyButton() {
  State& s = *state_;
  // A wizard has no Apply button, yet its pages may still call SetModified.
  if (s.apply == nullptr) return;
  s.apply->setEnabled(std::find(s.modified.begin(), s.modified.end(), true) != s.modified.end());
}

void PropertySheet::Repaint() {
  State& s = *state_;
  if (s.widget == nullptr) return;
  for (QWidget* child : s.widget->findChildren<QWidget*>()) child->update();
  s.widget->update();
}

// The flags travel as lParam and come back through OnMessage to ApplyWizardButtons.
void PropertySheet::SetWizardButtons(uint32_t buttons) { PostMessage(PSM_SETWIZBUTTONS, 0, static_cast<intptr_t>(buttons)); }

void PropertySheet::ApplyWizardButtons(uint32_t buttons) {
  State& s = *state_;
  if (s.widget == nullptr || !s.wizard) return;
  s.back->setEnabled((buttons & PSWIZB_BACK) != 0);
  // Finish takes the place of Next when asked for, enabled or not.
  const bool finish = (buttons & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
  // For example, PSWIZB_BACK with PSWIZB_DISABLEDFINISH enables Back, hides Next and shows Finish
  // greyed.
  s.next->setVisible(!finish);
  s.next->setEnabled((buttons & PSWIZB_NEXT) != 0);
  s.finish->setVisible(finish);
  s.finish->setEnabled((buttons & PSWIZB_FINISH) != 0);
}

void PropertySheet::SetCancelText(std::u16string_view text) {
  if (state_->cancel != nullptr) state_->cancel->setText(ToQString(text));
}

void PropertySheet::EnableCancel(bool enabled) {
  if (state_->cancel != nullptr) state_->cancel->setEnabled(enabled);
}

void PropertySheet::CancelByUser() {
  // Disabling the Cancel button thus also disables Escape and the close box.
  if (state_->cancel != nullptr && state_->cancel->isEnabled()) EndSheet(IDCANCEL);
}

void PropertySheet::EndSheet(int code) {
  State& s = *state_;
  // Later calls are ignored, so a second cancel or a click during closing cannot replace the first
  // code.
  if (s.widget == nullptr || s.endCode.has_value()) return;
  // The code and the finishing flag must both be in place before done(), which closes the window
  // and lets DoModal go on to read the code.
  s.endCode = code;
  s.widget->finishing = true;
  s.widget->done(code);
}

// Escape and the close box arrive as SC_CLOSE and end the sheet as its Cancel button does.
intptr_t PropertySheet::OnMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  if (message == PSM_SETWIZBUTTONS) ApplyWizardButtons(static_cast<uint32_t>(lParam));
  // The one message with a meaningful result: 1 if the page was activated, else 0.
  if (message == PSM_SETCURSEL) return SetActivePage(static_cast<int>(wParam)) ? 1 : 0;
  if (message == PSM_REPAINT) Repaint();
  if (message == WM_SYSCOMMAND) OnSysCommand(static_cast<unsigned>(wParam));
  return 0;
}

void PropertySheet::OnSysCommand(unsigned command) {
  // The platform keeps the low four bits of a system command for itself, so they are masked off:
  // 0xF063 still counts as SC_CLOSE, 0xF060.
  if ((command & 0xFFF0) == SC_CLOSE) CancelByUser();
}

bool PropertySheet::AppendSystemMenuItem(unsigned command, std::u16string_view text) {
  // 0 marks a separator, values from 0xF000 belong to the system's own commands, and the low four
  // bits must be free for the mask in OnSysCommand. So 0x0010 is accepted, while 0x0011 and 0xF010
  // are refused.
  if (command == 0 || command >= 0xF000 || (command & 0xF) != 0) return false;
  state_->systemMenu.emplace_back(0, std::u16string());
  state_->systemMenu.emplace_back(command, std::u16string(text));
  return true;
}

// Returns false when there is nothing to show, and the window then handles the click in its
// default way.
bool PropertySheet::ShowSystemMenu(const QPoint& at) {
  State& s = *state_;
  if (s.widget == nullptr || s.systemMenu.empty()) return false;
  auto* menu = new QMenu(s.widget);
  menu->setObjectName("systemMenu");
  // popup() returns at once, so the menu has to delete itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const auto& [command, text] : s.systemMenu) {
    if (command == 0) {
      // Every added item brings a separator before it; the one that would open the menu is
      // dropped.
      if (!menu->isEmpty()) menu->addSeparator();
      continue;
    }
    // A copy for the handler, which runs after this loop has ended.
    const unsigned chosen = command;
    QObject::connect(menu->addAction(ToQString(text)), &QAction::triggered, s.widget,
                     [this, chosen] { OnSysCommand(chosen); });
  }
  menu->popup(s.widget->mapToGlobal(at));
  return true;
}

}  // namespace ui
