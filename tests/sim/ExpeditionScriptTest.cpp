// An expedition played through the simulator on the tests' map: the walk and its
// costs, a random encounter fought to its end with bare hands, death, and the
// walk home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/sim/SimProcess.h"

namespace {

// Sets out with 20 water and 10 cured meat; no random encounter unless asked for.
SimScript Departed() {
    SimScript s;
    // The compass and the meat go into the store first, and the second of waiting lets the game
    // react to them before the adventure button is pressed.
    s.Do("set goods.compass 1").Do("set goods.baconNumber 10").Wait(1);
    // The order matters: the rucksack is packed on the screen the first press opens, and leaving
    // without cured meat is refused.
    s.Do("press ClickAdventureButton")
        .Do("press AddBaconBelongingsNumberPlus")
        .Do("press ClickGoOnAdventureButton");
    // Set last, so a test that wants a fight must raise the chance again after calling Departed().
    s.Do("set EncountersEnemyManager.chanceMeetingEnemy 0");
    return s;
}

// The script runs only here, against the tests' content folder. What comes back are the answers to
// the part given to Finally, so a test that drops this call checks nothing.
std::vector<std::string> OnTestMap(const SimScript& s) {
    return s.Check({"--content", TestContentDir()});
}

// Takes the middle number of an "x y z" answer: for "0 3 0" the text after the first space is "3
// 0", and stof stops at the next space.
float Y(const std::string& pos) {
    return std::stof(pos.substr(pos.find(' ') + 1));
}

TEST(ExpeditionScript, ATapSetsTheTargetAndASecondWalksTwoUnits) {
    struct Case {
        const char* what;
        const char* setUp;  // before the tap
        const char* tap;
        const char* target;
        float fromY, walked, used;
    };
    // In the last case the target stays at 30 as tapped, yet the walker stops at 19.5 and still
    // pays the full 1.8 of water and meat.
    const Case cases[] = {
        {"a full load", "frames 1", "tap 0 5", "0 5 0", 1, 2, 1.8f},
        // Five torches on top of the cured meat: a load of 15 against a limit of 10.
        {"overloaded", "set Belongings.torchBelongings 5", "tap 0 5", "0 5 0", 1, 1, 2.16f},
        {"beyond the map's edge", "set Player.position 0 19 0", "tap 0 30", "0 30 0", 19, 0.5f, 1.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimScript s = Departed();
        s.Expect("pos player", "0 1 0").Expect("get Belongings.watherBelongings", "20");
        s.Expect("get Belongings.baconBelongings", "10");
        s.Do(c.setUp).Do("frames 1").Do(c.tap).Do("frames 1").Expect("get Player.target", c.target);
        // The frame already run after the tap counts as walking, so the wait is one frame short
        // and the walk lasts one second in all.
        s.Wait(1 - 1.0 / 60)
            .Finally("pos player\nget Belongings.watherBelongings\nget Belongings.baconBelongings");
        const std::vector<std::string> after = OnTestMap(s);
        ASSERT_EQ(after.size(), 3u);
        EXPECT_NEAR(Y(after[0]), c.fromY + c.walked, 1e-4) << after[0];
        // Water starts at 20 and meat at 10, and both fall by the same amount: the overloaded walk
        // leaves 17.84 and 7.84.
        EXPECT_NEAR(20 - std::stof(after[1]), c.used, 1e-4) << after[1];
        EXPECT_NEAR(10 - std::stof(after[2]), c.used, 1e-4) << after[2];
    }
}

// A random encounter met on the way, fought with bare hands until the enemy falls:
// the loot of the near zone comes in two rows, straight into the rucksack.
TEST(ExpeditionScript, AnEnemyMetIsFoughtToItsEndAndLooted) {
    SimScript s = Departed();
    // The high health keeps the walker alive through the long exchange of blows, so the fight can
    // end with the enemy's fall.
    s.Do("set EncountersEnemyManager.chanceMeetingEnemy 99").Do("set Player.currentHp 1000");
    s.Do("tap 0 4").Wait(1);
    s.Expect("shown attackPlane", "true").Expect("get EncountersEnemyManager.enemyRandom", "1");
    s.Expect("shown BoxingAttack", "true").Expect("shown IronSwordAttack", "false");
    std::string presses;
    // Each press is followed by 30 frames so that the next blow is not struck in the same moment.
    // The count is generous, and the answers to presses made after the fight are not looked at.
    for (int i = 0; i < 150; ++i) presses += "press BoxingAttack\nframes 30\n";
    s.Finally(presses +
              "shown attackPlane\nshown goodsPlane\nshown EncountersEnemyManager/goodsDownTextObj03\n"
              "text EncountersEnemyManager/goodsDownText01\nget enemy.currentHp\n"
              "get EncountersEnemyManager.isEncountersEnemy");
    const std::vector<std::string> tail = OnTestMap(s);
    ASSERT_GE(tail.size(), 6u);
    // The 150 rounds give answers of their own ahead of the six queries, so the results are
    // counted from the end.
    const std::vector<std::string> last(tail.end() - 6, tail.end());
    EXPECT_EQ(last[0], "false");
    EXPECT_EQ(last[1], "true");
    EXPECT_EQ(last[2], "false") << "two rows in the near zone";
    EXPECT_FALSE(last[3].empty());
    EXPECT_EQ(last[4], "1");
    EXPECT_EQ(last[5], "true") << "random encounters are on again";
}

TEST(ExpeditionScript, DeathInAFightSendsTheWalkerHomeEmptyHanded) {
    SimScript s = Departed();
    // Coins and the sword stand for what death takes, data cores and the gift for what it leaves.
    // All are put in the rucksack after departure.
    s.Do("set Belongings.currencylongings 300").Do("set Belongings.ironSwordBelongings 1");
    s.Do("set Belongings.dataCoreBelongings 2").Do("set Belongings.giftBelongings 1");
    s.Do("set EncountersEnemyManager.chanceMeetingEnemy 99").Do("tap 0 4").Wait(1.2);
    s.Expect("shown attackPlane", "true");
    // Health is only set to zero here; the frame that follows is what lets the game notice the
    // death.
    s.Do("set Player.currentHp 0").Do("frames 1");
    s.Expect("shown deadPlane", "true").Expect("text deadPlaneNameText01", "意识消散");
    s.Expect("text deadPlaneDescriptiveText01", "夸张的伤口仍然剧痛无比，是谁把自己救了回来？");
    s.Expect("get Belongings.currencylongings", "0").Expect("get Belongings.ironSwordBelongings", "0");
    s.Expect("get Belongings.dataCoreBelongings", "2").Expect("get Belongings.giftBelongings", "1");
    // The store stays at zero too, which tells a loss from the unloading that a normal return
    // does.
    s.Expect("get goods.currencyNumber", "0").Expect("get goods.ironSword", "0");
    s.Expect("pos player", "0 1 0").Expect("shown village", "true").Expect("shown map", "false");
    s.Do("press Leave").Expect("shown deadPlane", "false").Expect("shown village", "true");
    OnTestMap(s);
}

TEST(ExpeditionScript, WalkingHomeUnloadsTheRucksackIntoTheStore) {
    SimScript s = Departed();
    // From y 1 to y 5 is four units, two seconds at the full-load pace, so the walker has arrived
    // before the rucksack is changed.
    s.Do("tap 0 5").Wait(2.5);
    s.Do("set Belongings.alloyBelongings 6").Do("set Belongings.currencylongings 40");
    s.Do("tap 0 0").Wait(3);
    // The walker ends on the starting point 0 1 0, not on the tapped 0 0.
    s.Expect("shown village", "true").Expect("shown map", "false").Expect("pos player", "0 1 0");
    s.Expect("get goods.alloyNumber", "6").Expect("get goods.currencyNumber", "40");
    // The goods are moved, not copied: a second return must not bring them in again.
    s.Expect("get Belongings.alloyBelongings", "0").Expect("get Belongings.currencylongings", "0");
    OnTestMap(s);
    // The old way back is gone.
    SimResult r = RunSim("press ReturnToVillage\n", {"--content", TestContentDir()});
    EXPECT_EQ(r.out, "refused: no such button\n");
}

}  // namespace
