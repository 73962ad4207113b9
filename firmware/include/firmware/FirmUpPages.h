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

// The printer page: the printers of the file's kind, the model check and the version comparison.
class CFirmUpSelectPrinter : public ui::PropertyPage {
 public:
  explicit CFirmUpSelectPrinter(CFirmUpSheet& sheet);

  bool OnSetActive() override;
  intptr_t OnWizardNext() override;
  void OnCommand(int id, int code) override;
  int32_t RefreshPrinterList();
  void OnReSearchPrinter();
  void OnSelChangePrinter();

  // The name of the entry last selected; kept when the list has no selection.
  std::u16string m_selectedName;

 private:
  int32_t AddFirmwarePrinterToList(std::u16string_view printerName);
  void PostButtons();
  void SetTexts();
  CFirmUpSheet& sheet_;
};

// The update page: the parts to update and those unchanged, and the update run on Next.
class CFirmUp1Time : public ui::PropertyPage {
 public:
  explicit CFirmUp1Time(CFirmUpSheet& sheet);

  bool OnSetActive() override;
  intptr_t OnWizardNext() override;
  bool OnCtlColorStatic(ui::Window& control, ui::StaticColours& colours) override;

 private:
  CFirmUpSheet& sheet_;
};

// The confirmation page: no way on until the box says the printer has restarted.
class CFirmUp3_From3 : public ui::PropertyPage {
 public:
  explicit CFirmUp3_From3(CFirmUpSheet& sheet);

  bool OnInitDialog() override;
  bool OnSetActive() override;
  intptr_t OnWizardNext() override;
  void OnCommand(int id, int code) override;
  bool OnCtlColorStatic(ui::Window& control, ui::StaticColours& colours) override;
  void OnConfirm();

  int32_t m_confirmed = 0;

 private:
  CFirmUpSheet& sheet_;
};

// The finish page: success with Finish, or a failure with Next back to the file page.
class CFirmUpFinish : public ui::PropertyPage {
 public:
  explicit CFirmUpFinish(CFirmUpSheet& sheet);

  bool OnSetActive() override;
  intptr_t OnWizardNext() override;

 private:
  CFirmUpSheet& sheet_;
};

}  // namespace firmware
