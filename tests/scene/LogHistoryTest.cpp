/*
 * Puts chat messages through a save and a load and compares what the log shows before and after.
 * Bubbles go in through the chat panel, or straight into the save store where a test needs an
 * oversized history, and a frame is stepped before the log is read or saved. Reload then saves,
 * starts a second game on the document just written and hands that game back. The checks rest on
 * one shape: a loaded log is the opening line followed by at most 100 kept messages, so 101 texts
 * is its ceiling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "game/Scripts/ChatPanel.h"

namespace {

ChatPanel& Chat(GameUnderTest& g) {
    return *g.node("log")->GetBehaviour<ChatPanel>();
}

std::vector<std::string> LogTexts(GameUnderTest& g) {
    std::vector<std::string> texts;
    for (const auto& bubble : g.Log()) texts.push_back(bubble.text);
    return texts;
}

// The old game stays alive beside the new one; what the two share is the saved document. EXPECT is
// used since a gtest ASSERT cannot stand in a function that returns a value, so a failed save
// still goes on to the load.
GameUnderTest Reload(GameUnderTest& g) {
    EXPECT_TRUE(g.game->Save());
    GameUnderTest again = StartGame(1, true, g.backend->document);
    again.game->Frame();
    return again;
}

TEST(LogHistory, AReloadShowsTheLastMessagesAfterItsOpeningLine) {
    struct Case {
        const char* what;
        int said;  // messages after the opening line
    };
    for (const Case c : {Case{"a few", 3}, Case{"exactly a hundred in all", 99}, Case{"more", 180},
                         Case{"more in one frame than the log itself keeps", 1000}}) {
        SCOPED_TRACE(c.what);
        GameUnderTest a = StartGame(1, true);
        a.game->Frame();
        for (int i = 0; i < c.said; ++i) Chat(a).AddBubble("第" + std::to_string(i) + "句");
        a.game->Frame();
        // Read back instead of computed from c.said: the log drops old messages itself, so after
        // 1000 bubbles it holds fewer than were added.
        const std::vector<std::string> before = LogTexts(a);

        GameUnderTest b = Reload(a);
        std::vector<std::string> expected = {ChatPanel::kOpeningLine};
        // Capped by before.size(), so end() - kept stays inside the vector. With 4 texts before, 4
        // are kept and 5 expected; with 150, the last 100 are kept and 101 expected.
        const std::size_t kept = std::min<std::size_t>(before.size(), 100);
        expected.insert(expected.end(), before.end() - kept, before.end());
        EXPECT_EQ(LogTexts(b), expected);

        // Reloaded again, the same history: no opening line piles up, nothing doubles.
        GameUnderTest c2 = Reload(b);
        EXPECT_EQ(LogTexts(c2), expected);
        // The log goes on from there, and its new messages are kept in turn.
        Chat(c2).AddBubble("新的一句");
        c2.game->Frame();
        GameUnderTest d = Reload(c2);
        EXPECT_EQ(LogTexts(d).back(), "新的一句");
        // kept + 1 counts the new message, the cap applies next, and the last 1 is the opening
        // line: 4 kept give 6 texts, while 100 kept give 101, the oldest having dropped out.
        EXPECT_EQ(LogTexts(d).size(), std::min<std::size_t>(kept + 1, 100) + 1);
    }
}

TEST(LogHistory, AHistoryBeyondItsLimitsIsCutToThemOnLoading) {
    GameUnderTest a = StartGame(1, true);
    a.game->Frame();
    std::string texts = "[";
    // Builds the JSON list "0" to "149", with a comma before each entry but the first. The
    // std::string around the conditional is needed, as two C strings cannot be added.
    for (int i = 0; i < 150; ++i) texts += std::string(i ? "," : "") + "\"" + std::to_string(i) + "\"";
    texts += "]";
    std::string error;
    ASSERT_TRUE(a.world().saveStore().Set("LogHistory.texts", texts, &error)) << error;
    GameUnderTest b = Reload(a);
    const std::vector<std::string> log = LogTexts(b);
    // 150 stored less the 100 kept drops "0" to "49"; log[0] is the opening line, so the oldest
    // survivor, "50", is at index 1.
    ASSERT_EQ(log.size(), 101u);
    EXPECT_EQ(log[1], "50");
    EXPECT_EQ(log.back(), "149");
}

// A grown village with a hundred long messages still fits a save in 32 KB: the
// history keeps the newest that fit its share, the usual lines a full hundred.
TEST(LogHistory, AGrownVillagesSaveWithAFullHistoryStaysSmall) {
    struct Case {
        const char* what;
        int repeats;  // of a five-character phrase
        std::size_t keptAtLeast;
    };
    for (const Case c : {Case{"the usual lines", 4, 100}, Case{"the longest lines", 10, 45},
                         Case{"lines longer than the game says", 60, 8}}) {
        SCOPED_TRACE(c.what);
        GameUnderTest g = StartGame(1, true);
        g.game->Frame();
        ASSERT_EQ(g.game->Press("goodsAdd"), "");
        for (host::Object* o : g.world().objects()) o->SetActive(true);
        std::string line = "<color=#FFEE66>";
        // Each character takes three bytes in UTF-8, so one repeat adds 15. At 60 repeats a line
        // is over 900 bytes, and a hundred of them would pass 90 KB, far above the 32 KB checked
        // below.
        for (int i = 0; i < c.repeats; ++i) line += "荒原上的风";
        for (int i = 0; i < 100; ++i) Chat(g).AddBubble(line + std::to_string(i));
        g.game->Frame();
        ASSERT_TRUE(g.game->Save());
        EXPECT_LT(g.backend->document->size(), 32u * 1024);

        GameUnderTest b = Reload(g);
        const std::vector<std::string> log = LogTexts(b);
        // The opening line is taken off the count, as it is not part of the kept history.
        EXPECT_GE(log.size() - 1, c.keptAtLeast);
        // The number at the end makes the lines distinct, so this proves that the cut falls on the
        // oldest messages and not on the newest.
        EXPECT_EQ(log.back(), line + "99");
    }
}

}  // namespace
