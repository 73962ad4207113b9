// What the family's export sources need to know of the Vok8 build: its public header, its C
// prefix and its traits (record, image-processing records, profile, dialog profile, model
// library, status query, job information, editor rules and log variant). The family's export
// sources are compiled into libVok8Api.so with this header.
#pragma once

#include "Vok8Api.h"
#include "Vok8ModelLibrary.h"
#include "frame/LibraryAttach.h"
#include "access/ModelMask.h"
#include "vok8family/Vok8Options.h"
#include "vok8family/JobInformation.h"
#include "vok8family/FamilyEditor.h"
#include "vok8family/Vok8StatusQuery.h"
#include "vok8dialog/Vok8SettingsDialog.h"
#include "vok8log/Vok8LogFile.h"

// The C name of a family export or public type in this build: VOK8FAMILY_NAME(CheckOption) is
// Vok8CheckOption.
#define VOK8FAMILY_NAME(name) Vok8##name
#define VOK8FAMILY_API VOK8_API

namespace vok8family {

struct ThisBuild {
  using Record = Vok8PrintOption;
  using Descriptor = Vok8ImgDescriptor;
  using Params = Vok8ImgParams;
  using OpenEntry = Vok8OpenZkImgProcessParamEntry;
  static const Build& Profile() { return Vok8Build(); }
  static const vok8dialog::SettingsDialogProfile& Dialog() { return vok8dialog::Vok8SettingsDialog(); }
  static apiframe::ModelLibrary& Library() { return apiframe::HeldModelLibrary(); }
  static const printerquery::StatusQueryProfile& StatusQuery() { return Vok8StatusQueryProfile(); }
  static const JobInfoBuild& JobInformation() { return Vok8JobInfoBuild(); }
  static constexpr size_t kJobInfoSize = kVok8JobInfoSize;
  static const printfile::EditorRules& EditorRules() { return Vok8EditorRules(); }
  static constexpr vok8log::Vok8LogBuild kLogBuild = vok8log::Vok8LogBuild::Vok8;
  // Model bit 8 on the three port classes: network, local and file output.
  static constexpr printeraccess::ModelMask kEnumeratedPrinters = 0xE0000008;
};

}  // namespace vok8family
