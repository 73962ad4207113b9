// The stages of an image context: its open, its bands, its page end and its close. Each is one
// named function in a file of its own under pipeline/stages/; a stage keeps its objects in
// ImageContext (or in the band pipeline it owns). The open calls them in the order of the context
// setup (see ContextSetup.cpp).
#pragma once

#include <cstdint>
#include <vector>

#include "context/ImageContext.h"
#include "lumimgproc.h"
#include "pipeline/PlaneLine.h"
#include "raster/RasterOutput.h"

struct ZkTransferContext;

namespace imgproc {

enum class PixelFormat { Rgb, Rgba };

// One call of ZkImgProcess or ZkImgProcess_RGBA, as the export received it.
struct BandCall {
  const uint8_t* pixels = nullptr;  // may be null: every line blank
  PixelFormat format = PixelFormat::Rgb;
  const ZkBandInfo* band = nullptr;
  int firstLine = 0;
  int alternateChannels = 0;
  int directSeparation = 0;
};

// --- open, in setup order ---

// Setting-file selection, called only when autoSettingFiles is non-zero, before the
// plane-configuration lookup. Writes the chosen names and limits into context.params.
// stages/SettingFilesStage.cpp; 0, -521 or -522.
int ChooseSettingFiles(ImageContext& context);

// Setup step 2, the band pipeline (`BandPipeline`): line width, gray conversion, then the
// four stage builders below in this order, the choke ring and the pipeline's halftoned line.
// stages/BandPipelineStage.cpp.
int CreateBandPipeline(ImageContext& context);
// Colour conversion from the parameter block and the setting files.
// stages/ColourConversionStage.cpp.
int BuildColourConversion(ImageContext& context);
// Ink context: curves, ink limit, white generation. stages/InkContextStage.cpp.
int BuildInkContext(ImageContext& context);
// Halftone engine from halftoneMode and the plane groups. stages/HalftoneStage.cpp.
int BuildHalftoneEngine(ImageContext& context);
// White-outline filter of the choke. stages/ChokeStage.cpp.
int BuildWhiteChoke(ImageContext& context);

// Setup step 5: the thumbnail accumulator, called when thumbnailMode is non-zero.
// stages/ThumbnailStage.cpp.
int CreateThumbnail(ImageContext& context);

// Setup step 8: raw input, called when rawInputOn is non-zero, after the job headers.
// stages/BandPipelineStage.cpp.
int StartRawInput(ImageContext& context);

// After a successful setup, when transferMode is 2: the transfer-file reader (context.transferReader).
// stages/TransferReaderStage.cpp.
int OpenTransferReader(ImageContext& context);

// --- bands and page end ---

// Band processing of ZkImgProcess and ZkImgProcess_RGBA. A negative result marks the context failed
// (the export does that). stages/BandPipelineStage.cpp; -41 when the pipeline is missing.
int ProcessBand(ImageContext& context, const BandCall& call);

// Page drain, first step of ZkEndPage. stages/BandPipelineStage.cpp.
int DrainPage(ImageContext& context, int alternateChannels);

// Output of one halftoned line by a raster output, called by band processing and the
// drain. stages/RasterLineStage.cpp.
int OutputRasterLine(RasterOutput& output, const PlaneLine& line, int alternateChannels);

// Empty-page line of a raster output, page end step 2. stages/RasterLineStage.cpp.
int WriteEmptyPageLine(ImageContext& context, RasterOutput& output);

// The thumbnail PNG for record 0x65. stages/ThumbnailStage.cpp.
int EncodeThumbnail(ImageContext& context, std::vector<uint8_t>& png);

// --- close, in the order of CloseZkImgProcessParam's precedence ---

// stages/TransferReaderStage.cpp.
int CloseTransferReader(ImageContext& context);
// stages/ThumbnailStage.cpp.
int ReleaseThumbnail(ImageContext& context);
// stages/BandPipelineStage.cpp; -40 for an invalid pipeline.
int ReleaseBandPipeline(ImageContext& context);

// --- transfer exports; they check the handles first ---

// Called for a valid image context that has a stream-0 writer. stages/TransferWriterStage.cpp: null with
// the code in *error, or the new transfer context.
ZkTransferContext* OpenTransferWriter(ImageContext& context, int width, int headerByte1, int headerByte2,
                                      int* error);
// The band and the close of a valid transfer context; the close frees it.
int MakeTransferBand(ZkTransferContext& transfer, const uint8_t* rgb, const ZkBandInfo* band, int firstLine);
int CloseTransferWriter(ZkTransferContext& transfer);

}  // namespace imgproc
