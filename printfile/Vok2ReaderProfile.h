// The print-file reader of the Vok2 library: CZkpFile with the Vok2 reader rules.
#pragma once

#include <cstdint>

#include "ReaderProfile.h"
#include "ZkpFile.h"

namespace printfile {

// Vok2's keeper of the driver settings2 command: byte 21 alone, 254 read as 0.
void KeepVok2Settings2(CZkpFile& reader, const uint8_t* payload);
// Vok2's white factor: the density factor table for every index 1-12, none for other indexes.
double Vok2WhiteFactor(int densityIndex);

const ReaderProfile& Vok2ReaderProfile();

// The reader the Vok2 job information uses. Every file is read in the one Vok2 layout, so no
// file name marks one.
class CZkx2File : public CZkpFile {
 public:
  explicit CZkx2File(const char16_t* path, const PreviewRendererSet& renderers = ApiPreviewRenderers())
      : CZkpFile(path, renderers, Vok2ReaderProfile()) {}
};

}  // namespace printfile
