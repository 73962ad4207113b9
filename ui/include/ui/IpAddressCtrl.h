// An IP-address control: four octets, read and set as one 32-bit value with the first octet in
// the high byte (ui layer II).
#pragma once

#include <cstdint>

#include "ui/Window.h"

namespace ui {

class IpAddressCtrl : public Window {
 public:
  void SetAddress(uint32_t address);
  // The number of fields that hold a value (0-4), and the address with empty fields as 0.
  int GetAddress(uint32_t& address) const;
  void ClearAddress();
  bool IsBlank() const;
};

}  // namespace ui
