// ZlibStream.cpp: an inflater written from the format's description (zlib header and trailer,
// deflate's three block kinds, canonical Huffman codes decoded a bit at a time), and a writer of
// stored blocks. Speed does not matter here: a save is a few kilobytes.
#include "persistence/ZlibStream.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"

namespace nibblewick::ZlibStream {
namespace {

// Unpacks a zlib stream, and writes one whose blocks are uncompressed. Inflate checks the two
// header bytes, lets Inflater run block after block until the one marked last, then reads the four
// checksum bytes through the same BitReader and compares them with the unpacked data. The blocks
// share one output, because a copy may reach back into an earlier block, and unpacked bytes enter
// it through Put, which keeps the size limit. Input that runs out or breaks the format throws, so
// no partial text is returned.
constexpr int kLongestCode = 15;                    // bits
constexpr std::size_t kLargestStoredBlock = 65535;  // bytes
constexpr std::uint32_t kAdlerModulus = 65521;

[[noreturn]] void Damaged() { throw engine::FormatError("the save code is damaged or cut short"); }

std::uint32_t Adler32(std::string_view data) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (char c : data) {
    // Both sums are reduced at each byte, so neither can overflow. The text "a" (97) makes both 98
    // and the result 0x00620062; empty data gives 1.
    a = (a + static_cast<std::uint8_t>(c)) % kAdlerModulus;
    b = (b + a) % kAdlerModulus;
  }
  return (b << 16) | a;
}

// Deflate packs its bits from each byte's least significant bit up.
class BitReader {
 public:
  explicit BitReader(std::string_view bytes) : bytes_(bytes) {}

  // The first bit read becomes the lowest: 1, 1, 0 gives 3. A count of 0 reads nothing and gives
  // 0, which lengths and distances without extra bits rely on.
  std::uint32_t Bits(int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value |= static_cast<std::uint32_t>(Bit()) << i;
    return value;
  }
  int Bit() {
    if (byte_ >= bytes_.size()) Damaged();
    const int bit = (static_cast<std::uint8_t>(bytes_[byte_]) >> bit_) & 1;
    if (++bit_ == 8) NextByte();
    return bit;
  }
  void SkipToByte() {
    if (bit_ != 0) NextByte();
  }
  std::uint8_t Byte() {
    if (byte_ >= bytes_.size()) Damaged();
    return static_cast<std::uint8_t>(bytes_[byte_++]);
  }

 private:
  void NextByte() {
    bit_ = 0;
    ++byte_;
  }
  std::string_view bytes_;
  std::size_t byte_ = 0;
  int bit_ = 0;  // next bit of bytes_[byte_]
};

// A canonical Huffman code: how many codes each length has, and the symbols in code order.
class Huffman {
 public:
  explicit Huffman(const std::vector<int>& lengths) {
    for (int length : lengths) ++counts_[static_cast<std::size_t>(length)];
    counts_[0] = 0;
    // Each step to a longer length doubles the free codes, then takes those of that length. Three
    // codes of length 1 give 2 - 3 = -1 and are refused; codes left over at the end are accepted
    // here.
    int unused = 1;  // codes of the current length still free
    for (int length = 1; length <= kLongestCode; ++length) {
      unused = unused * 2 - counts_[static_cast<std::size_t>(length)];
      if (unused < 0) Damaged();  // more codes than the lengths allow
    }
    // offsets[n] is where the symbols of length n start in symbols_; within one length they keep
    // rising order. Lengths 2, 1, 2 for the symbols 0, 1, 2 give symbols_ = 1, 0, 2.
    std::array<int, kLongestCode + 2> offsets{};
    for (std::size_t length = 1; length <= kLongestCode; ++length)
      offsets[length + 1] = offsets[length] + counts_[length];
    symbols_.resize(lengths.size());
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
      if (lengths[symbol] != 0)
        symbols_[static_cast<std::size_t>(offsets[static_cast<std::size_t>(lengths[symbol])]++)] =
            static_cast<int>(symbol);
    }
  }

