// ZlibStreamTest.cpp: our inflater against zlib's own streams at every compression level and
// strategy (so stored, fixed and dynamic blocks all occur), zlib's inflate against our stored
// writer, and damaged, cut or oversized streams refused with one line.
#include "persistence/ZlibStream.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "engine/diagnostics/Errors.h"

namespace nibblewick {
namespace {

constexpr std::size_t kRoomy = std::size_t{1} << 24;  // bytes, above every sample

// Compresses in one call. The 15 window bits ask for the zlib wrapper, a two-byte header and an
// Adler-32 trailer. deflateBound needs the initialised stream and gives room enough for a single
// Z_FINISH to reach Z_STREAM_END; the unused tail is then cut off.
std::string ZlibDeflate(const std::string& data, int level, int strategy) {
  z_stream s{};
  EXPECT_EQ(deflateInit2(&s, level, Z_DEFLATED, 15, 8, strategy), Z_OK);
  std::string out(deflateBound(&s, static_cast<uLong>(data.size())), '\0');
  // zlib declares next_in without const by default, but deflate only reads through it.
  s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  s.avail_in = static_cast<uInt>(data.size());
  s.next_out = reinterpret_cast<Bytef*>(out.data());
  s.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&s, Z_FINISH), Z_STREAM_END);
  out.resize(s.total_out);
  deflateEnd(&s);
  return out;
}

// The size must be at least the inflated length, or uncompress reports Z_BUF_ERROR. It overwrites
// length with the bytes produced, so a stream that yields too little comes back shorter and fails
// the caller's comparison.
std::string ZlibInflate(const std::string& stream, std::size_t size) {
  std::string out(size, '\0');
  uLongf length = static_cast<uLongf>(size);
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(stream.data()),
                       static_cast<uLong>(stream.size())),
            Z_OK);
  out.resize(length);
  return out;
}

struct Sample {
  const char* name;
  std::string data;
};

