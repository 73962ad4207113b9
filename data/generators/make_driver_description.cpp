// Writes the printer description of the Vok pro driver into the folder given: the platen table
// "Duvidu.zkpi" (identifiers 200 + row) and the PPD "Duvidu.ppd" with one page size per row of
// the same table, the raster format the filter reads, and the device mode's options with their
// defaults. Beside them goes the Zub-5 driver's platen table "Zub5.zkpi", from the table of the
// Zub-5 API library's job descriptor.
//
//   make_driver_description OUTPUT_DIR FILTER [--small-platen]
//
// FILTER is the program the PPD names in *cupsFilter2: the bare name for the installed driver,
// or an absolute path. --small-platen adds a "2x2" platen as the last row (the tests' variant,
// whose pages stay small).
#include <cmath>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cupsfilter/JobOptions.h"
#include "driver/OemPrivateDevmode.h"
#include "options/PrintOptions.h"
#include "platform/OutputFile.h"
#include "Zub5Platens.h"

namespace {

struct Platen {
  std::string name;  // as the platen table and the settings page show it
  int width, height, xOffset, yOffset;  // 1/100 inch
};

// The PageSize keyword of a platen: "P" and its name without blanks ("7 x 8" → "P7x8").
std::string SizeKeyword(const Platen& platen) {
  std::string keyword = "P";
  for (char c : platen.name) {
    if (c != ' ') keyword += c;
  }
  return keyword;
}

// 1/100 inch in PostScript points.
std::string Points(int hundredths) {
  std::ostringstream out;
  out << std::lround(hundredths * 72.0 / 100.0);
  return out.str();
}

std::string PlatenTableText(std::string_view title, const std::vector<Platen>& platens) {
  std::ostringstream out;
  out << title << "\n";
  out << "Num:" << platens.size() << "\n";
  for (size_t i = 0; i < platens.size(); ++i) {
    const Platen& p = platens[i];
    out << 200 + i << "," << p.name << "," << p.width << "," << p.height << "," << p.xOffset << "," << p.yOffset << "\n";
  }
  return out.str();
}

void SizeGroup(std::ostringstream& out, std::string_view key, const std::vector<Platen>& platens,
               const std::string& defaultKeyword) {
  out << "*OpenUI *" << key << "/Platen Size: PickOne\n";
  out << "*OrderDependency: 10 AnySetup *" << key << "\n";
  out << "*Default" << key << ": " << defaultKeyword << "\n";
  for (const Platen& p : platens) {
    out << "*" << key << " " << SizeKeyword(p) << "/" << p.name << ": \"<</PageSize[" << Points(p.width) << " "
        << Points(p.height) << "]/ImagingBBox null>>setpagedevice\"\n";
  }
  out << "*CloseUI: *" << key << "\n\n";
}

std::string PpdText(const std::vector<Platen>& platens, const std::string& filter) {
  const std::string defaultSize = SizeKeyword(platens[2]);  // "14x16"
  std::ostringstream out;
  out << "*PPD-Adobe: \"4.3\"\n"
         "*% Duvidu.ppd\n"
         "*% The printer description of the Quorvel Vok pro garment printers, written by\n"
         "*% make_driver_description.\n"
         "*FormatVersion: \"4.3\"\n"
         "*FileVersion: \"1.0\"\n"
         "*LanguageVersion: English\n"
         "*LanguageEncoding: ISOLatin1\n"
         "*PCFileName: \"DUVIDU.PPD\"\n"
         "*Manufacturer: \"Quorvel\"\n"
         "*Product: \"(Vok pro)\"\n"
         "*ModelName: \"Quorvel Vok pro\"\n"
         "*ShortNickName: \"Quorvel Vok pro\"\n"
         "*NickName: \"Quorvel Vok pro\"\n"
         "*PSVersion: \"(3010.000) 0\"\n"
         "*LanguageLevel: \"3\"\n"
         "*ColorDevice: True\n"
         "*DefaultColorSpace: RGB\n"
         "*FileSystem: False\n"
         "*Throughput: \"1\"\n"
         "*LandscapeOrientation: Plus90\n"
         "*TTRasterizer: Type42\n"
         "*cupsVersion: 2.4\n"
         "*cupsModelNumber: 0\n"
         "*cupsManualCopies: False\n"
         "*cupsMaxCopies: 999\n";
  out << "*cupsFilter2: \"application/vnd.cups-raster application/vnd.duvidu-job 0 " << filter << "\"\n\n";

  SizeGroup(out, "PageSize", platens, defaultSize);
  SizeGroup(out, "PageRegion", platens, defaultSize);
  out << "*DefaultImageableArea: " << defaultSize << "\n";
  for (const Platen& p : platens) {
    out << "*ImageableArea " << SizeKeyword(p) << "/" << p.name << ": \"0 0 " << Points(p.width) << " "
        << Points(p.height) << "\"\n";
  }
  out << "*DefaultPaperDimension: " << defaultSize << "\n";
  for (const Platen& p : platens) {
    out << "*PaperDimension " << SizeKeyword(p) << "/" << p.name << ": \"" << Points(p.width) << " "
        << Points(p.height) << "\"\n";
  }
  out << "\n";

  out << "*OpenUI *Resolution/Resolution: PickOne\n"
         "*OrderDependency: 20 AnySetup *Resolution\n"
         "*DefaultResolution: 600dpi\n"
         "*Resolution 600dpi/600 dpi: \"<</HWResolution[600 600]>>setpagedevice\"\n"
         "*CloseUI: *Resolution\n\n"
         "*OpenUI *ColorModel/Color Mode: PickOne\n"
         "*OrderDependency: 10 AnySetup *ColorModel\n"
         "*DefaultColorModel: RGB\n"
         "*ColorModel RGB/Color: \"<</cupsColorOrder 0/cupsColorSpace 1/cupsBitsPerColor 8>>setpagedevice\"\n"
         "*CloseUI: *ColorModel\n\n";

  const driver::OemPrivateDevmode defaults = driver::DefaultOemDevmode();
  int order = 30;
  for (const cupsfilter::JobOption& option : cupsfilter::JobOptions()) {
    const cupsfilter::OptionChoice* chosen = option.ChoiceOf(defaults);
    out << "*OpenUI *" << option.keyword << "/" << option.text << ": "
        << (option.kind == cupsfilter::OptionKind::Boolean ? "Boolean" : "PickOne") << "\n";
    out << "*OrderDependency: " << order++ << " AnySetup *" << option.keyword << "\n";
    out << "*Default" << option.keyword << ": " << (chosen != nullptr ? chosen->keyword : option.choices[0].keyword) << "\n";
    for (const cupsfilter::OptionChoice& choice : option.choices) {
      out << "*" << option.keyword << " " << choice.keyword << "/" << choice.text << ": \"\"\n";
    }
    out << "*CloseUI: *" << option.keyword << "\n\n";
  }

  out << "*DefaultFont: Courier\n"
         "*Font Courier: Standard \"(002.004S)\" Standard ROM\n";
  return out.str();
}

// Written under a new name and renamed over the file, so that a reader never sees half a file;
// what stands at the path is never replaced unless it is a regular file.
bool Save(const std::filesystem::path& file, const std::string& text) {
  if (!platform::WriteOutputFile(file, text)) {
    std::cerr << "make_driver_description: cannot write " << file << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4 || (argc == 4 && std::string_view(argv[3]) != "--small-platen")) {
    std::cerr << "usage: make_driver_description OUTPUT_DIR FILTER [--small-platen]\n";
    return 2;
  }
  std::vector<Platen> platens;
  for (const PlatenEntry& entry : printoptions::kPlatenTable) {
    platens.push_back({entry.name, entry.width, entry.height, entry.xOffset, entry.yOffset});
  }
  // Centred across the 14 inch platen's width, at the top like the smallest built-in platen.
  if (argc == 4) platens.push_back({"2x2", 200, 200, 600, 300});

  const std::filesystem::path output = argv[1];
  std::error_code error;
  std::filesystem::create_directories(output, error);
  if (!Save(output / "Duvidu.zkpi", PlatenTableText("Duvidu platen table", platens))) return 1;
  if (!Save(output / "Duvidu.ppd", PpdText(platens, argv[2]))) return 1;
  std::vector<Platen> zub5Platens;
  for (const zub5::Platen& entry : zub5::kPlatens) {
    zub5Platens.push_back({entry.name, entry.width, entry.height, entry.xOffset, entry.yOffset});
  }
  if (!Save(output / "Zub5.zkpi", PlatenTableText("Zub-5 platen table", zub5Platens))) return 1;
  return 0;
}
