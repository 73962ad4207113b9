// The wizard's pages on the file side (the file page and the precautions page) and the pages the
// printer side fills.
#pragma once

#include <string>

#include "ui/PropertySheet.h"

namespace firmware {

class CFirmUpSheet;

// The file page: the path box, Browse, and Next only for a file that passes the check.
class CFirmUpSelectFile : public ui::PropertyPage {
 public:
  explicit CFirmUpSelectFile(CFirmUpSheet& sheet);

  bool OnSetActive() override;
  intptr_t OnWizardNext() override;
  void OnCommand(int id, int code) override;
  void OnBrowse();

  std::u16string m_path;

 private:
  void TakePathFromBox();
  CFirmUpSheet& sheet_;
};

// The precautions page: the file's version and the warning, drawn emphasized and red.
class CFirmUpFirst : public ui::PropertyPage {
 public:
  explicit CFirmUpFirst(CFirmUpSheet& sheet);

  bool OnInitDialog() override;
  bool OnSetActive() override;
  bool OnCtlColorStatic(ui::Window& control, ui::StaticColours& colours) override;

 private:
  CFirmUpSheet& sheet_;
};

// A page of the printer side: its template and nothing on it yet.
class CFirmUpPlaceholderPage : public ui::PropertyPage {
 public:
  CFirmUpPlaceholderPage(const ui::Module& module, int templateId) : PropertyPage(module, templateId) {}
};

}  // namespace firmware
