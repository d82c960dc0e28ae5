// Death on the map: its causes in order, the death panel, the walker sent home, the
// rucksack emptied but for what a death leaves, and the panel's button.
#include <gtest/gtest.h>

#include <vector>

#include "game/Scripts/Items.h"
#include "game/Scripts/LeaveButton.h"
#include "tests/game/EncounterField.h"

namespace {

// The panel's three texts, one each for HP, water and cured meat run out. The tests compare them
// whole, so a change of wording in the game must be made here too.
constexpr const char* kWounds = "夸张的伤口仍然剧痛无比，是谁把自己救了回来？";
constexpr const char* kThirst = "仍然存留着喉咙似火烧般的干渴感，眼前是熟悉的房间";
constexpr const char* kHunger = "饥饿感挥之不去，不过这种感觉马上就被熟悉的食物味道冲散了";

using Field = float Belongings::*;

// What a death takes.
const std::vector<Field> kLost = {
    &Belongings::woodBelongings,          &Belongings::furBelongings,
    &Belongings::meatBelongings,          &Belongings::scaleBelongings,
    &Belongings::sharpTeethBelongings,    &Belongings::clothBelongings,
    &Belongings::leatherBelongings,       &Belongings::coalBelongings,
    &Belongings::cutterBelongings,        &Belongings::steelBelongings,
    &Belongings::baconBelongings,         &Belongings::baitBelongings,
    &Belongings::bulletBelongings,        &Belongings::sulfurBelongings,
    &Belongings::torchBelongings,         &Belongings::drugBelongings,
    &Belongings::alloyBelongings,         &Belongings::amuletBelongings,
    &Belongings::currencylongings,        &Belongings::armorBelongings,
    &Belongings::steelArmorBelongings,    &Belongings::ironSwordBelongings,
    &Belongings::steelSwordBelongings,    &Belongings::leatherArmorBelongings,
    &Belongings::boneSpearBelongings,     &Belongings::alloySpearBelongings,
    &Belongings::alloyArmorBelongings,    &Belongings::shotGunBelongings,
    &Belongings::steelArmorgunBelongings, &Belongings::machineGunBelongings,
    &Belongings::chopperBelongings,       &Belongings::lassoBelongings,
};
// What it leaves; the water is the walker's to reset.
const std::vector<Field> kKept = {
    &Belongings::giftBelongings, &Belongings::dataCoreBelongings,
    &Belongings::littleGirl,     &Belongings::zhenCe,
    &Belongings::shanBi,         &Belongings::shengCun,
    &Belongings::huangYeDaShi,   &Belongings::watherMaxBelongings,
    &Belongings::carry,          &Belongings::carryMax,
};

TEST(EncountersEnemyManager, DeathShowsTheFirstCauseThatHolds) {
    struct Case {
        float hp, water, bacon;
        const char* text;
    };
    // The limits themselves kill: HP 0, water -2 and bacon -2 are deaths, while 0.01 and -1.99 in
    // the next test are not. Rows where two values are past their limit fix which text wins.
    const Case cases[] = {
        {0, 5, 5, kWounds},   {-4, 5, 5, kWounds},      {0, -2, 5, kWounds},    // HP before water
        {10, -2, 5, kThirst}, {10, -2.02f, 5, kThirst}, {10, -2, -2, kThirst},  // water before bacon
        {10, 5, -2, kHunger},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << " HP, water " << c.water << ", bacon " << c.bacon);
        EncounterField f;
        f.Begin();
        f.Stand({4, 3, 0});
        f.walker.currentHp = c.hp;
        f.rucksack.watherBelongings = c.water;
        f.rucksack.baconBelongings = c.bacon;
        // One frame must do it all: find the cause, fill the panel, send the walker home and empty
        // the rucksack.
        f.Frames(1);
        EXPECT_TRUE(f.deadPlane->activeSelf());
        EXPECT_EQ(f.manager.deadPlaneNameText01->text(), "意识消散");
        EXPECT_EQ(f.manager.deadPlaneDescriptiveText01->text(), c.text);
        // Sent home: the village view is back and the map hidden.
        EXPECT_EQ(f.WalkerAt(), Player::kHome);
        EXPECT_TRUE(f.village->activeSelf());
        EXPECT_FALSE(f.map->activeSelf());
        // Both supplies end at 0 whatever the cause, also in the rows that began with 5 of each.
        EXPECT_EQ(f.rucksack.watherBelongings, 0);
        EXPECT_EQ(f.rucksack.baconBelongings, 0);
        // The death's HP mark is read in the same frame: encounters are on again and
        // the walker refills at its next frame.
        EXPECT_EQ(f.walker.currentHp, 0.2f);
        // HP of 0.2 lies above the limit of 0, so the walker does not die a second time while this
        // flag waits for its refill.
        EXPECT_TRUE(f.walker.isResetHp);
        EXPECT_TRUE(f.manager.isEncountersEnemy);
    }
}

