// Our JSON reader and writer against nlohmann/json, the library saves were written
// with before: the same documents are refused, numbers keep the same kind, and the
// text written is the same byte for byte, so that old saves keep their checksums.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/FloatText.h"
#include "host/Json.h"

namespace {

using host::Json;
using nlohmann::json;
using namespace std::string_literals;

// Indent -1 puts everything on one line, and false leaves characters beyond ASCII as they are. The
// replace handler matters for broken UTF-8: with the default one dump would throw, and there would
// be nothing to compare.
std::string TheirDump(const json& j) {
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Documents as a save, a content file or a hand-edited text may hold them.
const std::vector<std::string>& Documents() {
    // Good and bad documents stand side by side with no mark of which is which, since nlohmann's
    // own verdict is the expected result; a new case needs only its text. Those with the s suffix
    // hold a zero byte, at which a plain literal would be cut off.
    static const std::vector<std::string> documents = {
        // values and layout
        "null",
        "true",
        "false",
        "{}",
        "[]",
        " \t\r\n{ \"a\" : [ 1 , 2 ] } \n",
        "[[], {}, [[]], {\"\": {}}]",
        R"({"b": 1, "a": 2, "c": {"z": null, "y": [true, false]}})",
        R"({"a": 1, "a": 2})",
        R"({"a": {"x": 1}, "a": [3]})",
        "{\"\xC3\xA9\": 1, \"z\": 2, \"\xE4\xB8\x80\": 3, \"Z\": 4, \"\": 5}",
        // numbers
        "0",
        "-0",
        "7",
        "-7",
        "0.0",
        "-0.0",
        "1.0",
        "1.5",
        "0.1",
        "3.4166667",
        "0.70000005",
        "-3.0",
        "1e5",
        "1E5",
        "1e+5",
        "1e-5",
        "1.5e-7",
        "1e20",
        "1e15",
        "1e16",
        "123456789012345678",
        "0.0001",
        "0.00001",
        "1e308",
        "1e309",
        "-1e309",
        "1e400",
        "1e-400",
        "4.9e-324",
        "2.2250738585072014e-308",
        "9223372036854775807",
        "9223372036854775808",
        "-9223372036854775808",
        "-9223372036854775809",
        "18446744073709551615",
        "18446744073709551616",
        "123456789012345678901234567890",
        "0.30000000000000004",
        "01",
        "-",
        "-a",
        ".5",
        "+1",
        "1.",
        "1.e5",
        "1e",
        "1e+",
        "0x10",
        "1_000",
        "--1",
        "NaN",
        "Infinity",
        // strings
        R"("")",
        R"("plain")",
        R"("\"\\\/\b\f\n\r\t")",
        R"("\u0000\u001f\u0020\u007f")",
        R"("\u00e9\u4e00")",
        R"("\uD83D\uDE00")",
        R"("\ud83d\ude00")",
        R"("\uD83D")",
        R"("\uDE00")",
        R"("\uD83Dx")",
        R"("\uD83D\u0041")",
        R"("\u12")",
        R"("\u12G4")",
        R"("\x")",
        R"("\)",
        "\"tab\there\"",
        "\"line\nbreak\"",
        "\"nul\0byte\""s,
        "\"\x7F\"",
        "\"\xE4\xB8\x80\xE7\x81\xAB\"",
        "\"\xF0\x9F\x94\xA5\"",
        "\"\xC0\xAF\"",
        "\"\xE0\x80\xAF\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xF5\x80\x80\x80\"",
        "\"\x80\"",
        "\"\xE4\xB8\"",
        "\"\xFF\"",
        "\"unterminated",
        // structure
        "",
        " ",
        "[1,]",
        "[,1]",
        "{\"a\":1,}",
        "{\"a\" 1}",
        "{1: 2}",
        "{'a': 1}",
        "[1 2]",
        "[1] [2]",
        "{} x",
        "{}\0trailing"s,
        "\0"s,
        "tru",
        "truex",
        "nul",
        "[true, fals]",
        "/* note */ {}",
        "{} // note",
        "[\"a\"",
        "\xEF\xBB\xBF{}",
        "\xEF\xBB{}",
        "\xEF",
        " \xEF\xBB\xBF{}",
        "\"\xEF\xBB\xBF\"",
    };
    return documents;
}

