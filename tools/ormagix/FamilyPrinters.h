// The family's printers as the library reports them: every ready printer of any model, with the
// number of its model bit and the class of its port.
#pragma once

#include <cstdint>
#include <functional>

#include "access/ModelMask.h"

namespace ormagix {

// Any of the eleven model bits together with any port class.
inline constexpr printeraccess::ModelMask kAnyModelAnyPort = 0xE00007FF;

// The port classes the callback receives.
inline constexpr int kFileOutputClass = 0;
inline constexpr int kLocalClass = 1;
inline constexpr int kNetworkClass = 2;

// The number of the lowest model bit of a mask (0 Zub-5 ... 10 Vok500).
int ModelIndexOf(printeraccess::ModelMask mask);
// kFileOutputClass when the file-output bit is set, else kLocalClass for the local bit, else
// kNetworkClass.
int PortClassOf(printeraccess::ModelMask mask);

using FamilyPrinterCallback =
    std::function<int(int modelIndex, const char16_t* name, int portClass, uint32_t mask)>;

// The printer enumeration of the API code base over every model and port class: 0 after the last
// printer, -1 when the printers cannot be listed, -3 when the callback threw, -4 when it answered 0.
int32_t EnumFamilyPrinters(const FamilyPrinterCallback& callback);

}  // namespace ormagix
