// SaveCode.cpp: deflate through zlib and a strict base64 of our own.
#include "persistence/SaveCode.h"

#include <array>
#include <cstdint>

#include <fmt/format.h>
#include <zlib.h>

#include "engine/diagnostics/Errors.h"
#include "persistence/SaveFile.h"

namespace nibblewick {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kNotInAlphabet = 0xff;
constexpr std::size_t kInflateChunk = std::size_t{64} * 1024;  // bytes unpacked per step

std::string Base64(const std::string& bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) group |= static_cast<std::uint8_t>(bytes[i + 2]);
    for (std::size_t k = 0; k < 4; ++k) {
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
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((group >> bits) & 0xff);
    }
  }
  return bytes;
}

std::string Deflate(std::string_view text) {
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                static_cast<uLong>(text.size()), Z_BEST_COMPRESSION) != Z_OK)
    throw engine::FormatError("the save could not be compressed");
  out.resize(size);
  return out;
}

// Stops at SaveFile::kLargestFile, so a small code cannot unpack into gigabytes.
std::string Inflate(const std::string& bytes) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw engine::FormatError("the save code cannot be unpacked");
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string text;
  std::array<char, kInflateChunk> chunk{};
  int status = Z_OK;
  while (status == Z_OK && text.size() <= SaveFile::kLargestFile) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&stream, Z_NO_FLUSH);
    text.append(chunk.data(), chunk.size() - stream.avail_out);
  }
  inflateEnd(&stream);
  if (text.size() > SaveFile::kLargestFile)
    throw engine::FormatError(fmt::format("the save code unpacks to more than {} bytes", SaveFile::kLargestFile));
  if (status != Z_STREAM_END) throw engine::FormatError("the save code is damaged or cut short");
  return text;
}

}  // namespace

std::string SaveCode::Encode(std::string_view saveFileText) { return Base64(Deflate(saveFileText)); }

std::string SaveCode::Decode(std::string_view code) { return Inflate(FromBase64(code)); }

}  // namespace nibblewick