TEST(Json, RefusesAndReadsWhatNlohmannDoes) {
    for (const std::string& text : Documents()) {
        SCOPED_TRACE(testing::PrintToString(text));
        // With exceptions turned off, a refused text gives a discarded value in place of a throw.
        // That covers numbers too large for a double, such as 1e309, as well as broken syntax.
        const json theirs = json::parse(text, nullptr, false);
        const std::optional<Json> ours = Json::Parse(text);
        ASSERT_EQ(ours.has_value(), !theirs.is_discarded());
        // Both refused it, so there is no value to look into.
        if (!ours) continue;
        EXPECT_EQ(ours->Dump(), TheirDump(theirs));
        EXPECT_EQ(ours->IsNumber(), theirs.is_number());
        // nlohmann counts an unsigned number as an integer too: 7 is both, -7 is an integer only,
        // and 1.0 is neither. Whole numbers beyond 64 bits become floats.
        EXPECT_EQ(ours->IsInteger(), theirs.is_number_integer());
        EXPECT_EQ(ours->IsUnsigned(), theirs.is_number_unsigned());
        if (ours->IsNumber()) {
            EXPECT_EQ(ours->AsDouble(), theirs.get<double>());
            // A float's cast to a whole number is theirs to leave undefined; ours
            // is checked on its own below.
            if (theirs.is_number_integer()) {
                // Whole numbers wrap when read as the other kind: -7 as unsigned is
                // 18446744073709551609, and 18446744073709551615 as signed is -1. Only floats are
                // held within range.
                EXPECT_EQ(ours->AsInt64(), theirs.get<std::int64_t>());
                EXPECT_EQ(ours->AsUint64(), theirs.get<std::uint64_t>());
            }
        }
    }
}

