// The serial number a status document teaches the lock tables, and the identifiers read from an
// identifiers document.
#include <gtest/gtest.h>

#include <string>

#include "PrinterLockTable.h"
#include "PrinterSerialLearning.h"

namespace zubbidi_bindings {
namespace {

// The key an operation on `name` would lock now.
std::string KeyOf(PrinterSerialTable& serials, const std::string& name) {
  // A fresh lock table holds no other cells, so taking the set cannot block, and the key depends
  // on `serials` alone. The temporary set is gone before `locks` is destroyed.
  PrinterLockTable locks;
  return PrinterLockSet(serials, locks, name).Key();
}

struct SerialCase {
  const char* label;
  const char* document;
  // "OLD" here means that the document changed nothing.
  const char* keyAfter;  // the earlier entry is "OLD"
};

class RecordPrinterSerialTest : public testing::TestWithParam<SerialCase> {};

TEST_P(RecordPrinterSerialTest, StoresOnlyAStringSerial) {
  PrinterSerialTable serials;
  // The earlier entry tells a document that stores an empty serial (key "") from one that is
  // ignored (key "OLD"). Without it both would give "", the key of an unknown name.
  serials.Store("P", "OLD");
  RecordPrinterSerial(serials, "P", GetParam().document);
  EXPECT_EQ(KeyOf(serials, "P"), GetParam().keyAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, RecordPrinterSerialTest,
    testing::Values(SerialCase{"string", R"({"a":1,"serial_number":"S-1"})", "S-1"},
                    SerialCase{"spaced", " {\n\"serial_number\" : \"S 2\"}\r\n", "S 2"},
                    SerialCase{"escaped", R"({"serial_number":"A\"\u00e9"})", "A\"\xC3\xA9"},
                    SerialCase{"empty", R"({"serial_number":""})", ""},
                    SerialCase{"number", R"({"serial_number":12})", "OLD"},
                    SerialCase{"null", R"({"serial_number":null})", "OLD"},
                    SerialCase{"missing", R"({"digits_18_code":"1"})", "OLD"},
                    SerialCase{"nested", R"({"x":{"serial_number":"N"}})", "OLD"},
                    SerialCase{"array", R"(["serial_number","S"])", "OLD"},
                    SerialCase{"failed", "", "OLD"},
                    SerialCase{"trailing", R"({"serial_number":"S"} x)", "OLD"}),
    [](const testing::TestParamInfo<SerialCase>& info) { return std::string(info.param.label); });

TEST(RecordPrinterSerial, NamesAreKeptByteForByte) {
  PrinterSerialTable serials;
  RecordPrinterSerial(serials, "Printer", R"({"serial_number":"A"})");
  RecordPrinterSerial(serials, "printer", R"({"serial_number":"B"})");
  EXPECT_EQ(KeyOf(serials, "Printer"), "A");
  EXPECT_EQ(KeyOf(serials, "printer"), "B");
  // A spelling that was never recorded falls back to the empty key.
  EXPECT_EQ(KeyOf(serials, "PRINTER"), "");
}

TEST(ReadPrinterIdentifiers, TakesStringMembersOnly) {
  auto read = [](const char* text) { return ReadPrinterIdentifiers(nlohmann::json::parse(text)); };
  PrinterIdentifiers all = read(R"({"mac_address":"M","serial_number":"S","digits_18_code":"D"})");
  EXPECT_EQ(all.digits18Code, "D");
  EXPECT_EQ(all.serialNumber, "S");
  EXPECT_EQ(all.macAddress, "M");
  // A member of another type reads as empty and does not spoil its neighbours: mac_address is
  // still taken.
  PrinterIdentifiers odd = read(R"({"digits_18_code":123,"serial_number":null,"mac_address":"M"})");
  EXPECT_EQ(odd.digits18Code, "");
  EXPECT_EQ(odd.serialNumber, "");
  EXPECT_EQ(odd.macAddress, "M");
  // A document that is no object gives empty fields instead of an exception.
  PrinterIdentifiers notObject = read(R"(["D","S","M"])");
  EXPECT_EQ(notObject.serialNumber, "");
}

}  // namespace
}  // namespace zubbidi_bindings
