// The details dialog (template 104): every job setting of the loaded print file in a two-column
// list, opened modally from the main dialog beside its parent's left edge.
#pragma once

#include "ui/Dialog.h"

namespace printfile {
class CZkpFile;
}
namespace ui {
class ListView;
}

namespace viewer {

class CDetailDlg : public ui::Dialog {
 public:
  // `reader` may be null (the list stays empty); the caller keeps it alive while the dialog runs.
  CDetailDlg(ui::Window* parent, const printfile::CZkpFile* reader);

  bool OnInitDialog() override;
  void OnSize(int type, int cx, int cy) override;
  void FillList();

  float Scale() const { return scale_; }

 private:
  ui::ListView* list_ = nullptr;  // 4071 while the dialog runs
  const printfile::CZkpFile* reader_;
  float scale_ = 1.0f;
};

}  // namespace viewer
