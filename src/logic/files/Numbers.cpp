// Text and number conversions.
#include "logic/files/Numbers.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace vx {


namespace {
std::string padded(long long v, int digits) {
    char buf[32];
    // With a negative value the minus sign takes up one place of the zero-padded width, so the
    // width grows by one: padded(-3, 2) gives "-03" and padded(3, 2) gives "03".
    std::snprintf(buf, sizeof buf, "%0*lld", v < 0 ? digits + 1 : digits, v);
    return buf;
}
} // namespace

std::string format2(long long v) { return padded(v, 2); }
std::string format5(long long v) { return padded(v, 5); }

double val(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    size_t j = i;
    if (j < s.size() && (s[j] == '-' || s[j] == '+')) ++j;
    bool digits = false;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) { ++j; digits = true; }
    // One decimal point and no exponent are scanned, and only that prefix reaches strtod: "1e5"
    // gives 1, and "." or "-" alone give 0.
    if (j < s.size() && s[j] == '.') {
        ++j;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) { ++j; digits = true; }
    }
    if (!digits) return 0.0;
    return std::strtod(s.substr(i, j - i).c_str(), nullptr);
}

int16_t cint16(double v) {
    // NaN gives 0, and infinities clamp to the range ends below.
    if (std::isnan(v)) return 0;
    // Under the default rounding mode ties go to even: 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(v);
    if (r <= std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    if (r >= std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(r);
}

std::string trim(const std::string& s, const char* blanks) {
    const auto b = s.find_first_not_of(blanks);
    // An empty text, or one made only of blanks, gives an empty text.
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

int16_t addSat(int16_t a, long long b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    if (sum > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(sum);
}

} // namespace vx
