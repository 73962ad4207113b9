// Writes the default setting files of the printer-driver directory into the folder given on the
// command line. Every formula is set down in data/README.md; keep the two in step.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Computes curves and tables from short formulas and writes them as binary or text setting files
// into one folder. main stores the folder in a global and creates it before calling the writers,
// each of which builds its whole content in memory and passes it to Save. Binary values are put
// low byte first by shifting, whatever the host's byte order. A failed write ends the program with
// code 1 and leaves the files already written in place.
constexpr double kPi = 3.14159265358979323846;

using Bytes = std::vector<uint8_t>;
using Block = std::array<uint16_t, 256>;

std::filesystem::path gOutput;

void Save(const std::string& name, const std::string& content) {
  std::ofstream out(gOutput / name, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  // Flushing here brings out errors still held back by buffering; a failed open is caught by the
  // same test.
  if (!out.flush()) {
    std::cerr << "make_setting_files: cannot write " << (gOutput / name) << "\n";
    std::exit(1);
  }
}

void Save(const std::string& name, const Bytes& content) {
  Save(name, std::string(content.begin(), content.end()));
}

// Lowest byte first: 300 becomes 2C 01 00 00.
void PutInt32(Bytes& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutBlock(Bytes& out, const Block& block) {
  for (uint16_t value : block) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
  }
}

// Kind text in 32 bytes, kind code, second code, 76 zero bytes.
Bytes Header(const std::string& kindText, int32_t kind, int32_t second) {
  // The text must fit in 32 bytes, as the copy does not check; shorter text stays zero-padded. The
  // final resize to 116 is 32 + 4 + 4 + 76.
  Bytes out(32, 0);
  std::copy(kindText.begin(), kindText.end(), out.begin());
  PutInt32(out, static_cast<uint32_t>(kind));
  PutInt32(out, static_cast<uint32_t>(second));
  out.resize(116, 0);
  return out;
}

// Clamping comes before the narrowing cast, so the result fits 16 bits as long as largest is at
// most 65535.
uint16_t RoundTo(double value, double largest) {
  return static_cast<uint16_t>(std::lround(std::clamp(value, 0.0, largest)));
}

// Samples the curve at 256 points with both 0 and 1 included. The scale is also the ceiling, so
// curve values above 1 flatten at the top. The identity curve at scale 65280 gives 256 * i, so
// entry 128 is 32768.
Block MakeBlock(const std::function<double(double)>& curve, double scale) {
  Block block;
  for (int i = 0; i < 256; ++i) block[static_cast<size_t>(i)] = RoundTo(scale * curve(i / 255.0), scale);
  return block;
}

// Calibration curves on the scale where 65280 is 100 %.
constexpr double kFullInk = 65280.0;

Block NeutralCalibration() {
  return MakeBlock([](double x) { return x; }, kFullInk);
}

// Level 0 equals the neutral curve; higher levels lift the middle while the ends stay at 0 and
// full. At level 40 the exponent is 0.6, so an input near 0.50 gives about 0.66.
Block WhiteLevelCalibration(int level) {
  return MakeBlock([level](double x) { return std::pow(x, 1.0 - level / 100.0); }, kFullInk);
}

// The kind code has to agree with the number of blocks that follow: 4 without white (2164 bytes in
// all), 9 with it (4724 bytes).
void WriteCalibration(const std::string& name, bool withWhite) {
  Bytes out = Header("Zokuna Calibration File", withWhite ? 10 : 6, 16);
  for (int ink = 0; ink < 4; ++ink) PutBlock(out, NeutralCalibration());
  if (withWhite) {
    for (int level = 0; level <= 40; level += 10) PutBlock(out, WhiteLevelCalibration(level));
  }
  Save(name, out);
}

// Improvement and chroma curves are 10-bit positions, 1020 at the top.
constexpr double kFullPosition = 1020.0;

void WriteImprovement() {
  Bytes out = Header("Zokuna Improve File", 7, 10);
  for (int level = 0; level <= 40; level += 10) {
    // With a at most 0.6 the slope 1 - a * cos(2 * pi * x) stays at 0.4 or more, so the curve
    // never falls. Both ends and the middle stay fixed; at level 40, x = 0.25 drops to about
    // 0.155.
    const double a = 0.6 * level / 40.0;
    PutBlock(out, MakeBlock([a](double x) { return x - a * std::sin(2 * kPi * x) / (2 * kPi); }, kFullPosition));
  }
  Save("DuviduN.zkia", out);
}

void WriteChroma() {
  Bytes out = Header("Zokuna Chroma File", 1, 0);
  // Starts at 10, so the file holds four blocks and no identity curve. At level 40, a is 0.5 and x
  // = 0.5 rises to 0.625, while the ends stay fixed.
  for (int level = 10; level <= 40; level += 10) {
    const double a = 0.5 * level / 40.0;
    PutBlock(out, MakeBlock([a](double x) { return x + a * x * (1 - x); }, kFullPosition));
  }
  Save("Duvidu.zkcp", out);
}

void WriteGamma() {
  std::ostringstream out;
  for (int level = -5; level <= 5; ++level) {
    char line[32];
    // Level -5 gives "-5,0.50,0.60", level 0 gives "0,1.00,1.00" and level 5 gives "5,1.50,1.40".
    std::snprintf(line, sizeof line, "%d,%.2f,%.2f\n", level, 1.0 + 0.1 * level, 1.0 + 0.08 * level);
    out << line;
  }
  Save("Duvidu.zkcb", out.str());
}

// Look-up tables: 17 nodes per axis, amounts K, Y, C, M (and W) on the scale 0..4080.
enum class Separation { ColourOnly, WhiteCmyk, WhiteCmy, WhiteOnly };

// The last node is 255 rather than 256, so full input gives exactly zero C, M and Y.
double NodeInput(int index) { return index == 16 ? 255.0 : 16.0 * index; }

uint16_t Amount(double amount8) { return RoundTo(16.0 * amount8, 4080.0); }

// The share of K taken out of each of C, M and Y; the two balances below scale M and Y only
// afterwards, as the amounts are written.
constexpr double kUnderColourRemoval = 0.8;
constexpr double kMagentaBalance = 0.97;
constexpr double kYellowBalance = 0.94;

void WriteLookUpTable(const std::string& name, Separation separation) {
  const bool white = separation != Separation::ColourOnly;
  Bytes out = Header("Zokuna LUT File", white ? 3 : 2, 12);
  // Blue varies fastest, then green, then red; the position in the file is the only index, so the
  // loop order is part of the format. There are 4913 nodes of four or five 16-bit amounts.
  for (int r = 0; r <= 16; ++r) {
    for (int g = 0; g <= 16; ++g) {
      for (int b = 0; b <= 16; ++b) {
        const double c0 = 255.0 - NodeInput(r), m0 = 255.0 - NodeInput(g), y0 = 255.0 - NodeInput(b);
        const double grey = std::min({c0, m0, y0});
        double k = 0, c = c0, m = m0, y = y0;
        if (separation == Separation::ColourOnly || separation == Separation::WhiteCmyk) {
          // K grows with the square of the grey part, so it never exceeds grey and the
          // subtractions cannot go below zero. For black, K is 255 and C, M and Y each keep 255 -
          // 204 = 51 before balancing.
          k = 255.0 * (grey / 255.0) * (grey / 255.0);
          c -= kUnderColourRemoval * k;
          m -= kUnderColourRemoval * k;
          y -= kUnderColourRemoval * k;
        }
        // Only the last node counts as white paper and gets no white ink; in the other white modes
        // every other node gets the full amount.
        const bool paperWhite = r == 16 && g == 16 && b == 16;
        double w = paperWhite ? 0.0 : 255.0;
        if (separation == Separation::WhiteOnly) {
          // White follows a weighted lightness: 0 at black, and 253.5 at the node next to white on
          // the blue axis. The zeroed colours are still written, so the node size stays the same.
          w = paperWhite ? 0.0 : (0.3 * NodeInput(r) + 0.6 * NodeInput(g) + 0.1 * NodeInput(b));
          k = c = m = y = 0;
        }
        for (double amount : {k, kYellowBalance * y, c, kMagentaBalance * m}) {
          const uint16_t value = Amount(amount);
          out.push_back(static_cast<uint8_t>(value));
          out.push_back(static_cast<uint8_t>(value >> 8));
        }
        if (white) {
          const uint16_t value = Amount(w);
          out.push_back(static_cast<uint8_t>(value));
          out.push_back(static_cast<uint8_t>(value >> 8));
        }
      }
    }
  }
  Save(name, out);
}

// Auto-setting files: the divisors are single-precision bit patterns.
void WriteAutoSetting(const std::string& name, int32_t baseLimit, int32_t pageLimit) {
  // Built without Header because the layout differs: one code after the text, zeros up to byte
  // 108, then 13 values, 160 bytes in all.
  Bytes out(32, 0);
  const std::string text = "Zokuna AutoSetting File";
  std::copy(text.begin(), text.end(), out.begin());
  PutInt32(out, 5);
  out.resize(108, 0);
  PutInt32(out, static_cast<uint32_t>(baseLimit));
  PutInt32(out, static_cast<uint32_t>(pageLimit));
  PutInt32(out, std::bit_cast<uint32_t>(1.0f));
  // Ten steps from 1.0 to 3.25.
  for (int k = 0; k < 10; ++k) PutInt32(out, std::bit_cast<uint32_t>(1.0f + 0.25f * static_cast<float>(k)));
  Save(name, out);
}

// White-factor files: a header line, then one line per lightness breakpoint.
void WriteWhiteFactor(const std::string& name, int fileNumber, double scale) {
  // File 5 gives 100 at scale 1.0 and 90 at scale 0.9.
  const int percent = static_cast<int>(std::lround(scale * (60 + 8 * fileNumber)));
  std::ostringstream out;
  out << "L,N,H0,H30,H60,H90,H120,H150,H180,H210,H240,H270,H300,H330\n";
  for (int breakpoint : {0, 32, 64, 96, 128, 160, 192, 224, 255}) {
    const int lighter = static_cast<int>(std::lround(10.0 * breakpoint / 255.0));
    out << breakpoint << ',' << percent;
    for (int sector = 0; sector < 12; ++sector) {
      // Sectors 1 to 3 are the columns H30, H60 and H90. Their reduction grows from 0 at
      // breakpoint 0 to 10 at 255, so file 5 at scale 1.0 ends with 90 there and 100 elsewhere.
      const bool yellowish = sector >= 1 && sector <= 3;
      out << ',' << (yellowish ? percent - lighter : percent);
    }
    out << '\n';
  }
  Save(name, out.str());
}

// Halftone parameter files: five plane lines (K, C, M, Y, W), then the engine line. No comment
// lines: a comment would use up a slot.
void WriteHalftoneParameters(const std::string& name) {
  std::ostringstream out;
  // The lines carry no plane name, so their order alone tells the planes apart.
  for (int plane = 0; plane < 4; ++plane) out << "700,350,100,1023,682,341,0,388\n";
  out << "0,0,0,1023,1023,1023,0,388\n";
  out << "128,80,3,5\n";
  Save(name, out.str());
}

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* kUsage =
      "usage: make_setting_files <printer-driver directory>\n"
      "Writes the project's default setting files of the printer driver into the folder.\n";
  // Looked for before the argument check, so --help succeeds in any position.
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help") {
      std::cout << kUsage;
      return 0;
    }
  }
  // A leading dash is refused so that a mistyped option does not become a folder name.
  if (argc != 2 || argv[1][0] == '-') {
    std::cerr << kUsage;
    return 2;
  }
  gOutput = argv[1];
  std::error_code error;
  // An existing folder is no error, so a second run overwrites the files in it.
  std::filesystem::create_directories(gOutput, error);
  if (error) {
    std::cerr << "make_setting_files: cannot create " << gOutput << ": " << error.message() << "\n";
    return 1;
  }

  for (const char* name : {"ZiruviV_AR_UZ.iva", "DuviduC_SP.zkc"}) WriteCalibration(name, false);
  for (const char* name : {"DuviduN_HR_WCMYK_DTF.zkc", "DuviduN_WCMYK.zkc", "DuviduN_HR_WCMYK.zkc",
                           "DuviduN_HR_WCMY_OFF.zkc", "DuviduN_WCMY_OFF.zkc", "DuviduN_HR_WCMY.zkc",
                           "DuviduN_WCMY.zkc"}) {
    WriteCalibration(name, true);
  }
  WriteGamma();
  WriteImprovement();
  WriteChroma();

  for (const char* name : {"DuviduN_HR_CO.zkl", "DuviduN_CO.zkl"}) WriteLookUpTable(name, Separation::ColourOnly);
  for (const char* name : {"DuviduN_HR_DTF_W1.zkl", "DuviduN_HR_DTF_W0.zkl", "DuviduN_HR_WCMYK_W1.zkl",
                           "DuviduN_HR_WCMYK_W0.zkl", "VoduzuZ_AVIVO.zez"}) {
    WriteLookUpTable(name, Separation::WhiteCmyk);
  }
  for (const char* name : {"DuviduN_HR_WCMY_W1.zkl", "DuviduN_HR_WCMY_W0.zkl", "DuviduN_WCMY.zkl"}) {
    WriteLookUpTable(name, Separation::WhiteCmy);
  }
  for (const char* name : {"DuviduN_HR_WCMY_OFF.zkl", "DuviduN_WCMY_OFF.zkl"}) {
    WriteLookUpTable(name, Separation::WhiteOnly);
  }

  WriteAutoSetting("Duvidu.zka", 300, 250);
  WriteAutoSetting("Duvidu_HR.zka", 280, 240);
  WriteAutoSetting("Duvidu_HR_W.zka", 260, 220);
  WriteAutoSetting("Duvidu_HR_WCMYK.zka", 280, 240);

  for (int n = 5; n <= 9; ++n) {
    WriteWhiteFactor("Duvidu.zkw" + std::to_string(n), n, 1.0);
    WriteWhiteFactor("Duvidu_HR.zkw" + std::to_string(n), n, 1.0);
  }
  for (int n = 1; n <= 9; ++n) WriteWhiteFactor("Duvidu_HR_ECO.zkw" + std::to_string(n), n, 0.9);

  WriteHalftoneParameters("Duvidu_HR_WCMYK.zkbh");
  WriteHalftoneParameters("Duvidu_HR_CO.zkbh");
  return 0;
}
