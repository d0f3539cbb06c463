// SaveCode.cpp: a strict base64 of our own over a zlib stream; every build reads codes with the
// same inflater, whichever build wrote them.
#include "persistence/SaveCode.h"

#include <array>
#include <cstdint>

#include "engine/diagnostics/Errors.h"
#include "persistence/SaveFile.h"
#include "persistence/SaveTextDeflate.h"
#include "persistence/ZlibStream.h"

namespace nibblewick {
namespace {

// Turns a save's text into a code that can be pasted, and back. Encode compresses the text and
// spells the zlib stream in base64; Decode undoes the two steps in reverse order. Both directions
// use one alphabet, from which the decoding table is built at compile time. Text that cannot be
// decoded throws, so no partial save comes back.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kNotInAlphabet = 0xff;

std::string Base64(const std::string& bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t group = std::uint32_t{static_cast<std::uint8_t>(bytes[i])} << 16;
    if (i + 1 < bytes.size()) group |= std::uint32_t{static_cast<std::uint8_t>(bytes[i + 1])} << 8;
    if (i + 2 < bytes.size()) group |= static_cast<std::uint8_t>(bytes[i + 2]);
    for (std::size_t k = 0; k < 4; ++k) {
      // With n bytes left, n + 1 digits carry data and the rest become '='. The single byte 'M'
      // (0x4d) makes the group 0x4d0000, whose digits 19 and 16 give "TQ==".
      text += k <= bytes.size() - i ? kAlphabet[(group >> (18 - 6 * k)) & 0x3f] : '=';
    }
  }
  return text;
}

constexpr std::array<std::uint8_t, 256> DecodeTable() {
  std::array<std::uint8_t, 256> table{};
  table.fill(kNotInAlphabet);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    table[static_cast<std::uint8_t>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  return table;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string FromBase64(std::string_view code) {
  static constexpr std::array<std::uint8_t, 256> kTable = DecodeTable();
  std::string digits;
  for (char c : code) {
    if (!IsBlank(c)) digits += c;
  }
  std::size_t padding = 0;
  // Only two '=' are taken off: in "A===" the third stays among the digits and is refused below as
  // outside the alphabet, as is one in the middle.
  while (!digits.empty() && digits.back() == '=' && padding < 2) {
    digits.pop_back();
    ++padding;
  }
  if (digits.empty() || (digits.size() + padding) % 4 != 0)
    throw engine::FormatError("the save code is cut short or is not a save code");
  std::string bytes;
  std::uint32_t group = 0;
  int bits = 0;
  for (char c : digits) {
    const std::uint8_t six = kTable[static_cast<std::uint8_t>(c)];
    if (six == kNotInAlphabet) throw engine::FormatError("the save code holds characters no save code has");
    group = (group << 6) | six;
    bits += 6;
    // "TQ==" brings 12 bits: the byte 0x4d goes out and the last 4 bits are dropped. Bits already
    // written stay in group until they shift out, hence the mask.
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((group >> bits) & 0xff);
    }
  }
  return bytes;
}

}  // namespace

std::string SaveCode::Encode(std::string_view saveFileText) { return Base64(DeflateSaveText(saveFileText)); }

std::string SaveCode::Decode(std::string_view code) {
  return ZlibStream::Inflate(FromBase64(code), SaveFile::kLargestFile);
}

}  // namespace nibblewick
