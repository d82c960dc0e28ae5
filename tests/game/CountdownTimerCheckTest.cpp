/*
 * Checks the village clock: titles that follow the fire and the population, and timed routines
 * that cool the fire, tell the stranger's story and bring new people. A test sets up a village as
 * a save would leave it, calls Begin, lights the fire and advances simulated time, then compares
 * the store and the messages logged since the last mark. Random draws are scripted in the order
 * the routines take them, so a routine that draws once more or once less shifts the meaning of the
 * later values.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/game/ClockTestVillage.h"

using Lines = std::vector<std::string>;

namespace {

constexpr const char* kFireOut = "火堆熄灭了，周围极度寒冷。";
constexpr const char* kRelit = "工人向火堆填了柴火，火堆有了火苗。";

}  // namespace

TEST(CountdownTimerCheck, FireTitlesFollowTheLevelAndHoldAboveTen) {
    struct Case {
        int level;
        const char* house;
        const char* button;
    };
    // Each level is set after the previous one, so "held" rows keep the row above.
    const Case cases[] = {
        {0, "寒冷小黑屋", "点火"},      {1, "温暖的小屋", "增加木柴"},  {5, "温暖的小屋", "增加木柴"},
        {6, "燥热的小屋", "增加木柴"},  {10, "燥热的小屋", "增加木柴"}, {0, "寒冷小黑屋", "点火"},
        {11, "寒冷小黑屋", "点火"},     {3, "温暖的小屋", "增加木柴"},  {25, "温暖的小屋", "增加木柴"},
        {-1, "温暖的小屋", "增加木柴"},
    };
    ClockTestVillage v;
    v.clock.isStart = true;  // titles only; the routines are not under test here
    v.Begin();
    // The rows share one village and their order matters. The 0 before 11 puts the cold title
    // back, so a level of 11 that wrongly counted as hot would show; likewise -1 has to keep the
    // warm title left by 25.
    for (const Case& c : cases) {
        v.fire.fireCount = c.level;
        v.tw.world.Frames(2);
        EXPECT_EQ(v.clock.houseButtonText->text(), c.house) << "level " << c.level;
        EXPECT_EQ(v.clock.fireButtonText->text(), c.button) << "level " << c.level;
    }
}

TEST(CountdownTimerCheck, SettlementTitleFollowsPopulationBands) {
    struct Case {
        float people;
        const char* title;
    };
    // Fractions that fall between the whole-number bands are pinned too: 20.5 and 79.5 show the
    // title of the band below them, while 40.5 shows the top title and not that of 21 to 40 or 41
    // to 60.
    const Case cases[] = {
        {0, "静谧的森林"},     {9.5f, "静谧的森林"},  {10, "孤寂的小屋"},  {20, "孤寂的小屋"},
        {20.5f, "孤寂的小屋"}, {21, "寂静的村庄"},    {40, "寂静的村庄"},  {41, "平和的小镇"},
        {60, "平和的小镇"},    {61, "嘈杂的小镇"},    {79, "嘈杂的小镇"},  {79.5f, "嘈杂的小镇"},
        {80, "繁荣的城镇"},    {40.5f, "繁荣的城镇"}, {500, "繁荣的城镇"},
    };
    ClockTestVillage v;
    v.clock.isStart = true;
    v.Begin();
    for (const Case& c : cases) {
        v.store.peopleNumber = c.people;
        v.tw.world.Frames(2);
        EXPECT_EQ(v.clock.hamletsButtonText->text(), c.title) << "people " << c.people;
    }
}

TEST(CountdownTimerCheck, CoolingLowersTheFireEveryPeriodWithTheLevelsMessage) {
    struct Case {
        int from;
        int roll;  // picks one of a pair of messages
        int to;
        Lines said;
    };
    // The message goes with the level reached, not the one left: 6 cools to 5 and is silent, while
    // 5 cools to 4 and reports a burning fire. Reaching 10 or 11 is silent as well.
    const Case cases[] = {
        {6, 0, 5, {}},
        {5, 0, 4, {"火堆燃烧中。"}},
        {2, 1, 1, {"温度正好。"}},
        {10, 0, 9, {"火堆熊熊燃烧。"}},
        {7, 1, 6, {"小屋很热。"}},
        {11, 0, 10, {}},
        {12, 0, 11, {}},
        {1, 0, 0, {kFireOut}},
    };
    for (const Case& c : cases) {
        ClockTestVillage v(10);
        v.Begin();
        v.Light(c.from);
        // Scripted only now because Light's two waits come first. The first arrival is 34 s away,
        // beyond this run, so it cannot take the value meant for the message.
        v.tw.world.random().Script({static_cast<double>(c.roll)});
        v.tw.Seconds(9.9);
        EXPECT_EQ(v.fire.fireCount, c.from) << "cooled before its period, from " << c.from;
        // 9.9 s and 0.2 s bracket the period of 10 s, so a step that comes early or late fails.
        v.tw.Seconds(0.2);
        EXPECT_EQ(v.fire.fireCount, c.to) << "from " << c.from;
        EXPECT_EQ(v.Messages(), c.said) << "from " << c.from;
    }
}

TEST(CountdownTimerCheck, DeadFireRepeatsItsMessageAndIsRelitByMoreThanThreeGatherers) {
    struct Case {
        float gatherers;
        int level;
        Lines said;
    };
    // Two cooling steps from a fire at 1: it goes out in the first.
    const Case cases[] = {
        {3, 0, {kFireOut, kFireOut}},
        {4, 1, {kRelit, "火堆燃烧中。", kRelit, "温度正好。"}},
    };
    for (const Case& c : cases) {
        ClockTestVillage v(10);
        v.Begin();
        v.Light(1);
        v.store.woodPeopleNumber = c.gatherers;
        // One draw for each of the two cooling steps. With 4 gatherers a step logs the relighting
        // and then a burning message, the first of the pair for 0 and the second for 1. With 3 the
        // fire stays out and the values are not needed.
        v.tw.world.random().Script({0, 1});
        v.tw.Seconds(20.1);
        EXPECT_EQ(v.fire.fireCount, c.level) << c.gatherers << " gatherers";
        EXPECT_EQ(v.Messages(), c.said) << c.gatherers << " gatherers";
    }
}

TEST(CountdownTimerCheck, NothingRunsBeforeTheFirstFireThenStartsOnTheNextFixedStep) {
    ClockTestVillage v(1e6f, 5);
    v.Begin();
    // Six event periods pass with no fire. None of that time may count, so the first story step is
    // due 5 s after the start and not at once.
    v.tw.Seconds(30);
    EXPECT_FALSE(v.clock.isStart);
    EXPECT_TRUE(v.Messages().empty());
    EXPECT_EQ(v.clock.PeopEventCount, 0);

    v.fire.fireCount = 1;
    v.tw.world.Frames(2);  // a fixed step falls within any two frames
    EXPECT_TRUE(v.clock.isStart);
    v.tw.Seconds(5.1);
    EXPECT_EQ(v.clock.PeopEventCount, 1);
    EXPECT_EQ(v.Messages(), Lines{"<color=#FFEE66>一个衣衫褴褛的陌生女人跌撞进门，摔倒在墙角。"});
}

TEST(CountdownTimerCheck, StrangersStoryStepsEveryEventTimeAndCallsTheUnlocks) {
    struct Step {
        Lines said;
        bool wood, trap, house;  // groups shown after the step
    };
    // The shown groups add up: the second step reveals wood, the fifth traps and the sixth houses,
    // and later steps leave them visible. The fifth is also the one step with two messages.
    const Step steps[] = {
        {{"<color=#FFEE66>一个衣衫褴褛的陌生女人跌撞进门，摔倒在墙角。"}, false, false, false},
        {{"<color=#FFEE66>陌生人冻得发抖并且言语不清，不知所云。"}, true, false, false},
        {{"<color=#FFEE66>陌生人缩在墙角并不再发抖，呼吸也平静下来，她说她叫苏禾。"}, true, false, false},
        {{"<color=#FFEE66>苏禾围坐在火堆旁，她说她会帮忙建造建筑或者制造物件工具。"}, true, false, false},
        {{"<color=#FFEE66>苏禾说她能制作运输木头的小推车。",
          "<color=#FFEE66>苏禾说她能制作可以捕获猎物的陷阱。"},
         true,
         true,
         false},
        {{"<color=#FFEE66>苏禾说建造木屋的话就会有更多人加入我们。"}, true, true, true},
    };
    ClockTestVillage v(1e6f, 30);
    v.Begin();
    v.Light(1);
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        v.Hush();
        v.tw.Seconds(29.9);
        EXPECT_TRUE(v.Messages().empty()) << "step " << i << " came early";
        // The two advances make exactly 30 s, so a routine that lost even a little time per step
        // would fall behind over the six rounds.
        v.tw.Seconds(0.1);
        EXPECT_EQ(v.Messages(), steps[i].said) << "step " << i;
        EXPECT_EQ(v.clock.PeopEventCount, static_cast<int>(i) + 1);
        EXPECT_EQ(v.woodGroup->activeSelf(), steps[i].wood) << "step " << i;
        EXPECT_EQ(v.trapGroup->activeSelf(), steps[i].trap) << "step " << i;
        EXPECT_EQ(v.houseGroup->activeSelf(), steps[i].house) << "step " << i;
    }
}

TEST(CountdownTimerCheck, LastStoryStepWaitsForATradingPostThenTheStoryEnds) {
    ClockTestVillage v(1e6f, 30);
    v.clock.PeopEventCount = 6;
    v.Begin();
    v.Light(1);
    // Ten periods pass without progress: a step whose condition fails is tried again later,
    // neither skipped nor counted.
    v.tw.Seconds(300);
    EXPECT_EQ(v.clock.PeopEventCount, 6);
    EXPECT_TRUE(v.Messages().empty());

    v.store.tradeStack = 1;
    v.tw.Seconds(30);
    EXPECT_EQ(v.clock.PeopEventCount, 7);
    EXPECT_EQ(v.Messages(),
              Lines{"<color=#FFEE66>苏禾说如果能取得村庄东北方向的铁矿控制权，村庄会更加安全，但在此之"
                    "前我们需要购买罗盘。"});
    // This village entered the story at 6 and never ran the sixth step, yet the houses must be
    // visible by now.
    EXPECT_TRUE(v.houseGroup->activeSelf());

    v.tw.Seconds(300);
    EXPECT_EQ(v.Messages().size(), 1u);
    EXPECT_EQ(v.clock.PeopEventCount, 7);
}

TEST(CountdownTimerCheck, StoryGoesOnWithoutAnUnlockController) {
    ClockTestVillage v(1e6f, 30);
    v.clock.unlock = nullptr;
    // From 1 the next step is the one that reveals the wood group, so the missing controller is
    // really needed here. The count must advance all the same.
    v.clock.PeopEventCount = 1;
    v.Begin();
    v.Light(1);
    v.tw.Seconds(30);
    EXPECT_EQ(v.clock.PeopEventCount, 2);
    EXPECT_FALSE(v.woodGroup->activeSelf());
}

TEST(CountdownTimerCheck, RestoredGameRestartsRoutinesAtStartAndResumesTheStory) {
    ClockTestVillage v(25, 30);
    v.clock.isStart = true;
    v.clock.PeopEventCount = 3;
    v.fire.fireCount = 0;  // a save taken with the fire out still runs the clock
    // Scripted before Begin, since a restored clock starts its routines with the scene and Light
    // is not used.
    v.tw.world.random().Script({34, 179});
    v.Begin();
    v.tw.Seconds(25.1);
    EXPECT_EQ(v.Messages(), Lines{kFireOut});
    v.Hush();
    // Reaches 30.1 s: past the story step at 30 s, but short of the first arrival at 34 s and the
    // next cooling at 50 s.
    v.tw.Seconds(5);
    EXPECT_EQ(v.clock.PeopEventCount, 4);
    EXPECT_EQ(v.Messages(), Lines{"<color=#FFEE66>苏禾围坐在火堆旁，她说她会帮忙建造建筑或者制造物件工具。"});
}

TEST(CountdownTimerCheck, ArrivalsAreSizedByTheFreePlacesBand) {
    const char* few = "几个人深夜来到这里，搬进了屋子。";
    const char* band = "一小队人互相搀扶着来到这里，个个瘦骨嶙峋。";
    const char* rainy = "一小队人雨夜赶到这里，为村庄添加了些许人气。";
    const char* crowd = "一大队人马扶老携幼进驻了村庄，带来了挑战与希望。";
    struct Case {
        float people, maxPeople;
        double roll;  // scripted draw of the group size; clamped into its range
        float arrived;
        const char* said;  // null: nothing
    };
    // The size is drawn from the band's lower end (1, 5, 12 or 24) up to but not including the
    // free places. With 11 free, a draw of 99 is clamped to 10 and a draw of 0 to 5. Where both
    // ends meet, as with 5 or 12 free, the lower end is taken. A half place is dropped, so 11.5
    // free also gives 10.
    const Case cases[] = {
        {1, 2, 0, 1, few},      {1, 3, 99, 1, few},     {1, 5, 99, 3, few},     {1, 5, 0, 1, few},
        {1, 6, 99, 5, band},    {1, 12, 99, 10, band},  {1, 12, 0, 5, band},    {0.5f, 12, 99, 10, band},
        {1, 13, 99, 12, rainy}, {1, 25, 99, 24, crowd}, {1, 31, 99, 29, crowd}, {1, 31, 0, 24, crowd},
        {1, 1, 99, 0, nullptr}, {5, 2, 99, 0, nullptr},
    };
    for (const Case& c : cases) {
        ClockTestVillage v;
        v.store.frameHouse = 1;
        v.store.peopleNumber = c.people;
        v.store.peopleMaxNumber = c.maxPeople;
        v.Begin();
        // The third value is the group size, drawn when the first wait of 20 s is over.
        v.Light(1, {20, 179, c.roll});
        v.tw.Seconds(19.9);
        EXPECT_EQ(v.store.peopleNumber, c.people) << "arrived early, free " << c.maxPeople - c.people;
        v.tw.Seconds(0.2);
        EXPECT_EQ(v.store.peopleNumber, c.people + c.arrived) << "free " << c.maxPeople - c.people;
        EXPECT_EQ(v.Messages(), c.said ? Lines{c.said} : Lines{}) << "free " << c.maxPeople - c.people;
    }
}

TEST(CountdownTimerCheck, ArrivalsFromAbsurdFreePlacesStayWithinAnInt) {
    struct Case {
        const char* what;
        float people, maxPeople;
        float after;
        std::size_t messages;
    };
    // 2147483520 is the largest float below 2^31, and as an exclusive bound it makes 2147483519
    // the highest draw. Floats are 128 apart there, so the expected sum rounds to 2147483520.
    const Case cases[] = {
        // Two thousand million huts: the draw's bound stops where an int ends.
        {"huts beyond an int", 1, 2 + 4 * 2e9f, 1 + 2147483519.0f, 1},
        {"a population that is not a number", std::numeric_limits<float>::quiet_NaN(), 12, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClockTestVillage v;
        v.store.frameHouse = 1;
        v.store.peopleNumber = c.people;
        v.store.peopleMaxNumber = c.maxPeople;
        v.Begin();
        v.Light(1, {20, 179, 2147483519});  // the top of the draw's range
        v.tw.Seconds(20.1);
        // A NaN population never compares equal, even to itself, so that row is judged by its
        // missing message alone.
        if (c.messages) {
            EXPECT_EQ(v.store.peopleNumber, c.after);
        }
        EXPECT_EQ(v.Messages().size(), c.messages);
    }
}

TEST(CountdownTimerCheck, ArrivalWaitsAreWholeSecondsFromTwentyToThirtyFour) {
    ClockTestVillage v;
    v.store.frameHouse = 1;
    v.store.peopleMaxNumber = 3;
    v.Begin();
    // 99 is clamped to a wait of 34 s. The two zeros give a group of one and a next wait of 20 s,
    // so people arrive at 34 s and 54 s.
    v.Light(1, {99, 179, 0, 0});  // the longest first wait, then the shortest
    v.tw.Seconds(33.9);
    EXPECT_EQ(v.store.peopleNumber, 1);
    v.tw.Seconds(0.2);
    EXPECT_EQ(v.store.peopleNumber, 2);
    v.tw.Seconds(19.8);
    EXPECT_EQ(v.store.peopleNumber, 2);
    v.tw.Seconds(0.2);
    EXPECT_EQ(v.store.peopleNumber, 3);
}

TEST(CountdownTimerCheck, ArrivalUsesTheFreePlacesMeasuredWhenItsWaitBegan) {
    ClockTestVillage v;
    v.store.frameHouse = 1;
    v.store.peopleMaxNumber = 12;  // 11 free when the wait begins
    v.Begin();
    v.Light(1, {20, 179, 99});
    v.store.peopleMaxNumber = 100;  // a bigger village during the wait is not seen
    v.tw.Seconds(20.1);
    // 1 + 10: the draw is clamped below the 11 places free at the start of the wait. The later 99
    // free places would have brought 98.
    EXPECT_EQ(v.store.peopleNumber, 11);
    EXPECT_EQ(v.Messages(), Lines{"一小队人互相搀扶着来到这里，个个瘦骨嶙峋。"});
}

TEST(CountdownTimerCheck, NoArrivalsWithoutAHutButTheRoutineGoesOn) {
    ClockTestVillage v;
    v.store.peopleMaxNumber = 10;
    v.Begin();
    // Without a hut no group size is drawn, so the third value is already the next wait and 99 is
    // left for the group that comes after it.
    v.Light(1, {20, 179, 20, 99});
    v.tw.Seconds(20.1);
    EXPECT_EQ(v.store.peopleNumber, 1);
    EXPECT_TRUE(v.Messages().empty());

    // Built after the second wait has begun and still counted: the hut is looked for when a wait
    // ends, unlike the free places. With 9 free the draw is clamped to 8, which makes 9 people.
    v.store.frameHouse = 1;
    v.tw.Seconds(20);
    EXPECT_EQ(v.store.peopleNumber, 9);
}
