// The simulator's own pieces that the tests above rely on.
#include <gtest/gtest.h>

#include "tools/bromsim/fault.h"
#include "tools/bromsim/sha256.h"

namespace bromsim {
namespace {

// Returns the digest of the whole string as lowercase hex.
std::string Hash(const std::string& text) {
  Sha256 sha;
  sha.Update(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  return sha.FinishHex();
}

TEST(Sha256, KnownDigests) {
  EXPECT_EQ(Hash(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // 56 bytes plus padding and length no longer fit in one 64-byte block, so this case covers a
  // second padding block.
  EXPECT_EQ(Hash("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  EXPECT_EQ(Hash(std::string(1000000, 'a')), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Sha256, PiecewiseUpdatesEqualOneUpdate) {
  std::string text(1000, '\0');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(i * 13);
  Sha256 pieces;
  // Steps run 1, 3, 7, 15, 31, 63, 30, 61 and so on. The pieces vary in size and cross 64-byte
  // block boundaries at different points.
  for (std::size_t at = 0, step = 1; at < text.size(); at += step, step = step * 2 % 97 + 1) {
    const std::size_t take = std::min(step, text.size() - at);
    pieces.Update(reinterpret_cast<const std::uint8_t*>(text.data() + at), take);
  }
  EXPECT_EQ(pieces.FinishHex(), Hash(text));
}

TEST(ParseFault, NamesWithOptionalWhen) {
  struct Case {
    const char* text;
    bool valid;
    FaultKind kind;
    unsigned when;
  };
  // Without "@", sync-fail defaults to 50 and the others to 0. "@R" takes the character code of R,
  // 0x52. An empty or non-numeric suffix, or an unknown name, is rejected.
  const Case cases[] = {
      {"no-sync", true, FaultKind::kNoSync, 0},
      {"sync-fail", true, FaultKind::kSyncFail, 50},
      {"sync-fail@10", true, FaultKind::kSyncFail, 10},
      {"wrong-echo@R", true, FaultKind::kWrongEcho, 0x52},
      {"drop-ack@3", true, FaultKind::kDropAck, 3},
      {"unplug@65536", true, FaultKind::kUnplug, 65536},
      {"unplug@", false, FaultKind::kUnplug, 0},
      {"unplug@12x", false, FaultKind::kUnplug, 0},
      {"melt", false, FaultKind::kNoSync, 0},
      {"", false, FaultKind::kNoSync, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<Fault> fault = ParseFault(c.text);
    ASSERT_EQ(fault.has_value(), c.valid);
    if (!fault) continue;
    EXPECT_EQ(fault->kind, c.kind);
    EXPECT_EQ(fault->when, c.when);
    // FaultName gives back exactly the part of the text before '@'.
    EXPECT_EQ(FaultName(fault->kind), std::string(c.text).substr(0, std::string(c.text).find('@')));
  }
}

}  // namespace
}  // namespace bromsim
