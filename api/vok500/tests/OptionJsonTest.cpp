// The JSON form of the option record: reading texts into records, writing records, the caller's
// buffer and the key count.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "OptionJson.h"
#include "OptionRecord.h"

namespace vok500 {
namespace {

// Comparing bytes is stricter than comparing fields: it also covers what follows the terminator of
// a text, so records count as equal only if the unused tail of each text matches as well.
std::vector<uint8_t> BytesOf(const PrintOption& record) {
  std::vector<uint8_t> bytes(sizeof record);
  std::memcpy(bytes.data(), &record, sizeof record);
  return bytes;
}

// Starts from the default, so an expected record names only the fields in which it differs. The
// parameter is a plain function pointer, which rules out lambdas with captures.
PrintOption With(void (*change)(PrintOption&)) {
  PrintOption record = DefaultPrintOption();
  change(record);
  return record;
}

// The expected record is complete, so a key that disturbs an unrelated field fails the case too.
struct ReadCase {
  const char* name;
  std::string text;
  PrintOption expected;
};


// Every repetition takes two bytes, which puts character boundaries at even offsets and makes a
// cut at an odd length visible.
std::string RepeatedE(size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += "\xC3\xA9";  // é
  return text;
}

// Covers defaults, conversions and cuts. Integers keep their low bits: 300 in a byte field becomes
// 44 and 4294967297 in a 32-bit field becomes 1. Floats drop their fraction and stop at the ends
// of the range, so 1e12 gives 0xFFFFFFFF unsigned or INT32_MAX signed. A job name has room for 127
// bytes; as the 64th two-byte character would end at 128, 63 characters or 126 bytes remain.
TEST(Vok500OptionJsonRead, TextsGiveRecords) {
  const std::vector<ReadCase> cases = {
      {"method 0 alone is the default", R"({"byPrintMethod":0})", DefaultPrintOption()},
      {"not JSON is the default", "not json", DefaultPrintOption()},
      {"empty text is the default", "", DefaultPrintOption()},
      {"film method starts from min white 0 and choke 3", R"({"byPrintMethod":2})",
       With([](PrintOption& r) { r.byPrintMethod = 2, r.byMinWhite = 0, r.byChoke = 3; })},
      {"keys win over the film start", R"({"byChoke":5,"byPrintMethod":2})",
       With([](PrintOption& r) { r.byPrintMethod = 2, r.byMinWhite = 0, r.byChoke = 5; })},
      {"float truncated", R"({"byPrintMethod":0,"byHighlight":7.9})", With([](PrintOption& r) { r.byHighlight = 7; })},
      {"negative float truncated toward zero", R"({"byPrintMethod":0,"iCyanBalance":-2.9})",
       With([](PrintOption& r) { r.iCyanBalance = -2; })},
      {"true for a number and a flag", R"({"byPrintMethod":0,"byInk":true,"bEcoMode":true,"bMultiple":false})",
       With([](PrintOption& r) { r.byInk = 1, r.bEcoMode = 1; })},
      {"a number for a flag", R"({"byPrintMethod":0,"bDivide":7})", With([](PrintOption& r) { r.bDivide = 7; })},
      {"key compared with its case", R"({"byPrintMethod":0,"ByInkVolume":3,"byinkvolume":4})", DefaultPrintOption()},
      {"unknown keys of any type ignored", R"({"byPrintMethod":0,"extra":{"a":[1,"b"]},"z":null})",
       DefaultPrintOption()},
      {"a repeated key keeps its last value", R"({"byPrintMethod":0,"byMask":1,"byMask":4})",
       With([](PrintOption& r) { r.byMask = 4; })},
      {"u8 field keeps the low byte", R"({"byPrintMethod":0,"byInkVolume":300})",
       With([](PrintOption& r) { r.byInkVolume = 44; })},
      {"negative integer in a u8 field", R"({"byPrintMethod":0,"byTolerance":-1})",
       With([](PrintOption& r) { r.byTolerance = 255; })},
      {"u32 maximum", R"({"byPrintMethod":0,"uiReserved1":4294967295})",
       With([](PrintOption& r) { r.uiReserved1 = 0xFFFFFFFF; })},
      {"integer beyond 32 bits keeps its low bits", R"({"byPrintMethod":0,"uiReserved2":4294967297})",
       With([](PrintOption& r) { r.uiReserved2 = 1; })},
      {"float beyond the u32 range", R"({"byPrintMethod":0,"colorTrans":1e12})",
       With([](PrintOption& r) { r.colorTrans = 0xFFFFFFFF; })},
      {"float beyond the i32 range", R"({"byPrintMethod":0,"iBlackBalance":1e12,"iCyanBalance":-1e12})",
       With([](PrintOption& r) { r.iBlackBalance = INT32_MAX, r.iCyanBalance = INT32_MIN; })},
      {"method read as a number", R"({"byPrintMethod":1.5})",
       With([](PrintOption& r) { r.byPrintMethod = 1, r.byMinWhite = 0, r.byChoke = 3; })},
      {"non-ASCII job name kept", "{\"byPrintMethod\":0,\"szJobName\":\"\xC5\x81\xC3\xB3\x64\xC5\xBA \xE5\xB7\xA5\"}",
       With([](PrintOption& r) { std::strcpy(r.szJobName, "\xC5\x81\xC3\xB3\x64\xC5\xBA \xE5\xB7\xA5"); })},
      {"escaped text", R"({"byPrintMethod":0,"szFileName":"a\"b\\c\u00e9"})",
       With([](PrintOption& r) { std::strcpy(r.szFileName, "a\"b\\c\xC3\xA9"); })},
      {"200-byte job name cut at a character boundary",
       "{\"byPrintMethod\":0,\"szJobName\":\"" + RepeatedE(100) + "\"}",
       With([](PrintOption& r) { std::memcpy(r.szJobName, RepeatedE(63).data(), 126); })},
      {"file name of 300 ASCII bytes cut to 259",
       "{\"byPrintMethod\":0,\"szFileName\":\"" + std::string(300, 'f') + "\"}",
       With([](PrintOption& r) { std::memset(r.szFileName, 'f', 259); })},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole record is compared, so a text cut short must also leave zeros behind it.
    EXPECT_EQ(BytesOf(OptionRecordFromJson(c.text)), BytesOf(c.expected));
  }
}

