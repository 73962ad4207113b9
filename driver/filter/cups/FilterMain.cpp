// duvidu-raster-filter: the CUPS filter that prints raster pages on the Vok pro printers through
// the rendering plug-in. cupsd runs it with job id, user, title, copies, options and an optional
// file; the job's bytes go to standard output, messages to standard error.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "cupsfilter/RasterFilter.h"
#include "platform/InputFile.h"

namespace {

volatile sig_atomic_t gStop = 0;

void OnTerminate(int) { gStop = 1; }

// Whole writes to standard output, retried after a signal, until a cancel: from then on nothing is
// written, so that a write blocked by a stalled printer ends the job instead of waiting on.
bool WriteOut(const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  while (size > 0) {
    if (gStop != 0) return false;
    const ssize_t n = ::write(STDOUT_FILENO, bytes, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

void Log(std::string_view line) {
  std::string text(line);
  text += '\n';
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
}

const char* Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

int main(int argc, char** argv) {
  // No SA_RESTART: a cancel interrupts a write that a stalled printer blocks.
  struct sigaction terminate {};
  terminate.sa_handler = OnTerminate;
  sigemptyset(&terminate.sa_mask);
  terminate.sa_flags = 0;
  sigaction(SIGTERM, &terminate, nullptr);
  signal(SIGPIPE, SIG_IGN);

  auto parsed = cupsfilter::ParseFilterArguments(argc, argv);
  if (auto* problem = std::get_if<std::string>(&parsed)) {
    Log("ERROR: " + *problem);
    return 1;
  }
  const auto& arguments = std::get<cupsfilter::FilterArguments>(parsed);
  // A named input must be a regular file: a FIFO, a device or a folder is refused at once
  // instead of being waited on or read without end. Standard input stays a stream.
  std::optional<platform::InputFile> file;
  if (arguments.file) {
    file.emplace(*arguments.file);
    if (!file->IsOpen()) {
      Log("ERROR: cannot open " + *arguments.file);
      return 1;
    }
  }
  const int fd = file ? file->Descriptor() : STDIN_FILENO;
  const cupsfilter::InputRead input = [fd](void* buffer, size_t size) -> ssize_t {
    for (;;) {
      const ssize_t n = ::read(fd, buffer, size);
      if (n < 0 && errno == EINTR && gStop == 0) continue;
      return n;
    }
  };

  cupsfilter::FilterContext context;
  context.printer = Environment("PRINTER");
  context.ppd = Environment("PPD");
  context.log = Log;
  context.sink = WriteOut;
  context.stopRequested = [] { return gStop != 0; };
  return cupsfilter::RunFilterJob(input, arguments, context);
}
