#include "host/DecimalText.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace host {

namespace {

// A decimal number taken apart: its value is digits × 10^exponent, the digits
// without leading or trailing zeros (none at all for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool Split(std::string_view text, Decimal* d) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) d->negative = text[at++] == '-';
    bool anyDigit = false, point = false;
    for (; at < text.size() && (IsDigit(text[at]) || (text[at] == '.' && !point)); ++at) {
        if (text[at] == '.') {
            point = true;
            continue;
        }
        anyDigit = true;
        if (point) --d->exponent;
        if (text[at] != '0' || !d->digits.empty()) d->digits.push_back(text[at]);
    }
    if (!anyDigit) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool negative = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
        if (at == text.size() || !IsDigit(text[at])) return false;
        // Far beyond any float's range, and far from overflowing the sum below.
        constexpr std::int64_t kHuge = 1'000'000'000'000'000;
        std::int64_t exponent = 0;
        for (; at < text.size() && IsDigit(text[at]); ++at)
            if (exponent < kHuge) exponent = exponent * 10 + (text[at] - '0');
        d->exponent += negative ? -exponent : exponent;
    }
    if (at != text.size()) return false;
    while (!d->digits.empty() && d->digits.back() == '0') {
        d->digits.pop_back();
        ++d->exponent;
    }
    return true;
}

// A whole number of any size, 32 bits a limb, lowest first.
class BigNumber {
public:
    explicit BigNumber(std::uint32_t n) : limbs_{n} {}

    void MultiplyAdd(std::uint32_t factor, std::uint32_t add) {
        std::uint64_t carry = add;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
    void MultiplyByPowerOfTen(std::int64_t power) {
        for (; power >= 9; power -= 9) MultiplyAdd(1'000'000'000, 0);
        for (; power > 0; --power) MultiplyAdd(10, 0);
    }
    void ShiftLeft(std::int64_t bits) {
        std::vector<std::uint32_t> shifted(static_cast<std::size_t>(bits / 32), 0);
        const int shift = static_cast<int>(bits % 32);
        std::uint32_t carry = 0;
        for (std::uint32_t limb : limbs_) {
            shifted.push_back(shift == 0 ? limb : limb << shift | carry);
            carry = shift == 0 ? 0 : limb >> (32 - shift);
        }
        if (carry) shifted.push_back(carry);
        limbs_ = std::move(shifted);
    }
    std::int64_t BitLength() const {
        for (std::size_t i = limbs_.size(); i-- > 0;)
            if (limbs_[i] != 0) return static_cast<std::int64_t>(32 * i + std::bit_width(limbs_[i]));
        return 0;
    }
    // Below (-1), equal (0) or above (1) `other`.
    int Compare(const BigNumber& other) const {
        for (std::size_t i = std::max(limbs_.size(), other.limbs_.size()); i-- > 0;) {
            const std::uint32_t a = Limb(i), b = other.Limb(i);
            if (a != b) return a < b ? -1 : 1;
        }
        return 0;
    }
    // Takes away `other`, which is not above this number.
    void Subtract(const BigNumber& other) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t difference = std::int64_t{limbs_[i]} - other.Limb(i) - borrow;
            borrow = difference < 0;
            limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
        }
    }

private:
    std::uint32_t Limb(std::size_t i) const { return i < limbs_.size() ? limbs_[i] : 0; }

    std::vector<std::uint32_t> limbs_;
};

// The quotient of *dividend by divisor, below 2^56; *dividend keeps the remainder.
std::uint64_t Divide(BigNumber* dividend, const BigNumber& divisor) {
    std::uint64_t quotient = 0;
    for (int bit = 55; bit >= 0; --bit) {
        BigNumber shifted = divisor;
        shifted.ShiftLeft(bit);
        if (dividend->Compare(shifted) >= 0) {
            dividend->Subtract(shifted);
            quotient |= std::uint64_t{1} << bit;
        }
    }
    return quotient;
}

// What a binary floating type holds: `bits` of mantissa, the lowest power of two a
// subnormal's last bit stands for, and the decimal exponents past which every
// value is infinite or zero.
struct Format {
    int bits;
    int lowestPower;
    int infiniteFrom;  // 10^infiniteFrom and above are beyond the largest finite value
    int zeroBelow;     // below 10^zeroBelow is less than half the smallest subnormal
};
constexpr Format kDouble = {53, -1074, 309, -325};
constexpr Format kFloat = {24, -149, 39, -46};

