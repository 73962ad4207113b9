/*
 * Runs printer operations against fake library functions that write their calls into a list, so a
 * test can compare the exact order of open, call, free and close. The fixture publishes its own
 * record through the global `fake`, builds a function table from the fake addresses and points the
 * services at its serial and lock tables. Failing operations run through ContainOperation, which
 * turns an exception into a rejection text; afterwards the tests check that no cell stayed locked.
 * Two table tests at the end cover the UTF-8 check and the log message builder and need no
 * fixture.
 */
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OperationLogMessage.h"
#include "PrinterOperation.h"

namespace zubbidi_bindings {
namespace {

// A library of this process that records each call; one test at a time uses it.
struct FakeLibrary {
  // Held only while a call is appended. The tests read `calls` and set the other fields without
  // it, so they do that between operations.
  std::mutex mutex;
  std::vector<std::string> calls;
  // A code other than 0 makes FakeOpen fail and return null.
  int32_t openCode = 0;
  // Written to the error by the reset and the fetch, whether or not a text is returned.
  int32_t callCode = 0;
  const char* returnedText = nullptr;
  // Texts handed out less texts freed: 0 after an operation means none leaked.
  int liveTexts = 0;

  void Record(std::string call) {
    std::lock_guard lock(mutex);
    calls.push_back(std::move(call));
  }
};
// The library functions take no context argument, so they reach the running test's record through
// this pointer. SetUp must set it before an operation runs; TearDown clears it.
FakeLibrary* fake = nullptr;

// Never dereferenced, only compared, so a made-up non-null address is enough.
zubbidi_printer_tag* const kHandle = reinterpret_cast<zubbidi_printer_tag*>(0x1000);

// The error is written only on failure; a successful open leaves it as the caller prepared it.
zubbidi_printer_tag* FakeOpen(const char* name, zubbidi_error_tag* error) {
  fake->Record(std::string("open ") + name);
  if (fake->openCode != 0) {
    error->code = fake->openCode;
    error->message = "refused";
    return nullptr;
  }
  return kHandle;
}
void FakeClose(zubbidi_printer_tag* printer) { fake->Record(printer == nullptr ? "close null" : "close handle"); }
// Records " ?" for a pointer other than the one FakeOpen returned, so a wrong handle shows up in
// the compared calls.
void FakeResetColor(zubbidi_printer_tag* printer, int32_t resolution, zubbidi_error_tag* error) {
  fake->Record("reset_color " + std::to_string(resolution) + (printer == kHandle ? " handle" : " ?"));
  error->code = fake->callCode;
}
// The text is a heap copy because FakeFreeString passes it to std::free, which must not get a
// literal.
char* FakeFetchHostname(zubbidi_printer_tag*, zubbidi_error_tag* error) {
  fake->Record("fetch_hostname");
  error->code = fake->callCode;
  if (fake->returnedText == nullptr) return nullptr;
  ++fake->liveTexts;
  return strdup(fake->returnedText);
}
// A null is recorded too, since the operation hands back whatever the fetch returned; the count
// drops only for a real text.
void FakeFreeString(char* text) {
  fake->Record(text == nullptr ? "free null" : "free text");
  if (text != nullptr) --fake->liveTexts;
  std::free(text);
}

std::array<void*, kBidiSlotCount> FakeAddresses() {
  // Value-initialised, so a slot that is not set below stays null, the same state WithoutSlot
  // makes on purpose.
  std::array<void*, kBidiSlotCount> addresses{};
  auto set = [&](BidiSlot slot, auto function) {
    addresses[static_cast<std::size_t>(slot)] = reinterpret_cast<void*>(function);
  };
  set(BidiSlot::zubbidi_open_printer, &FakeOpen);
  set(BidiSlot::zubbidi_close_printer, &FakeClose);
  set(BidiSlot::zubbidi_reset_color_firing_adjustment, &FakeResetColor);
  set(BidiSlot::zubbidi_fetch_hostname, &FakeFetchHostname);
  set(BidiSlot::zubbidi_free_string, &FakeFreeString);
  return addresses;
}

class PrinterOperationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake = &library;
    UseTable(BidiFunctionTable::FromAddresses(FakeAddresses()));
  }
  void TearDown() override { fake = nullptr; }

