// Loads liblumviewcore.so as the launcher and the messenger do (dlopen by absolute path, the
// export looked up by name) and runs three requests through it: a refused mode, a transfer file
// (its Save-As offer cancelled by the environment's test hooks) and a print file in the saving
// mode (Save clicked by the hooks). Exits 0 when each gives its result.
#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ViewerTestJobs.h"
#include "lumviewcore.h"

namespace {

using Lumview = int64_t (*)(ViewerRequest*);

ViewerRequest Request(int32_t mode, const std::u16string& path) {
  ViewerRequest request{};
  request.mode = mode;
  request.word = 1;
  for (size_t i = 0; i < path.size() && i < LUMVIEW_PATH_UNITS; ++i) request.path[i] = path[i];
  return request;
}

int Check(const char* what, int64_t result, int64_t expected) {
  std::printf("%s: %lld (expected %lld)\n", what, static_cast<long long>(result), static_cast<long long>(expected));
  return result == expected ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
    return 2;
  }
  void* library = ::dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    std::fprintf(stderr, "%s\n", ::dlerror());
    return 1;
  }
  const auto lumview = reinterpret_cast<Lumview>(::dlsym(library, "lumview"));
  if (lumview == nullptr) {
    std::fprintf(stderr, "no lumview\n");
    return 1;
  }
  const viewer::test::TempFolder folder;
  int failures = 0;
  ViewerRequest refused = Request(2, u"");
  failures += Check("mode 2", lumview(&refused), -1);
  ViewerRequest transfer = Request(1, folder.Write("job.zktr", {1, 2, 3}));
  failures += Check("transfer file", lumview(&transfer), -1);
  ViewerRequest print = Request(1, folder.Write("job.zkxp", viewer::test::ColourJob()));
  failures += Check("print file, Save", lumview(&print), 1);
  ::dlclose(library);
  return failures == 0 ? 0 : 1;
}
