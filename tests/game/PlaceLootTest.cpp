/*
 * Opens loot places and checks what reaches the rucksack, what the rows show and what closing
 * leaves behind. A test fills some of the four name and amount slots of a place already entered,
 * scripts the random draws if a slot asks for one, and calls the plain or the torch opening. Slots
 * are read at the opening, so setting them after entry is early enough. Cases in a loop build a
 * fresh LootPlace, because an opening changes the rucksack and can change the slot names too.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Scripts/PlaceLoot.h"
#include "game/Scripts/place.h"
#include "tests/game/PlaceTestMap.h"

namespace {

// A loot place, entered, with its panel closed; the torch opening needs one torch.
struct LootPlace {
    // Has to stay declared before the place, whose initializer calls into it; members are
    // initialized in declaration order.
    PlaceTestMap m;
    place& p = m.Place("loot");

    // Kind and condition are set before the first frame, because the place wires its buttons when
    // it starts. Walking in comes last, so the event panel is already open when a test begins.
    LootPlace() {
        p.button01Type = 2;
        p.ConditionText = "火把";
        p.isCondition = true;
        m.Frame();
        m.WalkInto(p);
    }
    Belongings& rucksack() { return m.rucksack; }
};

TEST(PlaceLoot, AllSlotsEmptyOpensThePanelWithoutRows) {
    LootPlace l;
    l.p.GoodsPlaneOpen();
    EXPECT_TRUE(l.p.goodsPlane->activeSelf());
    // Opening the loot replaces the event panel; the two are not shown together.
    EXPECT_FALSE(l.p.eventPlane->activeSelf());
    // A row is shown when its slot has a name, so four empty slots leave four hidden rows.
    for (host::Object* row :
         {l.p.goodsDownTextObj01, l.p.goodsDownTextObj02, l.p.goodsDownTextObj03, l.p.goodsDownTextObj04})
        EXPECT_FALSE(row->activeSelf());
    EXPECT_EQ(l.p.goodsDownText01->text(), "");
}

TEST(PlaceLoot, FixedNamesGiveTheirAmountsWithTheAmountInTheRow) {
    LootPlace l;
    l.p.goodsText01 = "子弹";
    l.p.goodsNumber01 = 2.5f;
    l.p.goodsText02 = "复合防弹衣";
    l.p.goodsNumber02 = 1;
    l.p.goodsText04 = "数据核心";
    l.p.goodsNumber04 = 2;
    l.p.GoodsPlaneOpen();

    // The row is the name followed directly by the amount, with decimals kept only where there are
    // some: 2.5, but 1 and 2.
    EXPECT_EQ(l.p.goodsDownText01->text(), "子弹2.5");
    EXPECT_EQ(l.rucksack().bulletBelongings, 2.5f);
    EXPECT_EQ(l.p.goodsDownText02->text(), "复合防弹衣1");
    EXPECT_EQ(l.rucksack().steelArmorgunBelongings, 1);
    EXPECT_EQ(l.p.goodsDownText04->text(), "数据核心2");
    EXPECT_EQ(l.rucksack().dataCoreBelongings, 2);
    EXPECT_TRUE(l.p.goodsDownTextObj01->activeSelf());
    EXPECT_FALSE(l.p.goodsDownTextObj03->activeSelf());  // its slot is empty
}

TEST(PlaceLoot, EveryCommonNameFillsItsRucksackField) {
    struct Case {
        const char* name;
        float Belongings::*field;
    };
    const Case cases[] = {
        {"子弹", &Belongings::bulletBelongings},         {"药品", &Belongings::drugBelongings},
        {"合金长枪", &Belongings::alloySpearBelongings}, {"砍刀", &Belongings::chopperBelongings},
        {"机关枪", &Belongings::machineGunBelongings},   {"复合防弹衣", &Belongings::steelArmorgunBelongings},
        {"熏肉", &Belongings::baconBelongings},          {"合金", &Belongings::alloyBelongings},
        {"纪念品", &Belongings::giftBelongings},         {"数据核心", &Belongings::dataCoreBelongings},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LootPlace l;
        // The torch opening uses this up; without it the loot panel would stay shut and the
        // rucksack field would remain 0.
        l.rucksack().torchBelongings = 1;
        // The names go through slot 4 of the torch opening, so a name that worked only in slot 3
        // or only on the plain opening would fail here.
        l.p.goodsText04 = c.name;
        l.p.goodsNumber04 = 3;
        l.p.IsConditionGoodsPlaneOpen();
        EXPECT_EQ(l.rucksack().*c.field, 3);
        EXPECT_EQ(l.p.goodsDownText04->text(), std::string(c.name) + "3");
    }
}

TEST(PlaceLoot, SlotThreeGivesItsExtraNamesOnlyOnThePlainOpening) {
    struct Case {
        const char* name;
        float Belongings::*field;
    };
    const Case cases[] = {
        {"铁", &Belongings::cutterBelongings},
        {"钢", &Belongings::steelBelongings},
        {"护身符", &Belongings::amuletBelongings},
        {"瓶盖", &Belongings::currencylongings},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LootPlace plain;
        plain.p.goodsText03 = c.name;
        plain.p.goodsNumber03 = 4;
        plain.p.goodsText02 = c.name;  // not slot 3: nothing
        plain.p.goodsNumber02 = 4;
        plain.p.GoodsPlaneOpen();
        EXPECT_EQ(plain.rucksack().*c.field, 4);
        EXPECT_EQ(plain.p.goodsDownText03->text(), std::string(c.name) + "4");
        // The row depends on the slot having a name, not on the name being known there: it is
        // shown, but its text is never written.
        EXPECT_TRUE(plain.p.goodsDownTextObj02->activeSelf());
        EXPECT_EQ(plain.p.goodsDownText02->text(), "");

        // The same name and amount in slot 3, now through the torch opening, must give nothing.
        LootPlace torch;
        torch.rucksack().torchBelongings = 1;
        torch.p.goodsText03 = c.name;
        torch.p.goodsNumber03 = 4;
        // Old text is put in first, so that finding it unchanged proves the opening did not write
        // to the label.
        torch.p.goodsDownText03->SetText("旧标签");
        torch.p.IsConditionGoodsPlaneOpen();
        EXPECT_EQ(torch.rucksack().*c.field, 0);
        EXPECT_TRUE(torch.p.goodsDownTextObj03->activeSelf());
        EXPECT_EQ(torch.p.goodsDownText03->text(), "旧标签");
    }
}

TEST(PlaceLoot, UnknownNameShowsItsRowAndGivesNothing) {
    LootPlace l;
    l.p.goodsText01 = "木头";  // an item, but not one that places give
    l.p.goodsNumber01 = 5;
    // Filled beforehand for the same reason: an unknown name must leave the label as it was, not
    // clear it.
    l.p.goodsDownText01->SetText("木头?");
    l.p.GoodsPlaneOpen();
    EXPECT_TRUE(l.p.goodsDownTextObj01->activeSelf());
    EXPECT_EQ(l.p.goodsDownText01->text(), "木头?");
    EXPECT_EQ(l.rucksack().woodBelongings, 0);
}

TEST(PlaceLoot, RandomSlotDrawsOnceAndKeepsTheDrawnName) {
    LootPlace l;
    l.p.goodsText02 = "随机";
    l.p.goodsNumber02 = 6;
    // The first draw picks the entry and the second the amount: entry 7 is 瓶盖, and 100 lies within
    // its range of 70 to 147. The slot's own amount of 6 plays no part in a draw.
    l.m.world.random().Script({7, 100});
    l.p.GoodsPlaneOpen();
    EXPECT_EQ(l.p.goodsText02, "瓶盖");
    EXPECT_EQ(l.p.goodsDownText02->text(), "瓶盖100");
    EXPECT_EQ(l.rucksack().currencylongings, 100);
    EXPECT_TRUE(l.p.goodsDownTextObj02->activeSelf());

    // Opened again, the drawn name is a fixed name: bottle caps are no loot of slot 2.
    l.p.GoodsPlaneOpen();
    // Nothing is left of the script after two openings, and the totals below have not moved, so
    // the second opening neither drew nor gave.
    EXPECT_EQ(l.m.world.random().scriptedLeft(), 0u);
    EXPECT_EQ(l.p.goodsDownText02->text(), "瓶盖100");
    EXPECT_EQ(l.rucksack().currencylongings, 100);
}

TEST(PlaceLoot, RandomDrawThatBecomesAFixedNameGivesTheSlotsAmountNextTime) {
    LootPlace l;
    l.p.goodsText01 = "随机";
    l.p.goodsNumber01 = 6;
    // Entry 0 is 熏肉, amount 5. The drawn name replaces 随机 in the slot, so the second opening takes
    // it as fixed and uses goodsNumber01, which is 6; together they make 11.
    l.m.world.random().Script({0, 5});
    l.p.GoodsPlaneOpen();
    EXPECT_EQ(l.p.goodsDownText01->text(), "熏肉5");
    l.p.GoodsPlaneOpen();
    EXPECT_EQ(l.p.goodsDownText01->text(), "熏肉6");
    EXPECT_EQ(l.rucksack().baconBelongings, 11);
}

TEST(PlaceLoot, EveryRandomEntryAtBothBounds) {
    struct Case {
        int entry;
        const char* name;
        float Belongings::*field;
        int lo, hi;
    };
    // The entry numbers are the values of the first draw, so reordering the random table in the
    // game breaks this list.
    const Case cases[] = {
        {0, "熏肉", &Belongings::baconBelongings, 3, 9},
        {1, "药品", &Belongings::drugBelongings, 1, 3},
        {2, "铁", &Belongings::cutterBelongings, 3, 7},
        {3, "钢", &Belongings::steelBelongings, 3, 7},
        {4, "布料", &Belongings::clothBelongings, 3, 12},
        {5, "鳞片", &Belongings::scaleBelongings, 2, 10},
        {6, "皮革", &Belongings::leatherBelongings, 2, 13},
        {7, "瓶盖", &Belongings::currencylongings, 70, 147},
        {8, "合金", &Belongings::alloyBelongings, 2, 5},
    };
    for (const Case& c : cases) {
        // Scripted draws are clamped into the range, so if the range were narrower than lo to hi,
        // one of these amounts would come back changed and the row text would differ.
        for (int amount : {c.lo, c.hi}) {
            SCOPED_TRACE(std::string(c.name) + std::to_string(amount));
            LootPlace l;
            l.p.goodsText01 = "随机";
            l.m.world.random().Script({static_cast<double>(c.entry), static_cast<double>(amount)});
            l.p.GoodsPlaneOpen();
            EXPECT_EQ(l.p.goodsText01, c.name);
            EXPECT_EQ(l.p.goodsDownText01->text(), c.name + std::to_string(amount));
            EXPECT_EQ(l.rucksack().*c.field, static_cast<float>(amount));
        }
    }
}

// Scripted draws beyond a range are clamped into it, so a draw of 7 shows where the
// alloy range ends: 5 in other slots, 7 in slot 3 of either opening.
TEST(PlaceLoot, SlotThreeDrawsAlloyFromTwoToSeven) {
    struct Case {
        const char* name;
        int slot;
        bool torchOpening;
        int drawn;
        const char* row;
    };
    const Case cases[] = {
        {"slot 3, plain, low", 3, false, 2, "合金2"}, {"slot 3, plain, high", 3, false, 7, "合金7"},
        {"slot 3, torch, high", 3, true, 7, "合金7"}, {"slot 1, plain", 1, false, 7, "合金5"},
        {"slot 4, torch", 4, true, 7, "合金5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LootPlace l;
        std::string* names[] = {&l.p.goodsText01, &l.p.goodsText02, &l.p.goodsText03, &l.p.goodsText04};
        host::ui::Text* rows[] = {l.p.goodsDownText01, l.p.goodsDownText02, l.p.goodsDownText03,
                                  l.p.goodsDownText04};
        *names[c.slot - 1] = "随机";
        // Given in every case for simplicity; the plain opening has no need of it.
        l.rucksack().torchBelongings = 1;
        // Entry 8 is 合金. A second draw of 7 comes back as 7 where the range ends at 7, and as 5
        // where it ends at 5.
        l.m.world.random().Script({8, static_cast<double>(c.drawn)});
        if (c.torchOpening)
            l.p.IsConditionGoodsPlaneOpen();
        else
            l.p.GoodsPlaneOpen();
        EXPECT_EQ(rows[c.slot - 1]->text(), c.row);
        // Both draws must be used up, one for the entry and one for the amount.
        EXPECT_EQ(l.m.world.random().scriptedLeft(), 0u);
    }
}

TEST(PlaceLoot, TorchOpeningTakesOneTorch) {
    LootPlace with;
    with.rucksack().torchBelongings = 1;
    with.p.goodsText01 = "药品";
    with.p.goodsNumber01 = 2;
    with.p.IsConditionGoodsPlaneOpen();
    // The torch is spent, going from 1 to 0, in the same call that hands over the loot.
    EXPECT_EQ(with.rucksack().torchBelongings, 0);
    EXPECT_EQ(with.rucksack().drugBelongings, 2);
    EXPECT_TRUE(with.p.goodsPlane->activeSelf());
    EXPECT_FALSE(with.p.eventPlane->activeSelf());

    LootPlace without;
    without.p.goodsText01 = "药品";
    without.p.goodsNumber01 = 2;
    // With no torch the call changes nothing: the count stays at 0 instead of going negative, no
    // goods are given, and the event panel remains so that the player can still leave.
    without.p.IsConditionGoodsPlaneOpen();
    EXPECT_EQ(without.rucksack().torchBelongings, 0);
    EXPECT_EQ(without.rucksack().drugBelongings, 0);
    EXPECT_FALSE(without.p.goodsPlane->activeSelf());
    EXPECT_TRUE(without.p.eventPlane->activeSelf());
    EXPECT_FALSE(without.p.goodsDownTextObj01->activeSelf());
}

TEST(PlaceLoot, OverloadedRucksackReceivesEverything) {
    LootPlace l;
    l.rucksack().baconBelongings = 60;
    // The carry total is worked out by hand because no frame runs between filling the rucksack and
    // the check below.
    l.rucksack().carry = l.rucksack().ComputeCarry();
    // Makes sure the rucksack really is over its limit first; otherwise the test would pass even
    // if loot were refused for weight.
    ASSERT_GT(l.rucksack().carry, l.rucksack().carryMax + 1);
    l.p.goodsText01 = "机关枪";
    l.p.goodsNumber01 = 2;
    l.p.goodsText02 = "熏肉";
    l.p.goodsNumber02 = 20;
    l.p.goodsText03 = "钢";
    l.p.goodsNumber03 = 8;
    l.p.goodsText04 = "随机";
    // Entry 5 is 鳞片, and 10 is the top of its range, so the draw stands as it is.
    l.m.world.random().Script({5, 10});
    l.p.GoodsPlaneOpen();
    EXPECT_EQ(l.rucksack().machineGunBelongings, 2);
    // 60 already carried plus 20 from slot 2: loot is added to the field, not written over it.
    EXPECT_EQ(l.rucksack().baconBelongings, 80);
    EXPECT_EQ(l.rucksack().steelBelongings, 8);
    EXPECT_EQ(l.rucksack().scaleBelongings, 10);
}

TEST(PlaceLoot, ClosingMarksThePlaceAndResumesEncounters) {
    LootPlace l;
    // This place has no chain to set the flag, so it is raised by hand to make the clearing
    // visible.
    l.m.manager.isSpecialAdditional = true;
    l.p.GoodsPlaneOpen();
    ASSERT_TRUE(l.m.manager.isSpecialEnemy);  // set on entry
    // For a loot place this button closes the panel and marks the place as used; opening the panel
    // by itself does not mark it.
    l.p.button03->Press();
    EXPECT_TRUE(l.p.isOpenThis);
    EXPECT_FALSE(l.m.manager.isSpecialEnemy);
    EXPECT_FALSE(l.m.manager.isSpecialAdditional);
    EXPECT_FALSE(l.p.goodsPlane->activeSelf());
    EXPECT_FALSE(l.p.eventPlane->activeSelf());
}

}  // namespace