  // An incomplete code's unused bit patterns are refused as damage.
  int Decode(BitReader& in) const {
    // Code bits arrive highest first, unlike the numbers Bits reads. With lengths 2, 1, 2 and the
    // bits 1, 1: at length 1, code 1 is not below the count 1, so index becomes 1 and first and
    // code become 2; at length 2, code is 3 and symbols_[1 + 3 - 2] is symbol 2.
    int code = 0;
    int first = 0;  // first code of the current length
    int index = 0;  // its place in symbols_
    for (int length = 1; length <= kLongestCode; ++length) {
      code |= in.Bit();
      const int count = counts_[static_cast<std::size_t>(length)];
      if (code - first < count) return symbols_[static_cast<std::size_t>(index + code - first)];
      index += count;
      first = (first + count) << 1;
      code <<= 1;
    }
    Damaged();
  }

 private:
  std::array<int, kLongestCode + 1> counts_{};
  std::vector<int> symbols_;
};

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                               33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The lengths of the code that itself encodes lengths arrive in this order. Dynamic reads as many
// as the block announces, at least 4; places not reached keep length 0, which means unused.
constexpr std::array<int, 19> kCodeLengthOrder = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
constexpr int kEndOfBlock = 256;

class Inflater {
 public:
  Inflater(std::string_view deflate, std::size_t largestBytes) : in_(deflate), largest_(largestBytes) {}

  std::string Run() {
    bool last = false;
    while (!last) {
      last = in_.Bit() == 1;
      switch (in_.Bits(2)) {
        case 0: Stored(); break;
        case 1: Codes(FixedLiterals(), FixedDistances()); break;
        case 2: Dynamic(); break;
        default: Damaged();
      }
    }
    // Byte ignores the bit position, so without this step the checksum read by Inflate would begin
    // with the partly used last byte of the blocks.
    in_.SkipToByte();
    return std::move(out_);
  }

  BitReader& Input() { return in_; }

 private:
  void Put(char c) {
    // Tested before the byte is added, so an output of exactly largest_ bytes still passes.
    if (out_.size() >= largest_)
      throw engine::FormatError(fmt::format("the save code unpacks to more than {} bytes", largest_));
    out_ += c;
  }

  std::uint32_t LittleEndianWord() {
    const auto low = static_cast<std::uint32_t>(in_.Byte());
    const auto high = static_cast<std::uint32_t>(in_.Byte());
    return low | (high << 8);
  }

  void Stored() {
    in_.SkipToByte();
    // Little-endian 16-bit words, read one byte after the other (the operands of | have no order).
    const std::uint32_t length = LittleEndianWord();
    const std::uint32_t complement = LittleEndianWord();
    if ((length ^ 0xffffu) != complement) Damaged();
    for (std::uint32_t i = 0; i < length; ++i) Put(static_cast<char>(in_.Byte()));
  }

  static const Huffman& FixedLiterals() {
    static const Huffman code = [] {
      // Symbols 286 and 287 get codes too, which completes the set, but Codes refuses them because
      // their index lies past the length tables.
      std::vector<int> lengths(288, 8);
      for (std::size_t s = 144; s < 256; ++s) lengths[s] = 9;
      for (std::size_t s = 256; s < 280; ++s) lengths[s] = 7;
      return Huffman(lengths);
    }();
    return code;
  }
  static const Huffman& FixedDistances() {
    static const Huffman code(std::vector<int>(30, 5));
    return code;
  }

  void Dynamic() {
    const std::size_t literals = in_.Bits(5) + 257;
    const std::size_t distances = in_.Bits(5) + 1;
    const std::size_t codeLengths = in_.Bits(4) + 4;
    if (literals > 286 || distances > 30) Damaged();
    std::vector<int> lengthOfLength(19, 0);
    for (std::size_t i = 0; i < codeLengths; ++i)
      lengthOfLength[static_cast<std::size_t>(kCodeLengthOrder[i])] = static_cast<int>(in_.Bits(3));
    const Huffman lengthCode(lengthOfLength);
    std::vector<int> lengths;
    while (lengths.size() < literals + distances) {
      const int symbol = lengthCode.Decode(in_);
      if (symbol < 16) {
        lengths.push_back(symbol);
        continue;
      }
      int repeated = 0;
      std::uint32_t times = 0;
      if (symbol == 16) {
        if (lengths.empty()) Damaged();
        repeated = lengths.back();
        times = 3 + in_.Bits(2);
      } else {
        times = symbol == 17 ? 3 + in_.Bits(3) : 11 + in_.Bits(7);
      }
      // One run may cross from the literal lengths into the distance lengths, so both are read as
      // one list and split afterwards. It may not pass the total: with 258 wanted and 250 held, a
      // run of 11 is refused.
      if (lengths.size() + times > literals + distances) Damaged();
      lengths.insert(lengths.end(), times, repeated);
    }
    if (lengths[kEndOfBlock] == 0) Damaged();  // a block that cannot end
    const auto split = lengths.begin() + static_cast<std::ptrdiff_t>(literals);
    Codes(Huffman(std::vector<int>(lengths.begin(), split)), Huffman(std::vector<int>(split, lengths.end())));
  }

