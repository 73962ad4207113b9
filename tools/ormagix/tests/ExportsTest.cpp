// The shared library's exports as a caller reaches them, and the read-only test.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "Ormagix.h"
#include "TestFolder.h"
#include "platform/FileVersion.h"

namespace {

using ormagix_test::Wide;

// Checks the library's exports both through the dynamic loader, as an application would reach
// them, and by direct calls. The loader test resolves every export by name, then calls two of them
// through the pointers it found. The remaining tests cover the status call and the read-only test
// on files of known modes.
TEST(Exports, TheSharedLibraryLoadsWithItsFiveExportsAndVersion) {
  void* library = ::dlopen(ORMAGIX_SHARED_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << ::dlerror();
  for (const char* name : {"YqCheckStatus", "YqEnumFonts", "YqEnumPrinters", "YqIsReadonly", "YqConvertImage"}) {
    EXPECT_NE(::dlsym(library, name), nullptr) << name;
  }
  auto check = reinterpret_cast<int (*)()>(::dlsym(library, "YqCheckStatus"));
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check(), 0);
  auto isReadonly = reinterpret_cast<int (*)(const char16_t*)>(::dlsym(library, "YqIsReadonly"));
  ASSERT_NE(isReadonly, nullptr);
  EXPECT_EQ(isReadonly(u"/no/such/file"), -1);
  ::dlclose(library);
  EXPECT_TRUE(platform::ReadFileVersion(ORMAGIX_SHARED_LIBRARY).has_value());
}

TEST(Exports, CheckStatusIsZero) { EXPECT_EQ(YqCheckStatus(), 0); }

TEST(Exports, IsReadonlyReadsTheOwnerWriteBit) {
  ormagix_test::TestFolder folder;
  struct Case {
    const char* name;
    mode_t mode;
    int result;
  };
  // Only the owner's write bit (0200) counts: 0466 lets group and others write but still gives 1,
  // while 0200 gives 0 although nobody may read the file.
  const Case cases[] = {{"r--r--r--", 0444, 1}, {"rw-r--r--", 0644, 0}, {"r--rw-rw-", 0466, 1}, {"-w-------", 0200, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = folder / c.name;
    std::ofstream(path) << "x";
    // The mode is set after writing, because a file of mode 0444 could not ordinarily be opened
    // for writing, and chmod is not subject to the umask.
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    EXPECT_EQ(YqIsReadonly(Wide(path).c_str()), c.result);
  }
  EXPECT_EQ(YqIsReadonly(Wide(folder / "missing").c_str()), -1);
  EXPECT_EQ(YqIsReadonly(u""), -1);
  EXPECT_EQ(YqIsReadonly(nullptr), -1);
  // A lone surrogate is no path.
  const char16_t broken[] = {u'a', char16_t(0xD800), u'\0'};
  EXPECT_EQ(YqIsReadonly(broken), -1);
}

}  // namespace
