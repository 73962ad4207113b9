// The job profile of a Vok8-family build, made from its build profile: the band-by-band job
// bodies run every build's jobs with it. `Traits` names the build's record (Record), profile
// (Profile()), library (Library()), image-processing records (Descriptor, Params) and the type of
// its library's open entry (OpenEntry).
#pragma once

#include <memory>
#include <span>
#include <string>

#include "access/ModelMask.h"
#include "job/JobProfile.h"
#include "options/FixedText.h"
#include "platform/TextConversion.h"
#include "frame/ModelLibraryCalls.h"
#include "vok8family/OptionRules.h"
#include "vok8family/Options.h"

namespace vok8family {

template <class Traits>
class FamilyJobProfile {
 public:
  static const apijob::JobProfile& Get() {
    static const apijob::JobProfile profile{
        {Calls::Module, OpenContext, Calls::Process, Calls::ProcessRgba, Calls::EndPage, Calls::Close,
         Calls::OpenTransfer, Calls::MakeTransfer, Calls::CloseTransfer,
         Traits::Profile().extraInkBands ? Calls::ProcessRgbaSp : nullptr},
        Check,
        Describe,
        Traits::Profile().tempStreamCount,
        sizeof(typename Traits::Record),
        SetTransferPass,
    };
    return profile;
  }

 private:
  using Record = typename Traits::Record;
  using Calls = apiframe::ModelLibraryCalls<&Traits::Library>;

  static Options Load(const void* option) {
    return LoadOptions(Traits::Profile().record,
                       std::span(static_cast<const uint8_t*>(option), sizeof(Record)));
  }

  static int32_t Check(const void* option) { return CheckOptions(Traits::Profile(), Load(option)); }

  // The page is the platen's size in 1/600 inch as the table holds it: one pixel a unit. A record
  // whose platen lies outside the table (one not checked yet: PrintFile names its output before the
  // first pass checks the record) has an empty page.
  static PlatenEntry PlatenOf(const Options& options) {
    const auto platens = Traits::Profile().platens;
    return options.byPlatenSize < platens.size() ? platens[options.byPlatenSize] : PlatenEntry{};
  }

  static void Describe(const void* option, apijob::JobSetup& setup) {
    const Options options = Load(option);
    setup.jobName = platform::Utf8ToUtf16Lossy(printoptions::FixedText(options.szJobName));
    setup.fileName = platform::Utf8ToUtf16Lossy(printoptions::FixedText(options.szFileName));
    setup.whiteUsed = UsesWhite(options);
    setup.makeTransferFile = options.byTransLayer == 1;
    setup.platenSize = options.byPlatenSize;
    // The transfer file records the resolution it was made at.
    setup.transferHeaderByte1 = options.byResolution;
    setup.pageWidth = PlatenOf(options).width;
    setup.pageHeight = PlatenOf(options).height;
  }

  static ZkImgProcessHandle OpenContext(const void* option, const apijob::JobFacts& facts, void* userData,
                                        ZkWriteCallback callback, int* error) {
    const Build& build = Traits::Profile();
    const bool fileOutput =
        (printeraccess::ModelMaskOfPrinterName(facts.printerName) & printeraccess::kFileOutputPort) != 0;
    Options options = Load(option);
    NormalizeOptions(build, options);
    typename Traits::Descriptor descriptor{};
    FillPlatenParams(build, options, std::span(reinterpret_cast<uint8_t*>(&descriptor), sizeof descriptor));
    const auto params = std::make_unique<typename Traits::Params>();
    FillDriverParams(build, options, fileOutput,
                     std::span(reinterpret_cast<uint8_t*>(params.get()), sizeof(typename Traits::Params)));
    // The descriptor by value, the parameter block by address.
    return Calls::template Open<typename Traits::OpenEntry>(error, descriptor, params.get(), PlatenOf(options).width,
                                                            userData, callback);
  }

  template <size_t N>
  static void SetText(char (&field)[N], const std::string& text) {
    std::fill(std::begin(field), std::end(field), '\0');
    std::copy(text.begin(), text.end(), field);
  }

  static bool SetTransferPass(void* option, uint8_t layer, const std::string* fileName, const std::string* transFile) {
    const std::span bytes(static_cast<uint8_t*>(option), sizeof(Record));
    Options options = LoadOptions(Traits::Profile().record, bytes);
    if ((fileName != nullptr && fileName->size() >= sizeof options.szFileName) ||
        (transFile != nullptr && transFile->size() >= sizeof options.szTransFile)) {
      return false;
    }
    options.byTransLayer = layer;
    if (fileName != nullptr) SetText(options.szFileName, *fileName);
    if (transFile != nullptr) SetText(options.szTransFile, *transFile);
    StoreOptions(Traits::Profile().record, options, bytes);
    return true;
  }
};

}  // namespace vok8family
