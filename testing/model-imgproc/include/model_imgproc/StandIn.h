/* Test control of the model image-processing stand-ins: every stand-in library exports these names
 * beside its model's entries. A test reaches the library an API library loaded with
 * dlopen(path, RTLD_NOW | RTLD_NOLOAD) and looks them up with dlsym; StandInControl below does that.
 *
 * Child processes: DUVIDU_STANDIN_JOURNAL names a file the journal is appended to (one JSON object
 * a line); DUVIDU_STANDIN_FAULTS sets faults when the library loads, as
 * "ENTRY=RESULT[/STATUS][@AFTER],...,flush=STREAM". */
#ifndef MODEL_IMGPROC_STANDIN_H
#define MODEL_IMGPROC_STANDIN_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* "Vok2", "Vok500", "Vok8", "Vok8SP", "Vok8e" or "Zub5". */
const char* StandInModelName(void);
/* The journal as a JSON array (one object per call: "entry", its arguments, "result"; records and
 * JSON texts as hex; per band "firstLine", "lineCount", "width", "null", "rowsHash", "extraHash").
 * Copies at most size - 1 bytes and a NUL; returns the text's full length. */
size_t StandInJournal(char* buffer, size_t size);
/* Image-processing and transfer contexts opened and not yet closed. */
int StandInOpenContexts(void);
/* Clears the journal and every fault. */
void StandInReset(void);
/* From call afterCalls + 1 on, `entry` returns `result`; an open writes `status` and returns the
 * invalid handle. */
void StandInSetFault(const char* entry, int result, int status, int afterCalls);
/* The page end asks the caller to flush `stream` first (0: no such request). */
void StandInSetFlushFault(int stream);

#ifdef __cplusplus
}

#include <dlfcn.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace model_imgproc {

/* The control names of one loaded stand-in, found with dlsym on its handle. */
class StandInControl {
 public:
  /* The instance already loaded from `path`; Loaded() is false when there is none. */
  explicit StandInControl(const std::string& path) : handle_(::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD)) {}
  ~StandInControl() {
    if (handle_ != nullptr) ::dlclose(handle_);
  }
  StandInControl(const StandInControl&) = delete;
  StandInControl& operator=(const StandInControl&) = delete;

  bool Loaded() const { return handle_ != nullptr; }
  std::string ModelName() const { return Call<const char* (*)()>("StandInModelName")(); }
  nlohmann::json Journal() const {
    auto journal = Call<size_t (*)(char*, size_t)>("StandInJournal");
    std::string text(journal(nullptr, 0) + 1, '\0');
    text.resize(journal(text.data(), text.size()));
    return nlohmann::json::parse(text);
  }
  int OpenContexts() const { return Call<int (*)()>("StandInOpenContexts")(); }
  void Reset() const { Call<void (*)()>("StandInReset")(); }
  void SetFault(const std::string& entry, int result, int status = -1, int afterCalls = 0) const {
    Call<void (*)(const char*, int, int, int)>("StandInSetFault")(entry.c_str(), result, status, afterCalls);
  }
  void SetFlushFault(int stream) const { Call<void (*)(int)>("StandInSetFlushFault")(stream); }

 private:
  template <typename F>
  F Call(const char* name) const {
    return reinterpret_cast<F>(::dlsym(handle_, name));
  }
  void* handle_;
};

/* The entries of a journal file written through DUVIDU_STANDIN_JOURNAL; lines that do not parse
 * are skipped. */
std::vector<nlohmann::json> ReadJournalFile(const std::string& path);

}  // namespace model_imgproc

#endif

#endif
