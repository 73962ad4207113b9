// Choosing the printer a print file goes to, checking that its roll fitting matches the job, and
// sending the file to it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {
class Window;
}

namespace viewer {

// Results of CheckRollEquipment besides 0 (fits) and 1 (does not fit).
inline constexpr int kPrinterNotOpened = -10;
inline constexpr int kStatusNotFetched = -11;

// The roll fitting a status text reports: 1 when its "optional_equipment" equals 1, 0 for any
// other number (a boolean reads as 0 or 1), kStatusNotFetched when the text is null, not JSON or
// has no numeric "optional_equipment".
int RollFittingFromStatus(const char* statusText);

// The message and code SendPrintFile's result `r` is shown with: 0 (and code 0) when the file
// counts as sent.
int SendResultMessage(int32_t r, int& code);

class CPrinter {
 public:
  // The selection dialog opens over `parent`.
  explicit CPrinter(ui::Window* parent = nullptr);
  virtual ~CPrinter();

  // 0 with the name set, 512 when the user cancelled, 567, 568 or 577, or a negative result of
  // the enumeration.
  int SelectPrinter(int rollFlag, int vok2File);
  // 0 when the printer's roll fitting equals the roll flag, 1 when not, kPrinterNotOpened or
  // kStatusNotFetched.
  int CheckRollEquipment(int rollFlag);
  // 0 when the file was sent, else the message to show with `code`.
  int SendFile(int rollFlag, std::u16string_view path, int& code);

  const std::u16string& Name() const { return name_; }
  void SetName(std::u16string name) { name_ = std::move(name); }

 private:
  ui::Window* parent_;
  std::u16string name_ = u"Quorvel Vok pro";
};

}  // namespace viewer
