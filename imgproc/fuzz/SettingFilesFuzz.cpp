// Fuzz target of the setting-file readers: auto-setting, gamma, improvement, look-up table,
// calibration (four inks and with white), the halftone parameter file, chroma and white factor.
// Each reader must refuse a damaged file with its code, never read past what the file holds.
//
// Input: byte 0 selects the reader (value % 9, in the order above); byte 1 is the level of the
// improvement, white and chroma curves, and for the look-up table bit 7 asks for the white-ink
// form; for the white factor, level 1 + (byte 1 % 9), bit 6 the high resolution and bit 7 the eco
// mode. The rest is the file's content. The chroma and white-factor files are found by name in
// the printer-driver directory, which points at the scratch folder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "halftone/MaskDiffusionParameters.h"
#include "settings/AutoSettingFile.h"
#include "settings/CalibrationFile.h"
#include "settings/ChromaFile.h"
#include "settings/GammaFile.h"
#include "settings/ImprovementFile.h"
#include "settings/LookUpTableFile.h"
#include "settings/WhiteFactorFile.h"

namespace {

// One scratch folder per process, removed at exit; each input replaces the file in it.
class ScratchFile {
 public:
  ScratchFile() {
    char pattern[] = "/tmp/setting-files-fuzz-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) std::abort();
    dir_ = pattern;
    ::setenv("DUVIDU_DRIVER_DIR", dir_.c_str(), 1);
  }
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::string File(std::string_view name = "setting-file") const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

// A loaded value comes with code 0, a refusal with a negative code and no value.
template <class T>
void ExpectConsistent(const imgproc::Loaded<T>& loaded) {
  if ((loaded.code == 0) != (loaded.value != nullptr) || loaded.code > 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ScratchFile scratch;
  if (size < 2) return 0;
  const int selector = data[0] % 9;
  const int32_t whiteFactorLevel = 1 + data[1] % 9;
  const int32_t horizontalResolution = (data[1] & 0x40) != 0 ? 3 : 2;
  const int32_t ecoMode = (data[1] & 0x80) != 0 ? 1 : 0;
  std::string path = scratch.File();
  if (selector == 7) path = scratch.File(imgproc::kChromaFileName);
  if (selector == 8) {
    const auto name = imgproc::WhiteFactorFileName(horizontalResolution, ecoMode, whiteFactorLevel);
    if (!name) std::abort();
    path = scratch.File(*name);
  }
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 2), static_cast<std::streamsize>(size - 2));
  }
  const int32_t level = data[1];
  const imgproc::CalibrationLevels levels{};
  switch (selector) {
    case 0: {
      imgproc::AutoSettingFile file{};
      if (imgproc::ReadAutoSettingFile(path, file) > 0) std::abort();
      break;
    }
    case 1: {
      imgproc::GammaTable table{};
      if (imgproc::ReadGammaFile(path, table) > 0) std::abort();
      break;
    }
    case 2: {
      imgproc::CurveBlock curve{};
      if (imgproc::LoadImprovementCurve(path, level % 48, curve) > 0) std::abort();
      break;
    }
    case 3:
      ExpectConsistent(imgproc::LoadLookUpTable(path, (data[1] & 0x80) != 0));
      break;
    case 4:
      ExpectConsistent(imgproc::LoadCalibrationCurves(path, levels));
      break;
    case 5:
      ExpectConsistent(imgproc::LoadCalibrationCurvesWithWhite(path, levels, level % 48));
      break;
    case 6: {
      std::FILE* file = std::fopen(path.c_str(), "rb");
      if (file == nullptr) std::abort();
      (void)imgproc::ReadMaskDiffusionParameters(file);
      std::fclose(file);
      break;
    }
    case 7: {
      imgproc::CurveBlock curve{};
      if (imgproc::LoadChromaCurve(level % 48, curve) > 0) std::abort();
      break;
    }
    default:
      ExpectConsistent(imgproc::LoadWhiteFactorTable(horizontalResolution, ecoMode, whiteFactorLevel));
      break;
  }
  return 0;
}
