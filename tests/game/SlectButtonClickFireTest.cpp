/*
 * Checks the fire, wood gathering and trap buttons, including texts and finds that depend on
 * chance. Most tests with chance script the random draws in advance, then use the number left over
 * to prove how many were taken. The fire tests also follow the fire level and the wood, as one log
 * is spent per successful press.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/game/SlectButtonClickTestVillage.h"

namespace {

using Strings = std::vector<std::string>;

const char* const kLit = "火堆的光芒映过窗户射进了黑暗。";
const char* const kNoWood = "木头烧完了，去采集一些吧。";

TEST(SlectButtonClick, FirstLightingSaysSoRelabelsTheButtonAndDrawsNothing) {
    TestVillage v;
    host::ui::Text* label = v.tw.Label("FireButton");
    label->SetText("点火");
    v.handler.FireButton = label;
    v.store.woodNumber = 1;
    // Offers one draw that the first lighting must leave alone. The check on scriptedLeft below
    // would see 0 if the text were drawn by chance.
    v.tw.world.random().Script({3});

    v.handler.ClickFireButton();

    EXPECT_EQ(v.Messages(), Strings{kLit});
    EXPECT_EQ(v.handler.dialogue, kLit);
    EXPECT_EQ(label->text(), "增加木柴");
    EXPECT_EQ(v.handler.fireCount, 1);
    EXPECT_EQ(v.store.woodNumber, 0);
    EXPECT_EQ(v.tw.world.random().scriptedLeft(), 1u);

    // The last log is gone: the next press only says so.
    v.handler.ClickFireButton();
    EXPECT_EQ(v.LastMessage(), kNoWood);
    EXPECT_EQ(v.handler.fireCount, 1);
    EXPECT_EQ(v.store.woodNumber, 0);
}

TEST(SlectButtonClick, FeedingTextDependsOnTheLevelBeforeTheLog) {
    struct Case {
        int level;
        int draw;
        const char* text;
    };
    // Levels 5 and 6 with the same draw of 3 give different texts, which pins the border between
    // the calmer and the stronger fire.
    const Case cases[] = {
        {0, 0, "火苗在夜风中摇曳，点亮了周围的一切。"},
        {5, 3, "火苗随风摇曳，为寒冷的夜晚带来了温暖。"},
        {5, 9, "火苗在夜风中摇曳，为黑暗的夜晚带来了一份宁静和祥和。"},
        {6, 3, "火焰在火堆中跳跃，像是在进行一场盛大的舞蹈。"},
        {6, 0, "柴火熊熊燃烧，炙热又爆裂。"},
        {10, 9, "烈火熊熊燃烧，释放出强烈的热量和光芒。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        TestVillage v;
        v.handler.ClickFireButton();  // no wood yet: lights nothing
        // Three logs: one for the first lighting, one for the press under test, and one left over
        // for the final check.
        v.store.woodNumber = 3;
        v.handler.ClickFireButton();  // the first lighting
        // Overwrites the level after the first lighting, so a case can start at level 0 and still
        // get a feeding text.
        v.handler.fireCount = c.level;
        v.tw.world.random().Script({static_cast<double>(c.draw)});

        v.handler.ClickFireButton();

        EXPECT_EQ(v.LastMessage(), c.text);
        EXPECT_EQ(v.handler.fireCount, c.level + 1);
        EXPECT_EQ(v.store.woodNumber, 1);
    }
}

TEST(SlectButtonClick, FireEventRepeatsTheLastMessage) {
    TestVillage v;
    v.store.woodNumber = 1;
    v.handler.ClickFireButton();
    v.handler.FireEvent();
    EXPECT_EQ(v.Messages(), (Strings{kLit, kLit}));
}

TEST(SlectButtonClick, GatheringBringsMoreWoodWithAHandcart) {
    // Two handcarts bring the same 50 as one: having any matters, not how many.
    const std::pair<float, float> cases[] = {{0, 10}, {1, 50}, {2, 50}};
    for (auto [handcarts, wood] : cases) {
        TestVillage v;
        v.store.smallHandcart = handcarts;
        v.store.woodNumber = 5;
        v.handler.ClickCollectWoodButton();
        EXPECT_EQ(v.store.woodNumber, 5 + wood) << handcarts;
        EXPECT_EQ(v.Messages(), Strings{"干枯的灌木和树枝把地面弄得一团糟。"});
    }
}

TEST(SlectButtonClick, TrapCheckDrawsOncePerTrapAndAgainPerBait) {
    const char* const kScattered = "地面有些杂乱，陷阱周围散落了一些物品。";
    const char* const kBlood = "沿着血迹寻找，找到了已经一动不动的猎物。";

    {  // fewer baits than traps
        TestVillage v;
        v.store.trap = 3;
        v.store.baitNumber = 1;
        // Three traps and one bait make four finds: 0 gives 3 meat, 1 gives 2 fur, 2 a scale and 3
        // a tooth. The fifth draw, 0, picks the message, and the last 4 must remain unused.
        v.tw.world.random().Script({0, 1, 2, 3, 0, 4});
        v.handler.ClickCollectTrapButton();
        EXPECT_EQ(v.store.baitNumber, 0);
        EXPECT_EQ(v.store.meatNumber, 3);
        EXPECT_EQ(v.store.furNumber, 2);
        EXPECT_EQ(v.store.scaleNumber, 1);
        EXPECT_EQ(v.store.sharpTeethNumber, 1);
        EXPECT_EQ(v.store.clothNumber, 0);
        EXPECT_EQ(v.Messages(), Strings{kScattered});
        EXPECT_EQ(v.tw.world.random().scriptedLeft(), 1u);
    }
    {  // a bait for every trap and some to spare
        TestVillage v;
        v.store.trap = 3;
        v.store.baitNumber = 5;
        // Only 3 of the 5 baits are used, so there are 3 + 3 = 6 finds of one cloth each. The 1
        // then picks the message and the 0 is left over.
        v.tw.world.random().Script({4, 4, 4, 4, 4, 4, 1, 0});
        v.handler.ClickCollectTrapButton();
        EXPECT_EQ(v.store.baitNumber, 2);
        EXPECT_EQ(v.store.clothNumber, 6);
        EXPECT_EQ(v.Messages(), Strings{kBlood});
        EXPECT_EQ(v.tw.world.random().scriptedLeft(), 1u);
    }
    {  // no traps: nothing found, the baits kept, and still a message
        TestVillage v;
        v.store.baitNumber = 7;
        // Without traps the first draw already goes to the message.
        v.tw.world.random().Script({1, 0});
        v.handler.ClickCollectTrapButton();
        EXPECT_EQ(v.store.baitNumber, 7);
        EXPECT_EQ(v.store.meatNumber + v.store.furNumber + v.store.clothNumber, 0);
        EXPECT_EQ(v.Messages(), Strings{kBlood});
        EXPECT_EQ(v.tw.world.random().scriptedLeft(), 1u);
    }
}

TEST(SlectButtonClick, TrapCheckRollsAPartDrawAsAWholeOne) {
    TestVillage v;
    v.store.trap = 2.5f;  // no bait: 2.5 draws, counted down by 1 while above 0
    v.tw.world.random().Script({0, 0, 0, 1, 0});
    v.handler.ClickCollectTrapButton();
    // The count goes 2.5, 1.5, 0.5 and then below 0, which makes three draws of 3 meat each. The
    // fourth draw picks the message.
    EXPECT_EQ(v.store.meatNumber, 9);
    EXPECT_EQ(v.tw.world.random().scriptedLeft(), 1u);
}

TEST(SlectButtonClick, TrapCheckWithAnAbsurdCountEndsAtOnce) {
    const float huge = std::numeric_limits<float>::max();
    const float endless = std::numeric_limits<float>::infinity();
    struct Case {
        float traps, baits;
        float baitsAfter;
    };
    const Case cases[] = {
        {16777216, 0, 0},      // 2^24: counting down by 1 no longer changes the count
        {1e30f, 1e30f, 0},     // a bait for every trap: twice as many draws
        {huge, 2 * 1e30f, 0},  // fewer baits than traps
        {endless, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.traps);
        TestVillage v;
        v.store.trap = c.traps;
        v.store.baitNumber = c.baits;
        v.handler.ClickCollectTrapButton();
        EXPECT_EQ(v.store.baitNumber, c.baitsAfter);
        // No draws are scripted here, so the finds may fall on any of the five goods and only
        // their sum is checked.
        const float found = v.store.meatNumber + v.store.furNumber + v.store.scaleNumber +
                            v.store.sharpTeethNumber + v.store.clothNumber;
        EXPECT_GT(found, 0);
        // Must hold even for an infinite number of traps, so the finds can't simply scale with the
        // count.
        EXPECT_TRUE(std::isfinite(found));
        EXPECT_EQ(v.Messages().size(), 1u);
    }
}

}  // namespace
