// A scripted opening played through the simulator: the stranger's story, the
// builder's offers, the first workshops, the compass and the first departure.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/sim/SimProcess.h"

namespace {

// The lines are compared whole, colour tag included, and in this order. There are eight of them
// while the step count ends at 7, so lines and steps do not pair one to one.
const std::vector<std::string> kStory = {
    "<color=#FFEE66>一个衣衫褴褛的陌生女人跌撞进门，摔倒在墙角。",
    "<color=#FFEE66>陌生人冻得发抖并且言语不清，不知所云。",
    "<color=#FFEE66>陌生人缩在墙角并不再发抖，呼吸也平静下来，她说她叫苏禾。",
    "<color=#FFEE66>苏禾围坐在火堆旁，她说她会帮忙建造建筑或者制造物件工具。",
    "<color=#FFEE66>苏禾说她能制作运输木头的小推车。",
    "<color=#FFEE66>苏禾说她能制作可以捕获猎物的陷阱。",
    "<color=#FFEE66>苏禾说建造木屋的话就会有更多人加入我们。",
    "<color=#FFEE66>苏禾说如果能取得村庄东北方向的铁矿控制权，村庄会更加安全，但在此之前我们需要购买罗盘。",
};

// Read from the settings, so the waits below follow a change of the period.
double EventTime() {
    return SettingSeconds("eventTime");
}

// Lights the fire and lets the story run to its step before the trading post:
// gathering, traps, the handcart and huts are offered by then.
SimScript Opening() {
    SimScript s;
    s.Do("press ClickFireButton");
    // WaitUntil counts from the start of the run, not from the last command. One second past the
    // sixth period the count is 6, and it stays there while there is no trading post.
    s.WaitUntil(6 * EventTime() + 1);
    s.Expect("get CountdownTimerCheck.PeopEventCount", "6");
    return s;
}

TEST(Opening, StrangerSpeaksAtEachPeriodInOrder) {
    const double period = EventTime();
    // The checks sit 0.1 seconds before and after each step, so a very short period would make
    // neighbouring checks overlap.
    ASSERT_GT(period, 0.5);
    SimScript s;
    s.Do("press ClickFireButton");
    for (int step = 0; step < 6; ++step) {
        // Each step comes one period after the last, counted from the first fire.
        s.WaitUntil((step + 1) * period - 0.1);
        s.Expect("get CountdownTimerCheck.PeopEventCount", std::to_string(step));
        // The second step is the one that reveals gathering: hidden just before two periods have
        // passed, shown just after.
        if (step == 1) s.Expect("shown ClickCollectWoodButton", "false");
        if (step == 1) s.Expect("shown woodObjects", "false");
        s.WaitUntil((step + 1) * period + 0.1);
        s.Expect("get CountdownTimerCheck.PeopEventCount", std::to_string(step + 1));
        if (step == 1) s.Expect("shown ClickCollectWoodButton", "true");
        if (step == 1) s.Expect("shown woodObjects", "true");
    }
    // The last step waits for a trading post.
    s.Wait(3 * period);
    s.Expect("get CountdownTimerCheck.PeopEventCount", "6");
    // With a trading post in place the held step comes within one more period.
    s.Do("set goods.tradeStack 1");
    s.Wait(period);
    s.Expect("get CountdownTimerCheck.PeopEventCount", "7");
    s.Finally("log 500");
    std::vector<std::string> log = s.Check();
    std::vector<std::string> told;
    // Other messages are dropped, but order and repeats are kept, so a story line told twice or
    // out of turn fails the comparison.
    std::copy_if(log.begin(), log.end(), std::back_inserter(told), [](const std::string& m) {
        return std::find(kStory.begin(), kStory.end(), m) != kStory.end();
    });
    EXPECT_EQ(told, kStory);
}

TEST(Opening, TrapCostsRiseByTenUpToTheLimit) {
    SimScript s = Opening();
    s.Do("set goods.woodNumber 550");
    float wood = 550;
    for (int n = 0; n < 10; ++n) {
        // The costs run 10, 20 and so on up to 100, which adds up to 550: the tenth trap uses the
        // last of the wood. No time passes between presses, so no tick can add to the stock.
        wood -= 10 + 10 * n;
        s.Do("press ClickTrapButton").Expect("get goods.woodNumber", std::to_string(static_cast<int>(wood)));
    }
    // The last trap logs two messages, its own and the one about the limit.
    s.ExpectLines("log 2", {"陷阱越多，获得的肉类与毛皮越多。",
                            "<color=#FFEE66>陷阱已经到达最大数量，建造更多也没有什么用了。"});
    s.Expect("enabled ClickTrapButton", "false");
    s.Expect("press ClickTrapButton", "refused: not interactable");
    s.Check();
}

TEST(Opening, HutCostsRiseByTwentyFiveUpToTheLimit) {
    SimScript s = Opening();
    // One short of the price, so the refusal is tested right at its edge.
    s.Do("set goods.woodNumber 99");
    s.Do("press ClickframeHouseButton").Expect("log", "<color=#FF5858>木头不足，共需要100木头。");
    s.Do("set goods.woodNumber 6750");
    int wood = 6750;
    for (int n = 0; n < 20; ++n) {
        // The first hut costs 100 and the twentieth 575. Together that is 2000 + 4750 = 6750,
        // exactly the stock set above.
        wood -= 100 + 25 * n;
        s.Do("press ClickframeHouseButton").Expect("get goods.woodNumber", std::to_string(wood));
    }
    s.Expect("get goods.frameHouse", "20");
    s.ExpectLines(
        "log 2", {"工人们在森林里搭起一座木屋。", "<color=#FFEE66>这里已经足够繁荣了，承载不了更多的人口。"});
    s.Expect("enabled ClickframeHouseButton", "false");
    s.Check();
}

TEST(Opening, HuntersHutNamesItsWholeCostThenRevealsHuntingAndTannery) {
    SimScript s = Opening();
    s.Do("set goods.woodNumber 200").Do("press ClickframeHouseButton");
    // Nine furs are one too few to build. The frame is needed for the new button to appear after
    // the first hut.
    s.Do("set goods.woodNumber 200").Do("set goods.furNumber 9").Do("frames 1");
    s.Expect("shown ClickHunterHouseButton", "true");
    // The tick may have come in that frame: set the stock again.
    s.Do("set goods.woodNumber 200").Do("set goods.furNumber 9");
    // Only fur is lacking, yet the message names both costs, and the checks that follow show that
    // a refused build takes nothing, not even the wood.
    s.Do("press ClickHunterHouseButton").Expect("log", "<color=#FF5858>资源不足，共需要200木头，10毛皮。");
    s.Expect("get goods.woodNumber", "200")
        .Expect("get goods.furNumber", "9")
        .Expect("get goods.hunterHouse", "0");
    s.Do("set goods.furNumber 10").Do("press ClickHunterHouseButton");
    s.Expect("enabled ClickHunterHouseButton", "false");
    // What the hut reveals is announced and shown a frame later, not by the press itself.
    s.Do("frames 1");
    s.ExpectLines("log 3", {"猎人小屋建成，一位资深老猎人正在教授村民如何狩猎。",
                            "<color=#FFEE66>我们可以分配人手去打猎了",
                            "<color=#FFEE66>制革坊我们可以将毛皮制作成衣服、鞋帽"});
    s.Expect("shown ClickPeopleButton", "true").Expect("shown ClickTanneryButton", "true");
    s.Check();
}

TEST(Opening, CompassOpensExpeditionsAndDepartureNeedsCuredMeat) {
    SimScript s = Opening();
    s.Do("set goods.tradeStack 1").Do("frames 1");
    s.Do("press ClickTradingButton");
    // The stock equals the price of 200, so the purchase leaves zero, and the button is then
    // disabled because one compass is enough.
    s.Do("set goods.currencyNumber 200").Do("press BuyCompassButton").Expect("log", "购买了1个罗盘。");
    s.Expect("get goods.currencyNumber", "0").Expect("enabled BuyCompassButton", "false");
    s.Do("frames 1").Expect("log", "<color=#FFEE66>我们可以外出探险了");
    s.Do("press ClickAdventureButton");
    // Nothing has been packed yet, so the departure is refused and the map stays hidden.
    s.Do("press ClickGoOnAdventureButton").Expect("log", "<color=#FF5858>人是铁饭是钢，请带上足够的熏肉吧。");
    s.Expect("shown map", "false");
    // Packing is refused once the load reaches the limit.
    s.Do("set goods.baconNumber 15").Do("frames 1");
    // The store holds 15 against a limit of 10, so it is the load and not the stock that stops the
    // packing. The eleventh press and the larger one after it change nothing, leaving 10 packed
    // and 5 in store.
    for (int i = 0; i < 11; ++i) s.Do("press AddBaconBelongingsNumber").Do("frames 1");
    s.Do("press AddBaconBelongingsNumberPlus").Do("frames 1");
    s.Expect("get Belongings.carryMax", "10").Expect("get Belongings.baconBelongings", "10");
    s.Expect("get goods.baconNumber", "5").Expect("get Belongings.carry", "10");
    s.Do("press ClickGoOnAdventureButton");
    s.Expect("shown map", "true").Expect("shown village", "false");
    s.Check();
}

}  // namespace
