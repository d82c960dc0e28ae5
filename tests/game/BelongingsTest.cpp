/*
 * Checks the rucksack's rules on their own: packing against a village store, the load and its
 * limit, capacity, water and the labels. Goods move between store and rucksack through the Add and
 * Reduce methods, which take effect at once, while capacity, water and labels follow when a frame
 * runs. Tests therefore write fields or press buttons first, then call Frames where a result
 * depends on the update. Pack ties the store, the rucksack and the label writer together, and the
 * two sides share the store through a pointer.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/RucksackLabels.h"
#include "game/Scripts/goods.h"
#include "tests/game/Labelled.h"

namespace {

// The rucksack on its own, with a store that takes no part in the frame.
struct Pack {
    // Declared before the rucksack and so destroyed after it, which keeps the labels alive as long
    // as the rucksack that points at them.
    TestWorld labels;
    ::goods store;
    Belongings rucksack;
    RucksackLabels shown;  // just before the rucksack, as in the game
    // The pointers lead to this Pack's own members, so a copy would still point into the first
    // one. Tests that read a label put their own in place after this has run.
    Pack() {
        rucksack.goods = &store;
        shown.belongings = &rucksack;
        GiveLabels(labels, rucksack);
    }
    // The labels are written before the rucksack updates, so they show the state the previous
    // frame left. A load that changes in frame 1 reaches its label in frame 2.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            shown.Update();
            rucksack.Update();
        }
    }
};

using Op = void (Belongings::*)();

// One packable thing as member pointers, so that a single test body covers them all: the two
// button methods, the count at home, the count carried, and the load that one unit adds.
struct Item {
    const char* name;
    Op add;
    Op reduce;
    float goods::*store;
    float Belongings::*carried;
    float weight;
};

// Most things weigh 1. A bullet weighs 0.1, and the machete and lasso weigh nothing, yet a full
// rucksack refuses them too.
const Item kItems[] = {
    {"cured meat", &Belongings::AddBaconBelongingsNumber, &Belongings::ReduceBaconBelongingsNumber,
     &goods::baconNumber, &Belongings::baconBelongings, 1},
    {"torch", &Belongings::AddTorchBelongingsNumber, &Belongings::ReduceTorchBelongingsNumber,
     &goods::torchNumber, &Belongings::torchBelongings, 1},
    {"amulet", &Belongings::AddAmuletBelongingsNumber, &Belongings::ReduceAmuletBelongingsNumber,
     &goods::amuletNumber, &Belongings::amuletBelongings, 1},
    {"bone spear", &Belongings::AddBoneSpearBelongingsNumber, &Belongings::ReduceBoneSpearBelongingsNumber,
     &goods::boneSpear, &Belongings::boneSpearBelongings, 1},
    {"leather armour", &Belongings::AddLeatherArmorBelongingsNumber,
     &Belongings::ReduceLeatherArmorBelongingsNumber, &goods::leatherArmor,
     &Belongings::leatherArmorBelongings, 1},
    {"iron sword", &Belongings::AddIronSwordBelongingsNumber, &Belongings::ReduceIronSwordBelongingsNumber,
     &goods::ironSword, &Belongings::ironSwordBelongings, 1},
    {"iron armour", &Belongings::AddArmorBelongingsNumber, &Belongings::ReduceArmorBelongingsNumber,
     &goods::armor, &Belongings::armorBelongings, 1},
    {"steel sword", &Belongings::AddSteelSwordBelongingsNumber, &Belongings::ReduceSteelSwordBelongingsNumber,
     &goods::steelSword, &Belongings::steelSwordBelongings, 1},
    {"steel armour", &Belongings::AddSteelArmorBelongingsNumber,
     &Belongings::ReduceSteelArmorBelongingsNumber, &goods::steelArmor, &Belongings::steelArmorBelongings, 1},
    {"alloy spear", &Belongings::AddAlloySpearBelongingsNumber, &Belongings::ReduceAlloySpearBelongingsNumber,
     &goods::alloySpear, &Belongings::alloySpearBelongings, 1},
    {"alloy armour", &Belongings::AddAlloyArmorBelongingsNumber,
     &Belongings::ReduceAlloyArmorBelongingsNumber, &goods::alloyArmor, &Belongings::alloyArmorBelongings, 1},
    {"shotgun", &Belongings::AddShotGunBelongingsNumber, &Belongings::ReduceShotGunBelongingsNumber,
     &goods::shotGun, &Belongings::shotGunBelongings, 1},
    {"bullet", &Belongings::AddBulletBelongingsNumber, &Belongings::ReduceBulletBelongingsNumber,
     &goods::bulletNumber, &Belongings::bulletBelongings, 0.1f},
    {"bulletproof vest", &Belongings::AddSteelArmorgunBelongingsNumber,
     &Belongings::ReduceSteelArmorgunBelongingsNumber, &goods::steelArmorgun,
     &Belongings::steelArmorgunBelongings, 1},
    {"machine gun", &Belongings::AddMachineGunBelongingsNumber, &Belongings::ReduceMachineGunBelongingsNumber,
     &goods::machineGun, &Belongings::machineGunBelongings, 1},
    {"medicine", &Belongings::AddDrugBelongingsNumber, &Belongings::ReduceDrugBelongingsNumber,
     &goods::drugNumber, &Belongings::drugBelongings, 1},
    {"machete", &Belongings::AddChopperBelongingsNumber, &Belongings::ReduceChopperBelongingsNumber,
     &goods::chopper, &Belongings::chopperBelongings, 0},
    {"lasso", &Belongings::AddLassoBelongingsNumber, &Belongings::ReduceLassoBelongingsNumber, &goods::lasso,
     &Belongings::lassoBelongings, 0},
};

TEST(Belongings, EveryItemPacksAndUnpacksOneUnitAtATime) {
    for (const Item& item : kItems) {
        SCOPED_TRACE(item.name);
        Pack p;
        Belongings& r = p.rucksack;

        (r.*item.add)();  // nothing in store
        EXPECT_EQ(r.*item.carried, 0);

        // Two in store, so that packing one leaves one behind and a move of the whole stock would
        // be caught.
        p.store.*item.store = 2;
        r.carry = r.carryMax;  // a full rucksack refuses even what weighs nothing
        (r.*item.add)();
        EXPECT_EQ(r.*item.carried, 0);
        EXPECT_EQ(p.store.*item.store, 2);

        // No frame runs in this test, so the load is set by hand to make room again.
        r.carry = 0;
        (r.*item.add)();
        EXPECT_EQ(r.*item.carried, 1);
        EXPECT_EQ(p.store.*item.store, 1);
        // ComputeCarry counts the load afresh from what is carried, so with a single unit packed
        // it must equal that unit's weight.
        EXPECT_FLOAT_EQ(r.ComputeCarry(), item.weight);

        (r.*item.reduce)();
        EXPECT_EQ(r.*item.carried, 0);
        EXPECT_EQ(p.store.*item.store, 2);
        (r.*item.reduce)();  // nothing packed
        // Still 2: unpacking with nothing packed must not create goods in the store.
        EXPECT_EQ(p.store.*item.store, 2);
    }
}

// A unit is let in whenever the load is below the limit, whatever it weighs, so the load can end
// above it. With 95 bullets at 0.1 the load is 9.5, under 10, and a sword brings it to 10.5; the
// second sword finds 10.5 and is refused.
TEST(Belongings, LoadLimitIsTestedBeforeTheUnitIsAdded) {
    Pack p;
    p.rucksack.bulletBelongings = 95;
    p.store.ironSword = 2;
    // The bullets were written straight into the field, so a frame is needed to bring the stored
    // load up to date.
    p.Frames(1);
    EXPECT_FLOAT_EQ(p.rucksack.carry, 9.5f);

    p.rucksack.AddIronSwordBelongingsNumber();
    EXPECT_FLOAT_EQ(p.rucksack.carry, 10.5f);
    p.rucksack.AddIronSwordBelongingsNumber();
    EXPECT_EQ(p.rucksack.ironSwordBelongings, 1);
    EXPECT_EQ(p.store.ironSword, 1);
}

// No frame runs between the presses, so each one has to update the load itself. Of 15 presses on
// weight 1 the first ten fit and the rest find 10 of 10; a load counted once a frame would let all
// 15 through.
TEST(Belongings, PressesWithinOneFrameStillMeetTheLimit) {
    Pack p;
    p.store.drugNumber = 20;
    for (int i = 0; i < 15; ++i) p.rucksack.AddDrugBelongingsNumber();
    EXPECT_EQ(p.rucksack.drugBelongings, 10);
    EXPECT_EQ(p.rucksack.carry, 10);
}

TEST(Belongings, HundredBulletsWeighTen) {
    Pack p;
    p.rucksack.bulletBelongings = 100;
    p.Frames(1);
    // Compared with float tolerance, as 0.1 has no exact binary form.
    EXPECT_FLOAT_EQ(p.rucksack.carry, 10);
}

TEST(Belongings, BulkCuredMeatMovesAtMostTenAndNoMoreThanTheFreeLoad) {
    struct Case {
        float inStore, carryMax, torches, moved;
    };
    const Case cases[] = {
        {3, 10, 0, 3}, {30, 10, 6, 4}, {30, 10, 7.5f, 2.5f}, {30, 20, 0, 10}, {30, 10, 10, 0}, {0, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "store " << c.inStore << ", load " << c.torches << "/" << c.carryMax);
        Pack p;
        p.store.baconNumber = c.inStore;
        p.rucksack.carryMax = c.carryMax;
        p.rucksack.torchBelongings = c.torches;
        // The torches were set directly and no frame runs, so the load is counted here for the
        // bulk press to see the right free space.
        p.rucksack.carry = p.rucksack.ComputeCarry();
        p.rucksack.AddBaconBelongingsNumberPlus();
        EXPECT_FLOAT_EQ(p.rucksack.baconBelongings, c.moved);
        EXPECT_FLOAT_EQ(p.store.baconNumber, c.inStore - c.moved);
    }
}

TEST(Belongings, BulkReduceReturnsTenOrWhatIsLeft) {
    struct Case {
        float packed, left, returned;
    };
    // The store starts empty, so its final count is what came back: 23 packed returns 10 and keeps
    // 13, while 7.5 returns whole.
    for (const Case& c : {Case{7.5f, 0, 7.5f}, Case{23, 13, 10}, Case{10, 0, 10}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.packed);
        Pack p;
        p.rucksack.baconBelongings = c.packed;
        p.rucksack.ReduceBaconBelongingsNumberPlus();
        EXPECT_FLOAT_EQ(p.rucksack.baconBelongings, c.left);
        EXPECT_FLOAT_EQ(p.store.baconNumber, c.returned);
    }
}

// Each frame takes at most one step up. With one of each backpack the limit goes 20, 40, 70 over
// three frames. A step does not need the one below it: a medium alone gives 40 in the first frame.
// A count of 2 is passed over, so 1, 2, 1 goes from 20 straight to 70.
TEST(Belongings, CapacityClimbsOneStepAFrameOnlyForCountsOfExactlyOne) {
    struct Case {
        float small, medium, big;
        float after[3];
    };
    const Case cases[] = {
        {1, 1, 1, {20, 40, 70}}, {0, 0, 0, {10, 10, 10}}, {2, 0, 0, {10, 10, 10}},
        {0, 1, 0, {40, 40, 40}}, {1, 2, 1, {20, 70, 70}}, {0, 0, 2, {10, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.small << " " << c.medium << " " << c.big);
        Pack p;
        p.store.smallBackpack = c.small;
        p.store.mediumBackpack = c.medium;
        p.store.bigBackpack = c.big;
        for (float expected : c.after) {
            p.Frames(1);
            EXPECT_EQ(p.rucksack.carryMax, expected);
        }
    }
}

// A small backpack stands for 20, which must not pull down a limit already at 40.
TEST(Belongings, CapacityNeverFalls) {
    Pack p;
    p.rucksack.carryMax = 40;
    p.store.smallBackpack = 1;
    p.Frames(2);
    EXPECT_EQ(p.rucksack.carryMax, 40);
}

// Two things follow the village differently: the maximum in every frame shown here, the water
// itself only while watherEvent is false. The first frame fills to 20 and sets the flag, so a new
// capacity of 50 leaves the 5 alone until the flag is cleared.
TEST(Belongings, WaterFollowsTheVillageAndIsFilledOncePerReset) {
    Pack p;
    p.Frames(1);
    EXPECT_EQ(p.rucksack.watherMaxBelongings, 20);
    EXPECT_EQ(p.rucksack.watherBelongings, 20);
    EXPECT_TRUE(p.rucksack.watherEvent);

    p.rucksack.watherBelongings = 5;  // drunk on the march
    p.store.watherNumber = 50;        // a new container at home
    p.Frames(1);
    EXPECT_EQ(p.rucksack.watherMaxBelongings, 50);
    EXPECT_EQ(p.rucksack.watherBelongings, 5);

    p.rucksack.watherBelongings = 0;  // the walker's reset
    p.rucksack.watherEvent = false;
    p.Frames(1);
    EXPECT_EQ(p.rucksack.watherBelongings, 50);
}

// The store's own number is rewritten, not just the rucksack's copy, and before the fill, since
// one frame is enough for both to read 10. Even 10.9 drops to 10.
TEST(Belongings, VillageWaterBelowElevenBecomesTen) {
    for (float capacity : {0.0f, 5.0f, 10.9f}) {
        SCOPED_TRACE(capacity);
        Pack p;
        p.store.watherNumber = capacity;
        p.Frames(1);
        EXPECT_EQ(p.store.watherNumber, 10);
        EXPECT_EQ(p.rucksack.watherBelongings, 10);
    }
}

// Each case takes away the best piece of the one before, which fixes the order: bulletproof vest,
// alloy, steel, iron, leather, and then the word for none.
TEST(Belongings, CurrentArmourNamesTheBestInTheStore) {
    struct Case {
        float vest, alloy, steel, iron, leather;
        const char* shown;
    };
    const Case cases[] = {
        {1, 1, 1, 1, 1, "防弹衣"}, {0, 1, 1, 1, 1, "合金甲"}, {0, 0, 1, 1, 1, "钢甲"},
        {0, 0, 0, 1, 1, "铁甲"},   {0, 0, 0, 0, 1, "皮甲"},   {0, 0, 0, 0, 0, "无"},
    };
    // Created outside the loop, so it outlives every Pack whose rucksack points at its labels.
    TestWorld tw;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Pack p;
        p.rucksack.CurrentArmorText = tw.Label(std::string("armour ") + c.shown);
        p.store.steelArmorgun = c.vest;
        p.store.alloyArmor = c.alloy;
        p.store.steelArmor = c.steel;
        p.store.armor = c.iron;
        p.store.leatherArmor = c.leather;
        p.Frames(1);
        EXPECT_EQ(p.rucksack.CurrentArmorText->text(), c.shown);
    }
}

// Packing moves the only steel armour out of the store, and the label goes by the store alone, so
// leather becomes the best.
TEST(Belongings, PackedArmourNoLongerCountsAsOwned) {
    TestWorld tw;
    Pack p;
    p.rucksack.CurrentArmorText = tw.Label("CurrentArmorText");
    p.store.steelArmor = 1;
    p.store.leatherArmor = 1;
    p.Frames(1);
    EXPECT_EQ(p.rucksack.CurrentArmorText->text(), "钢甲");
    p.rucksack.AddSteelArmorBelongingsNumber();
    p.Frames(1);
    EXPECT_EQ(p.rucksack.CurrentArmorText->text(), "皮甲");
}

TEST(Belongings, LabelsRoundAsEachListShowsThem) {
    TestWorld tw;
    Pack p;
    Belongings& r = p.rucksack;
    r.baconBelongingsText = tw.Label("baconBelongingsText");
    r.baconBelongingsTextR = tw.Label("baconBelongingsTextR");
    r.watherBelongingsText = tw.Label("watherBelongingsText");
    r.meatBelongingsTextR = tw.Label("meatBelongingsTextR");
    r.currencyNumberTextR = tw.Label("currencyNumberTextR");
    r.carryText = tw.Label("carryText");
    r.carryTextR = tw.Label("carryTextR");
    r.carryMaxTextR = tw.Label("carryMaxTextR");
    // The load comes out at 2.25, from the cured meat alone: the raw meat and caps add nothing.
    // The packing list shows it as 2, the other list as 2.2, while raw meat keeps its half.
    r.baconBelongings = 2.25f;
    r.meatBelongings = 2.5f;
    r.currencylongings = 30;
    // Above the point where the village water is reset to 10, so the 12.75 survives and its label
    // reads 12.
    p.store.watherNumber = 12.75f;
    p.Frames(2);  // the water is filled and the load counted after the labels are written
    EXPECT_EQ(r.baconBelongingsText->text(), "2");
    EXPECT_EQ(r.baconBelongingsTextR->text(), "2");
    EXPECT_EQ(r.watherBelongingsText->text(), "12");
    EXPECT_EQ(r.meatBelongingsTextR->text(), "2.5");
    EXPECT_EQ(r.currencyNumberTextR->text(), "30");
    EXPECT_EQ(r.carryText->text(), "2");
    EXPECT_EQ(r.carryTextR->text(), "2.2");
    EXPECT_EQ(r.carryMaxTextR->text(), "10");
}

TEST(Belongings, ArmourRowsOfThePackingListShowWhatIsPacked) {
    TestWorld tw;
    Pack p;
    Belongings& r = p.rucksack;
    host::ui::Text* Belongings::*labels[] = {
        &Belongings::leatherArmorBelongingsText, &Belongings::armorBelongingsText,
        &Belongings::steelArmorBelongingsText, &Belongings::alloyArmorBelongingsText,
        &Belongings::steelArmorgunBelongingsText};
    for (std::size_t i = 0; i < std::size(labels); ++i)
        r.*labels[i] = tw.Label("armour " + std::to_string(i));
    p.store.leatherArmor = 1;
    p.store.steelArmorgun = 1;
    r.AddLeatherArmorBelongingsNumber();
    r.AddSteelArmorgunBelongingsNumber();
    p.Frames(1);
    EXPECT_EQ(r.leatherArmorBelongingsText->text(), "1");
    // A row whose armour was not packed shows 0, not an empty label.
    EXPECT_EQ(r.armorBelongingsText->text(), "0");
    EXPECT_EQ(r.steelArmorgunBelongingsText->text(), "1");
    r.ReduceLeatherArmorBelongingsNumber();
    // Unpacking changes the count at once, but the label needs another frame to follow.
    p.Frames(1);
    EXPECT_EQ(r.leatherArmorBelongingsText->text(), "0");
}

}  // namespace
