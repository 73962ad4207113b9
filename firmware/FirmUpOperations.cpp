// The sheet's printer operations: each opens the printer by its name, makes its calls and closes
// it again; the model check, the version comparison and the update run built on them.
#include <algorithm>
#include <functional>
#include <new>
#include <vector>

#include "firmware/FirmUpApp.h"
#include "firmware/FirmUpSheet.h"
#include "firmware/PrinterDocuments.h"
#include "maintenance/PrinterDocuments.h"
#include "kit/UiTexts.h"
#include "platform/TextConversion.h"
#include "zubbidi.h"

namespace firmware {
namespace {

// Its first eight characters are the standard model, so demo mode passes the model test in
// CheckPrinterModel.
constexpr char16_t kDemoCode[] = u"VTRN451K0000000000";
constexpr std::u16string_view kStandardModel = u"VTRN451K";
constexpr std::u16string_view kRollModel = u"VTRN452K";
// The result of an update refused for the file: a part past its end, a short read, or a file
// that no longer passes its check.
constexpr int32_t kFileRefused = -2;

// Changes a to z only and leaves accented and other letters as they are, so the result does not
// depend on the locale.
std::u16string UpperCase(std::u16string_view text) {
  std::u16string upper(text);
  for (char16_t& c : upper) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  return upper;
}

using Calls = std::function<void(zubbidi_printer_tag*, zubbidi_error_tag*)>;

// Opens the printer, runs the calls, closes it; the first failure's code, else 0.
int32_t WithPrinter(const std::u16string& printerName, const Calls& calls) {
  zubbidi_error_tag error{};
  const std::string name = platform::Utf16ToUtf8Lossy(printerName);
  zubbidi_printer_tag* printer = zubbidi_open_printer(name.c_str(), &error);
  if (error.code != 0) return error.code;
  // An open that gives neither a printer nor an error code still has to count as a failure, since
  // callers take 0 as success.
  if (printer == nullptr) return ZUBBIDI_INVALID_ARGUMENT;
  calls(printer, &error);
  zubbidi_close_printer(printer);
  return error.code;
}

// A document fetch: the reader runs only on a fetched text, which is always released.
int32_t WithText(const std::u16string& printerName, char* (*fetch)(zubbidi_printer_tag*, zubbidi_error_tag*),
                 const std::function<int32_t(std::string_view)>& read) {
  char* text = nullptr;
  const int32_t code = WithPrinter(printerName, [&](auto printer, auto error) { text = fetch(printer, error); });
  int32_t result = code;
  // A text that arrives together with an error is released unread and the error is returned.
  // Success without a text becomes kUnreadableDocument, so 0 always means that the reader ran and
  // accepted the document.
  if (text != nullptr) {
    if (code == 0) result = read(text);
    zubbidi_free_string(text);
  } else if (code == 0) {
    result = kUnreadableDocument;
  }
  return result;
}


}  // namespace

// True when file and name agree: a roll file needs "ROLL" somewhere in the name, in any case, and
// a standard file needs a name without it.
bool CFirmUpSheet::MatchesRollPrinterName(std::u16string_view name) const {
  const bool hasRoll = UpperCase(name).find(u"ROLL") != std::u16string::npos;
  return (m_rollFile != 0) == hasRoll;
}

// Demo mode fills in the code only and leaves serial and mac as the caller passed them.
int32_t CFirmUpSheet::FetchIdentifiers(std::u16string& code, std::u16string& serial, std::u16string& mac) const {
  if (IsDemoMode()) {
    code = kDemoCode;
    return 0;
  }
  return WithText(m_printerName, zubbidi_fetch_identifiers, [&](std::string_view text) {
    return maintenance::ReadIdentifiersDocument(text, code, serial, mac);
  });
}

int32_t CFirmUpSheet::FetchOptionalEquipment(uint8_t& value) const {
  if (IsDemoMode()) {
    value = 0;
    return 0;
  }
  return WithText(m_printerName, zubbidi_fetch_printer_status,
                  [&](std::string_view text) { return maintenance::ReadOptionalEquipment(text, value); });
}

int32_t CFirmUpSheet::FetchPrinterVersions(std::array<uint32_t, 9>& versions) const {
  if (IsDemoMode()) return 0;
  return WithText(m_printerName, zubbidi_fetch_firmware_version,
                  [&](std::string_view text) { return ReadFirmwareVersions(text, versions); });
}

// The return value says whether the printer could be asked, and `supported` whether it fits the
// file. An unknown model is therefore 0 with supported 0. Read `supported` only when the result is
// 0: if the equipment fetch fails it is still 1.
int32_t CFirmUpSheet::CheckPrinterModel(int32_t& supported) {
  supported = 0;
  std::u16string code;
  std::u16string serial;
  std::u16string mac;
  if (const int32_t result = FetchIdentifiers(code, serial, mac); result != 0) return result;
  const std::u16string model = UpperCase(std::u16string_view(code).substr(0, 8));
  if (model != kStandardModel && model != kRollModel) return 0;
  supported = 1;
  uint8_t equipment = 0;
  if (const int32_t result = FetchOptionalEquipment(equipment); result != 0) return result;
  // Equipment 1 goes with a roll file and any other value with a standard file. Demo mode reports
  // 0, so there a standard file is supported and a roll file is not.
  supported = (m_rollFile != 0) == (equipment == 1) ? 1 : 0;
  return 0;
}

// The flags are cleared before the printer is asked, so a failed fetch leaves no part marked for
// update. In demo mode every fetched version stays at kPresetVersion.
int32_t CFirmUpSheet::CompareVersions(int32_t& anyOlder) {
  anyOlder = 0;
  m_updateFlags.fill(0);
  std::array<uint32_t, 9> fetched;
  fetched.fill(kPresetVersion);
  if (!IsDemoMode()) {
    if (const int32_t result = FetchPrinterVersions(fetched); result != 0) return result;
  }
  // Nine reported versions become seven parts, as 1 and 2 belong to one part and 5 and 6 to
  // another. If the two of a pair differ, say 3 and 4, the part counts as version 0, so any file
  // version above 0 updates it.
  m_printerVersions = {
      fetched[0],
      fetched[1] == fetched[2] ? fetched[1] : 0,
      fetched[3],
      fetched[4],
      fetched[5] == fetched[6] ? fetched[5] : 0,
      fetched[7],
      fetched[8],
  };
  for (size_t i = 0; i < kPartCount; ++i) {
    m_fileVersions[i] = ReadHeaderWord(kFirmwareParts[i].versionWord);
    // Only a strictly newer file version sets the flag; an equal or older one leaves the part
    // alone.
    m_updateFlags[i] = m_fileVersions[i] > m_printerVersions[i] ? 1 : 0;
    if (m_updateFlags[i] != 0) anyOlder = 1;
  }
  return 0;
}

int32_t CFirmUpSheet::RunUpdate() {
  // The file may have changed since it was checked: check it again and make sure every flagged
  // part lies inside it before the printer is asked anything.
  const std::u16string path = m_firmwarePath;
  // CheckFirmwareFile can change m_rollFile. If the file has become one of the other kind, the old
  // value is put back and the update refused, because the model check was made for the old kind.
  const int32_t rollBefore = m_rollFile;
  if (!CheckFirmwareFile(path) || m_rollFile != rollBefore) {
    m_rollFile = rollBefore;
    return kFileRefused;
  }
  const FirmwareFile file = File();
  const std::optional<uint64_t> size = file.RegularFileSize();
  if (!size) return kFileRefused;
  struct Part {
    uint8_t id;
    uint64_t offset;
    uint32_t length;
  };
  std::vector<Part> parts;
  for (size_t i = 0; i < kPartCount; ++i) {
    if (m_updateFlags[i] == 0) continue;
    const uint64_t offset = file.ReadWord(kFirmwareParts[i].offsetWord);
    const uint32_t length = file.ReadWord(kFirmwareParts[i].lengthWord);
    // The offset is held in 64 bits so that the sum does not wrap: 0xFFFFFFF0 plus 0x20 stays
    // above the file size instead of becoming 0x10. A part may end exactly at the end of the file.
    if (offset + length > *size) return kFileRefused;
    parts.push_back({kFirmwareParts[i].partId, offset, length});
  }

  // Only the error code is used as the answer here; any code other than 0 ends the run before the
  // parts are read.
  if (!IsDemoMode()) {
    const int32_t result = WithPrinter(
        m_printerName, [](auto printer, auto error) { zubbidi_is_maintenance_mode_acceptable(printer, error); });
    if (result != 0) return result;
  }

  // Every part is read into memory before the update call, so a short read refuses the file before
  // any part is sent. The entries below point into these buffers, which must live until that call
  // returns. The lengths come from the file, hence the handling of a failed allocation.
  std::vector<std::vector<uint8_t>> buffers;
  try {
    buffers.reserve(parts.size());
    for (const Part& part : parts) {
      buffers.emplace_back(part.length);
      if (!file.ReadBytes(part.offset, buffers.back())) return kFileRefused;
    }
  } catch (const std::bad_alloc&) {
    return ZUBBIDI_OUT_OF_MEMORY;
  }
  // Demo mode stops only here, so it has been through the same file checks and reads as a real
  // run.
  if (IsDemoMode()) return 0;

  std::vector<FirmwareUpdateEntry> entries;
  entries.reserve(parts.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    FirmwareUpdateEntry entry{};
    entry.part_id = parts[i].id;
    entry.reserved = 0;
    entry.version = m_fileVersions[0];
    entry.length = parts[i].length;
    entry.data = buffers[i].data();
    entries.push_back(entry);
  }
  return WithPrinter(m_printerName, [&](auto printer, auto error) {
    zubbidi_update_firmware(printer, entries.data(), entries.size(), error);
  });
}

void CFirmUpSheet::FormatParts(int32_t flag, std::u16string& names, std::u16string& versions) const {
  names.clear();
  versions.clear();
  for (size_t i = 0; i < kPartCount; ++i) {
    // A part the printer did not report is left out for either flag. Names and versions are
    // skipped and added together, so line n of one text belongs to line n of the other.
    if (m_updateFlags[i] != flag || m_printerVersions[i] == kNotReported) continue;
    std::u16string name;
    kit::LoadUiString(kFirmwareParts[i].nameString, name);
    names += u"    " + name + u"\r\n";
    versions += FormatVersion(m_printerVersions[i]) + u" -> " + FormatVersion(m_fileVersions[i]) + u"\r\n";
  }
}

void CFirmUpSheet::FormatPartsToUpdate(std::u16string& names, std::u16string& versions) const {
  FormatParts(1, names, versions);
}

void CFirmUpSheet::FormatPartsUnchanged(std::u16string& names, std::u16string& versions) const {
  FormatParts(0, names, versions);
}

// Returns 0 when the result has no message here. The results it does handle are the ones
// FinishMessageForResult answers with 0, so each result other than 0 gets a message from exactly
// one of the two.
uint32_t ErrorMessageForResult(int32_t result) {
  switch (result) {
    case 1: case 14: case 15: case 16: case 17: case 18: return 155;
    case 1009: return 158;
    default: return 0;
  }
}

uint32_t FinishMessageForResult(int32_t result) {
  switch (result) {
    case 0: case 1: case 14: case 15: case 16: case 17: case 18: case 1009: return 0;
    case 6: return 159;
    case 7: return 160;
    case 1002: case 1004: case 1007: case 1010: return 161;
    // Also takes results from this program itself, such as kFileRefused.
    default: return 130;
  }
}

}  // namespace firmware