  void Codes(const Huffman& literalCode, const Huffman& distanceCode) {
    for (;;) {
      const int symbol = literalCode.Decode(in_);
      if (symbol < kEndOfBlock) {
        Put(static_cast<char>(symbol));
        continue;
      }
      if (symbol == kEndOfBlock) return;
      const auto lengthIndex = static_cast<std::size_t>(symbol - kEndOfBlock - 1);
      if (lengthIndex >= kLengthBase.size()) Damaged();
      // Symbol 266 has index 9: base 13 and one extra bit, so length 13 or 14. These extra bits
      // stand before the distance code in the stream and must be read first.
      const std::size_t length =
          static_cast<std::size_t>(kLengthBase[lengthIndex]) + in_.Bits(kLengthExtra[lengthIndex]);
      const auto distanceIndex = static_cast<std::size_t>(distanceCode.Decode(in_));
      if (distanceIndex >= kDistanceBase.size()) Damaged();
      const std::size_t distance =
          static_cast<std::size_t>(kDistanceBase[distanceIndex]) + in_.Bits(kDistanceExtra[distanceIndex]);
      if (distance > out_.size()) Damaged();  // reaches before the start
      // Copies byte by byte because the source may overlap what is being written: after "a",
      // distance 1 and length 5 give "aaaaaa". The output grows with each Put, so the same
      // distance moves on through the source.
      for (std::size_t i = 0; i < length; ++i) Put(out_[out_.size() - distance]);
    }
  }

  BitReader in_;
  std::size_t largest_;
  std::string out_;
};

}  // namespace

std::string Inflate(std::string_view stream, std::size_t largestBytes) {
  if (stream.size() < 6) Damaged();
  const auto method = static_cast<std::uint8_t>(stream[0]);
  const auto flags = static_cast<std::uint8_t>(stream[1]);
  constexpr std::uint8_t kDeflate = 8;
  constexpr std::uint8_t kPresetDictionary = 0x20;
  // The two bytes, read as one big-endian number, must be a multiple of 31: 0x78 0x01 is 30721 =
  // 31 * 991.
  if ((method & 0x0f) != kDeflate || (method >> 4) > 7 || (method * 256 + flags) % 31 != 0 ||
      (flags & kPresetDictionary) != 0)
    throw engine::FormatError("the save code is not a compressed save");
  Inflater inflater(stream.substr(2), largestBytes);
  std::string data = inflater.Run();
  std::uint32_t stored = 0;
  for (int i = 0; i < 4; ++i) stored = (stored << 8) | inflater.Input().Byte();
  if (stored != Adler32(data)) throw engine::FormatError("the save code fails its checksum");
  return data;
}

std::string DeflateStored(std::string_view data) {
  // Taken before the loop, which eats data from the front until nothing is left.
  const std::uint32_t checksum = Adler32(data);
  std::string stream = {'\x78', '\x01'};  // deflate, 32 KiB window, no dictionary, fastest
  for (bool last = false; !last;) {
    const std::size_t length = std::min(data.size(), kLargestStoredBlock);
    // Empty data still gets one block of length 0, since a stream needs a block marked last. 65535
    // bytes fit one block; 65536 make a full block and then a last one of 1 byte.
    last = length == data.size();
    stream += static_cast<char>(last ? 1 : 0);
    for (std::size_t value : {length, length ^ 0xffffu}) {
      stream += static_cast<char>(value & 0xff);
      stream += static_cast<char>((value >> 8) & 0xff);
    }
    stream.append(data.substr(0, length));
    data.remove_prefix(length);
  }
  for (int shift = 24; shift >= 0; shift -= 8) stream += static_cast<char>((checksum >> shift) & 0xff);
  return stream;
}

}  // namespace nibblewick::ZlibStream
