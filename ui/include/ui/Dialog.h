// A dialog made from a template of a module: run modally, its controls reached by id, its
// notifications and keys routed to virtual handlers that derived dialogs override, as the
// programs' dialog classes do.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Types.h"
#include "ui/Window.h"

namespace ui {

struct Module;
struct DialogTemplate;
class DataExchange;
class Painter;
struct DrawItem;
struct StaticColours;
class DialogWidget;

class Dialog : public Window {
 public:
  Dialog(const Module& module, int templateId, Window* owner = nullptr);
  ~Dialog() override;

  // Makes the dialog, runs it until EndDialog and returns the end code; -1 when the dialog cannot
  // be made (no template, no display, or a thread other than the GUI thread).
  int DoModal();
  void EndDialog(int code);
  bool IsRunning() const;
  // A modeless dialog: made and initialised (OnInitDialog) without a loop of its own; it lives
  // until DestroyModeless, which runs OnDestroy. False when it cannot be made or already exists.
  bool CreateModeless();
  void DestroyModeless();
  // True once EndDialog was called in this run.
  bool HasEnded() const { return endCode_.has_value(); }

  const Module& GetModule() const { return module_; }
  int TemplateId() const { return templateId_; }
  const DialogTemplate* Template() const { return template_; }
  Window* Owner() const { return owner_; }

  // The control with this id while the dialog runs; null for an id the template lacks.
  Window* Item(int id) const;
  template <typename T>
  T* ItemAs(int id) const {
    return dynamic_cast<T*>(Item(id));
  }

  // Moves data between members and controls: true reads the controls into the members.
  // Only when asked: nothing exchanges on its own.
  bool UpdateData(bool saveAndValidate = true);

  // Converts a rectangle of dialog units into pixels with this dialog's font.
  Rect MapDialogRect(const Rect& units) const;

  // Handlers.
  virtual bool OnInitDialog();  // true: the first tab stop gets the focus
  virtual void OnOK();          // ends with IDOK
  virtual void OnCancel();      // ends with IDCANCEL
  // Sees keys and mouse-button releases of the dialog and its controls before they are handled;
  // true swallows the message.
  virtual bool PreTranslateMessage(MSG& message);
  // WM_COMMAND: button clicks and control notifications; the base routes IDOK and IDCANCEL
  // clicks to OnOK and OnCancel.
  virtual void OnCommand(int id, int code);
  virtual void OnHScroll(int code, int position, Window* bar);
  virtual void OnVScroll(int code, int position, Window* bar);
  virtual void DoDataExchange(DataExchange& exchange);
  virtual void OnSize(int type, int cx, int cy);
  // Own drawing, before the dialog's controls draw.
  virtual void OnPaint(Painter& painter);
  virtual void OnActivateApp(bool active);
  virtual void OnDestroy();

  // Handlers of the second half of the layer (owner drawing, colours, mouse, dropped files,
  // system menu).
  virtual bool OnCtlColorStatic(Window& control, StaticColours& colours);
  virtual void OnDrawItem(int id, DrawItem& item);
  virtual void OnMouseMove(unsigned flags, Point point);
  // The left button pressed and released over the dialog itself (or anywhere while it has the
  // mouse captured), in its client coordinates.
  virtual void OnLButtonDown(unsigned flags, Point point);
  virtual void OnLButtonUp(unsigned flags, Point point);
  virtual void OnDropFiles(const std::u16string& firstFile);
  // Every local file of a drop, in the order given; names longer than 4095 bytes (no file name
  // here) are left out. The base hands the first to OnDropFiles.
  virtual void OnDropFileList(const std::vector<std::u16string>& files);
  // The base runs the default of the close box (SC_CLOSE): Cancel, as IDCANCEL's click does.
  virtual void OnSysCommand(unsigned command);

 private:
  friend class DialogWidget;
  friend class PropertySheet;  // makes its pages' windows inside its own
  bool Create();
  void Destroy();

  const Module& module_;
  int templateId_;
  const DialogTemplate* template_ = nullptr;
  Window* owner_;
  DialogWidget* widget_ = nullptr;
  std::map<int, std::unique_ptr<Window>> items_;
  std::vector<std::unique_ptr<Window>> unnamed_;
  std::optional<int> endCode_;
};

}  // namespace ui
