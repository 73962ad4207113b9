// The viewer's main dialog (template 102): the job information of the loaded print file in a
// column on the left, its preview on a platen-shaped area on the right with rulers, zoom and
// panning, the layer block for jobs with white ink, and the buttons to open another file, show
// every job setting and send the file. In the saving mode it previews a file the messenger was
// given and ends with the extension to save it under.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PreviewGeometry.h"
#include "ui/Dialog.h"

namespace printfile {
class CZkpFile;
}
namespace ui {
class Painter;
class ScrollBar;
}

namespace viewer {

// The viewer's modes.
inline constexpr int kViewingMode = 0;
inline constexpr int kSavingMode = 1;

// End codes of the saving mode's Save.
inline constexpr int kSaveAsZkxp = 1;
inline constexpr int kSaveAsZkxpr = 0x101;

// The message of a failed load by the category of ClassifyReadError: 1 data 574, 2 internal
// 571, 3 file not opened 570, 4 memory 572, 5 blank file 575.
int ReadErrorMessage(int category);

// The process's arguments as InitViewMode reads them (argument 0 is the program). Tests set
// them, since a test program always has arguments of its own; nothing set reads the process's
// command line.
void SetViewerArgumentsForTesting(std::optional<std::vector<std::u16string>> arguments);

class CPUXQuickDlg : public ui::Dialog {
 public:
  explicit CPUXQuickDlg(ui::Window* parent = nullptr);
  ~CPUXQuickDlg() override;

  // Set by RunViewer before the dialog runs.
  void SetMode(int mode) { mode_ = mode; }
  void SetSavePath(std::u16string path) { savePath_ = std::move(path); }

  bool OnInitDialog() override;
  void OnOK() override;
  bool PreTranslateMessage(ui::MSG& message) override;
  void OnCommand(int id, int code) override;
  void OnHScroll(int code, int position, ui::Window* bar) override;
  void OnVScroll(int code, int position, ui::Window* bar) override;
  void DoDataExchange(ui::DataExchange& exchange) override;
  void OnSize(int type, int cx, int cy) override;
  void OnPaint(ui::Painter& painter) override;
  void OnActivateApp(bool active) override;
  void OnDestroy() override;
  void OnTimer(uintptr_t id) override;
  void OnMouseMove(unsigned flags, ui::Point point) override;
  void OnLButtonDown(unsigned flags, ui::Point point) override;
  void OnLButtonUp(unsigned flags, ui::Point point) override;
  void OnDropFiles(const std::u16string& firstFile) override;
  void OnSysCommand(unsigned command) override;

  // Opening.
  void AddAboutMenuItem();
  void SetLabelTexts();
  void HidePlaneRadios();
  void InitViewMode();
  // False when the file could not be loaded and the dialog was ended.
  bool InitSaveMode();

  // Loading and the information column.
  bool LoadPrintFile(const std::u16string& path, int passThrough, bool reset);
  void FillJobInfo();
  void ResetJobInfo();
  int SelectedPlane() const;
  void LayoutInfoRows();

  // The preview.
  ui::Rect ComputeViewRect() const;
  void ResetView();
  void UpdateScrollRanges();
  void LayoutViewControls();
  void ShowViewControls(bool show);
  void PaintPreview(ui::Painter& painter);
  void PlaceRulerLabels(const ui::Rect& view);
  void MoveLayerControls(const ui::Rect& view);
  void DrawFrameAndTicks(ui::Painter& painter, const ui::Rect& view);
  void DrawPreviewImage(ui::Painter& painter, const ui::Rect& view);
  void DrawCentreLines(ui::Painter& painter, const ui::Rect& view);
  void DrawGuideLine(ui::Painter& painter, int x, int y, int dx, int dy);
  void PaintBackgroundSwatch(int control, uint32_t colour);
  void RenderPreview();

  // State, for the library's callers and tests.
  int Mode() const { return mode_; }
  const printfile::CZkpFile* Reader() const { return reader_.get(); }
  const std::u16string& CurrentPath() const { return currentPath_; }
  uint32_t BackgroundColour() const { return backgroundColour_; }
  int Zoom() const { return zoom_; }
  int LayerKind() const { return layerKind_; }
  bool RollFlag() const { return rollFlag_ != 0; }
  int WhiteData() const { return whiteData_; }
  float Scale() const { return scale_; }
  bool Dragging() const { return dragging_ != 0; }
  uint32_t ResizeStamp() const { return resizeStamp_; }
  // How often the preview was rendered and the view controls laid out.
  int RenderCount() const { return renderCount_; }
  int LayoutCount() const { return layoutCount_; }

 private:
  void OnBrowse();
  void OnDetails();
  void OnSend();
  void OnChangeColour();
  void OnLayerChanged();
  void OnWhiteData();
  void OnPlaneRadio();
  ui::ScrollBar* Bar(int id) const;
  void SetSendText(int id);
  // Invalidates the view widened by 10 pixels towards the left and/or the top.
  void InvalidateView(bool left, bool top);
  Platen CurrentPlaten() const;

  std::unique_ptr<printfile::CZkpFile> reader_;
  uint32_t resizeStamp_ = 0;
  int mode_ = kViewingMode;
  std::u16string savePath_;
  int layerKind_ = 0;
  int rollFlag_ = 0;
  uint32_t backgroundColour_ = 0;
  std::u16string currentPath_;
  float scale_ = 1.0f;
  int zoom_ = 100;
  int whiteData_ = 0;
  uint8_t dragging_ = 0;
  ui::Point dragStart_;
  int dragStartH_ = 0, dragStartV_ = 0;
  // The 19 texts of the information column, by their value controls.
  std::vector<std::pair<int, std::u16string>> texts_;
  int renderCount_ = 0;
  int layoutCount_ = 0;
};

}  // namespace viewer