// Each text parses as JSON but is not an object, lacks byPrintMethod or gives a known key a value
// of the wrong type. That separates it from text such as "not json", which yields the default
// record without an exception.
TEST(Vok500OptionJsonRead, JsonThatCannotBeARecordThrows) {
  // An array at the top, so it has to end in the same exception as "[1,2]" however deep it goes.
  std::string deep(100000, '[');
  deep += std::string(100000, ']');
  for (const std::string& text : std::vector<std::string>{
           "{}", "[1,2]", "3", "\"x\"", "null", "true", R"({"byInk":2})", R"({"byPrintMethod":"0"})",
           R"({"byPrintMethod":null})", R"({"byPrintMethod":0,"byInk":"2"})", R"({"byPrintMethod":0,"byInk":[2]})",
           R"({"byPrintMethod":0,"szJobName":5})", R"({"byPrintMethod":0,"szTransFile":null})", deep}) {
    // Shortened because the nested text has 200000 characters and would flood the output of a
    // failure.
    SCOPED_TRACE(text.substr(0, 60));
    EXPECT_THROW(OptionRecordFromJson(text), OptionJsonError);
  }
}

TEST(Vok500OptionJsonRead, WideTextIsReadAsUtf8) {
  // The hex escape ends at the "x", which is no hex digit, so the literal holds the single unit
  // D800 followed by a plain x.
  const PrintOption record = ParseOptionJson(u"{\"byPrintMethod\":0,\"szJobName\":\"\u00e9\xD800x\"}");
  // The lone surrogate becomes U+FFFD.
  EXPECT_STREQ(record.szJobName, "\xC3\xA9\xEF\xBF\xBDx");
  // A null pointer reads as the default record, just as empty text does.
  EXPECT_EQ(BytesOf(ParseOptionJson(nullptr)), BytesOf(DefaultPrintOption()));
}

// Keys stand in byte order, with capitals before small letters, so "bUniDirection" comes before
// "byBrightness". Most flags are written as true or false, but bBleedReduce and bConvICC are
// written as numbers. A new field has to be added at its sorted place.
const char* const kDefaultText =
    R"({"bBleedReduce":1,"bConvICC":0,"bDivide":false,"bEcoMode":false,"bFastMode":false,"bMaterialBlack":false,)"
    R"("bMultiple":false,"bPause":false,"bTransColor":false,"bUniDirection":false,"byBrightness":5,"byChoke":2,)"
    R"("byContrast":5,"byDivideSpan":20,"byDoublePrint":1,"byHighlight":5,"byInk":2,"byInkVolume":10,"byMask":3,)"
    R"("byMinWhite":1,"byPauseSpan":20,"byPlatenSize":7,"byPrintMethod":0,"byQuality":1,"byResolution":1,)"
    R"("bySaturation":5,"byTolerance":30,"byTransLayer":0,"byWhiteEnhance":0,"byWhiteEnhanceNonBleed":0,)"
    R"("colorTrans":16777215,"iBlackBalance":0,"iCyanBalance":0,"iMagentaBalance":0,"iYellowBalance":0,)"
    R"("szFileName":"","szJobName":"","szTransFile":"","uiCopies":1,"uiReserved1":0,"uiReserved2":0,)"
    R"("uiReserved3":0,"uiReserved4":0})";

