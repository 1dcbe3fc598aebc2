/*
 * Checks the zlib compression helpers: whole-buffer round trips through DeflateAll and InflateAll,
 * and the error types and messages of the underlying stream classes. InflateAll takes a limit on
 * how much output it may produce and raises EDecompressionError past it. Corrupt input also raises
 * EDecompressionError, while truncated input just ends early. Using a stream in the wrong
 * direction, or writing after Finish, raises the error type of that stream with a fixed message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "skin/skins/te_compress.h"

namespace {

// Builds text that compresses well but is not a single run. The ten-character pattern repeats, and
// its bytes shift by 0, 1 or 2 every 997 characters.
std::string Text(std::size_t size) {
  std::string text;
  for (std::size_t i = 0; i < size; ++i) text.push_back(static_cast<char>("skin data "[i % 10] + (i / 997) % 3));
  return text;
}

// Runs f and returns the message of the E it throws, or "(nothing raised)" if it returns normally,
// so a missing throw shows up in the comparison. Exceptions of other types pass through.
template <class E>
std::string MessageOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const E& e) {
    return e.what();
  }
  return "(nothing raised)";
}

TEST(ZlibStreams, RoundTripAtBothLevelsWithZlibHeaders) {
  // Larger than one internal chunk, so several deflate and inflate rounds run.
  const std::string data = Text(300000);
  // Both streams start with a zlib header whose second byte depends on the level. The repeating
  // text must shrink to under a quarter of its size.
  for (const auto& [level, header] : {std::pair{te::kZlibFastest, '\x01'}, std::pair{te::kZlibDefault, '\x9C'}}) {
    const std::string packed = te::DeflateAll(data, level);
    ASSERT_GE(packed.size(), 6u);
    EXPECT_EQ(packed[0], '\x78');
    EXPECT_EQ(packed[1], header);
    EXPECT_LT(packed.size(), data.size() / 4);
    std::istringstream in(packed);
    // The second argument is the largest output allowed; here it is exactly the data size.
    EXPECT_EQ(te::InflateAll(in, data.size()), data);
  }
}

TEST(ZlibStreams, EmptyInputGivesAValidStream) {
  const std::string packed = te::DeflateAll("", te::kZlibDefault);
  std::istringstream in(packed);
  EXPECT_EQ(te::InflateAll(in, 0), "");
}

TEST(ZlibStreams, CorruptDataRaisesDecompressionErrorNamedError) {
  std::string packed = te::DeflateAll(Text(5000), te::kZlibDefault);
  packed[1] = '\x00';  // header check bits no longer add up
  std::istringstream in(packed);
  EXPECT_EQ(MessageOf<te::EDecompressionError>([&] { te::InflateAll(in, 1 << 20); }), "error");
}

TEST(ZlibStreams, TruncatedDataEndsTheStreamEarly) {
  const std::string data = Text(100000);
  const std::string packed = te::DeflateAll(data, te::kZlibDefault);
  // Cut in half, the stream yields a correct prefix of the data and ends without raising.
  std::istringstream in(packed.substr(0, packed.size() / 2));
  const std::string got = te::InflateAll(in, data.size());
  EXPECT_LT(got.size(), data.size());
  EXPECT_EQ(got, data.substr(0, got.size()));
}

TEST(ZlibStreams, InflatingBeyondTheLimitIsRefused) {
  const std::string packed = te::DeflateAll(std::string(1 << 20, '\0'), te::kZlibDefault);
  std::istringstream in(packed);
  // A limit one byte below the real 1 MiB output must throw, while the exact limit succeeds on a
  // fresh stream.
  EXPECT_THROW(te::InflateAll(in, (1 << 20) - 1), te::EDecompressionError);
  std::istringstream again(packed);
  EXPECT_EQ(te::InflateAll(again, 1 << 20).size(), std::size_t{1} << 20);
}

TEST(ZlibStreams, WrongDirectionIsAnInvalidStreamOperation) {
  std::ostringstream sink;
  te::TCompressionStream deflating(sink, te::kZlibDefault);
  char byte = 0;
  // Reading from a compression stream is refused with ECompressionError.
  EXPECT_EQ(MessageOf<te::ECompressionError>([&] { deflating.read(&byte, 1); }), "Invalid stream operation");

  std::istringstream source(te::DeflateAll("abc", te::kZlibDefault));
  te::TDecompressionStream inflating(source);
  // Writing into a decompression stream raises EDecompressionError by the time it is flushed.
  EXPECT_EQ(MessageOf<te::EDecompressionError>([&] {
              inflating.write("x", 1);
              inflating.flush();
            }),
            "Invalid stream operation");
  // Reading still works afterwards on a fresh stream.
  std::istringstream source2(te::DeflateAll("abc", te::kZlibDefault));
  te::TDecompressionStream inflating2(source2);
  char text[3];
  inflating2.read(text, 3);
  EXPECT_EQ(std::string(text, 3), "abc");
  // TotalOut counts the decompressed bytes delivered, 3 here.
  EXPECT_EQ(inflating2.TotalOut(), 3u);
}

TEST(ZlibStreams, FinishedCompressionRefusesMoreData) {
  std::ostringstream sink;
  te::TCompressionStream deflating(sink, te::kZlibFastest);
  deflating << "abc";
  // Finish completes the stream, so the sink holds a whole zlib stream. Later writes are refused
  // once flushed.
  deflating.Finish();
  std::istringstream in(sink.str());
  EXPECT_EQ(te::InflateAll(in, 10), "abc");
  EXPECT_EQ(MessageOf<te::ECompressionError>([&] {
              deflating << std::string(100000, 'x');
              deflating.flush();
            }),
            "Invalid stream operation");
}

}  // namespace
