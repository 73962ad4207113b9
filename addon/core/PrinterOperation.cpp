#include "PrinterOperation.h"

#include <memory>

namespace zubbidi_bindings {

std::string LibraryCopy(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) throw OperationFailure();
  return std::string(text);
}

PrinterSession::PrinterSession(const OperationServices& services, std::string_view printerName)
    : cells_(*services.serials, *services.locks, std::string(printerName)), table_(&services.table()) {
  error_.code = 0;
  error_.message = emptyMessage_.c_str();
  name_ = LibraryCopy(printerName);
}

PrinterSession::~PrinterSession() {
  if (!open_) return;
  // Leaving early (a failed slot, a text that cannot be used): the printer is closed before the
  // cells are released. A close that cannot be called has nothing to close with.
  if (table_->IsResolved(static_cast<std::size_t>(BidiSlot::zubbidi_close_printer))) {
    table_->Function<BidiSlot::zubbidi_close_printer>()(handle_);
  }
}

void PrinterSession::Open() {
  auto open = Table().Function<BidiSlot::zubbidi_open_printer>();
  handle_ = open(name_.c_str(), &error_);
  open_ = true;
}

int32_t PrinterSession::Close() {
  auto close = Table().Function<BidiSlot::zubbidi_close_printer>();
  open_ = false;
  close(handle_);
  handle_ = nullptr;
  return error_.code;
}

namespace {

// Frees a library text on every way out, before the printer is closed.
struct LibraryTextOwner {
  PrinterSession& session;
  char* text;
  ~LibraryTextOwner() {
    if (session.Table().IsResolved(static_cast<std::size_t>(BidiSlot::zubbidi_free_string))) {
      session.Table().Function<BidiSlot::zubbidi_free_string>()(text);
    }
  }
};

}  // namespace

std::string TakeLibraryText(PrinterSession& session, char* text) {
  LibraryTextOwner owner{session, text};
  // The free slot is checked before the text is used, so that a missing free is reported like
  // every other missing function.
  session.Table().Function<BidiSlot::zubbidi_free_string>();
  std::string copy = text != nullptr ? std::string(text) : std::string();
  if (!IsValidUtf8(copy)) throw OperationFailure();
  return copy;
}

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    auto byte = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    uint32_t point = 0;
    if (byte < 0x80) {
      ++i;
      continue;
    } else if (byte >= 0xC2 && byte <= 0xDF) {
      extra = 1;
      point = byte & 0x1F;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      extra = 2;
      point = byte & 0x0F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      extra = 3;
      point = byte & 0x07;
    } else {
      return false;
    }
    if (text.size() - i <= extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = (point << 6) | (next & 0x3F);
    }
    if ((extra == 2 && point < 0x800) || (extra == 3 && point < 0x10000) || point > 0x10FFFF ||
        (point >= 0xD800 && point <= 0xDFFF)) {
      return false;
    }
    i += extra + 1;
  }
  return true;
}

}  // namespace zubbidi_bindings