// Compares the full text, so a change in key order, spacing or number form fails here even if the
// text would still read back correctly.
TEST(Vok500OptionJsonWrite, DefaultRecordGivesTheFixedText) {
  EXPECT_EQ(OptionRecordToJson(DefaultPrintOption()), kDefaultText);
}

// Writes each record and reads it back. Flags written as true or false can only return as 1 or 0,
// so the records use just those two values for them.
TEST(Vok500OptionJsonWrite, RecordsRoundTripByteForByte) {
  const std::vector<PrintOption> records = {
      DefaultPrintOption(),
      With([](PrintOption& r) {
        // Two bytes of UTF-8 inside a path, and a space that has to come through unchanged.
        std::strcpy(r.szFileName, "/tmp/out \xC3\xA9.zkx");
        r.uiCopies = 999;
        // The quotes, the backslash and the tab all need escaping in JSON, so this covers the
        // writer's escapes and the reader's decoding together.
        std::strcpy(r.szJobName, "\xE5\xB7\xA5\xE5\xA0\xB4 \"quoted\" \\ \t");
        r.byPrintMethod = 2, r.byPlatenSize = 0, r.byInk = 1, r.byResolution = 5, r.bEcoMode = 1;
        r.byQuality = 2, r.byInkVolume = 255, r.byDoublePrint = 3, r.byHighlight = 13, r.byMask = 5;
        r.byWhiteEnhance = 24, r.byWhiteEnhanceNonBleed = 3, r.bFastMode = 1, r.bDivide = 1, r.byDivideSpan = 60;
        r.bPause = 1, r.byPauseSpan = 59, r.bMaterialBlack = 1, r.bMultiple = 1, r.bTransColor = 1;
        // bBleedReduce takes -7 because it is written as a number; as a true or false flag it
        // would come back as 1.
        r.colorTrans = 0x00123456, r.byTolerance = 50, r.byMinWhite = 0, r.byChoke = 14, r.bBleedReduce = -7;
        r.bySaturation = 40, r.byBrightness = 39, r.byContrast = 38, r.iCyanBalance = -5, r.iMagentaBalance = 5;
        // The two ends of the signed range, to show that neither is cut or wrapped on the way.
        r.iYellowBalance = INT32_MIN, r.iBlackBalance = INT32_MAX, r.bUniDirection = 1, r.bConvICC = -1;
        // Fills the field up to its last byte, which stays zero as the terminator.
        r.byTransLayer = 2, std::memset(r.szTransFile, 't', 259);
        // Values with the top bit set must be written as unsigned numbers.
        r.uiReserved1 = 0x70003, r.uiReserved2 = 0xFFFFFFFF, r.uiReserved3 = 0x80000000, r.uiReserved4 = 1;
      }),
      With([](PrintOption& r) { std::memset(r.szJobName, 'j', 127); }),
  };
  for (size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string text = OptionRecordToJson(records[i]);
    EXPECT_EQ(text.find(' ') == std::string::npos, i != 1);  // compact: spaces come only from values
    EXPECT_EQ(BytesOf(OptionRecordFromJson(text)), BytesOf(records[i]));
  }
}

TEST(Vok500OptionJsonWrite, TextThatIsNotUtf8IsWrittenWithReplacements) {
  PrintOption record = DefaultPrintOption();
  // The literal is split because "b" is a hex digit and would otherwise be taken into the escape.
  std::strcpy(record.szJobName, "a\xFF" "b");
  const std::string text = OptionRecordToJson(record);
  // The byte FF cannot occur in UTF-8. It is written as U+FFFD, whose UTF-8 form is EF BF BD, and
  // the characters on both sides stay.
  EXPECT_NE(text.find("\"szJobName\":\"a\xEF\xBF\xBD" "b\""), std::string::npos) << text;
}

// The buffer is exactly `size` characters on the heap, so that a write beyond it fails under
// AddressSanitizer; a guard pattern stands in for it elsewhere.
std::pair<int32_t, std::u16string> WriteInto(size_t size) {
  // The one character beyond the size passed on is the guard, read again after the call.
  auto buffer = std::make_unique<char16_t[]>(size + 1);
  // Filled with a value that is not zero, so that zeros found later must have been written by the
  // call.
  std::fill(buffer.get(), buffer.get() + size + 1, u'\xAAAA');
  const int32_t code = WriteOptionJson(DefaultPrintOption(), buffer.get(), size);
  EXPECT_EQ(buffer[size], u'\xAAAA') << "written past size " << size;
  // Built from pointer and length, because reading up to a terminator would lose the zeros the
  // tests look for.
  return {code, std::u16string(buffer.get(), size)};
}

