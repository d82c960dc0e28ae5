/*
 * Drives a walker over a small map with simulated taps and frames, and checks what a frame does to
 * its position, supplies, HP and the labels showing them. Tests that run through a table build a
 * fresh map for each row, so that no state passes between rows. They write fields of the rucksack,
 * the store or the walker directly, and the effect shows once a frame of a sixtieth of a second
 * has run. Reset hides the map and asks for new HP, so a test that goes on walking or reading HP
 * after it must show the map again and run a frame first.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Scripts/Items.h"
#include "tests/game/WalkerMap.h"

namespace {

// One row sets the load and skills before a walk of 60 frames and gives the totals expected after
// it. The amounts are what is used up or healed, as positive numbers.
struct Walking {
    const char* situation;
    float carry;       // against a limit of 10
    float wilderness;  // huangYeDaShi
    float survival;    // shengCun
    float units;       // walked in one second
    float waterPerSecond;
    float baconPerSecond;
    float healPerSecond;
};

// A frame uses 0.03 of water and of bacon and heals 0.08, so 60 frames give 1.8 and 4.8. Overload
// multiplies all three by 1.2 (2.16 and 5.76) and halves the distance. A skill takes 0.5 off the
// factor of its own supply: 1.8 * (1 - 0.5) = 0.9, but 1.8 * (1.2 - 0.5) = 1.26 when overloaded.
// Healing ignores both skills.
const Walking kWalking[] = {
    {"normal load", 5, 0, 0, 2, 1.8f, 1.8f, 4.8f},
    {"wilderness skill", 5, 1, 0, 2, 0.9f, 1.8f, 4.8f},
    {"survival skill", 5, 0, 1, 2, 1.8f, 0.9f, 4.8f},
    {"overloaded", 12, 0, 0, 1, 2.16f, 2.16f, 5.76f},
    {"overloaded, wilderness skill", 12, 1, 0, 1, 1.26f, 2.16f, 5.76f},
    {"overloaded, survival skill", 12, 0, 1, 1, 2.16f, 1.26f, 5.76f},
};

TEST(Player, WalkingOneSecondUsesWaterAndBaconByLoadAndSkills) {
    for (const Walking& w : kWalking) {
        SCOPED_TRACE(w.situation);
        WalkerMap m;
        m.store.steelArmorgun = 1;  // room to heal: 120 HP
        m.walker.Reset();
        m.map.SetActive(true);
        // This frame fills the HP after the reset, so currentHp can only be set to 50 once it has
        // run.
        m.Frames(1);
        m.walker.currentHp = 50;
        m.rucksack.watherBelongings = 10;  // the reset emptied it
        m.rucksack.carry = w.carry;
        m.rucksack.huangYeDaShi = w.wilderness;
        m.rucksack.shengCun = w.survival;
        m.Frames(1);  // load and skills count from the next frame's movement
        EXPECT_EQ(m.overload->activeSelf(), w.carry > 11);

        host::Vec3 start = m.position();
        // The target is much farther than the two units walked in this second, so the walker is
        // still on its way when the totals are read.
        m.TapAt(15, 1);
        m.Frames(60);
        EXPECT_NEAR(m.DistanceFrom(start), w.units, 1e-4);
        EXPECT_NEAR(10 - m.rucksack.watherBelongings, w.waterPerSecond, 1e-4);
        EXPECT_NEAR(10 - m.rucksack.baconBelongings, w.baconPerSecond, 1e-4);
        EXPECT_NEAR(m.walker.currentHp - 50, w.healPerSecond, 1e-3);
        EXPECT_TRUE(m.walker.isMove);
    }
}

// One frame of walking comes off before the labels are read. Bacon goes from 7 to 6.97, which
// rounds to 7.0 and is shown without the zero decimal.
TEST(Player, SupplyLabelsShowOneDecimal) {
    WalkerMap m;
    m.rucksack.watherBelongings = 2.28f;
    m.rucksack.baconBelongings = 7;
    m.TapAt(3, 1);
    m.Frames(1);
    EXPECT_EQ(m.rucksack.watherBelongingsTextR->text(), "2.2");  // 2.25 left: halves to even
    EXPECT_EQ(m.rucksack.baconBelongingsTextR->text(), "7");
}

TEST(Player, StandsStillUntilTheFirstTap) {
    WalkerMap m({3, 4, 0});
    m.Frames(30);
    EXPECT_EQ(m.position(), (host::Vec3{3, 4, 0}));
    EXPECT_FALSE(m.walker.isMove);
    EXPECT_EQ(m.rucksack.watherBelongings, 10);
}

// Starts from a walk, so that isMove is true beforehand and its false at the end must come from
// the frame that finds the walker on its target.
TEST(Player, TapOnItsOwnPositionUsesNothing) {
    WalkerMap m;
    m.TapAt(4, 1);
    m.Frames(10);
    ASSERT_TRUE(m.walker.isMove);
    float water = m.rucksack.watherBelongings;
    host::Vec3 here = m.position();
    m.walker.target = here;  // as a tap exactly on the walker sets it
    m.Frames(1);
    EXPECT_FALSE(m.walker.isMove);
    EXPECT_EQ(m.position(), here);
    EXPECT_EQ(m.rucksack.watherBelongings, water);
}

// The target is 0.02 away and a full step is 1/30, about 0.033, so the walker must land on the
// point and not pass it. That frame still counts as movement. isMove falls only in the next one,
// which finds nothing left to walk and uses no water.
TEST(Player, StopsExactlyOnANearTarget) {
    WalkerMap m;
    m.TapAt(0.02f, 1);
    m.Frames(1);
    EXPECT_EQ(m.position(), m.walker.target);
    EXPECT_TRUE(m.walker.isMove);
    float water = m.rucksack.watherBelongings;
    m.Frames(1);
    EXPECT_FALSE(m.walker.isMove);
    EXPECT_EQ(m.rucksack.watherBelongings, water);
}

// The walker stands at depth 0.5 here, so a target that copied its depth would show up in the last
// check.
TEST(Player, AnyPressSetsTheTargetAtDepthZero) {
    WalkerMap m;
    m.body.SetPosition({0, 1, 0.5f});
    m.TapAt(-3, 2);
    m.Frames(1);
    EXPECT_NEAR(m.walker.target.x, -3, 1e-4);
    EXPECT_NEAR(m.walker.target.y, 2, 1e-4);
    EXPECT_EQ(m.walker.target.z, 0);
}

TEST(Player, NoMovementWhileAFightOrAPanelHoldsIt) {
    WalkerMap m;
    m.TapAt(5, 1);
    m.Frames(5);
    ASSERT_TRUE(m.walker.isMove);
    // Each pass sets all three conditions, so that exactly one holds the walker: the fight flag,
    // then the attack panel, then the goods panel. Any one of them has to be enough.
    for (int hold = 0; hold < 3; ++hold) {
        SCOPED_TRACE(hold);
        m.walker.isAttack = hold == 0;
        m.attackPlane->SetActive(hold == 1);
        m.goodsPlane->SetActive(hold == 2);
        host::Vec3 here = m.position();
        float water = m.rucksack.watherBelongings;
        m.TapAt(-5, 1);  // not even a tap gets through
        m.Frames(30);
        EXPECT_EQ(m.position(), here);
        EXPECT_EQ(m.rucksack.watherBelongings, water);
        EXPECT_TRUE(m.walker.isMove);  // keeps its last value
    }
}

// A load of 20 and 3 HP would change the speed, the overload sign and the HP label if a frame of
// the walker ran. Their old values show that hiding the map stops its whole frame and not just the
// walking.
TEST(Player, DoesNothingWhileHidden) {
    WalkerMap m;
    m.map.SetActive(false);
    m.walker.currentHp = 3;
    m.rucksack.carry = 20;
    m.TapAt(5, 1);
    m.Frames(60);
    EXPECT_EQ(m.position(), Player::kHome);
    EXPECT_EQ(m.rucksack.watherBelongings, 10);
    EXPECT_EQ(m.currentHpText->text(), "0");  // as the first frame wrote it, before the HP were filled
    EXPECT_EQ(m.walker.speed, 2);
    EXPECT_FALSE(m.overload->activeSelf());
}

// --- Bounds -----------------------------------------------------------------

TEST(Player, TapBeyondABoundStopsAtTheEdgeAndKeepsUsingWater) {
    struct Edge {
        float tapX, tapY;
        host::Vec3 edge;
    };
    // Each tap lies on the walker's own row or column, so only one bound comes into play and the
    // other coordinate has to stay at 5.
    const Edge edges[] = {
        {30, 5, {20.5f, 5, 0}},
        {-30, 5, {-20.5f, 5, 0}},
        {5, 30, {5, 19.5f, 0}},
        {5, -30, {5, -19.5f, 0}},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(testing::Message() << e.tapX << " " << e.tapY);
        WalkerMap m({5, 5, 0});  // off the way home
        // Fifteen seconds of walking use 27 water, more than the usual 10 would cover. With 100
        // the supply stays far from its floor, and the use at the edge can still be measured.
        m.rucksack.watherBelongings = 100;
        m.TapAt(e.tapX, e.tapY);
        // Fifteen seconds at 2 units a second cover 30 units. The longest way, from 5 to -20.5, is
        // 25.5, so the walker has reached the edge in each case.
        m.Frames(60 * 15);
        EXPECT_NEAR(m.position().x, e.edge.x, 1e-3);
        EXPECT_NEAR(m.position().y, e.edge.y, 1e-3);
        float water = m.rucksack.watherBelongings;
        m.Frames(60);
        EXPECT_NEAR(m.position().x, e.edge.x, 1e-3);
        EXPECT_NEAR(m.position().y, e.edge.y, 1e-3);
        EXPECT_TRUE(m.walker.isMove);
        // The target beyond the edge is never reached, so pushing against the bound costs as much
        // as a second of free walking.
        EXPECT_NEAR(water - m.rucksack.watherBelongings, 1.8f, 1e-3);
    }
}

// A frame corrects one bound at most, x before y, so y is still -25 after the first frame. The
// correction also works while a fight holds the walker, and the third frame shows that the corner
// itself is stable.
TEST(Player, ACornerBeyondBothBoundsTakesTwoFrames) {
    WalkerMap m;
    m.walker.isAttack = true;  // standing, as in a fight
    m.body.SetPosition({25, -25, 0});
    m.Frames(1);
    EXPECT_EQ(m.position(), (host::Vec3{20.5f, -25, 0}));
    m.Frames(1);
    EXPECT_EQ(m.position(), (host::Vec3{20.5f, -19.5f, 0}));
    m.Frames(1);
    EXPECT_EQ(m.position(), (host::Vec3{20.5f, -19.5f, 0}));
}

TEST(Player, WalkingIntoACornerDoesNotSlideOutAlongTheEdge) {
    WalkerMap m({19, 18, 0});
    m.rucksack.watherBelongings = 100;
    m.TapAt(30, 30);
    // The corner is little more than two units away, so nearly all of the ten seconds are spent
    // pushing against both bounds at once.
    m.Frames(60 * 10);
    // A step is 1/30 of a unit: the walker stays within a step or two of the corner.
    EXPECT_NEAR(m.position().x, 20.5f, 0.07f);
    EXPECT_NEAR(m.position().y, 19.5f, 0.07f);
}

// --- Supplies and healing ---------------------------------------------------

TEST(Player, WaterAndBaconStopAtMinusTwo) {
    // The floor is tested before a frame's use, not after it. From -1.99 a frame still takes 0.03
    // and leaves -2.02; the next one finds the value below the floor and sets it to -2, where it
    // stays.
    WalkerMap m;
    m.rucksack.watherBelongings = -1.99f;
    m.rucksack.baconBelongings = -1.99f;
    m.TapAt(10, 1);
    m.Frames(1);
    EXPECT_NEAR(m.rucksack.watherBelongings, -2.02f, 1e-6);
    EXPECT_NEAR(m.rucksack.baconBelongings, -2.02f, 1e-6);
    m.Frames(1);
    EXPECT_EQ(m.rucksack.watherBelongings, -2);
    EXPECT_EQ(m.rucksack.baconBelongings, -2);
    m.Frames(1);
    EXPECT_EQ(m.rucksack.watherBelongings, -2);
}

// Bacon is used first and what remains decides on healing. 0.04 - 0.03 leaves 0.01, so the first
// frame heals 0.08; the second goes below zero and heals nothing.
TEST(Player, HealsOnlyWhileBaconIsLeftAfterTheFramesUse) {
    WalkerMap m;
    m.walker.currentHp = 5;
    m.rucksack.baconBelongings = 0.04f;  // 0.01 left after the first frame
    m.TapAt(10, 1);
    m.Frames(1);
    EXPECT_FLOAT_EQ(m.walker.currentHp, 5.08f);
    m.Frames(1);  // 0.01 - 0.03 is no food
    EXPECT_FLOAT_EQ(m.walker.currentHp, 5.08f);
    m.Frames(30);
    EXPECT_FLOAT_EQ(m.walker.currentHp, 5.08f);
}

// The maximum is compared before the healing step, so a walker at exactly 15 still gains 0.08. A
// value above the maximum is cut back in the next frame without healing, whether it is 15.08 or
// 75.
TEST(Player, HealingPassesTheMaximumByOneStepAndThenComesBack) {
    WalkerMap m;
    ASSERT_EQ(m.walker.maxHp, 15);
    m.walker.currentHp = 15;
    m.TapAt(10, 1);
    m.Frames(1);
    EXPECT_FLOAT_EQ(m.walker.currentHp, 15.08f);
    m.Frames(1);
    EXPECT_EQ(m.walker.currentHp, 15);
    m.walker.currentHp = 75;  // as a large medicine leaves it
    m.Frames(1);
    EXPECT_EQ(m.walker.currentHp, 15);
}

// The margin is a fixed 1 and not a share of the limit: with a limit of 70, a load of 71.5 already
// counts, though it is only about 2% over.
TEST(Player, OverloadIsALoadStrictlyAboveTheLimitPlusOne) {
    const struct {
        float carry, carryMax;
        bool overloaded;
    } loads[] = {{11, 10, false}, {11.1f, 10, true}, {71, 70, false}, {71.5f, 70, true}, {0, 10, false}};
    for (const auto& l : loads) {
        SCOPED_TRACE(l.carry);
        WalkerMap m;
        m.rucksack.carry = l.carry;
        m.rucksack.carryMax = l.carryMax;
        m.Frames(1);
        EXPECT_EQ(m.walker.speed, l.overloaded ? 1 : 2);
        EXPECT_EQ(m.walker.waterRemoveSpeed, l.overloaded ? 1.2f : 1);
        EXPECT_EQ(m.walker.baconRemoveSpeed, l.overloaded ? 1.2f : 1);
        EXPECT_EQ(m.overload->activeSelf(), l.overloaded);
    }
}

// The reduction stays at 0.5 after the rucksack's skill fields return to zero: a frame can switch
// it on, but does not switch it off.
TEST(Player, SkillsAreNeverForgotten) {
    WalkerMap m;
    m.rucksack.huangYeDaShi = 1;
    m.rucksack.shengCun = 1;
    m.Frames(1);
    m.rucksack.huangYeDaShi = 0;
    m.rucksack.shengCun = 0;
    m.Frames(1);
    EXPECT_EQ(m.walker.waterRemoveSpeedAdd, 0.5f);
    EXPECT_EQ(m.walker.baconRemoveSpeedAdd, 0.5f);
}

// --- HP ---------------------------------------------------------------------

TEST(Player, MaximumHpFollowsTheBestArmourInTheStore) {
    // A null member pointer marks the row without armour. The HP are totals and do not add up over
    // several pieces; a companion adds 10 to any of them.
    const struct {
        const char* armour;
        float goods::*store;
        float hp;
    } armours[] = {
        {"none", nullptr, 15},
        {"leather", &goods::leatherArmor, 25},
        {"iron", &goods::armor, 45},
        {"steel", &goods::steelArmor, 65},
        {"alloy", &goods::alloyArmor, 90},
        {"vest", &goods::steelArmorgun, 120},
    };
    for (const auto& a : armours) {
        for (float companion : {0.0f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << a.armour << " companion " << companion);
            WalkerMap m;
            // Lesser armour as well, which the best one outranks.
            m.store.leatherArmor = 1;
            if (!a.store) m.store.leatherArmor = 0;
            // Two pieces are stored, yet the expected HP are those of one: owning the armour
            // counts, not how many.
            if (a.store) m.store.*a.store = 2;
            m.rucksack.littleGirl = companion;
            // Reset only raises isResetHp. The next frame on a shown map works out the maximum,
            // fills the current HP and clears the flag.
            m.walker.Reset();
            m.map.SetActive(true);
            m.Frames(1);
            EXPECT_EQ(m.walker.maxHp, a.hp + 10 * companion);
            EXPECT_EQ(m.walker.currentHp, m.walker.maxHp);
            EXPECT_FALSE(m.walker.isResetHp);
        }
    }
}

// The store is read for armour only while a reset is pending, so neither a plain frame nor a
// direct call of MaxHp picks up the new armour.
TEST(Player, ArmourMadeDuringAnExpeditionCountsFromTheNextReset) {
    WalkerMap m;
    m.store.armor = 1;
    m.Frames(1);
    EXPECT_EQ(m.walker.maxHp, 15);
    m.walker.MaxHp();  // nothing to do without a reset
    EXPECT_EQ(m.walker.maxHp, 15);
    m.walker.Reset();
    m.map.SetActive(true);
    m.Frames(1);
    EXPECT_EQ(m.walker.maxHp, 45);
}

// The fraction is cut towards zero: 9.5 gives 9, and -0.5 gives 0 where rounding down would give
// -1.
TEST(Player, HpLabelsTruncateTheCurrentValue) {
    WalkerMap m;
    m.store.armor = 1;
    m.walker.Reset();
    m.map.SetActive(true);
    m.Frames(1);
    m.walker.currentHp = 9.5f;
    m.Frames(1);
    EXPECT_EQ(m.currentHpText->text(), "9");
    EXPECT_EQ(m.maxHpText->text(), "45");
    EXPECT_EQ(m.currentHpText02->text(), "9");
    EXPECT_EQ(m.maxHpText02->text(), "45");
    m.walker.currentHp = -0.5f;
    m.Frames(1);
    EXPECT_EQ(m.currentHpText->text(), "0");
}

// The two displays are written independently, each only if both of its labels are there. Without
// maxHpText02 the second display keeps 15 while the first goes on to 7.
TEST(Player, AnHpDisplayWithOneLabelMissingIsLeftAlone) {
    WalkerMap m;
    m.Frames(1);
    m.walker.maxHpText02 = nullptr;
    m.walker.currentHp = 7;
    m.Frames(1);
    EXPECT_EQ(m.currentHpText->text(), "7");
    EXPECT_EQ(m.currentHpText02->text(), "15");  // from the first frame, no longer written
}

// --- Return home and reset --------------------------------------------------

struct HomeComing : WalkerMap {
    host::Object* places = t.Group("places");  // hidden: only their marks matter here
    place& opened = t.world.Create<host::Object>("opened", places).AddBehaviour<place>();
    place& fresh = t.world.Create<host::Object>("fresh", places).AddBehaviour<place>();

    // Moves everything a return resets away from its home state, so that each reset can be seen.
    // The null entry in placeList must be skipped. The target equals the position, so the walker
    // stands until it is tapped.
    HomeComing() {
        opened.isOpenThis = true;
        walker.placeList = {&opened, nullptr, &fresh};
        image.SetColor({0.2f, 0.4f, 0.6f, 1});
        imageObject->SetScale({2, 2, 2});
        body.SetPosition({3, 4, 0});
        walker.target = {3, 4, 0};
        rucksack.watherEvent = true;
    }
    // Walks onto the home place; the contact is seen at the end of the frame.
    void WalkHome() {
        TapAt(0, -1);
        // The map is hidden by the reset, which ends the loop. The 600 frames only keep a walk
        // that never gets home from running on; callers therefore assert that the map is hidden.
        for (int i = 0; i < 600 && map.activeSelf(); ++i) Frames(1);
    }
};

// The vest is only in the rucksack at first. It has to reach the store before the next departure
// works out the HP: 120 for the vest and 10 for the companion.
TEST(Player, ReturnHomeUnloadsGoodsAndTheVest) {
    HomeComing m;
    m.rucksack.woodBelongings = 5;
    m.rucksack.steelArmorgunBelongings = 1;
    m.store.woodNumber = 7;
    m.rucksack.littleGirl = 1;
    m.WalkHome();
    ASSERT_FALSE(m.map.activeSelf());
    EXPECT_EQ(m.store.woodNumber, 12);
    EXPECT_EQ(m.store.steelArmorgun, 1);
    EXPECT_EQ(m.rucksack.woodBelongings, 0);
    EXPECT_EQ(m.rucksack.steelArmorgunBelongings, 0);

    m.map.SetActive(true);  // the next departure
    m.Frames(1);
    EXPECT_EQ(m.walker.maxHp, 130);
    EXPECT_EQ(m.walker.currentHp, 130);
}

TEST(Player, ReturnHomeUnloadsTheFifteenFieldsAndKeepsTheRest) {
    HomeComing m;
    int unloaded = 0;
    for (const items::Item& item : items::kItems) {
        // Either member pointer of an item may be null, so both are tested before use, here and in
        // the checks below.
        if (item.carried) m.rucksack.*item.carried = 3;
        if (item.store) m.store.*item.store = 1;
        unloaded += item.unloadedAtHome;
    }
    EXPECT_EQ(unloaded, 15);
    m.WalkHome();
    ASSERT_FALSE(m.map.activeSelf());
    for (const items::Item& item : items::kItems) {
        // Water is emptied by the reset and moved nowhere, so it fits neither rule. Bacon is
        // passed over further down, because the walk has used part of its 3.
        if (!item.carried || item.carried == &Belongings::watherBelongings) continue;
        SCOPED_TRACE(item.stem);
        if (item.unloadedAtHome) {
            EXPECT_EQ(m.store.*item.store, 4);
            EXPECT_EQ(m.rucksack.*item.carried, 0);
        } else if (item.carried != &Belongings::baconBelongings) {
            EXPECT_EQ(m.store.*item.store, 1);
            EXPECT_EQ(m.rucksack.*item.carried, 3);
        }
    }
}

TEST(Player, ResetRoundsBaconHalvesToEven) {
    // The pair 2.5 and 3.5 tells the rule apart from rounding halves up, which would give 3 and 4.
    // Reset is called directly, as a walk would use some of the bacon first.
    const struct {
        float before, after;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {3.4f, 3}, {3.6f, 4}, {-1.5f, -2}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        WalkerMap m;
        m.rucksack.baconBelongings = c.before;
        m.walker.Reset();
        EXPECT_EQ(m.rucksack.baconBelongings, c.after);
    }
}

TEST(Player, ReturnHomeResetsTheWalkerAndClearsTheMarks) {
    HomeComing m;
    m.WalkHome();
    ASSERT_FALSE(m.map.activeSelf());
    EXPECT_EQ(m.position(), Player::kHome);
    EXPECT_EQ(m.walker.target, Player::kHome);
    EXPECT_FALSE(m.walker.isMove);
    EXPECT_TRUE(m.walker.isResetHp);
    EXPECT_EQ(m.rucksack.watherBelongings, 0);
    EXPECT_FALSE(m.rucksack.watherEvent);
    EXPECT_TRUE(m.village->activeSelf());
    EXPECT_EQ(m.imageObject->scale(), (host::Vec3{1, 1, 1}));
    // Only the alpha is changed to 0.1; the red, green and blue set in the constructor must
    // survive.
    EXPECT_EQ(m.image.color(), (host::Color{0.2f, 0.4f, 0.6f, 0.1f}));
    EXPECT_FALSE(m.opened.isOpenThis);
    EXPECT_FALSE(m.fresh.isOpenThis);
}

TEST(Player, ResetShowsBeforeItHides) {
    WalkerMap m;
    // One object in both lists ends hidden.
    m.walker.appearAdventureObjs = {m.village, m.goodsPlane};
    m.walker.adventureHideObjs = {&m.map, m.goodsPlane};
    m.walker.Reset();
    EXPECT_TRUE(m.village->activeSelf());
    EXPECT_FALSE(m.goodsPlane->activeSelf());
}

TEST(Player, OnlyTheHomePlaceBringsTheWalkerHome) {
    struct Other {
        const char* what;
        const char* tag;
        bool isHome;
    };
    // Each row breaks one of the two conditions for a return, the tag or isHome, so neither may be
    // enough alone.
    const Other others[] = {{"a place", "Mine", false}, {"home without its tag", "", true}};
    for (const Other& o : others) {
        SCOPED_TRACE(o.what);
        WalkerMap m;
        m.home.tag = o.tag;
        place& other = *m.home.GetBehaviour<place>();
        other.isHome = o.isHome;
        // An ordinary place writes its panel's labels every frame.
        other.button01TextLabel = m.t.Label("button01TextLabel");
        other.button02TextLabel = m.t.Label("button02TextLabel");
        other.descriptionTextLabel = m.t.Label("descriptionTextLabel");
        other.eventTextLabel = m.t.Label("eventTextLabel");
        other.goodsDescriptionTextLabel = m.t.Label("goodsDescriptionTextLabel");
        other.eventPlane = m.t.Group("eventPlane");
        m.rucksack.woodBelongings = 5;
        m.TapAt(0, -1);
        // Two seconds allow four units, about twice the way to the tapped point, so the walker has
        // had time to touch the place.
        m.Frames(120);
        EXPECT_TRUE(m.map.activeSelf());
        EXPECT_EQ(m.rucksack.woodBelongings, 5);
    }
}

}  // namespace
