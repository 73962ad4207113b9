// The messenger's message dialog: the driver's failure texts of the Save flow, shown centred on
// the desktop above every other window.
#pragma once

#include <string>
#include <string_view>

#include "ui/Dialog.h"

class CMessageDlg : public ui::Dialog {
 public:
  explicit CMessageDlg(std::u16string_view text, ui::Window* owner = nullptr);
  bool OnInitDialog() override;

 private:
  std::u16string text_;
};

namespace messenger {

// Makes a top-level window topmost and moves it, keeping its size, to half the desktop's right
// and bottom edges minus half its width and height (halves toward zero): centred on the desktop.
// Then raises, activates and focuses it.
void PlaceOnTopOfDesktop(ui::Window& window);

// Shows the message dialog with a UTF-8 text and returns when the user closed it.
void ShowMessage(std::string_view text);

}  // namespace messenger
