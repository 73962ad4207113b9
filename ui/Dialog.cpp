/*
 * Builds a dialog's window from its template, runs it and takes it down again. DoModal does all of
 * this in one call, while CreateModeless and DestroyModeless split it in two; both ways call
 * OnInitDialog once the controls exist and OnDestroy while they still do. widget_ is set for just
 * the time between Create and Destroy, and endCode_ records that EndDialog was called.
 */
#include "ui/Dialog.h"

#include <QGuiApplication>
#include <QTimer>

#include "ControlFactory.h"
#include "DialogText.h"
#include "DialogWidget.h"
#include "ui/App.h"
#include "ui/DataExchange.h"
#include "ui/DialogFont.h"
#include "ui/DialogTemplate.h"
#include "ui/Messages.h"
#include "ui/Module.h"
#include "ui/OwnerDraw.h"

namespace ui {

// When set, DoModal calls it with the dialog once the event loop runs.
std::function<void(Dialog&)>& ModalHook();

Dialog::Dialog(const Module& module, int templateId, Window* owner)
    : module_(module), templateId_(templateId), owner_(owner) {}

// OnDestroy is not called here, since a derived class's part of the object is already gone.
Dialog::~Dialog() { Destroy(); }

bool Dialog::IsRunning() const { return widget_ != nullptr; }

bool Dialog::Create() {
  template_ = module_.FindTemplate(templateId_);
  if (template_ == nullptr) return false;
  Window* owner = owner_;
  // Without an owner of its own the dialog belongs to the main window, unless it is the main
  // window itself.
  if (owner == nullptr && App::Current() != nullptr && App::Current()->MainWindow() != this) {
    owner = App::Current()->MainWindow();
  }
  widget_ = new DialogWidget(*this, owner != nullptr ? owner->Widget() : nullptr);

  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (template_->style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (template_->style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  if (template_->style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
  if (template_->exStyle & WS_EX_TOPMOST) flags |= Qt::WindowStaysOnTopHint;
  widget_->setWindowFlags(flags);
  widget_->setWindowTitle(ToQString(template_->caption));
  widget_->setAcceptDrops((template_->exStyle & WS_EX_ACCEPTFILES) != 0);

  // The font fixes the base units, and MapDialogRect reads those from the widget, so this must
  // come before the sizes and the controls.
  const QFont font = DialogQFont(template_->fontFace, template_->fontPointSize);
  widget_->setFont(font);
  widget_->SetUnits(MeasureBaseUnits(font));
  const Rect client = MapDialogRect({0, 0, template_->cx, template_->cy});
  if (template_->style & WS_THICKFRAME) {
    widget_->resize(client.Width(), client.Height());
  } else {
    widget_->setFixedSize(client.Width(), client.Height());
  }
  Attach(widget_, 0);
  // With widget_ as its context the connection ends with the widget, so the captured `this` is not
  // called after Destroy.
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, widget_,
                   [this](Qt::ApplicationState state) { OnActivateApp(state == Qt::ApplicationActive); });
  MakeControls(*this, *widget_, *template_, items_, unnamed_);
  return true;
}

void Dialog::Destroy() {
  if (widget_ == nullptr) return;
  // The control objects go first, so that none is left referring to a Qt widget deleted along with
  // its parent.
  items_.clear();
  unnamed_.clear();
  Detach();
  delete widget_;
  widget_ = nullptr;
}

int Dialog::DoModal() {
  if (IsRunning() || !EnsureGui() || !Create()) return -1;
  // EndDialog ignores calls once a code is set, so one left from an earlier run must be cleared
  // before OnInitDialog, which may itself end the dialog and so skip exec.
  endCode_.reset();
  OnInitDialog();
  if (!endCode_.has_value()) {
    if (ModalHook()) {
      // The timer fires only inside exec's event loop, and by then the dialog may already have
      // ended.
      QTimer::singleShot(0, widget_, [this] {
        if (!endCode_.has_value()) ModalHook()(*this);
      });
    }
    widget_->exec();
  }
  const int code = endCode_.value_or(-1);
  OnDestroy();
  Destroy();
  return code;
}

bool Dialog::CreateModeless() {
  if (Widget() != nullptr || !EnsureGui() || !Create()) return false;
  endCode_.reset();
  OnInitDialog();
  return true;
}

void Dialog::DestroyModeless() {
  if (Widget() == nullptr) return;
  OnDestroy();
  Destroy();
}

void Dialog::EndDialog(int code) {
  // The first code wins. The widgets stay until DoModal or DestroyModeless removes them.
  if (widget_ == nullptr || endCode_.has_value()) return;
  endCode_ = code;
  widget_->Finish(code);
}

Window* Dialog::Item(int id) const {
  auto found = items_.find(id);
  return found == items_.end() ? nullptr : found->second.get();
}

bool Dialog::UpdateData(bool saveAndValidate) {
  if (widget_ == nullptr) return false;
  DataExchange exchange(*this, saveAndValidate);
  DoDataExchange(exchange);
  return !exchange.Failed();
}

Rect Dialog::MapDialogRect(const Rect& units) const {
  const BaseUnits base = widget_ != nullptr ? widget_->Units() : BaseUnits{};
  // Edges are converted, not widths, so rectangles that touch in dialog units still touch in
  // pixels.
  return {DialogUnitsToPixelsX(units.left, base), DialogUnitsToPixelsY(units.top, base),
          DialogUnitsToPixelsX(units.right, base), DialogUnitsToPixelsY(units.bottom, base)};
}

bool Dialog::OnInitDialog() { return true; }
void Dialog::OnOK() { EndDialog(IDOK); }
void Dialog::OnCancel() { EndDialog(IDCANCEL); }
bool Dialog::PreTranslateMessage(MSG&) { return false; }

void Dialog::OnCommand(int id, int code) {
  if (code != BN_CLICKED) return;
  if (id == IDOK) OnOK();
  if (id == IDCANCEL) OnCancel();
}

void Dialog::OnHScroll(int, int, Window*) {}
void Dialog::OnVScroll(int, int, Window*) {}
void Dialog::DoDataExchange(DataExchange&) {}
void Dialog::OnSize(int, int, int) {}
void Dialog::OnPaint(Painter&) {}
void Dialog::OnActivateApp(bool) {}
void Dialog::OnDestroy() {}
bool Dialog::OnCtlColorStatic(Window&, StaticColours&) { return false; }
void Dialog::OnDrawItem(int, DrawItem&) {}
void Dialog::OnMouseMove(unsigned, Point) {}
void Dialog::OnLButtonDown(unsigned, Point) {}
void Dialog::OnLButtonUp(unsigned, Point) {}
void Dialog::OnDropFiles(const std::u16string&) {}
void Dialog::OnDropFileList(const std::vector<std::u16string>& files) {
  if (!files.empty()) OnDropFiles(files.front());
}

void Dialog::OnSysCommand(unsigned command) {
  // The low four bits are not part of the command: 0xF063 still counts as SC_CLOSE, 0xF060.
  // Closing then takes the same path as the Cancel button.
  if ((command & 0xFFF0) == SC_CLOSE) OnCommand(IDCANCEL, BN_CLICKED);
}

}  // namespace ui
