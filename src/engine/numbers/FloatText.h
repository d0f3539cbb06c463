// FloatText.h: binary floating point to and from text, byte for byte as the standard
// <charconv> writes and reads it, for toolchains whose standard library leaves the
// floating-point half of <charconv> out (the WebAssembly one). Digits come from fmt and
// fast_float, both correctly rounded; FloatTextTest compares every form with std::to_chars and
// std::from_chars where those exist.
#pragma once

#include <charconv>
#include <string>

namespace nibblewick::engine::FloatText {

// The shortest text that reads back as the same float, as std::to_chars(first, last, value)
// writes it: fixed or scientific ("1e+15") notation, whichever is shorter, fixed on a tie;
// "inf", "-inf", "nan", "-nan" for the non-finite values.
std::string Shortest(float value);

// "d.ddde+xx" with `fractionDigits` digits after the point (no point for 0), correctly rounded
// from the binary value, as std::to_chars with std::chars_format::scientific writes it.
std::string Scientific(double value, int fractionDigits);

// Reads a number from the front of [first, last) as std::from_chars does: an optional '-',
// digits with an optional point and exponent, or "inf", "infinity", "nan" (any case).
// Nothing is read (ec invalid_argument, ptr first) when no number starts there; a value beyond
// the type's range, or too small to be anything but zero, is result_out_of_range (value unchanged).
std::from_chars_result Parse(const char* first, const char* last, double& value);
std::from_chars_result Parse(const char* first, const char* last, float& value);

}  // namespace nibblewick::engine::FloatText
