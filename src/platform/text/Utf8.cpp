// Utf8.cpp: a strict UTF-8 decoder (no overlong forms, no surrogates).
#include "platform/text/Utf8.h"

#include <cstddef>

namespace nibblewick::platform {
namespace {

struct Lead {
  int continuations;  // bytes that must follow
  char32_t bits;      // the lead byte's payload
  char32_t smallest;  // the smallest code point that needs this many bytes
};

// Empty continuations (-1) for a byte that cannot start a character.
Lead LeadOf(unsigned char byte) {
  if (byte < 0x80) return {0, byte, 0};
  if ((byte & 0xE0) == 0xC0) return {1, byte & 0x1Fu, 0x80};
  if ((byte & 0xF0) == 0xE0) return {2, byte & 0x0Fu, 0x800};
  if ((byte & 0xF8) == 0xF0) return {3, byte & 0x07u, 0x10000};
  return {-1, 0, 0};
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const Lead lead = LeadOf(static_cast<unsigned char>(text[i]));
    std::size_t end = i + 1;
    char32_t code = lead.bits;
    bool whole = lead.continuations >= 0;
    for (int k = 0; whole && k < lead.continuations; ++k, ++end) {
      whole = end < text.size() && IsContinuation(static_cast<unsigned char>(text[end]));
      if (whole) code = (code << 6) | (static_cast<unsigned char>(text[end]) & 0x3Fu);
    }
    whole = whole && code >= lead.smallest && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    // A broken sequence costs one replacement for its first byte; decoding goes on after it.
    out.push_back(whole ? code : kReplacementCharacter);
    i = whole ? end : i + 1;
  }
  return out;
}

}  // namespace nibblewick::platform