// The nearest value of the format to the decimal, halves to even, as a double
// (exact: every float is a double). Works on whole numbers of any size: the value
// is numerator / denominator, and the result quotient × 2^power.
double Nearest(const Decimal& d, const Format& format) {
    if (d.digits.empty()) return 0;
    std::string digits = d.digits;
    std::int64_t exponent = d.exponent;
    // A halfway point between two doubles has at most 767 significant digits, so
    // past 800 only whether anything follows matters: a 1 in the next place says so.
    constexpr std::size_t kMostDigits = 800;
    if (digits.size() > kMostDigits) {
        exponent += static_cast<std::int64_t>(digits.size() - kMostDigits) - 1;
        digits.resize(kMostDigits);
        digits.push_back('1');
    }
    const std::int64_t magnitude =
        static_cast<std::int64_t>(digits.size()) - 1 + exponent;  // 10^magnitude <= value
    if (magnitude >= format.infiniteFrom) return HUGE_VAL;
    if (magnitude < format.zeroBelow) return 0;

    BigNumber numerator(0);
    for (char c : digits) numerator.MultiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
    BigNumber denominator(1);
    if (exponent > 0) numerator.MultiplyByPowerOfTen(exponent);
    if (exponent < 0) denominator.MultiplyByPowerOfTen(-exponent);

    // 2^(log - 1) < value < 2^(log + 1); the power may come out one too low, and is
    // then raised by one.
    const std::int64_t log = numerator.BitLength() - denominator.BitLength();
    std::int64_t power = std::max<std::int64_t>(log - format.bits, format.lowestPower);
    for (;;) {
        BigNumber remainder = numerator, divisor = denominator;
        if (power < 0) remainder.ShiftLeft(-power);
        if (power > 0) divisor.ShiftLeft(power);
        std::uint64_t quotient = Divide(&remainder, divisor);
        if (quotient >> format.bits) {
            ++power;
            continue;
        }
        remainder.ShiftLeft(1);
        const int half = remainder.Compare(divisor);
        if (half > 0 || (half == 0 && (quotient & 1))) ++quotient;
        return std::ldexp(static_cast<double>(quotient), static_cast<int>(power));
    }
}

// The digits as a whole number when there are few enough of them to be exact.
bool SmallWhole(const std::string& digits, std::uint64_t limit, std::uint64_t* out) {
    if (digits.size() > 16) return false;
    std::uint64_t n = 0;
    for (char c : digits) n = n * 10 + static_cast<std::uint64_t>(c - '0');
    *out = n;
    return n <= limit;
}

}  // namespace

bool DecimalToDouble(std::string_view text, double* out) {
    Decimal d;
    if (!Split(text, &d)) return false;
    // Digits and a power of ten that are both exact doubles: one rounding, the right one.
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::uint64_t whole = 0;
    double value = 0;
    if (SmallWhole(d.digits, std::uint64_t{1} << 53, &whole) && d.exponent >= -22 && d.exponent <= 22)
        value = d.exponent < 0 ? static_cast<double>(whole) / kPowers[-d.exponent]
                               : static_cast<double>(whole) * kPowers[d.exponent];
    else
        value = Nearest(d, kDouble);
    *out = d.negative ? -value : value;
    return true;
}

bool DecimalToFloat(std::string_view text, float* out) {
    Decimal d;
    if (!Split(text, &d)) return false;
    static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    std::uint64_t whole = 0;
    float value = 0;
    if (SmallWhole(d.digits, std::uint64_t{1} << 24, &whole) && d.exponent >= -10 && d.exponent <= 10)
        value = d.exponent < 0 ? static_cast<float>(whole) / kPowers[-d.exponent]
                               : static_cast<float>(whole) * kPowers[d.exponent];
    else if (const double nearest = Nearest(d, kFloat); nearest > std::numeric_limits<float>::max())
        value = HUGE_VALF;
    else
        value = static_cast<float>(nearest);  // exact: the float's own value
    *out = d.negative ? -value : value;
    return true;
}

}  // namespace host
