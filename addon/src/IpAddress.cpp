// The class IpAddress: reads the printer's IPv4 address, subnet mask and default gateway from its
// network EEPROM block, writes them, and reads and sets how the printer obtains its address. Each
// method opens the printer, makes its library calls, closes the printer and resolves with the
// code (and the values read).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "ClassRegistry.h"
#include "EepromBlockReader.h"
#include "MethodFrame.h"
#include "OperationLog.h"
#include "OperationLogMessage.h"
#include "TextForm.h"

namespace zubbidi_bindings {

namespace {

const ClassIdentity kIpAddress{"IpAddress", {0x93d60a4b2e7f1c85ULL, 0x4e1ab7c935d0f268ULL}};
constexpr const char* kSource = "crates\\zubbidi-bindings\\src\\ip_address";
// The block where the printer keeps its network settings.
constexpr int32_t kNetworkBlock = 0x8011;
constexpr std::size_t kAddressSize = 4;

using Address = std::array<uint8_t, kAddressSize>;

napi_value Construct(napi_env env, napi_callback_info info) { return ConstructFlagObject(env, info, kIpAddress); }

// "[192, 168, 0, 10]"; every byte given, "[]" for none.
std::string BytesText(std::span<const uint8_t> bytes) {
  return ListTextOf(bytes, [](uint8_t byte) { return std::to_string(byte); });
}

// The four bytes at `offset` as they stand in the block. A negative offset, or one whose four
// bytes are not all inside the block, ends the operation.
Address AddressAt(const zubbidi_eeprom_block_data_tag& block, int16_t offset) {
  if (offset < 0) throw OperationFailure(kEepromOffsetOutsideBlock);
  std::span<const uint8_t> bytes = EepromBlockBytes(block, static_cast<std::size_t>(offset), kAddressSize);
  Address address{};
  std::copy(bytes.begin(), bytes.end(), address.begin());
  return address;
}

napi_value FetchIpAddress(napi_env env, napi_callback_info info) {
  using Result = std::tuple<int32_t, Address, Address, Address>;
  return StartMethod<Result, std::string, int16_t, int16_t, int16_t>(
      env, info, kIpAddress,
      [](bool logEnabled, std::string name, int16_t addressOffset, int16_t maskOffset, int16_t gatewayOffset) {
        Address address{};
        Address mask{};
        Address gateway{};
        int32_t code = RunPrinterOperation(ProcessOperationServices(), name, [&](PrinterSession& s) {
          WithEepromBlock(s, kNetworkBlock, [&](const zubbidi_eeprom_block_data_tag& block) {
            LogOperation(logEnabled, kSource, 84, [&] {
              return OperationLogMessage("fetch_ip_address data=").Text(EepromDataAddress(block)).Str();
            });
            address = AddressAt(block, addressOffset);
            mask = AddressAt(block, maskOffset);
            gateway = AddressAt(block, gatewayOffset);
          });
        });
        if (code != 0) address = mask = gateway = Address{};
        LogOperation(logEnabled, kSource, 91, [&] {
          return OperationLogMessage("fetch_ip_address printer_name=")
              .Text(name).Add(" error=", code).Add(" ip_address=", BytesText(address))
              .Add(" subnet_mask=", BytesText(mask)).Add(" default_gateway=", BytesText(gateway)).Str();
        });
        return Result{code, address, mask, gateway};
      });
}

napi_value FetchIpAssign(napi_env env, napi_callback_info info) {
  using Result = std::tuple<int32_t, int32_t>;
  return StartMethod<Result, std::string>(env, info, kIpAddress, [](bool logEnabled, std::string name) {
    int32_t config = 0;
    int32_t code = RunPrinterOperation(ProcessOperationServices(), name, [&](PrinterSession& s) {
      int32_t fetched = s.Call<BidiSlot::zubbidi_fetch_ip_address_configuration>();
      if (s.Code() == 0) config = fetched;
    });
    if (code != 0) config = 0;
    LogOperation(logEnabled, kSource, 35, [&] {
      return OperationLogMessage("fetch_ip_assign printer_name=").Text(name).Add(" error=", code).Add(" config=", config).Str();
    });
    return Result{code, config};
  });
}

// Elements 0 to 3 of each list go to the library; a list with fewer than four ends the operation
// once the printer is open (the lists are not looked at when the open fails).
napi_value UpdateIpAddress(napi_env env, napi_callback_info info) {
  using Bytes = std::vector<uint8_t>;
  return StartMethod<int32_t, std::string, Bytes, Bytes, Bytes>(
      env, info, kIpAddress, [](bool logEnabled, std::string name, Bytes address, Bytes mask, Bytes gateway) {
        int32_t code = RunPrinterOperation(ProcessOperationServices(), name, [&](PrinterSession& s) {
          for (const Bytes* list : {&address, &mask, &gateway}) {
            if (list->size() < kAddressSize) throw OperationFailure();
          }
          zubbidi_ipv4_address_tag record{};
          std::copy_n(address.begin(), kAddressSize, record.ip_address);
          std::copy_n(mask.begin(), kAddressSize, record.subnet_mask);
          std::copy_n(gateway.begin(), kAddressSize, record.default_gateway);
          s.Call<BidiSlot::zubbidi_update_ipv4_address>(&record);
        });
        LogOperation(logEnabled, kSource, 150, [&] {
          return OperationLogMessage("update_ip_address printer_name=")
              .Text(name).Add(" ip_address=", BytesText(address)).Add(" subnet_mask=", BytesText(mask))
              .Add(" default_gateway=", BytesText(gateway)).Add(" error=", code).Str();
        });
        return code;
      });
}

napi_value UpdateIpAssign(napi_env env, napi_callback_info info) {
  return StartMethod<int32_t, std::string, int32_t>(
      env, info, kIpAddress, [](bool logEnabled, std::string name, int32_t ipAssign) {
        int32_t code = RunPrinterOperation(ProcessOperationServices(), name, [&](PrinterSession& s) {
          s.Call<BidiSlot::zubbidi_update_ip_address_configuration>(ipAssign);
        });
        LogOperation(logEnabled, kSource, 51, [&] {
          return OperationLogMessage("update_ip_assign printer_name=")
              .Text(name).Add(" ip_assign=", ipAssign).Add(" error=", code).Str();
        });
        return code;
      });
}

[[maybe_unused]] const bool kRegistered = [] {
  RegisterClass(ClassDefinition{"IpAddress",
                                Construct,
                                {
                                    PrototypeMethod("fetchIpAddress", FetchIpAddress),
                                    PrototypeMethod("fetchIpAssign", FetchIpAssign),
                                    PrototypeMethod("updateIpAddress", UpdateIpAddress),
                                    PrototypeMethod("updateIpAssign", UpdateIpAssign),
                                }});
  return true;
}();

}  // namespace

}  // namespace zubbidi_bindings
