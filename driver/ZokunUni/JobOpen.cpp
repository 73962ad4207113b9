/*
 * Turns a private device mode into an open image-processing context. OpenJob drives the steps:
 * BuildJobRecords makes the descriptor and the parameter block, ApplyPlatenTable and CopyCountOf
 * add what the device mode does not supply, and ApplyDefaultSettingFiles fills empty file names
 * when overrides are in force. The order matters, because building replaces both records whole and
 * would wipe anything applied earlier. The temporary streams exist before the library is opened,
 * since its write callback receives them, and they reach the caller only on success.
 */
#include "JobOpen.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <string>

#include "DevmodePrintOption.h"
#include "driver/DevmodeAccessors.h"
#include "driver/PlatenTable.h"
#include "options/ImageParams.h"
#include "options/PrintOptions.h"
#include "toolsregistry/DriverDirectory.h"

namespace zokununi {
namespace {

using driver::OverrideText;

// Mask widths of word 52 for `iMask` 0..5.
constexpr int32_t kMaskWidths[6] = {20, 0, 10, 20, 30, 40};

// The core driver answers the copy count into a buffer of this size.
constexpr uint32_t kStandardVariableBufferSize = 256;

// Clears the whole field first, so no rest of an older name stays and the text is always
// terminated. Text longer than N - 1 bytes is cut, and it must not lie in the field itself.
template <size_t N>
void SetText(char (&field)[N], std::string_view text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

}  // namespace

void ApplyOverrides(const driver::OemPrivateDevmode& devmode, ZkImgProcessDescriptor& descriptor,
                    ZkImgProcessParams& params) {
  const driver::OemOverrideBlock& o = devmode.overrides;
  params.halftoneMode = o.iParam956;
  params.rawInputCurvesOn = o.iParam960;
  params.inkLimitFlag = o.iParam952;
  descriptor.compression = o.iDescriptor56;
  descriptor.compressionPercent = o.iDescriptor60;
  // 0 means no override here: the percentage built from the device mode stays.
  if (o.iParam948 != 0) params.inkLimitPercent = o.iParam948;
  params.inkLimitDivisor = o.fParam964;
  SetText(params.calibrationPath, driver::OverrideTextOf(devmode, OverrideText::SettingFile168));
  SetText(params.lookUpTablePath, driver::OverrideTextOf(devmode, OverrideText::SettingFile428));
  SetText(params.improvementPath, driver::OverrideTextOf(devmode, OverrideText::SettingFile688));
  params.whiteInk = o.iParam24;
  params.colourMode = o.iParam32;
  params.whiteLayers = o.iParam36;
  params.chokeWidth = o.iParam40;
  params.chokeHeight = o.iParam44;
  params.chokeColourOnly = o.iParam48;
  params.whiteAmount = o.iParam80;
  params.whitePassKey = o.iParam88;
  params.transparentColourOn = o.iParam108;
  // One word: red + green * 256 + blue * 65536.
  params.transparentColour[0] = o.byRed112;
  params.transparentColour[1] = o.byGreen112;
  params.transparentColour[2] = o.byBlue112;
  params.reserved115 = 0;
  params.transparentTolerance = o.iParam116;
  params.whiteFloorOff = o.iParam1240;
  params.rawInputOn = o.iParam1244;
  params.rawInputWidth = o.iParam1248;
  params.rawInputLines = o.iParam1252;
  SetText(params.rawInputPath, driver::OverrideTextOf(devmode, OverrideText::Param1256));
  params.halftoneFileOn = o.iParam1516;
  SetText(params.halftoneFilePath, driver::OverrideTextOf(devmode, OverrideText::Param1520));
  params.planeMask = o.iParam1780;
  params.levelMask = o.iParam1784;

  // Tells OpenJob to complete empty file names itself. The mask then picks the width by index, so
  // 3 gives 20 and 5 gives 40; outside 0..5 the built value stays.
  params.autoSettingFiles = 0;
  if (devmode.iMask >= 0 && devmode.iMask <= 5) params.whiteCurveLevel = kMaskWidths[devmode.iMask];
}

void BuildJobRecords(const driver::OemPrivateDevmode& devmode, std::string_view documentName,
                     ZkImgProcessDescriptor& descriptor, ZkImgProcessParams& params) {
  // The override mode is applied while the record is made.
  PrintOption option = PrintOptionFromDevmode(devmode, documentName);
  // Normalising comes before both fills, so that descriptor and parameters are made from the same
  // adjusted option.
  printoptions::NormalizeOption(option);
  descriptor = printoptions::FillPlatenParams(option);
  // The record's reserved words are 0: a host block of kind 4 with host version 0.
  params = printoptions::FillDriverParams(option, devmode.bFileOutputPort != 0);
  params.hostInformation.versions[1] = kNoApiLibraryVersion;
  if (driver::OverridesActive(devmode)) {
    ApplyOverrides(devmode, descriptor, params);
  } else {
    params.autoSettingFiles = 1;
  }
}

int ApplyPlatenTable(int32_t platenCommandId, ZkImgProcessDescriptor& descriptor) {
  const std::optional<std::string> directory = toolsregistry::GetDriverDirectory();
  if (!directory) return driver::kPlatenTableInvalid;
  driver::PlatenTable table;
  const int result = driver::ReadPlatenTable(*directory + std::string(driver::kPlatenTableFileName), table);
  if (result != 0) return result;
  const PlatenEntry* platen = driver::FindPlaten(table, platenCommandId);
  if (platen == nullptr) return 0;  // the platen of row 0 stays
  static_assert(sizeof descriptor.platenName == sizeof platen->name);
  std::memcpy(descriptor.platenName, platen->name, sizeof descriptor.platenName);
  // The name is copied at full field size, so the last byte is forced to zero in case the table's
  // name fills it.
  descriptor.platenName[sizeof descriptor.platenName - 1] = '\0';
  descriptor.platenWidth = platen->width;
  descriptor.platenHeight = platen->height;
  descriptor.platenOffsetX = platen->xOffset;
  descriptor.platenOffsetY = platen->yOffset;
  return 0;
}

// Asks the core driver through a zeroed buffer and reads the leading 32-bit word. A missing
// service or a failed request gives -1, which OpenJob then refuses as a count below one.
int32_t CopyCountOf(driver::IPrintOemDriverUni* service, driver::PDEVOBJ device) {
  if (service == nullptr) return kCopyCountUnknown;
  alignas(int32_t) uint8_t buffer[kStandardVariableBufferSize] = {};
  uint32_t needed = 0;
  if (service->DrvGetStandardVariable(device, driver::SVI_COPIES, buffer, sizeof buffer, &needed) < 0) {
    return kCopyCountUnknown;
  }
  int32_t copies = 0;
  std::memcpy(&copies, buffer, sizeof copies);
  return copies;
}

int ApplyDefaultSettingFiles(ZkImgProcessParams& params, std::string_view driverDirectory) {
  const auto fill = [&](char(&field)[260], std::string_view file) {
    if (field[0] != '\0') return true;
    // The >= keeps a byte for the terminator. With the 14 characters of "DuviduC_SP.zkc", a
    // directory of 245 characters still fits the 260 bytes (259 and the zero), while one of 246 is
    // refused.
    if (driverDirectory.empty() || driverDirectory.size() + file.size() >= sizeof field) return false;
    std::string name(driverDirectory);
    name += file;
    SetText(field, name);
    return true;
  };
  const std::string_view calibration =
      params.horizontalResolution == 3 ? kCalibrationDefaultHighRes : kCalibrationDefault;
  if (!fill(params.calibrationPath, calibration)) return kSettingFileMissing;
  if (!fill(params.lookUpTablePath, kLookUpTableDefault)) return kSettingFileMissing;
  return 0;
}

int OpenJob(const driver::OemPrivateDevmode& devmode, const JobOpenRequest& request,
            ZkImgProcessDescriptor& descriptor, ZkImgProcessParams& params,
            std::unique_ptr<TempFileRecord>& record, ZkImgProcessHandle& context) {
  record.reset();
  context = nullptr;
  try {
    // The name may lie in the descriptor that is rebuilt here.
    const std::string documentName(request.documentName);
    BuildJobRecords(devmode, documentName, descriptor, params);
    int result = ApplyPlatenTable(request.platenCommandId, descriptor);
    if (result != 0) return result;

    // Held locally until the library is open, so every early return below destroys the streams and
    // leaves `record` empty.
    std::unique_ptr<TempFileRecord> files;
    result = TempFileRecord::Create(request.device, request.service, files);
    if (result != 0) return result;

    const int32_t copies = CopyCountOf(request.service, request.device);
    descriptor.copies = copies;
    if (params.autoSettingFiles == 0) {
      const std::optional<std::string> directory = toolsregistry::GetDriverDirectory();
      result = ApplyDefaultSettingFiles(params, directory ? *directory : std::string());
      if (result != 0) return result;
    }
    // Checked only after the setting files, so a name that does not fit is reported ahead of a bad
    // count. The descriptor already holds the count by then.
    if (copies < 1) return kCopyCountBelowOne;

    result = 0;
    // The streams' address is handed over as the callback's context. Moving the unique_ptr into
    // `record` later does not change that address, so it stays valid for the open job.
    ZkImgProcessHandle opened =
        OpenZkImgProcessParam(descriptor, &params, request.bandWidth, files.get(), &WriteCallback, &result);
    // A negative result, a null handle and the invalid handle each count as failure. A real handle
    // that came with a negative result is closed first, while the streams its callback writes to
    // still exist.
    if (result < 0 || opened == nullptr || opened == static_cast<ZkImgProcessHandle>(ZK_INVALID_HANDLE)) {
      if (opened != nullptr && opened != static_cast<ZkImgProcessHandle>(ZK_INVALID_HANDLE)) {
        (void)CloseZkImgProcessParam(opened);
      }
      // A failure recorded by the streams is the cause behind the library's own error, so it goes
      // first.
      if (files->FirstFailure() < 0) return files->FirstFailure();
      return result < 0 ? result : ZK_E_CONTEXT_INCOMPLETE;
    }
    record = std::move(files);
    context = opened;
    return 0;
  } catch (const std::bad_alloc&) {
    return kTempRecordNoMemory;
  }
}

}  // namespace zokununi
