/*
 * Compares the text host::FloatText gives a float with fixed examples, with strtof reading it back
 * and with what printf writes. PrintfText is the yardstick for fractions, and %.0f takes its place
 * for huge whole numbers. Both sweeps start from fixed seeds, so a failing value turns up again in
 * the next run. The last test covers the rounding helpers and passes one result on to FloatText.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/FloatText.h"

TEST(FloatText, ShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // Zero loses its sign, no text has an exponent, and whole numbers get all their digits: the
    // largest float comes out as its exact 39 digits, not as 34028235 and zeros. 1.2f - 1.0f is a
    // float a little above 0.2f, so it needs eight digits.
    const Case cases[] = {
        {200, "200"},
        {2.5f, "2.5"},
        {-3, "-3"},
        {0.1f, "0.1"},
        {0.70000005f, "0.70000005"},
        {10000000, "10000000"},
        {99999, "99999"},
        {0.03f, "0.03"},
        {0, "0"},
        {-0.0f, "0"},
        {-0.5f, "-0.5"},
        {1.2f - 1.0f, "0.20000005"},
        {123456.7f, "123456.7"},
        {16777216, "16777216"},
        {1e-5f, "0.00001"},
        {3.4028235e38f, "340282346638528859811704183484516925440"},
    };
    for (const Case& c : cases) EXPECT_EQ(host::FloatText(c.value), c.text) << c.text;
}

TEST(FloatText, EveryTextReadsBackAsTheSameFloat) {
    for (float v = 1e-6f; v < 1e9f; v *= 1.37f) {
        for (float s : {v, -v, v + 0.1f}) {
            std::string t = host::FloatText(s);
            EXPECT_EQ(std::strtof(t.c_str(), nullptr), s) << t;
            EXPECT_EQ(t.find('e'), std::string::npos) << t;
        }
    }
}

// The shortest %g text that reads back, as printf writes it (and %f for the small
// fractions that %g would write with an exponent): what FloatText must give.
std::string PrintfText(float v) {
    // printf would keep the sign of -0.0 and write "-0".
    if (v == 0) return "0";
    char buf[64];
    // Nine significant digits bring any finite float back, so the loop ends with a text that does.
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    // Fits fractions only: 200 stops at "2e+02" above and would come out of here as "200.0", where
    // FloatText gives "200". The longest text, a minus, "0." and 60 decimals, just fills buf with
    // its closing zero.
    if (std::string(buf).find('e') != std::string::npos)
        for (int decimals = 1; decimals <= 60; ++decimals) {
            std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
            if (std::strtof(buf, nullptr) == v) break;
        }
    return buf;
}

TEST(FloatText, FractionsAreWrittenAsPrintfWritesThem) {
    // Walks through the floats of every magnitude a label shows, halves and all.
    std::uint32_t seed = 12345;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The power of ten runs from -6 to 6.99; the factor in the next statement stretches it by
        // 1 up to just under 2.
        const float magnitude = std::pow(10.0f, static_cast<float>(seed % 1300) / 100.0f - 6);
        const float v = (seed & 1 ? -1 : 1) * magnitude * (1 + static_cast<float>(seed >> 20) / 4096.0f);
        if (std::trunc(v) == v) continue;
        ASSERT_EQ(host::FloatText(v), PrintfText(v)) << v;
    }
    // 8388607.5 is the largest float with a fraction; 0.00009999 and 0.0001 lie on either side of
    // where %g turns to an exponent.
    for (float v : {0.05f, 0.25f, 0.0096f, 0.00009999f, 0.0001f, 2.35f, 18.2f, 8388607.5f, -0.70000005f})
        EXPECT_EQ(host::FloatText(v), PrintfText(v)) << v;
}

TEST(FloatText, TinyFractionsAndHugeWholeNumbersAsPrintfWritesThem) {
    // Below 10^-4 and from 10^18 up the text is worked out digit by digit: every
    // binary exponent, subnormals too, with a few mantissas each.
    std::uint32_t seed = 777;
    // Exponent 255 is left out, as it holds infinity and the NaNs.
    for (std::uint32_t exponent = 0; exponent < 255; ++exponent) {
        for (std::uint32_t mantissa : {0u, 1u, 0x400000u, 0x7FFFFFu, 0x2AAAAAu, 0x555555u, 0u, 0u, 0u}) {
            seed = seed * 1664525u + 1013904223u;
            // A 0 in the list stands for a drawn mantissa, the top 23 bits of seed.
            if (mantissa == 0) mantissa = seed >> 9;
            for (std::uint32_t sign : {0u, 0x80000000u}) {
                const std::uint32_t bits = sign | exponent << 23 | mantissa;
                float v;
                std::memcpy(&v, &bits, sizeof v);
                if (v == 0) continue;
                if (std::trunc(v) != v && std::fabs(v) < 1e-4f) {
                    ASSERT_EQ(host::FloatText(v), PrintfText(v)) << bits;
                } else if (std::trunc(v) == v && std::fabs(v) >= 1e18f) {
                    char whole[64];
                    std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(v));
                    ASSERT_EQ(host::FloatText(v), whole) << bits;
                }
            }
        }
    }
}

TEST(FloatText, RoundingHelpers) {
    struct Case {
        float value, oneDecimal, floor;
        int trunc;
    };
    const Case cases[] = {
        {2.25f, 2.2f, 2, 2},  // exactly half: to the even digit
        {2.75f, 2.8f, 2, 2},     {0.25f, 0.2f, 0, 0},
        {-2.25f, -2.2f, -3, -2}, {2.35f, 2.3f, 2, 2},  // the float lies just below 2.35
        {0.05f, 0.1f, 0, 0},                           // and this one just above 0.05
        {-0.7f, -0.7f, -1, 0},   {199.96f, 200, 199, 199},
    };
    // Compared exactly: rounding has to land on the very float the literal names, and 199.96
    // carries over into 200.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(host::RoundOneDecimal(c.value), c.oneDecimal);
        EXPECT_EQ(host::FloorToFloat(c.value), c.floor);
        EXPECT_EQ(host::TruncToInt(c.value), c.trunc);
    }
    EXPECT_EQ(host::FloatText(host::RoundOneDecimal(1.96f)), "2");
}
