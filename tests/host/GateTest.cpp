#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/Gate.h"

namespace {

// Many ranges are compared in pieces of a word, half a word and a byte: a change of
// any byte of any of them is seen, once, and a byte between them is not looked at.
TEST(FieldWatch, SeesAChangeOfAnyByteOfManyRangesAndNothingBetweenThem) {
    unsigned char bytes[128] = {};
    bool watched[128] = {};
    std::vector<host::FieldWatch::Bytes> ranges;
    std::size_t at = 1;
    for (std::size_t size : {1, 2, 3, 4, 5, 7, 8, 9, 12, 13, 17}) {
        ranges.push_back({bytes + at, size});
        for (std::size_t i = at; i < at + size; ++i) watched[i] = true;
        at += size + 1;
    }
    ASSERT_LE(at, sizeof bytes);
    host::FieldWatch watch(ranges);
    std::uint64_t stamp = 0;
    for (std::size_t i = 0; i < sizeof bytes; ++i) {
        SCOPED_TRACE(i);
        const std::uint64_t before = watch.Version(++stamp);
        bytes[i] = 0x80;
        const std::uint64_t changed = watch.Version(++stamp);
        EXPECT_EQ(changed != before, watched[i]);
        EXPECT_EQ(watch.Version(++stamp), changed) << "the same bytes again";
        bytes[i] = 0;
        EXPECT_EQ(watch.Version(++stamp) != changed, watched[i]) << "put back";
    }
}

// One run longer than a word is compared eight bytes at a time, then the rest (as
// the page compares it), or by memcmp: a change of any of its bytes is seen,
// whatever the run's length.
TEST(FieldWatch, SeesAChangeOfAnyByteOfOneLongRun) {
    for (std::size_t size = 9; size <= 73; ++size) {
        SCOPED_TRACE(size);
        std::vector<unsigned char> bytes(size + 2, 0);
        const std::vector<unsigned char> seen(size, 0);
        host::FieldWatch watch(bytes.data() + 1, size);  // not on a word
        std::uint64_t stamp = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            SCOPED_TRACE(i);
            const bool watched = i >= 1 && i <= size;
            const std::uint64_t before = watch.Version(++stamp);
            bytes[i] = 1;
            const std::uint64_t changed = watch.Version(++stamp);
            EXPECT_EQ(changed != before, watched);
            EXPECT_EQ(host::WordsDiffer(bytes.data() + 1, seen.data(), size), watched);
            bytes[i] = 0;
            EXPECT_EQ(watch.Version(++stamp) != changed, watched) << "put back";
        }
    }
}

}  // namespace
