// The plane store: buffer sizes by layout and sample type, and the budget that refuses a buffer
// before anything of its section is allocated.
#include <gtest/gtest.h>

#include "PlaneStore.h"

namespace printfile {
namespace {

struct LayoutCase {
  const char* name;
  uint32_t samples;
  uint32_t previewBytes;
};

// A section of 40 x 10 pixels with a 37-byte line, its buffers and their sizes.
constexpr uint32_t kStride = 40;
constexpr uint64_t kRows = 10;
constexpr uint64_t kPixels = kStride * kRows;

template <typename Sample>
typename PlaneStore<Sample>::Section WhiteSection(size_t page = 0) {
  typename PlaneStore<Sample>::Section section;
  section.page = page;
  section.lineBytes = 37;
  section.stride = kStride;
  section.rows = kRows;
  section.white = true;
  return section;
}

template <typename Sample>
void CheckSizesAndBudget(const LayoutCase& c) {
  SCOPED_TRACE(c.name);
  const PlaneLayout layout{c.samples, c.previewBytes};
  const uint64_t line = 37;
  const uint64_t preview = kPixels * c.previewBytes;
  const uint64_t colour = kPixels * c.samples * sizeof(Sample);
  const uint64_t white = kPixels * sizeof(Sample);
  {
    PlaneStore<Sample> store(layout);
    EXPECT_EQ(store.ColorPlaneBytes(kPixels), colour);
    EXPECT_EQ(store.WhitePlaneBytes(kPixels), white);
    EXPECT_EQ(store.PreviewBytes(kPixels), preview);
    ErrorText none;
    ASSERT_EQ(store.AllocateSection(WhiteSection<Sample>(), none), 0);
    EXPECT_EQ(store.Stride(), kStride);
    EXPECT_EQ(store.Rows(), kRows);
    EXPECT_EQ(store.LineCapacity(), line);
    EXPECT_EQ(store.BytesUsed(), line + preview + colour + white);
    // Every buffer is zeroed and as large as stated: the last sample is readable under ASan.
    EXPECT_EQ(store.ColorPlane(0)[kPixels * c.samples - 1], 0);
    EXPECT_EQ(store.WhitePlane(0)[kPixels - 1], 0);
    EXPECT_EQ(store.preview[preview - 1], 0);
    EXPECT_EQ(store.LineBuffer()[line - 1], 0);
    // A second section's slot takes planes only; preview and line stay.
    ASSERT_EQ(store.AllocateSection(WhiteSection<Sample>(3), none), 0);
    EXPECT_EQ(store.BytesUsed(), line + preview + 2 * (colour + white));
    EXPECT_EQ(store.colorPlanes.size(), 4u);
    EXPECT_EQ(store.ColorPlane(1), nullptr);
    EXPECT_EQ(store.ColorPlane(-1), nullptr);
  }

  // One byte short of each buffer: its code and text, and nothing allocated at all.
  struct Short {
    uint64_t budget;
    int code;
  } shorts[] = {
      {line - 1, kLineBufferFailed},
      {line + preview - 1, kPreviewFailed},
      {line + preview + colour - 1, kColorPlaneFailed},
      {line + preview + colour + white - 1, kWhitePlaneFailed},
  };
  for (const Short& s : shorts) {
    PlaneStore<Sample> store(layout);
    store.SetPlaneBudget(s.budget);
    char16_t text[32] = {};
    ErrorText error(text, 32);
    EXPECT_EQ(store.AllocateSection(WhiteSection<Sample>(), error), s.code) << s.budget;
    EXPECT_EQ(error.Text(), u"alloc DIB memory");
    EXPECT_EQ(store.BytesUsed(), 0u);
    EXPECT_FALSE(store.HasLineBuffer());
    EXPECT_EQ(store.preview, nullptr);
    EXPECT_EQ(store.ColorPlane(0), nullptr);
    EXPECT_EQ(store.WhitePlane(0), nullptr);
  }
  PlaneStore<Sample> exact(layout);
  exact.SetPlaneBudget(line + preview + colour + white);
  ErrorText none;
  EXPECT_EQ(exact.AllocateSection(WhiteSection<Sample>(), none), 0);
}

TEST(PlaneStore, SizesAndBudgetOfEachLayout) {
  for (const LayoutCase& c : {LayoutCase{"4 x 16-bit", 4, 4}, LayoutCase{"6 x 16-bit", 6, 4},
                              LayoutCase{"8 x 16-bit", 8, 4}}) {
    CheckSizesAndBudget<uint16_t>(c);
  }
  CheckSizesAndBudget<uint8_t>({"4 x 1-byte, 1-byte white", 4, 4});
}

TEST(PlaneStore, AbsurdSizesSaturateAndAreRefused) {
  PlaneStore<uint16_t> store;
  EXPECT_EQ(store.ColorPlaneBytes(UINT64_MAX / 2), UINT64_MAX);
  PlaneStore<uint16_t>::Section huge;
  huge.lineBytes = 100;
  huge.stride = UINT32_MAX;
  huge.rows = UINT64_MAX / 4;
  char16_t text[32] = {};
  ErrorText error(text, 32);
  EXPECT_EQ(store.AllocateSection(huge, error), kPreviewFailed);
  EXPECT_EQ(store.BytesUsed(), 0u);
  EXPECT_FALSE(store.TakeBudget(UINT64_MAX));
  EXPECT_TRUE(store.TakeBudget(PlaneStore<uint16_t>::kDefaultPlaneBudget));
  EXPECT_FALSE(store.TakeBudget(1));
  store.Clear();
  EXPECT_EQ(store.BytesUsed(), 0u);
}

}  // namespace
}  // namespace printfile