  void UseTable(BidiFunctionTable replacement) {
    // Destroys the previous table, so this may run only between operations: the lambda below hands
    // out a reference to the current one.
    table = std::make_unique<BidiFunctionTable>(std::move(replacement));
    services.table = [this]() -> const BidiFunctionTable& { return *table; };
    services.serials = &serials;
    services.locks = &locks;
  }
  // The table itself still loads; the failure appears only when the operation calls the missing
  // slot, after the printer was opened.
  void WithoutSlot(BidiSlot slot) {
    auto addresses = FakeAddresses();
    addresses[static_cast<std::size_t>(slot)] = nullptr;
    UseTable(BidiFunctionTable::FromAddresses(addresses));
  }
  // Every cell of the table can be taken again: nothing was left locked.
  void ExpectCellsFree() { EXPECT_TRUE(locks.AllCellsFree()); }
  // Returns the operation's code. The resolution is fixed at 1, hence "reset_color 1" in the
  // expected calls.
  int32_t ResetColor(const std::string& name) {
    return RunPrinterOperation(services, name,
                               [](PrinterSession& s) { s.Call<BidiSlot::zubbidi_reset_color_firing_adjustment>(1); });
  }
  // Runs `operation` contained, as the module's tasks do; returns the rejection text or "".
  template <typename F>
  std::string Rejection(F&& operation) {
    // Filled when ContainOperation returns false. A "" from this helper therefore means that the
    // operation completed.
    std::string rejection;
    if (ContainOperation(operation, rejection)) return "";
    return rejection;
  }

  FakeLibrary library;
  std::unique_ptr<BidiFunctionTable> table;
  PrinterSerialTable serials;
  PrinterLockTable locks;
  OperationServices services;
};

TEST_F(PrinterOperationTest, OpenCallClose) {
  EXPECT_EQ(ResetColor("P1"), 0);
  EXPECT_EQ(library.calls, (std::vector<std::string>{"open P1", "reset_color 1 handle", "close handle"}));
}

// With callCode 5 the close still runs and 5 is returned after it. With openCode 1001 the reset is
// never recorded and 1001 is the result.
TEST_F(PrinterOperationTest, CodesAfterTheClose) {
  struct Case {
    int32_t openCode, callCode, expected;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {0, 5, 5, {"open P", "reset_color 1 handle", "close handle"}},
      // A failed open skips the call and closes with the null handle.
      {1001, 0, 1001, {"open P", "close null"}},
  };
  for (const Case& c : cases) {
    // Both cases share one library, so the calls of the earlier case must go first.
    library.calls.clear();
    library.openCode = c.openCode;
    library.callCode = c.callCode;
    EXPECT_EQ(ResetColor("P"), c.expected);
    EXPECT_EQ(library.calls, c.calls);
  }
}

TEST_F(PrinterOperationTest, EmptyNameIsPassedAsEmptyText) {
  EXPECT_EQ(ResetColor(""), 0);
  // Nothing follows the blank: the open got an empty C string.
  EXPECT_EQ(library.calls.front(), "open ");
}

TEST_F(PrinterOperationTest, FailuresRejectAndReleaseEverything) {
  // A NUL in the name: nothing is opened and the cells are free.
  EXPECT_EQ(Rejection([&] { ResetColor(std::string("P\0Q", 3)); }), kPanicInAsyncFunction);
  // The explicit length 3 above keeps the NUL and the Q in the name. The rejection comes before
  // FakeOpen is reached, so not even a close is recorded.
  EXPECT_TRUE(library.calls.empty());
  ExpectCellsFree();

  // A failed slot of the call: the printer is closed before the cells go, and the rejection is
  // the slot's text.
  WithoutSlot(BidiSlot::zubbidi_reset_color_firing_adjustment);
  EXPECT_EQ(Rejection([&] { ResetColor("P"); }),
            "Expected function, got error.: undefined symbol: zubbidi_reset_color_firing_adjustment");
  EXPECT_EQ(library.calls, (std::vector<std::string>{"open P", "close handle"}));
  ExpectCellsFree();

  // A library that did not load: its text, and nothing called.
  library.calls.clear();
  // A failed table carries its own text, which becomes the rejection unchanged.
  UseTable(BidiFunctionTable::Failed("libzubbidi.so is a symbolic link"));
  EXPECT_EQ(Rejection([&] { ResetColor("P"); }), "libzubbidi.so is a symbolic link");
  EXPECT_TRUE(library.calls.empty());
  ExpectCellsFree();

  // Any other exception is a panic, thrown after the open: the printer is still closed.
  library.calls.clear();
  UseTable(BidiFunctionTable::FromAddresses(FakeAddresses()));
  // The exception's own text does not appear; the rejection is the fixed panic text.
  EXPECT_EQ(Rejection([&] {
              RunPrinterOperation(services, "P", [](PrinterSession&) { throw std::bad_alloc(); });
            }),
            kPanicInAsyncFunction);
  EXPECT_EQ(library.calls, (std::vector<std::string>{"open P", "close handle"}));
  ExpectCellsFree();
}

