#include "EntryBodies.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <set>
#include <string>

#include "Faults.h"
#include "Journal.h"
#include "transfer/TransferWriter.h"

namespace model_imgproc {

namespace {

ZkImgProcessHandle InvalidContext() { return static_cast<ZkImgProcessHandle>(ZK_INVALID_HANDLE); }
ZkTransferHandle InvalidTransfer() { return static_cast<ZkTransferHandle>(ZK_INVALID_HANDLE); }

// The contexts and transfer contexts handed out and not yet closed: a handle not in them is refused.
struct LiveHandles {
  // Guards both sets. It is held for lookups, inserts and erases, not while a band or a page end
  // is processed.
  std::mutex mutex;
  std::set<PageContext*> contexts;
  std::set<ZkTransferContext*> transfers;
};

// The function-local static is built on first use, so the tables are ready for the first entry
// called, whatever order other statics are initialised in.
LiveHandles& Live() {
  static LiveHandles live;
  return live;
}

// The handle's address is compared with the table and not dereferenced here, so a closed or
// invented handle gives nullptr instead of being followed.
PageContext* LiveContext(ZkImgProcessHandle handle) {
  auto* context = reinterpret_cast<PageContext*>(handle);
  std::lock_guard<std::mutex> lock(Live().mutex);
  return Live().contexts.count(context) != 0 ? context : nullptr;
}

ZkTransferContext* LiveTransfer(ZkTransferHandle handle) {
  std::lock_guard<std::mutex> lock(Live().mutex);
  return Live().transfers.count(handle) != 0 ? handle : nullptr;
}

std::string HandleText(const void* handle) {
  return std::to_string(reinterpret_cast<uintptr_t>(handle));
}

void WriteStatus(int* status, int value) {
  if (status != nullptr) *status = value;
}

// From here the raw pointer in the table stands for ownership: the object lives until CloseBody
// erases that pointer and deletes it.
ZkImgProcessHandle Register(std::unique_ptr<PageContext> context) {
  std::lock_guard<std::mutex> lock(Live().mutex);
  PageContext* raw = context.release();
  Live().contexts.insert(raw);
  return reinterpret_cast<ZkImgProcessHandle>(raw);
}

// The argument checks and injected faults every open shares; 0 when the open may go on.
int CheckOpen(const char* entry, int width, ZkWriteCallback callback, Callback32 callback32, int* status) {
  // The fault is taken before the arguments are checked, so a call with bad arguments still counts
  // towards it. An applied fault has to fail the open, so a status that is not negative, such as
  // 5, turns into the code -1, which FailOpen then writes over the 5.
  if (const auto fault = TakeFault(entry)) {
    WriteStatus(status, fault->status);
    return fault->status < 0 ? fault->status : -1;
  }
  if ((callback == nullptr && callback32 == nullptr) || status == nullptr) return ZK_E_CONTEXT_INCOMPLETE;
  if (width < 1 || width > 65535) return ZK_E_CONTEXT_INCOMPLETE;
  return 0;
}

// A transfer file that cannot be opened shows up in the journal but does not fail the open. The
// context is registered before the result is journalled because the handle text comes from the
// registered address.
ZkImgProcessHandle FinishOpen(nlohmann::json& journal, std::unique_ptr<PageContext> context, int* status) {
  if (context->settings().transferLayer == 2) context->OpenTransferInput(journal);
  WriteStatus(status, 0);
  ZkImgProcessHandle handle = Register(std::move(context));
  journal["status"] = 0;
  journal["result"] = HandleText(handle);
  JournalAppend(std::move(journal));
  return handle;
}

// `status` may still be null here, since a missing status pointer is itself one of the reasons
// CheckOpen refuses an open; WriteStatus skips it then.
ZkImgProcessHandle FailOpen(nlohmann::json& journal, int code, int* status) {
  WriteStatus(status, code);
  journal["status"] = code;
  journal["result"] = "invalid";
  JournalAppend(std::move(journal));
  return InvalidContext();
}

// The journal and the injected fault of an entry that returns a result code.
int Finish(nlohmann::json& journal, int result) {
  journal["result"] = result;
  JournalAppend(std::move(journal));
  return result;
}

// Runs as the library is loaded, so faults named in the environment count from the first entry
// call. The outcome of the parse is not looked at: items ahead of a malformed one stay in force.
__attribute__((constructor)) void OnLoad() {
  if (const char* faults = std::getenv("DUVIDU_STANDIN_FAULTS"); faults != nullptr) SetFaultsFromText(faults);
  JournalAppend({{"entry", "load"}, {"model", ThisRow().name}});
}

}  // namespace

const ModelRow& ThisRow() { return RowOf(kStandInLibrary.model); }

int InfoVersionBody() {
  nlohmann::json journal{{"entry", "GetInfoVersion"}};
  const auto fault = TakeFault("GetInfoVersion");
  // A fault's `result` takes the place of the version number, so a test can make the library
  // answer as another interface version.
  return Finish(journal, fault ? fault->result : kStandInLibrary.infoVersion);
}

ZkImgProcessHandle OpenFromRecordsBody(const uint8_t* descriptor, const uint8_t* block, int width, void* userData,
                                       ZkWriteCallback callback, Callback32 callback32, int* status) {
  const ModelRow& row = ThisRow();
  // The descriptor is copied into the journal ahead of every check, so it must point to
  // descriptorSize readable bytes even for an open that is refused. A null block is journalled as
  // an empty text and refused further down.
  nlohmann::json journal{{"entry", "OpenZkImgProcessParam"},
                         {"descriptor", Hex(descriptor, row.descriptorSize)},
                         {"params", block != nullptr ? Hex(block, row.blockSize) : std::string()},
                         {"width", width}};
  if (int code = CheckOpen("OpenZkImgProcessParam", width, callback, callback32, status); code < 0) {
    return FailOpen(journal, code, status);
  }
  if (block == nullptr) return FailOpen(journal, ZK_E_CONTEXT_INCOMPLETE, status);
  OpenSettings settings = SettingsFromRecords(row, descriptor, block);
  // The 32-bit callback wins when it is set. The nothrow form yields nullptr when there is no
  // memory for the object, which is then reported as a status like the other failures.
  std::unique_ptr<PageContext> context(
      callback32 != nullptr ? new (std::nothrow) PageContext(row, std::move(settings), width, userData, callback32)
                            : new (std::nothrow) PageContext(row, std::move(settings), width, userData, callback));
  if (context == nullptr) return FailOpen(journal, ZK_E_CONTEXT_NO_MEMORY, status);
  return FinishOpen(journal, std::move(context), status);
}

ZkImgProcessHandle OpenFromJsonBody(const char* text, int width, void* userData, ZkWriteCallback callback,
                                    int* status) {
  nlohmann::json journal{{"entry", "OpenZkImgProcessJson"},
                         {"json", text != nullptr ? Hex(text, std::char_traits<char>::length(text)) : std::string()},
                         {"width", width}};
  if (int code = CheckOpen("OpenZkImgProcessJson", width, callback, nullptr, status); code < 0) {
    return FailOpen(journal, code, status);
  }
  if (text == nullptr) return FailOpen(journal, ZK_E_CONTEXT_INCOMPLETE, status);
  bool parsed = false;
  // A text that does not parse still opens a context, with default settings; the journal's
  // "parsed" member tells the two cases apart.
  OpenSettings settings = SettingsFromJson(text, &parsed);
  journal["parsed"] = parsed;
  std::unique_ptr<PageContext> context(new (std::nothrow)
                                           PageContext(ThisRow(), std::move(settings), width, userData, callback));
  if (context == nullptr) return FailOpen(journal, ZK_E_CONTEXT_NO_MEMORY, status);
  return FinishOpen(journal, std::move(context), status);
}

int BandBody(const char* entry, ZkImgProcessHandle handle, const uint8_t* pixels, int bytesPerPixel, int width,
             int lineCount, int firstLine, const uint8_t* extraInk) {
  nlohmann::json journal{{"entry", entry}, {"context", HandleText(handle)}};
  // An applied fault returns before the handle is looked up, so it answers for a dead handle too,
  // and the page's band count and lines stay as they were.
  if (const auto fault = TakeFault(entry)) return Finish(journal, fault->result);
  PageContext* context = LiveContext(handle);
  if (context == nullptr) return Finish(journal, ZK_E_PROCESS_INVALID_CONTEXT);
  // Band adds its own members to the same journal object. They are in the entry because the call
  // is complete before Finish starts to append.
  return Finish(journal, context->Band(pixels, bytesPerPixel, width, lineCount, firstLine, extraInk, journal));
}

int EndPageBody(ZkImgProcessHandle handle, int alternateChannels) {
  nlohmann::json journal{{"entry", "ZkEndPage"}, {"context", HandleText(handle)}, {"alternate", alternateChannels}};
  if (const auto fault = TakeFault("ZkEndPage")) return Finish(journal, fault->result);
  PageContext* context = LiveContext(handle);
  if (context == nullptr) return Finish(journal, ZK_E_END_PAGE_INVALID_CONTEXT);
  return Finish(journal, context->EndPage());
}

int CloseBody(ZkImgProcessHandle handle) {
  nlohmann::json journal{{"entry", "CloseZkImgProcessParam"}, {"context", HandleText(handle)}};
  // The call is counted against the fault even if the handle turns out not to be live, but the
  // invalid-context code is then returned in preference to the fault's result.
  const auto fault = TakeFault("CloseZkImgProcessParam");
  auto* context = reinterpret_cast<PageContext*>(handle);
  {
    std::lock_guard<std::mutex> lock(Live().mutex);
    // Lookup and removal are one step under the lock, so of two closes of the same handle just one
    // goes on to the delete; the other gets the error code.
    if (Live().contexts.erase(context) == 0) return Finish(journal, ZK_E_CLOSE_INVALID_CONTEXT);
  }
  // The context is freed even when a fault is injected, as a library frees what it can.
  delete context;
  return Finish(journal, fault ? fault->result : 0);
}

ZkTransferHandle OpenTransferBody(ZkImgProcessHandle handle, int width, int headerByte1, int headerByte2,
                                  int* status) {
  nlohmann::json journal{{"entry", "OpenZkMakeTransFileParam"},
                         {"context", HandleText(handle)},
                         {"width", width},
                         {"headerByte1", headerByte1},
                         {"headerByte2", headerByte2}};
  // The counterpart of FailOpen for transfer handles. It moves the journal away, so each use must
  // return at once.
  auto fail = [&](int code) {
    WriteStatus(status, code);
    journal["status"] = code;
    journal["result"] = "invalid";
    JournalAppend(std::move(journal));
    return InvalidTransfer();
  };
  if (const auto fault = TakeFault("OpenZkMakeTransFileParam")) return fail(fault->status < 0 ? fault->status : -1);
  PageContext* context = LiveContext(handle);
  if (context == nullptr) return fail(ZK_E_TRANSFER_NO_WRITER);
  std::unique_ptr<imgproc::TransferWriter> writer;
  // The writer is opened on the context's job stream. If this fails, or the allocation below does,
  // no handle has been registered and the unique_ptr or the failed path leaves nothing in the
  // table.
  if (int result = context->OpenTransfer(width, headerByte1, headerByte2, writer); result < 0) return fail(result);
  auto* transfer = new (std::nothrow) ZkTransferContext{std::move(writer)};
  if (transfer == nullptr) return fail(ZK_E_TRANSFER_CONTEXT_NO_MEMORY);
  {
    std::lock_guard<std::mutex> lock(Live().mutex);
    Live().transfers.insert(transfer);
  }
  WriteStatus(status, 0);
  journal["status"] = 0;
  journal["result"] = HandleText(transfer);
  JournalAppend(std::move(journal));
  return transfer;
}

int MakeTransferBody(ZkTransferHandle handle, const uint8_t* rgb, int width, int lineCount, int firstLine) {
  nlohmann::json journal{{"entry", "ZkMakeTransFile"},
                         {"transfer", HandleText(handle)},
                         {"firstLine", firstLine},
                         {"lineCount", lineCount},
                         {"width", width},
                         {"null", rgb == nullptr}};
  if (const auto fault = TakeFault("ZkMakeTransFile")) return Finish(journal, fault->result);
  ZkTransferContext* transfer = LiveTransfer(handle);
  if (transfer == nullptr) return Finish(journal, ZK_E_TRANSFER_INVALID_CONTEXT);
  // The band passed to the writer is described by the width and line count of this call; the first
  // line travels separately. A null `rgb` is journalled and passed on, leaving the writer to
  // decide.
  const ZkBandInfo band{0, width, lineCount};
  return Finish(journal, transfer->writer->WriteBand(rgb, &band, firstLine));
}

int CloseTransferBody(ZkTransferHandle handle) {
  nlohmann::json journal{{"entry", "CloseZkMakeTransFileParam"}, {"transfer", HandleText(handle)}};
  const auto fault = TakeFault("CloseZkMakeTransFileParam");
  {
    std::lock_guard<std::mutex> lock(Live().mutex);
    // As in CloseBody, erasing first makes a second close of the handle fail instead of deleting
    // twice, and a live handle is freed even when a fault is applied.
    if (Live().transfers.erase(handle) == 0) return Finish(journal, ZK_E_TRANSFER_CLOSE_INVALID_CONTEXT);
  }
  delete handle;
  return Finish(journal, fault ? fault->result : 0);
}

// Counts contexts and transfer contexts together: one open page context with one open transfer
// gives 2, and 0 means every handle has been closed.
int OpenContextCount() {
  std::lock_guard<std::mutex> lock(Live().mutex);
  return static_cast<int>(Live().contexts.size() + Live().transfers.size());
}

}  // namespace model_imgproc