// All three values sit just inside their limits at once, so a check that used a wrong bound for
// any of them would open the panel.
TEST(EncountersEnemyManager, NoDeathAboveTheLimits) {
    EncounterField f;
    f.Begin();
    f.walker.currentHp = 0.01f;
    f.rucksack.watherBelongings = -1.99f;
    f.rucksack.baconBelongings = -1.99f;
    // Several frames rather than one: water has only 0.01 to spare, so the test also fails if an
    // idle walker uses it up.
    f.Frames(5);
    EXPECT_FALSE(f.deadPlane->activeSelf());
    EXPECT_TRUE(f.map->activeSelf());
}

TEST(EncountersEnemyManager, DeathInAFightClosesIt) {
    EncounterField f;
    f.Begin();
    // Distance 8 from the origin is zone 2, so index 4 below is that zone's last enemy, with 66
    // HP.
    f.Stand({0, 8, 0});
    f.Meet(4);
    f.Frames(1);
    f.walker.currentHp = -3;
    f.Frames(1);
    EXPECT_TRUE(f.deadPlane->activeSelf());
    EXPECT_EQ(f.manager.deadPlaneDescriptiveText01->text(), kWounds);
    EXPECT_FALSE(f.attackPlane->activeSelf());
    EXPECT_FALSE(f.walker.isAttack);
    // HP of 1 marks an idle enemy. The close puts it there from 66, and encounters can come on
    // again.
    EXPECT_EQ(f.foe.currentHp, 1);
    EXPECT_FALSE(f.goodsPlane->activeSelf());  // the enemy still stood: no loot
    EXPECT_TRUE(f.manager.isEncountersEnemy);
    // The enemy's strike routine ended with the hidden panel; one left running would go on hitting
    // the walker at home.
    EXPECT_EQ(f.tw.world.scheduler().routineCount(), 0u);
}

TEST(EncountersEnemyManager, DeathEmptiesTheRucksackButKeepsSouvenirsCoresSkillsAndTheStore) {
    EncounterField f;
    f.Begin();
    float v = 1;
    // Each field gets a number of its own: 1 to 32 for what is lost, 33 to 42 for what is kept,
    // and from 43 on for the store. No field starts at 0, so a field that was not emptied, or got
    // another's value, shows. Bacon gets 11, which leaves HP as the cause.
    for (Field field : kLost) f.rucksack.*field = v++;
    for (Field field : kKept) f.rucksack.*field = v++;
    for (const items::Item& item : items::kItems) f.store.*item.store = v++;
    goods before = f.store;
    // Copies taken before the death; the loops below compare against them field by field.
    const Belongings kept = f.rucksack;

    f.walker.currentHp = 0;
    f.Frames(1);
    // Stops here if nobody died, instead of reporting each field that was not emptied.
    ASSERT_TRUE(f.deadPlane->activeSelf());
    for (Field field : kLost) EXPECT_EQ(f.rucksack.*field, 0);
    for (Field field : kKept) EXPECT_EQ(f.rucksack.*field, kept.*field);
    for (const items::Item& item : items::kItems)
        EXPECT_EQ(f.store.*item.store, before.*item.store) << item.stem;
}