std::vector<Sample> Samples() {
  // A fixed seed and plain masks or remainders, not library distributions, give the same bytes on
  // each run and platform.
  std::mt19937 random(26);
  // Longer than the 65535 bytes a stored block can hold, so our writer needs at least four blocks
  // here.
  std::string noise(200'000, '\0');
  for (char& c : noise) c = static_cast<char>(random() & 0xff);
  std::string save;
  for (int i = 0; i < 3000; ++i)
    save += R"({"key":"level)" + std::to_string(i % 37) + R"(","kind":"int","value":)" + std::to_string(i * 7) + "},";
  std::string letters(70'000, '\0');
  for (char& c : letters) c = static_cast<char>('a' + random() % 4);
  // The damage test takes index 4, the save-like text, so keep that position when adding samples.
  return {{"empty", ""},
          {"one byte", "x"},
          {"short", "Hello, save!"},
          {"repetitive", std::string(100'000, 'z')},
          {"save-like text", save},
          {"four letters at random", letters},
          {"random bytes", noise}};
}

// Only FormatError counts as a refusal; another exception type escapes and fails the test.
std::string Refusal(const std::string& stream, std::size_t largest = kRoomy) {
  try {
    ZlibStream::Inflate(stream, largest);
  } catch (const engine::FormatError& e) {
    return e.what();
  }
  return "accepted";
}

TEST(ZlibStreamTest, InflatesWhatZlibWritesAtEveryLevelAndStrategy) {
  for (const Sample& sample : Samples()) {
    for (int level : {0, 1, 6, 9}) {
      // Level 0 writes stored blocks whatever the strategy. At the other levels Z_FIXED rules out
      // dynamic codes, Z_HUFFMAN_ONLY emits no matches and Z_RLE only matches at distance one.
      for (int strategy : {Z_DEFAULT_STRATEGY, Z_FIXED, Z_HUFFMAN_ONLY, Z_RLE}) {
        SCOPED_TRACE(testing::Message() << sample.name << " level " << level << " strategy " << strategy);
        EXPECT_EQ(ZlibStream::Inflate(ZlibDeflate(sample.data, level, strategy), kRoomy), sample.data);
      }
    }
  }
}

TEST(ZlibStreamTest, ZlibInflatesOurStoredStreams) {
  for (const Sample& sample : Samples()) {
    SCOPED_TRACE(sample.name);
    const std::string stream = ZlibStream::DeflateStored(sample.data);
    EXPECT_EQ(ZlibInflate(stream, sample.data.size()), sample.data);
    EXPECT_EQ(ZlibStream::Inflate(stream, kRoomy), sample.data);
  }
  // Exactly one full stored block, where an off-by-one would add or lose a block.
  const std::string full(65535, 'q');
  // 65535 is the most a stored block's 16-bit length can express.
  EXPECT_EQ(ZlibInflate(ZlibStream::DeflateStored(full), full.size()), full);
}

TEST(ZlibStreamTest, DamagedOrCutStreamsAreRefusedWithOneLine) {
  const std::string text = Samples()[4].data;
  const std::string dynamic = ZlibDeflate(text, 9, Z_DEFAULT_STRATEGY);
  // Offsets used below: header 0-1, block kind 2, length 3-4, its complement 5-6, text from 7.
  // Flipping byte 3 turns length 12 into 28, which no longer fits the complement; flipping byte 8
  // leaves the block well formed, so only the checksum can tell.
  const std::string stored = ZlibStream::DeflateStored("a short save");
  const auto flipped = [](std::string s, std::size_t at) {
    s[at] = static_cast<char>(s[at] ^ 0x10);
    return s;
  };
  struct Case {
    const char* name;
    std::string stream;
    const char* reason;  // part of the line
  };
  // The handmade headers pass the divisible-by-31 check (0x78bb is 31 * 997, 0x7801 is 31 * 991),
  // so the refusal must come from the dictionary flag or the reserved block kind. The explicit
  // length 9 keeps the zero bytes in the string.
  const Case cases[] = {
      {"nothing", "", "damaged or cut short"},
      {"cut in the blocks", dynamic.substr(0, dynamic.size() / 2), "damaged or cut short"},
      {"cut in the checksum", dynamic.substr(0, dynamic.size() - 2), "damaged or cut short"},
      {"no checksum", stored.substr(0, stored.size() - 4), "damaged or cut short"},
      {"a stored byte changed", flipped(stored, 8), "checksum"},
      {"the checksum changed", flipped(dynamic, dynamic.size() - 1), "checksum"},
      {"a stored length changed", flipped(stored, 3), "damaged"},
      {"a bit inside the codes changed", flipped(dynamic, dynamic.size() / 3), ""},
      {"a foreign method", flipped(dynamic, 0), "not a compressed save"},
      {"a header that fails its check", flipped(dynamic, 1), "not a compressed save"},
      {"a preset dictionary", std::string("\x78\xbb", 2) + dynamic.substr(2), "not a compressed save"},
      {"block kind 3", std::string("\x78\x01\x07\0\0\0\0\0\0", 9), "damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string why = Refusal(c.stream);
    EXPECT_NE(why, "accepted");
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    EXPECT_EQ(why.find('\n'), std::string::npos) << why;
  }
}

TEST(ZlibStreamTest, StopsAtTheLargestSize) {
  // One byte over the limit used below. The spaces deflate to far less than that, so the limit has
  // to count output, not input.
  for (const std::string& stream : {ZlibDeflate(std::string(1'000'001, ' '), 9, Z_DEFAULT_STRATEGY),
                                    ZlibStream::DeflateStored(std::string(1'000'001, ' '))}) {
    EXPECT_NE(Refusal(stream, 1'000'000).find("more than 1000000 bytes"), std::string::npos);
    // The limit is inclusive: output of exactly that size is accepted.
    EXPECT_EQ(ZlibStream::Inflate(stream, 1'000'001).size(), 1'000'001u);
  }
}

}  // namespace
}  // namespace nibblewick
