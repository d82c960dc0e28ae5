// Decimal texts read as strtod and strtof read them: the same value to the bit,
// halves to even, at every magnitude, and nothing read that is not all a number.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "host/DecimalText.h"

namespace {

template <class T>
std::uint64_t Bits(T v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof v);
    return bits;
}

// What the C library makes of the text, and whether it took all of it.
bool TheirDouble(const std::string& text, double* out) {
    char* end = nullptr;
    *out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}

bool TheirFloat(const std::string& text, float* out) {
    char* end = nullptr;
    *out = std::strtof(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}

void ExpectAsTheCLibrary(const std::string& text) {
    SCOPED_TRACE(text.size() > 80 ? text.substr(0, 40) + "…" + text.substr(text.size() - 40) : text);
    double ours = 0, theirs = 0;
    ASSERT_EQ(host::DecimalToDouble(text, &ours), TheirDouble(text, &theirs));
    if (TheirDouble(text, &theirs)) {
        EXPECT_EQ(Bits(ours), Bits(theirs)) << ours << " " << theirs;
    }
    float oursF = 0, theirsF = 0;
    ASSERT_EQ(host::DecimalToFloat(text, &oursF), TheirFloat(text, &theirsF));
    if (TheirFloat(text, &theirsF)) {
        EXPECT_EQ(Bits(oursF), Bits(theirsF)) << oursF << " " << theirsF;
    }
}

TEST(DecimalText, ReadsAsStrtodAndStrtof) {
    const std::string zeros(900, '0');
    // clang-format off
    const std::vector<std::string> texts = {
        // forms
        "0", "-0", "+0", "0.0", "-0.0e10", "00012", "1", "1.", ".5", "-.5", "+.5e1", "1e5", "1E5", "1e+5", "1e-5",
        "1.e5", "0.000", "000.000e-0", "18.2", "0.1", "0.2", "0.3", "3.4166667", "0.70000005", "-3.0", "2.5",
        "340282346638528859811704183484516925440", "0.00001", "123456789012345678901234567890",
        // doubles: exactness of the quick way, halfway cases, the ends of the range
        "1e22", "1e23", "9007199254740992", "9007199254740993", "9007199254740995", "9007199254740993.0000001",
        "2.2250738585072011e-308", "2.2250738585072012e-308", "2.2250738585072014e-308",
        "4.9406564584124654e-324", "2.4703282292062327e-324", "2.4703282292062328e-324",
        "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308", "1e309", "-1e309",
        "1e-400", "1e400", "0e999999999999999999999", "1e-99999999999999999999", "1e99999999999999999999",
        // floats
        "16777216", "16777217", "16777219", "3.4028235e38", "3.4028236e38", "3.40282357e38",
        "3.4028235677973366e38", "3.4028235677973367e38", "1.4e-45", "7e-46", "7.006492321624085e-46",
        "7.006492321624086e-46", "1e-45", "1.17549435e-38", "0.100000001", "0.10000000149011612",
        // long texts: only whether anything follows the 800th digit matters
        "1" + zeros + "1e-900", "9007199254740993" + zeros + "1", "9007199254740993" + zeros,
        "16777217" + zeros + "1e-900", "0." + zeros + zeros + "1e1800", std::string(1200, '9') + "e-1200",
        // not numbers
        "", "+", "-", ".", "+.", "e5", ".e5", "1e", "1e+", "1e-", "1.2.3", "--1", "+-1", "1-", "1e5e5", "1e5.",
        "12a", "1 ", "1,5",
    };
    // clang-format on
    for (const std::string& text : texts) ExpectAsTheCLibrary(text);
}

TEST(DecimalText, ReadsRandomNumbersAsStrtodAndStrtof) {
    std::mt19937_64 random(20240601);
    char text[64];
    for (int i = 0; i < 3000; ++i) {
        // A double of any magnitude at its full and at fewer digits, a float the same,
        // and digits with a point and an exponent anywhere.
        double d = 0;
        do {
            const std::uint64_t bits = random();
            std::memcpy(&d, &bits, sizeof d);
        } while (!std::isfinite(d));
        std::snprintf(text, sizeof text, "%.17g", d);
        ExpectAsTheCLibrary(text);
        std::snprintf(text, sizeof text, "%.*g", static_cast<int>(random() % 17) + 1, d);
        ExpectAsTheCLibrary(text);
        float f = 0;
        do {
            const auto bits = static_cast<std::uint32_t>(random());
            std::memcpy(&f, &bits, sizeof f);
        } while (!std::isfinite(f));
        std::snprintf(text, sizeof text, "%.*g", static_cast<int>(random() % 9) + 1, static_cast<double>(f));
        ExpectAsTheCLibrary(text);
        std::string digits;
        for (int n = static_cast<int>(random() % 30) + 1; n > 0; --n) digits.push_back('0' + random() % 10);
        digits.insert(random() % (digits.size() + 1), ".");
        if (digits == ".") digits = "0.";
        ExpectAsTheCLibrary(digits + "e" + std::to_string(static_cast<int>(random() % 700) - 350));
    }
}

TEST(DecimalText, HalfwayPointsGoToTheEvenNeighbour) {
    // The exact midpoint between two neighbouring values, and a little above it:
    // printf writes long doubles (for doubles) and doubles (for floats) exactly.
    std::mt19937_64 random(77);
    std::vector<char> text(1300);
    for (int i = 0; i < 600; ++i) {
        double d = 0;
        do {
            const std::uint64_t bits = random() >> 1;
            std::memcpy(&d, &bits, sizeof d);
        } while (!std::isfinite(d) || !std::isfinite(std::nextafter(d, INFINITY)));
        const long double middle = (static_cast<long double>(d) + std::nextafter(d, INFINITY)) / 2;
        std::snprintf(text.data(), text.size(), "%.1100Le", middle);
        std::string exact = text.data();
        const std::size_t e = exact.find('e');
        ExpectAsTheCLibrary(exact);
        ExpectAsTheCLibrary(exact.substr(0, e) + "1" + exact.substr(e));

        float f = 0;
        do {
            const auto bits = static_cast<std::uint32_t>(random() >> 33);
            std::memcpy(&f, &bits, sizeof f);
        } while (!std::isfinite(std::nextafter(f, INFINITY)));
        const double fMiddle = (static_cast<double>(f) + std::nextafter(f, INFINITY)) / 2;
        std::snprintf(text.data(), text.size(), "%.200e", fMiddle);
        exact = text.data();
        ExpectAsTheCLibrary(exact);
        ExpectAsTheCLibrary(exact.substr(0, exact.find('e')) + "1" + exact.substr(exact.find('e')));
    }
}

}  // namespace
