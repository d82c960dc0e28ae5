/*
 * Checks exact line widths and wrapped heights, with markup tags taking no width and the widest
 * line counting when a text has several.
 */
#include <gtest/gtest.h>

#include "host/TextMetrics.h"

TEST(TextMetrics, LineWidthCountsCjkAsOneEmAndTheRestAsHalf) {
    host::TextMetrics m;
    struct Case {
        const char* text;
        float width;
    };
    const Case cases[] = {
        {"", 0},
        {"木头", 40},
        {"ab", 20},
        {"木头 12", 70},
        {"，。", 40},
        {"<color=#FF5858>火焰</color>熄灭", 80},
        {"a<b>c</b>", 20},
        {"1<3", 30},  // not a tag
        {"长的一行\n短", 80},
    };
    for (const Case& c : cases) EXPECT_EQ(m.LineWidth(c.text, 20), c.width) << c.text;
}

TEST(TextMetrics, WrappedHeightBreaksAtTheWidth) {
    host::TextMetrics m;
    EXPECT_EQ(m.WrappedHeight("木木木木", 20, 30, 80), 30);
    EXPECT_EQ(m.WrappedHeight("木木木木", 20, 30, 79), 60);
    // Two characters of 20 fit into 40, so five need three lines of 30; an empty text, below,
    // still has the height of one.
    EXPECT_EQ(m.WrappedHeight("木木木木木", 20, 30, 40), 90);
    EXPECT_EQ(m.WrappedHeight("木\n木", 20, 30, 400), 60);
    EXPECT_EQ(m.WrappedHeight("<color=#FF5858>木木</color>", 20, 30, 40), 30);
    EXPECT_EQ(m.WrappedHeight("", 20, 30, 40), 30);
}
