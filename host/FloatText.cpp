#include "host/FloatText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "host/DecimalText.h"

namespace host {

namespace {

// A finite float's exact value in decimal, as printf works it out: every float is
// a whole number times a power of two, so its decimal expansion ends. Used for what
// a double cannot write exactly: whole numbers from 10^18 up, and fractions below
// 10^-4. (printf would do, but it adds some 4 KB to the page's download.)
class ExactDecimal {
public:
    explicit ExactDecimal(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        negative_ = (bits >> 31) != 0;
        const int exponent = static_cast<int>((bits >> 23) & 0xFF);
        std::uint32_t mantissa = bits & 0x7FFFFF;
        int power = -149;  // the value is mantissa × 2^power
        if (exponent != 0) {
            mantissa |= 0x800000;
            power = exponent - 150;
        }
        digits_ = std::to_string(mantissa);
        // m × 2^-k is m × 5^k in units of 10^-k.
        for (int i = 0; i < power; ++i) Multiply(2);
        for (int i = 0; i < -power; ++i) Multiply(5);
        decimals_ = power < 0 ? -power : 0;
        if (digits_.size() <= decimals_) digits_.insert(0, decimals_ + 1 - digits_.size(), '0');
    }

    // As printf's "%.*f" writes it: rounded to `decimals` places, halves to even.
    std::string Fixed(std::size_t decimals) const {
        std::string text = digits_;  // then the value × 10^decimals, rounded
        if (decimals < decimals_) {
            const std::size_t kept = text.size() - (decimals_ - decimals);
            const bool up = RoundsUp(kept);
            text.resize(kept);
            if (up) {
                std::size_t i = kept;
                while (i > 0 && text[i - 1] == '9') text[--i] = '0';
                if (i > 0)
                    ++text[i - 1];
                else
                    text.insert(0, "1");
            }
        } else {
            text.append(decimals - decimals_, '0');
        }
        if (decimals > 0) text.insert(text.size() - decimals, ".");
        if (negative_) text.insert(0, "-");
        return text;
    }

private:
    void Multiply(int factor) {
        int carry = 0;
        for (auto d = digits_.rbegin(); d != digits_.rend(); ++d) {
            const int product = (*d - '0') * factor + carry;
            *d = static_cast<char>('0' + product % 10);
            carry = product / 10;
        }
        if (carry) digits_.insert(0, 1, static_cast<char>('0' + carry));
    }
    // Whether the digits from `kept` on, once dropped, round up: above half, or
    // just half with an odd digit left.
    bool RoundsUp(std::size_t kept) const {
        if (digits_[kept] != '5') return digits_[kept] > '5';
        if (digits_.find_first_not_of('0', kept + 1) != std::string::npos) return true;
        return (digits_[kept - 1] - '0') % 2 == 1;
    }

    bool negative_ = false;
    std::string digits_;  // the value × 10^decimals_, with a digit before the point at least
    std::size_t decimals_ = 0;
};

// Whole numbers are most of what the village shows; write them without printf.
std::string WholeText(float v) {
    double magnitude = std::fabs(static_cast<double>(v));
    if (magnitude >= 1e18) return ExactDecimal(v).Fixed(0);
    char buf[48];
    char* end = buf + sizeof buf;
    char* p = end;
    unsigned long long n = static_cast<unsigned long long>(magnitude);
    do {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    if (v < 0) *--p = '-';
    return std::string(p, end);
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
    std::string text;
    if (std::fabs(v) >= 1e-4f) {
        for (int decimals = 1; decimals <= kMostDecimals; ++decimals)
            if (FixedText(v, decimals, &text)) return text;
    }
    // Smaller fractions, which %g would write with an exponent (1e-05), are written
    // out in full, to the fewest decimals that read back, as printf's %f rounds them.
    const ExactDecimal exact(v);
    constexpr std::size_t kMostTinyDecimals = 60;
    for (std::size_t decimals = 1; decimals <= kMostTinyDecimals; ++decimals) {
        text = exact.Fixed(decimals);
        if (float back = 0; DecimalToFloat(text, &back) && back == v) break;
    }
    return text;
}

float RoundOneDecimal(float v) {
    return static_cast<float>(std::nearbyint(static_cast<double>(v) * 10.0) / 10.0);
}

int TruncToInt(float v) {
    return static_cast<int>(v);
}

}  // namespace host
