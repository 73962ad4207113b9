/*
 * Checks the two directions of the request-port format: parsing a padded request job and building
 * a reply message. Jobs come from the test client's own byte writer, and the malformed ones are
 * copies of one good job with a single spot damaged. Replies are compared with bytes written out
 * here, so a mistake shared by parser and builder cannot hide.
 */
#include "printer_sim/RequestJob.h"

#include <gtest/gtest.h>

#include "RawClient.h"

namespace {

TEST(RequestJob, ParsesWhatTheWireCarries) {
  // The three commands cover zero-filled data, text data and no data at all.
  auto bytes = sim_test::RequestJobBytes(0x01020304, {{0x16, std::vector<uint8_t>(8)}, {0x4A, {'P', 'R', 'N'}}, {0x87, {}}});
  std::string error;
  auto job = printer_sim::ParseRequestJob(bytes, error);
  ASSERT_TRUE(job) << error;
  EXPECT_EQ(job->transactionId, 0x01020304u);
  EXPECT_EQ(job->trailerTransactionId, 0x01020304u);
  EXPECT_EQ(job->headerCodeLow, 0x0C);
  EXPECT_EQ(job->headerCodeHigh, 0x43);
  ASSERT_EQ(job->commands.size(), 3u);
  EXPECT_EQ(job->commands[1].code, 0x4A);
  EXPECT_EQ(job->commands[1].data, (std::vector<uint8_t>{'P', 'R', 'N'}));
  EXPECT_TRUE(job->commands[2].data.empty());
}

TEST(RequestJob, RefusesMalformedJobs) {
  const auto good = sim_test::RequestJobBytes(7, {{0x4B, std::vector<uint8_t>(8)}});
  // Offsets into the good job: the header starts after 2432 NULs, the frame at 2464, and the
  // trailer at 2480, past an 8-byte frame head and 8 data bytes.
  const size_t header = 2432;
  const size_t frame = header + 32;
  const size_t trailer = frame + 16;
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
  };
  // Each case breaks one rule. Writing 0x7F to the top byte of the big-endian frame length claims
  // about two billion bytes; the last byte of the job lies in the closing NUL padding, where
  // anything but NUL is refused.
  const Case cases[] = {
      {"junk before the header", [&](auto& b) { b[10] = 'x'; }},
      {"header marker broken", [&](auto& b) { b[header + 4] = '!'; }},
      {"second '#' missing", [&](auto& b) { b[frame + 1] = '!'; }},
      {"frame longer than the job", [&](auto& b) { b[frame + 4] = 0x7F; }},
      {"trailer marker broken", [&](auto& b) { b[trailer + 4] = '@'; }},
      {"bytes after the trailer", [&](auto& b) { b[b.size() - 1] = 1; }},
      {"cut inside the header", [&](auto& b) { b.resize(header + 20); }},
      {"cut inside the trailer", [&](auto& b) { b.resize(trailer + 10); }},
      {"empty", [](auto& b) { b.clear(); }},
  };
  for (const Case& c : cases) {
    // Damage goes to a fresh copy, so the cases do not add up.
    auto bytes = good;
    c.damage(bytes);
    std::string error;
    EXPECT_FALSE(printer_sim::ParseRequestJob(bytes, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

TEST(RequestJob, ReplyMessageLayout) {
  printer_sim::RequestJob request;
  // The reply header repeats these two codes from the request, while the transaction id comes from
  // the separate argument.
  request.headerCodeLow = 0x0C;
  request.headerCodeHigh = 0x43;
  printer_sim::SimCommand reply{0x40, {0, 0, 0, 0, 'P'}};
  auto message = printer_sim::MakeReplyMessage(request, 0xA1B2C3D4, std::span(&reply, 1));
  const std::vector<uint8_t> head{0x1B, 0x7C, 0x31, 0x30, 0x40, 0x0C, 0x43, 0x00, 0xA1, 0xB2, 0xC3, 0xD4};
  // 61 bytes: a reply has no NUL padding before or after it, unlike a request job.
  ASSERT_EQ(message.size(), 32u + 8 + 5 + 16);
  EXPECT_TRUE(std::equal(head.begin(), head.end(), message.begin()));
  const std::vector<uint8_t> frame{'#', '#', 0x00, 0x40, 0, 0, 0, 5, 0, 0, 0, 0, 'P'};
  EXPECT_TRUE(std::equal(frame.begin(), frame.end(), message.begin() + 32));
  const std::vector<uint8_t> tail{0x1B, 0x7C, 0x31, 0x30, 0x24, 0, 0, 0, 0xA1, 0xB2, 0xC3, 0xD4, 0, 0, 0, 0};
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), message.end() - 16));
}

}  // namespace