// Success needs room for the text and its terminator. In every case the rest of the buffer is
// filled with zeros, and when the text does not fit, no part of it is left behind.
TEST(Vok500OptionJsonWrite, CallerBufferTakesTheTextOnlyWithItsTerminator) {
  // The two views are separate temporaries, but both point into the same literal, so begin and end
  // form one valid range.
  const std::u16string text(std::string_view(kDefaultText).begin(), std::string_view(kDefaultText).end());
  const size_t length = text.size();

  auto [fits, written] = WriteInto(length + 1);
  EXPECT_EQ(fits, 0);
  EXPECT_EQ(written, text + u'\0');

  auto [roomy, padded] = WriteInto(length + 10);
  EXPECT_EQ(roomy, 0);
  // Ten zeros: the terminator and the nine characters of spare room.
  EXPECT_EQ(padded, text + std::u16string(10, u'\0'));

  // The first size is the critical one: the text alone would fit exactly, but its terminator would
  // not. Size 0 checks that nothing is written at all.
  for (size_t size : {length, length / 2, size_t{1}, size_t{0}}) {
    SCOPED_TRACE(size);
    auto [code, zeros] = WriteInto(size);
    EXPECT_EQ(code, kOptionJsonBufferTooSmall);
    EXPECT_EQ(zeros, std::u16string(size, u'\0'));
  }
  EXPECT_EQ(WriteOptionJson(DefaultPrintOption(), nullptr, 0), kOptionJsonBufferTooSmall);
}

// The buffer size the library's documentation promises to be enough.
TEST(Vok500OptionJsonWrite, LongestTextIsTheDocumentedBound) {
  PrintOption record;
  // Gives each number field its longest unsigned form: three digits for 255 in a byte, ten for
  // 4294967295 in 32 bits.
  std::memset(&record, 0xFF, sizeof record);
  // Zero is the longer choice for a flag, as "false" has one character more than "true".
  record.bEcoMode = record.bFastMode = record.bDivide = record.bPause = record.bMaterialBlack = 0;
  record.bMultiple = record.bTransColor = record.bUniDirection = 0;
  // INT32_MIN takes eleven characters with its sign, the longest a signed field can be.
  record.bBleedReduce = record.bConvICC = record.iCyanBalance = record.iMagentaBalance = INT32_MIN;
  record.iYellowBalance = record.iBlackBalance = INT32_MIN;
  std::memset(record.szFileName, 1, 259), record.szFileName[259] = 0;
  std::memset(record.szJobName, 1, 127), record.szJobName[127] = 0;
  std::memset(record.szTransFile, 1, 259), record.szTransFile[259] = 0;
  EXPECT_EQ(OptionRecordToJson(record).size(), kLongestOptionJson);
  // Plain letters take one character each. The terminators set above stay in place, since the
  // fills stop just before them.
  std::memset(record.szFileName, 'f', 259), std::memset(record.szJobName, 'j', 127);
  std::memset(record.szTransFile, 't', 259);
  EXPECT_LT(OptionRecordToJson(record).size(), 1520u);
}

// The count looks only at the top level: members of an object by their key, elements of an array
// one by one. A single value counts as 1 and null as 0.
TEST(Vok500OptionJsonValidate, CountsUnknownTopLevelEntries) {
  // Lists every known key with a value of the wrong type. The expected count of 0 shows that types
  // play no part here, though reading such a text as a record would fail.
  std::string allKeys = "{";
  for (const OptionField& field : kOptionFields) {
    allKeys += "\"" + std::string(field.name) + "\":" + (field.kind == FieldKind::kText ? "[1]" : "\"x\"") + ",";
  }
  // Overwrites the comma left by the last key, which relies on the field table having at least one
  // entry.
  allKeys.back() = '}';
  // A repeated unknown key counts once, and the "c" inside "b" is not counted, so that text gives
  // 2 for "a" and "b".
  const std::vector<std::pair<std::string, int32_t>> cases = {
      {allKeys, 0},
      {"{}", 0},
      {"not json", -1},
      {"", -1},
      {"{\"byInk\":", -1},
      {"[1,2]", 2},
      {"[]", 0},
      {"\"x\"", 1},
      {"3.5", 1},
      {"false", 1},
      {"null", 0},
      {R"({"ByInkVolume":3})", 1},
      {R"({"byInk":1,"a":1,"b":{"c":2}})", 2},
      {R"({"a":1,"a":2})", 1},
  };
  for (const auto& [text, count] : cases) {
    SCOPED_TRACE(text.substr(0, 60));
    EXPECT_EQ(CountUnknownOptionKeys(text), count);
  }
}

}  // namespace
}  // namespace vok500