TEST(Json, FloatsReadAsWholeNumbersAreCutAndHeldWithinRange) {
    struct Case {
        const char* text;
        std::int64_t asInt64;
        std::uint64_t asUint64;
    };
    // The fraction is cut towards zero, so -3.5 gives -3 and not -4. What does not fit stops at
    // the nearest end of the type, which for a negative number read as unsigned is 0.
    const Case cases[] = {
        {"2.9", 2, 2},
        {"-3.5", -3, 0},
        {"1e300", std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::uint64_t>::max()},
        {"-1e300", std::numeric_limits<std::int64_t>::lowest(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Json> parsed = Json::Parse(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->AsInt64(), c.asInt64);
        EXPECT_EQ(parsed->AsUint64(), c.asUint64);
    }
}

TEST(Json, ReadsWhatItWrites) {
    Json doc = Json::NewObject();
    doc["text"] = "火\n\"堆\"\x01";
    doc["whole"] = -42;
    // A std::size_t has to stay unsigned through writing and reading; IsUnsigned is asked of it
    // after the parse.
    doc["count"] = std::size_t{3};
    doc["float"] = 0.1;
    // The key is new here: [] adds the member, and the first PushBack makes it an array.
    doc["list"].PushBack(true);
    doc["list"].PushBack(nullptr);
    doc["empty"] = Json::NewArray();
    const std::string text = doc.Dump();
    // Keys come out sorted, not in the order they were set. The Chinese text stays as it is, while
    // the quote, the line break and the control character are escaped.
    EXPECT_EQ(
        text,
        "{\"count\":3,\"empty\":[],\"float\":0.1,\"list\":[true,null],\"text\":\"火\\n\\\"堆\\\"\\u0001\","
        "\"whole\":-42}");
    const std::optional<Json> back = Json::Parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Dump(), text);
    EXPECT_EQ(back->Find("text")->AsString(), "火\n\"堆\"\x01");
    EXPECT_TRUE(back->Find("count")->IsUnsigned());
    EXPECT_EQ(back->Find("whole")->AsInt64(), -42);
    EXPECT_EQ(back->Find("list")->size(), 2u);
}

// The literals cut in two are so on purpose: a hex escape takes in every hex digit after it, so an
// A straight after \xB8 would become part of the number. The string with a zero byte is given its
// length, as it would otherwise end at "a".
TEST(Json, WritesEveryStringAsNlohmannDoes) {
    // Strings of our own may hold anything, broken UTF-8 included: each broken
    // sequence is written as one U+FFFD, and the byte that broke it is read again.
    const std::vector<std::string> strings = {
        "",
        "plain",
        "火堆",
        std::string("a\0b", 3),
        "\x01\x08\x09\x0A\x0B\x0C\x0D\x1F\x20\x7F",
        "\"\\/",
        "\xE4\xB8",
        "\xE4\xB8"
        "A",
        "\xE4"
        "\xE4\xB8\x80",
        "\xE0\x80\xAF",
        "\xED\xA0\x80",
        "\xF4\x90\x80\x80",
        "\xF0\x9F\x94",
        "\xF0\x9F\x94\xA5",
        "\x80\x80",
        "\xC0\xAF",
        "\xC2",
        "\xFF\xFE",
        "ok\xC3",
        "\xC3\xA9\xC3",
    };
    for (const std::string& s : strings) {
        SCOPED_TRACE(testing::PrintToString(s));
        EXPECT_EQ(Json(s).Dump(), TheirDump(json(s)));
        Json object = Json::NewObject();
        // The same string again as a key, since keys have to be escaped and mended just as values
        // are.
        object[s] = 1;
        EXPECT_EQ(object.Dump(), TheirDump(json::object({{s, 1}})));
    }
}

TEST(Json, WritesFloatsAsNlohmannDoes) {
    // A save's floats are written from their shortest text; the page's are the
    // floats themselves. Both, over many magnitudes.
    std::vector<double> values = {0.0,         -0.0,   1e-320, 5e-324, 1.7976931348623157e308,
                                  1e15,        1e16,   1e17,   0.0001, 0.00009999,
                                  123456789.0, 1.0 / 3};
    float f = 1.2345e-12f;
    // The sign flips at each step while the size grows by 1.37. Near step 369 f passes the largest
    // float and becomes infinite; nlohmann writes an infinite number as null, so the last steps
    // check that as well.
    for (int i = 0; i < 400; ++i, f *= -1.37f) {
        values.push_back(f);
        // Not the same double as the one pushed before it: for 0.1f this one is 0.1, while the
        // float itself widens to 0.10000000149011612.
        values.push_back(std::strtod(host::FloatText(f).c_str(), nullptr));
    }
    for (double d : values) {
        SCOPED_TRACE(d);
        EXPECT_EQ(Json(d).Dump(), TheirDump(json(d)));
    }
    EXPECT_EQ(Json(0.1f).Dump(), "0.10000000149011612") << "a float is written as the double it is";
}

TEST(Json, RefusesDocumentsNestedTooDeeply) {
    // Arrays and objects both count towards the depth, so each is taken to the limit by itself.
    for (const char* open : {"[", "{\"a\":"}) {
        std::string deepest;
        for (int i = 0; i < Json::kMostNesting; ++i) deepest += open;
        const std::string close = open[0] == '[' ? "]" : "}";
        std::string closing;
        for (int i = 0; i < Json::kMostNesting; ++i) closing += close;
        EXPECT_TRUE(Json::Parse(deepest + "1" + closing)) << open;
        // One level more than the document just accepted, and otherwise whole, so depth is the
        // only ground for refusing it.
        EXPECT_FALSE(Json::Parse(open + deepest + "1" + closing + close)) << open;
    }
}

// A document's members come in any order, and a key may be given more than once.
TEST(Json, ParsedObjectsSortTheirKeysAndKeepTheLastOfEqualOnes) {
    // Sorting and dropping reach into nested objects too, while arrays keep their order. Bytes
    // have to be compared as unsigned: as a signed char the first byte of "é", 0xC3, would be
    // negative and sort before the letters.
    const struct {
        const char* text;
        const char* dumped;
    } cases[] = {
        {R"({})", R"({})"},
        {R"({"b":1,"a":2})", R"({"a":2,"b":1})"},
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {R"({"a":1,"a":2,"a":3})", R"({"a":3})"},
        {R"({"c":{"y":1,"x":2,"y":3},"b":[{"q":1,"p":2}],"a":"\u00e9\n\"z\"\u4e2d"})",
         R"({"a":"é\n\"z\"中","b":[{"p":2,"q":1}],"c":{"x":2,"y":3}})"},
        // By bytes: '"' < 'z' < the lead byte of "é".
        {R"({"é":1,"z":2,"a\"b":3,"a":4})", R"({"a":4,"a\"b":3,"z":2,"é":1})"},
    };
    for (const auto& c : cases) {
        const std::optional<Json> parsed = Json::Parse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->Dump(), c.dumped) << c.text;
        // Find must return the address of the very member listed, not of an equal one. A repeated
        // key left in the list would fail here, as Find can point at only one of the two.
        for (const Json::Member& m : parsed->Members())
            EXPECT_EQ(parsed->Find(m.first), &m.second) << c.text << ": " << m.first;
    }
}

TEST(Json, ObjectsKeepTheirKeysSorted) {
    // A fresh Json becomes an object at its first use with a key, without NewObject.
    Json o;
    o["b"] = 1;
    o["a"] = 2;
    o["c"] = 3;
    // Replaces the 2 and adds no second "a".
    o["a"] = 4;
    o.Erase("c");
    // Erasing a key that is not there changes nothing.
    o.Erase("missing");
    EXPECT_EQ(o.Dump(), R"({"a":4,"b":1})");
    ASSERT_NE(o.Find("b"), nullptr);
    EXPECT_EQ(o.Find("b")->AsInt64(), 1);
    EXPECT_EQ(o.Find("c"), nullptr);
    EXPECT_FALSE(Json(3).Contains("a")) << "a number has no members";
    EXPECT_EQ(Json(3).Find("a"), nullptr);
}

}  // namespace