TEST_F(PrinterOperationTest, LibraryTextsAreFreedOnEveryPath) {
  struct Case {
    const char* text;
    int32_t callCode;
    std::string expectedText;  // "!" for a rejection
    std::vector<std::string> calls;
  };
  // A null text with code 7 is no rejection: it is read as "" and the null still goes through the
  // free function.
  const Case cases[] = {
      {"h\xC3\xA9llo", 0, "h\xC3\xA9llo", {"open P", "fetch_hostname", "free text", "close handle"}},
      {nullptr, 7, "", {"open P", "fetch_hostname", "free null", "close handle"}},
      // Invalid UTF-8: freed, then the printer closed, then the rejection.
      {"bad \xC3(", 0, "!", {"open P", "fetch_hostname", "free text", "close handle"}},
      {"\xED\xA0\x80", 0, "!", {"open P", "fetch_hostname", "free text", "close handle"}},
  };
  for (const Case& c : cases) {
    library.calls.clear();
    library.returnedText = c.text;
    library.callCode = c.callCode;
    std::string got;
    std::string rejection = Rejection([&] {
      RunPrinterOperation(services, "P", [&](PrinterSession& s) {
        got = TakeLibraryText(s, s.Call<BidiSlot::zubbidi_fetch_hostname>());
      });
    });
    // Any rejection is reduced to "!", so this test fixes that one happens, not its wording.
    EXPECT_EQ(rejection.empty() ? got : "!", c.expectedText);
    EXPECT_EQ(library.calls, c.calls);
    EXPECT_EQ(library.liveTexts, 0);
    ExpectCellsFree();
  }
}

TEST(IsValidUtf8, Table) {
  struct Case {
    std::string text;
    bool valid;
  };
  // The refused texts cover overlong forms (C0 AF, E0 80 AF), a surrogate (ED A0 80), code points
  // past U+10FFFF (F4 90 80 80 would be 0x110000), a lone continuation byte, and sequences cut
  // short such as E2 82.
  const Case cases[] = {
      {"", true},           {"plain", true},        {"\xC3\xA9", true},         {"\xF0\x9F\x98\x80", true},
      {"\xC0\xAF", false},  {"\xE0\x80\xAF", false}, {"\xED\xA0\x80", false},   {"\xF4\x90\x80\x80", false},
      {"\xC3", false},      {"\x80", false},         {"\xE2\x82", false},       {"\xF5\x80\x80\x80", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << ::testing::PrintToString(c.text);
}

TEST(OperationLogMessage, Table) {
  struct Case {
    std::string built;
    std::string expected;
  };
  // The 8-bit integers must print as numbers, -5 and 255, not as characters. Texts go in without
  // quotes or escapes, so a \"b\" =c stays as it is, and booleans become words.
  const Case cases[] = {
      {OperationLogMessage("op printer_name=").Text("P").Add(" value=", int8_t{-5}).Add(" error=", 0).Str(),
       "op printer_name=P value=-5 error=0"},
      {OperationLogMessage("op printer_name=").Text("").Add(" error=$", int32_t{1001}).Str(),
       "op printer_name= error=$1001"},
      {OperationLogMessage("op").Add(" reset=", true).Add(" x=", false).Str(), "op reset=true x=false"},
      {OperationLogMessage("op").Add(" v=", uint8_t{255}).Add(" i=", INT32_MIN).Add(" u=", UINT32_MAX).Str(),
       "op v=255 i=-2147483648 u=4294967295"},
      {OperationLogMessage("op").Add(" host_name=", std::string("a \"b\" =c")).Str(), "op host_name=a \"b\" =c"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}

}  // namespace
}  // namespace zubbidi_bindings
