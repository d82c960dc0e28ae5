#include <gtest/gtest.h>

#include <string>

#include "game/Scripts/ChatPanel.h"
#include "tests/game/TestWorld.h"

namespace {

// With the native metrics and the template's 28-unit font, a CJK character is 28
// wide: ten of them are exactly maxTextWidth.
struct Log {
    TestWorld tw;
    host::ui::ScrollLog& view = tw.world.Create<host::ui::ScrollLog>("ChatPanel", &tw.root, "ChatPanel");
    ChatPanel& chat = view.AddBehaviour<ChatPanel>();

    Log() {
        chat.stepVertical = 30;
        chat.stepHorizontal = 40;
        chat.maxTextWidth = 280;
    }
    // Needs at least one bubble in the log, as back() on an empty container is undefined.
    const host::ui::Bubble& Last() const { return view.bubbles().back(); }
};

const std::string kTenWide = "一二三四五六七八九十";

TEST(ChatPanel, StartsWithTheOpeningLineAtTheTop) {
    Log log;
    // Leftover values that the start must discard; kept, the -500 would push the opening line far
    // below -30.
    log.chat.lastPos = -500;
    log.chat.halfHeadLength = 7;
    log.tw.world.StartScene();

    EXPECT_EQ(log.chat.content, &log.view);
    EXPECT_EQ(log.chat.scrollRect, &log.view);
    EXPECT_EQ(log.chat.halfHeadLength, 0);
    ASSERT_EQ(log.view.bubbles().size(), 1u);
    EXPECT_EQ(log.Last().text, "天气阴沉，寒风不断，只有潮湿的地板上有一些碎纸和打火石");
    EXPECT_EQ(log.Last().position.x, 20);
    EXPECT_EQ(log.Last().position.y, -30);
    // 27 characters wrap onto three lines of 36 within 12 of margin above and below.
    EXPECT_EQ(log.Last().size.y, 3 * 36 + 24);
    // The top at -30 less the height of 132 gives -162, and 25 is added back: -137. The content is
    // therefore 137 high.
    EXPECT_EQ(log.chat.lastPos, -30 - 132 + 25);
    EXPECT_EQ(log.view.contentSize().y, -log.chat.lastPos);
    EXPECT_EQ(log.view.verticalNormalizedPosition(), 0);
}

TEST(ChatPanel, OnlyTextsWiderThanTheLimitWrap) {
    struct Case {
        std::string text;
        float layoutWidth;  // -1: natural width kept
        float height;
    };
    const Case cases[] = {
        {"短", -1, 60},
        {kTenWide, -1, 60},
        {kTenWide + "一", 280, 2 * 36 + 24},
        {"<color=#FF5858>" + kTenWide, -1, 60},  // tags take no room
    };
    // The limit itself still fits: ten characters are 280 wide and stay on one line, while eleven
    // are 308 and take two.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Log log;
        log.chat.Init();
        log.chat.AddBubble(c.text);
        EXPECT_EQ(log.Last().layoutWidth, c.layoutWidth);
        EXPECT_EQ(log.Last().size.y, c.height);
        EXPECT_LE(log.Last().size.x, 280 + 2 * log.view.paddingX);
    }
}

TEST(ChatPanel, MessagesOfOneFrameStackInOrder) {
    Log log;
    log.tw.world.StartScene();
    log.chat.AddBubble("建好了一座木屋。");
    log.chat.AddBubble(kTenWide + kTenWide + "多");
    log.chat.AddBubble("");

    const auto& b = log.view.bubbles();
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[1].text, "建好了一座木屋。");
    EXPECT_EQ(b[3].text, "");
    for (std::size_t i = 1; i < b.size(); ++i) {
        SCOPED_TRACE(i);
        // Neighbours are 5 apart, the step of 30 less the 25 added back. The second bubble thus
        // starts at -30 - 132 - 5 = -167.
        EXPECT_EQ(b[i - 1].position.y - b[i].position.y, b[i - 1].size.y + 30 - 25);
        EXPECT_EQ(b[i].position.x, 20);
    }
    // An empty message is a bubble of the template's minimum size.
    EXPECT_EQ(b[3].size.x, log.view.minSize.x);
    EXPECT_EQ(b[3].size.y, log.view.minSize.y);
    EXPECT_EQ(log.chat.lastPos, b[3].position.y - b[3].size.y + 25);
}

TEST(ChatPanel, ContentCoversEveryBubbleAndNeverShrinks) {
    Log log;
    log.tw.world.StartScene();
    for (int i = 0; i < 50; ++i) log.chat.AddBubble("柴火熊熊燃烧，炙热又爆裂。");
    EXPECT_EQ(log.view.contentSize().y, -log.chat.lastPos);

    // Far taller than the stack: the 50 messages take two lines each, so they add about 101 apiece
    // to the first 137.
    log.view.SetContentSize({300, 100000});
    log.view.SetVerticalNormalizedPosition(1);  // the player scrolled up
    log.chat.AddBubble("又一条");
    EXPECT_EQ(log.view.contentSize().x, 300);
    EXPECT_EQ(log.view.contentSize().y, 100000);
    EXPECT_EQ(log.view.verticalNormalizedPosition(), 0);
}

// A page left open for hours: the log keeps the newest only, laid out as a log
// that was given just those would be, so its content stays as tall as they are.
TEST(ChatPanel, KeepsTheNewestLaidOutAsIfTheyWereAll) {
    const auto text = [](std::size_t k) {
        return (k % 3 ? "第" : kTenWide + kTenWide + "第") + std::to_string(k) + "条";
    };
    const std::size_t kept = host::ui::ScrollLog::kKept;
    const std::size_t total = 20 * kept + 7;
    Log log;
    log.chat.Init();
    for (std::size_t k = 0; k < total; ++k) log.chat.AddBubble(text(k));
    Log fresh;
    fresh.chat.Init();
    for (std::size_t k = total - kept; k < total; ++k) fresh.chat.AddBubble(text(k));

    ASSERT_EQ(log.view.bubbles().size(), kept);
    EXPECT_EQ(log.view.added(), total);
    EXPECT_EQ(log.view.dropped(), total - kept);
    for (std::size_t i = 0; i < kept; ++i) {
        SCOPED_TRACE(i);
        const host::ui::Bubble& b = log.view.bubbles()[i];
        const host::ui::Bubble& f = fresh.view.bubbles()[i];
        EXPECT_EQ(b.text, f.text);
        EXPECT_EQ(b.position.x, f.position.x);
        EXPECT_EQ(b.position.y, f.position.y);
        EXPECT_EQ(b.size.y, f.size.y);
    }
    EXPECT_EQ(log.Last().text, text(total - 1));
    EXPECT_EQ(log.chat.lastPos, fresh.chat.lastPos);
    EXPECT_EQ(log.view.contentSize().y, fresh.view.contentSize().y);
    EXPECT_EQ(log.view.contentSize().y, -log.chat.lastPos);
}

}  // namespace
