/*
 * Checks how the village clock picks, shows and times its random events. Some tests raise an event
 * directly with a scripted draw, to fix which one comes; others let simulated time run and watch
 * for the panel to open. The clock keeps a count of raised events that changes how the third is
 * picked, and a panel left open holds back the timed ones. So each table row starts with a new
 * village, and tests that wait for further events hide the panel first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/game/ClockTestVillage.h"

namespace {

constexpr const char* kGirlTitle = "异形少女";
constexpr const char* kPantryTitle = "窸窸窣窣";

// A village with a hut and a lit fire; the first event wait is `firstWait`.
struct EventVillage : ClockTestVillage {
    explicit EventVillage(double firstWait = 100) {
        store.frameHouse = 1;
        Begin();
        Light(1, {20, firstWait});
    }
    // Goes straight to RaiseEvent, without the wait and the check for open panels. It therefore
    // works several times in a row with the event panel still shown.
    void Raise(double draw) {
        tw.world.random().Script({draw});
        clock.RaiseEvent();
    }
};

}  // namespace

TEST(RandomEvents, RaisedEventShowsThePanelWithItsTexts) {
    struct Case {
        int id;
        const char* title;
        const char* description;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {0, "路过的旅人", "一个路过的老旅人要求提供一间豪华的住房和提供无微不至的奢华服务。", "当然可以",
         "这是个骗子"},
        {13, "宝藏猎人", "两个宝藏猎人寻求资金支持，需要2000瓶盖，用作探险，他们承诺会有更多回报。",
         "进行投资", "都是骗子"},
        {14, kGirlTitle,
         "守卫们抓住了一个小偷，有证据证明近期的所有食物失窃事件都是她干的，而且还是个异形怪物，守卫们提议将"
         "其处死"
         "。",
         "原谅她", "直接处死"},
        {17, kPantryTitle, "储藏食物的储物间传来窸窸窣窣的响声。", "调查", "不予理会"},
    };
    // In a new village the raised event is the first, so the draw is the id itself. A third one in
    // the same village would be picked differently.
    for (const Case& c : cases) {
        EventVillage v;
        v.Raise(c.id);
        EXPECT_TRUE(v.eventPlane->activeSelf());
        EXPECT_EQ(v.clock.eventId, c.id);
        EXPECT_EQ(v.clock.eventPlaneText->text(), c.title) << "id " << c.id;
        EXPECT_EQ(v.clock.eventDescriptiveText->text(), c.description) << "id " << c.id;
        EXPECT_EQ(v.clock.eventButton01Text->text(), c.first) << "id " << c.id;
        EXPECT_EQ(v.clock.eventButton02Text->text(), c.second) << "id " << c.id;
    }
}

// The first two raisings take the draw as the id and count up to 2. The third reads it as a coin,
// so a draw of 1 gives event 14 and not event 1, and the count returns to 0.
TEST(RandomEvents, EveryThirdRaisedEventIsTheTravellerOrEventFourteen) {
    struct Case {
        double coin;
        int id;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 14}}) {
        EventVillage v;
        v.Raise(5);
        v.Raise(7);
        EXPECT_EQ(v.clock.eventNumber, 2);
        v.Raise(c.coin);  // the coin, not a draw from all eighteen
        EXPECT_EQ(v.clock.eventId, c.id);
        EXPECT_EQ(v.clock.eventNumber, 0);
        v.Raise(3);
        EXPECT_EQ(v.clock.eventId, 3);
        EXPECT_EQ(v.clock.eventNumber, 1);
    }
}

// eventId stays 14 both times; only eventId14, which counts its raisings, decides between the
// texts. The event in between brings the count to 2, so that a coin of 1 picks 14.
TEST(RandomEvents, SecondRaisingOfFourteenIsThePantryNoise) {
    EventVillage v;
    v.Raise(14);
    EXPECT_EQ(v.clock.eventId14, 1);
    EXPECT_EQ(v.clock.eventPlaneText->text(), kGirlTitle);
    v.Raise(4);
    v.Raise(1);  // the special pick brings 14 again
    EXPECT_EQ(v.clock.eventId, 14);
    EXPECT_EQ(v.clock.eventId14, 2);
    EXPECT_EQ(v.clock.eventPlaneText->text(), kPantryTitle);
    EXPECT_EQ(v.clock.eventButton02Text->text(), "不予理会");
}

TEST(RandomEvents, NoEventWithoutAHut) {
    ClockTestVillage v;
    v.Begin();
    v.Light(1);
    // This is more than sixteen times the longest wait of 179 seconds, so a missing event is not
    // just a late one.
    v.tw.Seconds(3000);
    EXPECT_FALSE(v.eventPlane->activeSelf());
    EXPECT_EQ(v.clock.eventNumber, 0);
}

TEST(RandomEvents, OpenEventOrBattlePanelHoldsEventsBackAndTheWaitDoesNotCount) {
    struct Case {
        bool eventShown, battleShown;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        EventVillage v;
        // Leaves the count at 1 and the id at 2, so an event that got through the hold would
        // change the count.
        v.Raise(2);
        v.eventPlane->SetActive(c.eventShown);
        v.attackPlane->SetActive(c.battleShown);
        v.tw.Seconds(100.1);  // the first wait ends, held back
        EXPECT_EQ(v.clock.eventNumber, 1) << c.eventShown << c.battleShown;
        EXPECT_EQ(v.clock.eventId, 2) << c.eventShown << c.battleShown;

        v.eventPlane->SetActive(false);
        v.attackPlane->SetActive(false);
        // The clock is now at 199.9 seconds. The held-back wait ended at 100, so the next one can
        // end at 200 at the earliest.
        v.tw.Seconds(99.8);
        EXPECT_FALSE(v.eventPlane->activeSelf()) << "the next chance is a whole wait later";
        // Reaches 279.1, just past 100 + 179, so even the longest second wait has ended.
        v.tw.Seconds(79.2);
        EXPECT_TRUE(v.eventPlane->activeSelf());
        EXPECT_EQ(v.clock.eventNumber, 2);
    }
}

TEST(RandomEvents, MissingBattlePanelCountsAsHidden) {
    EventVillage v;
    v.clock.attackObj = nullptr;
    v.tw.Seconds(100.1);
    EXPECT_TRUE(v.eventPlane->activeSelf());
    EXPECT_EQ(v.clock.eventNumber, 1);
}

TEST(RandomEvents, EventWaitsAreWholeSecondsFromOneHundredToOneSeventyNine) {
    struct Case {
        double draw;  // clamped into the wait's range
        double wait;
    };
    // The two draws land on the ends of the range, and the panel is checked a tenth of a second
    // before and after each end.
    for (const Case& c : {Case{0, 100}, Case{999, 179}}) {
        EventVillage v(c.draw);
        v.tw.Seconds(c.wait - 0.1);
        EXPECT_FALSE(v.eventPlane->activeSelf()) << c.wait;
        v.tw.Seconds(0.2);
        EXPECT_TRUE(v.eventPlane->activeSelf()) << c.wait;
    }
}

TEST(RandomEvents, WithAFixedSeedEventsComeOneHundredToOneSeventyNineSecondsApart) {
    ClockTestVillage v;
    v.store.frameHouse = 1;
    v.tw.world.random().Seed(7);
    v.Begin();
    v.fire.fireCount = 1;
    std::vector<double> raisedAt;
    while (raisedAt.size() < 30) {
        v.tw.world.Frame();
        if (v.eventPlane->activeSelf()) {
            raisedAt.push_back(v.tw.world.time());
            // A panel left open would hold back the next event, and the gap would then span more
            // than one wait.
            v.eventPlane->SetActive(false);  // answered at once
        }
    }
    double shortest = 1e9, longest = 0;
    for (std::size_t i = 1; i < raisedAt.size(); ++i) {
        const double gap = raisedAt[i] - raisedAt[i - 1];
        shortest = std::min(shortest, gap);
        longest = std::max(longest, gap);
        EXPECT_NEAR(gap, std::round(gap), 1e-9) << "a wait of whole seconds";
    }
    EXPECT_GE(shortest, 100);
    EXPECT_LE(longest, 179);
    // Thirty events give 29 gaps; a spread of over 20 seconds rules out a fixed wait that would
    // pass the range checks.
    EXPECT_LT(shortest + 20, longest) << "waits should vary over the range";
}
