#include "host/FloatText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace host {

namespace {

// Whole numbers are most of what the village shows; write them without printf.
std::string WholeText(double v) {
    char buf[48];
    char* end = buf + sizeof buf;
    char* p = end;
    bool negative = v < 0;
    double magnitude = negative ? -v : v;
    if (magnitude < 1e18) {
        unsigned long long n = static_cast<unsigned long long>(magnitude);
        do {
            *--p = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n != 0);
        if (negative) *--p = '-';
        return std::string(p, end);
    }
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

}  // namespace

std::string FloatText(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return "0";  // also -0
    if (std::trunc(v) == v) return WholeText(v);
    char buf[64];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    // %g may choose an exponent for small fractions (1e-05); write those out in full.
    if (std::string s = buf; s.find('e') != std::string::npos) {
        for (int decimals = 1; decimals <= 60; ++decimals) {
            std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
            if (std::strtof(buf, nullptr) == v) break;
        }
    }
    return buf;
}

float RoundOneDecimal(float v) {
    return static_cast<float>(std::nearbyint(static_cast<double>(v) * 10.0) / 10.0);
}

int TruncToInt(float v) { return static_cast<int>(v); }

}  // namespace host