// The enemy's fall and the thirst fall in the same frame, so the test fixes which the manager
// handles first.
TEST(EncountersEnemyManager, LootComesFirstAndTheDeathThenTakesIt) {
    EncounterField f;
    f.Begin();
    f.Meet(0);
    f.rucksack.furBelongings = 3;
    f.foe.currentHp = -1;
    f.rucksack.watherBelongings = -2;
    // Zone 1 loot: fur 7 in row 1, caps 45 in row 2.
    f.Script({7, 2, 2, 2, 2, 2, 45, 2, 45, 2, 2, 45, 2, 2, 0, 1});
    f.Frames(1);
    EXPECT_TRUE(f.goodsPlane->activeSelf());
    // The rows show what was drawn, not the new total: 7 furs, though the rucksack already held 3.
    EXPECT_EQ(f.manager.goodsDownText01->text(), "毛皮7");
    EXPECT_EQ(f.manager.goodsDownText02->text(), "瓶盖45");
    EXPECT_TRUE(f.deadPlane->activeSelf());
    EXPECT_EQ(f.manager.deadPlaneDescriptiveText01->text(), kThirst);
    // The 3 furs carried and the 7 looted are both gone. Were the death handled first, the loot
    // would still be in the rucksack.
    EXPECT_EQ(f.rucksack.furBelongings, 0);
    EXPECT_EQ(f.rucksack.currencylongings, 0);
    EXPECT_EQ(f.foe.currentHp, 1);
}

TEST(EncountersEnemyManager, LootedCuredMeatCanStaveOffTheHunger) {
    // The death is asked after the loot is in.
    EncounterField f;
    f.Begin();
    f.Meet(0);
    f.foe.currentHp = 0;
    f.rucksack.baconBelongings = -2;
    // The numbers are drawn in a fixed order. Against the script of the test above, the first,
    // tenth and last differ, which turns row 2 from 45 caps into 5 cured meat.
    f.Script({2, 2, 2, 2, 2, 2, 45, 2, 45, 5, 2, 45, 2, 2, 0, 2});  // row 2: cured meat 5
    f.Frames(1);
    EXPECT_EQ(f.manager.goodsDownText02->text(), "熏肉5");
    // The rucksack goes from -2, a deadly value, to -2 + 5 = 3 before the causes are checked.
    EXPECT_EQ(f.rucksack.baconBelongings, 3);
    EXPECT_FALSE(f.deadPlane->activeSelf());
    EXPECT_FALSE(f.attackPlane->activeSelf());
    EXPECT_TRUE(f.map->activeSelf());
}

TEST(EncountersEnemyManager, ThirstWhileWalkingKillsAndLeavesEncountersOn) {
    EncounterField f;
    // A chance of 0 keeps a fight from starting, so thirst is the one thing that can happen on the
    // way.
    f.Begin(0);
    f.WalkTo({10, 1, 0});
    // Water stands just above the limit, and the walk of a single frame uses up the rest.
    f.rucksack.watherBelongings = -1.99f;
    f.Frames(1);
    EXPECT_EQ(f.rucksack.watherBelongings, 0);  // reset by the walker at home
    EXPECT_TRUE(f.deadPlane->activeSelf());
    EXPECT_EQ(f.manager.deadPlaneDescriptiveText01->text(), kThirst);
    EXPECT_TRUE(f.manager.isEncountersEnemy);
    EXPECT_EQ(f.foe.currentHp, 1);
    EXPECT_FALSE(f.attackPlane->activeSelf());
    EXPECT_FALSE(f.goodsPlane->activeSelf());
}

// The flag belongs to the place that holds the walker. While it stays set no encounter is rolled,
// so a death must leave its clearing to the place.
TEST(EncountersEnemyManager, DeathDoesNotClearAPlacesAttention) {
    EncounterField f;
    f.Begin();
    f.manager.isSpecialEnemy = true;
    f.walker.currentHp = 0;
    f.Frames(1);
    EXPECT_TRUE(f.deadPlane->activeSelf());
    EXPECT_TRUE(f.manager.isSpecialEnemy);
}

// The button is called directly, with no scene started and only the death panel assigned, so
// closing it must not depend on anything else being set up here.
TEST(LeaveButton, LeaveClosesTheDeathPanel) {
    TestWorld tw;
    LeaveButton& leave = tw.Attach<LeaveButton>("Leave");
    leave.DeadPlane = tw.Group("deadPlane", true);
    leave.Leave();
    EXPECT_FALSE(leave.DeadPlane->activeSelf());
}

}  // namespace
