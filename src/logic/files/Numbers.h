// The text and number conversions the game's windows use.
#pragma once

#include <cstdint>
#include <string>

namespace vx {

// Format "0#": at least two digits, zero-padded (3 -> "03", 123 -> "123").
std::string format2(long long v);
// Format "0####": at least five digits, zero-padded; a negative number takes a leading minus.
std::string format5(long long v);
// Numeric value of a text: its leading number (blanks skipped, sign, digits, decimals), 0 when none.
double val(const std::string& s);
// val then round half to even, saturated to the int16 range.
int16_t cint16(double v);
// Leading and trailing blanks removed; `blanks` names the characters that count as blank.
std::string trim(const std::string& s, const char* blanks = " ");
// Saturating int16 sum: stays at -32768 or 32767 instead of wrapping.
int16_t addSat(int16_t a, long long b);

} // namespace vx
