#include "host/FloatText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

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

// Powers of ten that a float's value can be multiplied by exactly in a double: the
// 24 bits of the float and the 28 bits of 5^12 fit in the double's 53.
constexpr int kMostDecimals = 12;
constexpr double kPowersOfTen[kMostDecimals + 1] = {1,   1e1, 1e2, 1e3,  1e4,  1e5, 1e6,
                                                    1e7, 1e8, 1e9, 1e10, 1e11, 1e12};

// Whether digits × 10^-decimals reads back as the positive float m, as strtof reads
// it: it must lie between the midpoints to m's neighbours, or on one of them when m
// is even (ties go to the even float). The midpoints and their products with a
// power of ten are exact in a double, so the test is too.
bool ReadsBack(float m, double digits, int decimals) {
    const double below = (static_cast<double>(std::nextafter(m, 0.0f)) + m) / 2;
    const double above =
        (static_cast<double>(std::nextafter(m, std::numeric_limits<float>::infinity())) + m) / 2;
    const double low = below * kPowersOfTen[decimals], high = above * kPowersOfTen[decimals];
    if (digits > low && digits < high) return true;
    std::uint32_t bits;
    std::memcpy(&bits, &m, sizeof bits);
    return (digits == low || digits == high) && (bits & 1) == 0;
}

// The float's value rounded to `decimals` places and written out, if that reads
// back as the float. The product is exact, so rounding it (to the nearest, ties to
// even) is what printf does to the same digits.
bool FixedText(float v, int decimals, std::string* out) {
    const double scaled = std::nearbyint(std::fabs(static_cast<double>(v)) * kPowersOfTen[decimals]);
    if (!ReadsBack(std::fabs(v), scaled, decimals)) return false;
    const auto digits = static_cast<unsigned long long>(scaled);
    const auto unit = static_cast<unsigned long long>(kPowersOfTen[decimals]);
    char buf[48];
    char* end = buf + sizeof buf;
    char* p = end;
    unsigned long long fraction = digits % unit;
    for (int i = 0; i < decimals; ++i, fraction /= 10) *--p = static_cast<char>('0' + fraction % 10);
    *--p = '.';
    unsigned long long whole = digits / unit;
    do {
        *--p = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (v < 0) *--p = '-';
    out->assign(p, end);
    return true;
}

}  // namespace

std::string FloatText(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return "0";  // also -0
    if (std::trunc(v) == v) return WholeText(v);
    // From 0.0001 up, the fewest decimals that read back are the shortest %g text,
    // written without printf: the labels of a walk (18.2) are written every frame.
    if (std::fabs(v) >= 1e-4f) {
        std::string text;
        for (int decimals = 1; decimals <= kMostDecimals; ++decimals)
            if (FixedText(v, decimals, &text)) return text;
    }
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

int TruncToInt(float v) {
    return static_cast<int>(v);
}

}  // namespace host
