// The bodies of a stand-in library's entries, shared by every model: argument checks, injected
// faults, the journal and the live-handle tables. Each library's own Entries.cpp gives them the
// model's signatures.
#pragma once

#include <cstdint>

#include "ModelTable.h"
#include "PageContext.h"
#include "lumimgproc.h"

namespace model_imgproc {

// What one stand-in library is: its model and the interface version it answers.
struct LibraryConfig {
  Model model;
  int32_t infoVersion;
};

// Defined by each library's Entries.cpp.
extern const LibraryConfig kStandInLibrary;

const ModelRow& ThisRow();

int InfoVersionBody();
// One of `callback` and `callback32` is set.
ZkImgProcessHandle OpenFromRecordsBody(const uint8_t* descriptor, const uint8_t* block, int width, void* userData,
                                       ZkWriteCallback callback, Callback32 callback32, int* status);
ZkImgProcessHandle OpenFromJsonBody(const char* text, int width, void* userData, ZkWriteCallback callback,
                                    int* status);
int BandBody(const char* entry, ZkImgProcessHandle context, const uint8_t* pixels, int bytesPerPixel, int width,
             int lineCount, int firstLine, const uint8_t* extraInk);
int EndPageBody(ZkImgProcessHandle context, int alternateChannels);
int CloseBody(ZkImgProcessHandle context);
ZkTransferHandle OpenTransferBody(ZkImgProcessHandle context, int width, int headerByte1, int headerByte2, int* status);
int MakeTransferBody(ZkTransferHandle transfer, const uint8_t* rgb, int width, int lineCount, int firstLine);
int CloseTransferBody(ZkTransferHandle transfer);

int OpenContextCount();

}  // namespace model_imgproc
