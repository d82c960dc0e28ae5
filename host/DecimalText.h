#pragma once
// Decimal texts read as the nearest double or float, as strtod and strtof read
// them (halves to even, subnormals, ±infinity beyond the largest). Our own, because
// the C library's reader works in long double, and the soft-float arithmetic that
// needs is some 8 KB of the page's download.
#include <string_view>

namespace host {

// The whole of `text` must be one decimal number: an optional sign, digits with
// at most one point among them (".5" and "5." too), and an optional exponent of
// "e" or "E", an optional sign and digits. False, with *out untouched, for
// anything else (no spaces, no hex, no "inf" or "nan").
bool DecimalToDouble(std::string_view text, double* out);
bool DecimalToFloat(std::string_view text, float* out);

}  // namespace host
