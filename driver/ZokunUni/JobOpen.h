// Opening a job at its first band: the job descriptor and the parameter block are built from the
// private device mode (through the API library's normalisation and fill operations), then the
// driver's own facts are applied (engineering overrides, the platen of the printer description,
// the copy count of the core driver, default setting files), the temporary streams are made and
// the image-processing context is opened.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "TempFileRecord.h"
#include "driver/IPrintOemDriverUni.h"
#include "driver/OemPrivateDevmode.h"
#include "lumimgproc.h"

namespace zokununi {

// Results of the open besides the library's own and those of the platen table (-5, -6) and the
// temporary files (-4).
inline constexpr int kCopyCountBelowOne = -2;
inline constexpr int kTempRecordNoMemory = -3;
inline constexpr int kSettingFileMissing = -5;  // a default setting-file name does not fit its field

// The copy count a failed request for it counts as.
inline constexpr int32_t kCopyCountUnknown = -1;

// Word 4 of the host-information block: no API library sends the job.
inline constexpr uint32_t kNoApiLibraryVersion = 0xFFFFFFFF;

// The default setting files the library is given when the overrides choose its files themselves.
inline constexpr std::string_view kCalibrationDefaultHighRes = "ZiruviV_AR_UZ.iva";  // parameter word 0 = 3
inline constexpr std::string_view kCalibrationDefault = "DuviduC_SP.zkc";
inline constexpr std::string_view kLookUpTableDefault = "VoduzuZ_AVIVO.zez";

// Builds both records from the device mode and the document name (UTF-8): the print-option
// record, its normalisation, the descriptor, the parameter block with the host block of kind 4,
// and, with active overrides, every override field with words 20 and 52; otherwise word 20 := 1.
void BuildJobRecords(const driver::OemPrivateDevmode& devmode, std::string_view documentName,
                     ZkImgProcessDescriptor& descriptor, ZkImgProcessParams& params);

// The override fields of the block copied to their places in the parameter block and the
// descriptor, word 20 := 0 and word 52 from `iMask` (1..5 -> 0..40, 0 -> 20, others as built).
// Only for a device mode whose overrides are active.
void ApplyOverrides(const driver::OemPrivateDevmode& devmode, ZkImgProcessDescriptor& descriptor,
                    ZkImgProcessParams& params);

// The platen whose identifier is `platenCommandId`, from "Duvidu.zkpi" of the driver directory,
// into the descriptor; without a matching row the descriptor keeps its platen. 0, or the table's
// error (-5 missing, unreadable or invalid, -6 no memory).
int ApplyPlatenTable(int32_t platenCommandId, ZkImgProcessDescriptor& descriptor);

// The copy count of the job (standard variable 3), or kCopyCountUnknown when it cannot be had.
int32_t CopyCountOf(driver::IPrintOemDriverUni* service, driver::PDEVOBJ device);

// Empty names at parameter offsets 168 and 428 get `driverDirectory` (ending in "/") followed by
// the default file: 0, or kSettingFileMissing when a name would not fit its field (a name cut
// short would name another file). Names already set are kept.
int ApplyDefaultSettingFiles(ZkImgProcessParams& params, std::string_view driverDirectory);

// What the open needs of the plug-in's state for the job's device.
struct JobOpenRequest {
  std::string_view documentName;  // may lie inside the descriptor that the open rebuilds
  int32_t platenCommandId = 0;
  int bandWidth = 0;
  driver::PDEVOBJ device = nullptr;
  driver::IPrintOemDriverUni* service = nullptr;
};

// The whole open. The descriptor and the parameter block are replaced by the rebuilt ones as
// soon as they are built. On success `record` holds the job's temporary streams and `context` the
// open image-processing context; on failure both are empty and no temporary file is left. A
// failed open of the library reports the first failure of its write callback when there was one.
int OpenJob(const driver::OemPrivateDevmode& devmode, const JobOpenRequest& request,
            ZkImgProcessDescriptor& descriptor, ZkImgProcessParams& params,
            std::unique_ptr<TempFileRecord>& record, ZkImgProcessHandle& context);

}  // namespace zokununi
