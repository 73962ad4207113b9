/*
 * Reshapes the colour table by giving each node the old table's amounts at another byte triple, so
 * the later look-ups need no curve of their own. Each step checks its arguments, builds a mapping
 * from node indexes to bytes and hands it to the resampling. Steps add up, since each reads the
 * table as the last one left it. The improvement and level steps also store their curve in the
 * table for the grey separation, which does not read the nodes.
 */
#include "colour/TablePreparation.h"

#include <algorithm>
#include <new>

#include "colour/BrightnessLevel.h"
#include "colour/ChromaStep.h"
#include "colour/ColourCodes.h"
#include "colour/TableResampling.h"
#include "settings/ChromaFile.h"

namespace imgproc {
namespace {

constexpr size_t kLastNode = kGridNodesPerAxis - 1;
constexpr uint16_t kFullPosition = 1020;
constexpr int32_t kDoubleChromaFirstLevel = 15;

// The input byte a node stands for: 16·n, and 255 for the last node.
int NodeByte(size_t n) { return n == kLastNode ? 255 : static_cast<int>(16 * n); }

// Curve entries are 10-bit positions; larger ones from a setting file are held at byte 255.
uint8_t CurveByte(uint16_t position) { return static_cast<uint8_t>(std::min(position >> 2, 255)); }

template <typename PositionOf>
int Resample(ColourTable& table, PositionOf positionOf) {
  // The table is copied before a node is written, so running out of memory for that copy leaves it
  // as it was.
  try {
    ResampleTable(table, positionOf);
  } catch (const std::bad_alloc&) {
    return kColourHolderNoMemory;
  }
  return 0;
}

// One chroma pass over a node's three positions; a channel on the last node stays at full.
std::array<uint16_t, 3> ChromaPass(const std::array<int, 3>& bytes, const std::array<size_t, 3>& node,
                                   const CurveBlock& curve) {
  std::array<uint16_t, 3> positions = ChromaStep(bytes[0], bytes[1], bytes[2], curve);
  for (size_t c = 0; c < 3; ++c) {
    // Full is 1020, which divides back to byte 255, so a channel on the last node keeps reading
    // the last node whatever the curve gives.
    if (node[c] == kLastNode) positions[c] = kFullPosition;
  }
  return positions;
}

}  // namespace

int ApplyImprovementToTable(ColourTable* table, const CurveBlock& curve) {
  if (table == nullptr) return kImprovementWithoutTable;
  std::array<uint8_t, kGridNodesPerAxis> axis;
  // Node 8 takes entry 128; if that entry is 600, the node reads the old table at byte 150. The
  // last node takes entry 255, the byte it stands for, not 256.
  for (size_t n = 0; n < kLastNode; ++n) axis[n] = CurveByte(curve[16 * n]);
  axis[kLastNode] = CurveByte(curve[255]);
  const int code = Resample(*table, [&](size_t i, size_t j, size_t k) {
    return std::array<uint8_t, 3>{axis[i], axis[j], axis[k]};
  });
  // Kept for white tables too, so a monochrome job gets the same contrast with white ink or without.
  if (code == 0) table->improvementCurve = curve;
  return code;
}

int ApplyChromaToTable(ColourTable* table, int32_t level, bool doubleChroma) {
  if (table == nullptr || level < kLowestChromaLevel || level > kHighestChromaLevel) {
    return kChromaLevelOrTableInvalid;
  }
  CurveBlock curve;
  int code = LoadChromaCurve(level, curve);
  if (code < 0) return code;
  // In the single-pass case the level 15 curve is not even loaded, so a failure to load it cannot
  // stop such a job.
  if (!doubleChroma || !table->WithWhite()) return ApplyChromaCurvesToTable(table, nullptr, curve);
  CurveBlock first;
  code = LoadChromaCurve(kDoubleChromaFirstLevel, first);
  if (code < 0) return code;
  return ApplyChromaCurvesToTable(table, &first, curve);
}

int ApplyChromaCurvesToTable(ColourTable* table, const CurveBlock* first, const CurveBlock& curve) {
  if (table == nullptr) return kChromaLevelOrTableInvalid;
  return Resample(*table, [&](size_t i, size_t j, size_t k) {
    const std::array<size_t, 3> node{i, j, k};
    std::array<int, 3> bytes{NodeByte(i), NodeByte(j), NodeByte(k)};
    if (first != nullptr) {
      const std::array<uint16_t, 3> positions = ChromaPass(bytes, node, *first);
      // The second pass starts from whole bytes, so the two low bits of the first result are
      // dropped: position 602 becomes byte 150.
      for (size_t c = 0; c < 3; ++c) bytes[c] = positions[c] / 4;
    }
    const std::array<uint16_t, 3> positions = ChromaPass(bytes, node, curve);
    return std::array<uint8_t, 3>{static_cast<uint8_t>(positions[0] / 4),
                                  static_cast<uint8_t>(positions[1] / 4),
                                  static_cast<uint8_t>(positions[2] / 4)};
  });
}

int ApplyLevelToTable(ColourTable* table, bool whiteInk, int32_t level) {
  if (table == nullptr || table->WithWhite() != whiteInk || level < kLowestBrightnessLevel ||
      level > kHighestBrightnessLevel) {
    return kBrightnessLevelOrTableInvalid;
  }
  const LevelPositions positions = BlendBrightnessRows(level);
  const std::array<uint8_t, kGridNodesPerAxis> axis = LevelNodeBytes(positions);
  const int code = Resample(*table, [&](size_t i, size_t j, size_t k) {
    return std::array<uint8_t, 3>{axis[i], axis[j], axis[k]};
  });
  // Stored only after the nodes have changed, and built from the same positions as the axis, so
  // grey and colour output follow the same level.
  if (code == 0) table->levelCurve = LevelCurveOf(positions);
  return code;
}

}  // namespace imgproc
