// lumclear's dialogs: the main dialog that takes dropped image files and the About box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/Dialog.h"

namespace lumclear {

class CImgConvDlg : public ui::Dialog {
 public:
  explicit CImgConvDlg(uint16_t language, ui::Window* owner = nullptr);

  bool OnInitDialog() override;
  void OnSysCommand(unsigned command) override;
  void OnDropFileList(const std::vector<std::u16string>& files) override;

 private:
  uint16_t language_;
};

class CAboutDlg : public ui::Dialog {
 public:
  explicit CAboutDlg(uint16_t language, ui::Window* owner = nullptr);

  bool OnInitDialog() override;

 private:
  uint16_t language_;
};

}  // namespace lumclear
