/*
 * Checks when rows appear and disappear in the village overview, the village's item list and the
 * rucksack panel. The overview tests start a scene around a store and step it with Frame, while
 * the list tests fill a plain store and rucksack and call Update by hand. Tables of pointers to
 * members let one loop drive many rows: a count is set, one update runs, and the row's activeSelf
 * is read. Building and village rows stay shown once they have appeared, whereas the panel hides
 * its coal row again at zero.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/BelongingsUnlockSetActive.h"
#include "game/Scripts/GoodsUnlockSetActive.h"
#include "game/Scripts/Overview.h"
#include "game/Scripts/goods.h"
#include "tests/game/Labelled.h"

namespace {

using OverviewRow = host::Object* Overview::*;
using OverviewLabel = host::ui::Text* Overview::*;

// Ties a count in the store to the row and label that display it. Pointers to members are used
// because each test builds its own store and overview, so the table can't hold addresses of real
// objects.
struct BuildingRow {
    float goods::*count;
    OverviewRow row;
    OverviewLabel label;
};

// The population and baited trap rows are left out, since they already show in a new village,
// while the rows listed here must stay hidden until their count rises.
const BuildingRow kBuildings[] = {
    {&goods::smallHandcart, &Overview::smallHandcartObject, &Overview::smallHandcartText},
    {&goods::frameHouse, &Overview::frameHouseObject, &Overview::frameHouseText},
    {&goods::hunterHouse, &Overview::hunterHouseObject, &Overview::hunterHouseText},
    {&goods::tradeStack, &Overview::tradeStackObject, &Overview::tradeStackText},
    {&goods::tannery, &Overview::tanneryObject, &Overview::tanneryText},
    {&goods::baconHouse, &Overview::baconHouseObject, &Overview::baconHouseText},
    {&goods::toolHouse, &Overview::toolHouseObject, &Overview::toolHouseText},
    {&goods::stellHouse, &Overview::stellHouseObject, &Overview::stellHouseText},
    {&goods::ordnanceHouse, &Overview::ordnanceHouseObject, &Overview::ordnanceHouseText},
    {&goods::coalMine, &Overview::coalMineObject, &Overview::coalMineText},
    {&goods::cutterMine, &Overview::cutterMineObject, &Overview::cutterMineText},
    {&goods::sulfurMine, &Overview::sulfurMineObject, &Overview::sulfurMineText},
    {&goods::compass, &Overview::compassObject, &Overview::compassText},
};

// The overview after the real store, as the scene runs them, every row hidden.
struct OverviewScene {
    // Must stay the first member: members are initialised in declaration order, and the two
    // references below are bound to components attached to this world.
    TestWorld tw;
    ::goods& store = tw.Attach<::goods>("goods");
    Overview& overview = tw.Attach<Overview>("Overview");

    OverviewScene() {
        GiveLabels(tw, store);
        overview.goods = &store;
        overview.peopleObject = tw.Group("peopleObject");
        overview.trapBaitObject = tw.Group("trapBaitObject");
        overview.peopleNumberText = tw.Label("peopleNumberText");
        overview.peopleMaxNumberText = tw.Label("peopleMaxNumberText");
        overview.trapBaitText = tw.Label("trapBaitText");
        int n = 0;
        // The row and its label share one number, because n is advanced in the label line only.
        // The test below traces the row's id to tell which building failed.
        for (const BuildingRow& b : kBuildings) {
            overview.*b.row = tw.Group("row" + std::to_string(n));
            overview.*b.label = tw.Label("label" + std::to_string(n++));
        }
        // Starts the scene last, so that the store and the rows and labels set above are in place
        // before any component starts or updates.
        tw.world.StartScene();
    }
    bool Shown(OverviewRow row) const { return (overview.*row)->activeSelf(); }
};

// The test sets no counts, so the expected 1 person, room for 2 and 0 baited traps are what the
// store holds after its own start and one frame.
TEST(Overview, NewVillageShowsOnlyPopulationAndBaitedTraps) {
    OverviewScene s;
    s.tw.world.Frame();
    EXPECT_TRUE(s.Shown(&Overview::peopleObject));
    EXPECT_TRUE(s.Shown(&Overview::trapBaitObject));
    EXPECT_EQ(s.overview.peopleNumberText->text(), "1");
    EXPECT_EQ(s.overview.peopleMaxNumberText->text(), "2");
    EXPECT_EQ(s.overview.trapBaitText->text(), "0");
    for (const BuildingRow& b : kBuildings) EXPECT_FALSE(s.Shown(b.row));
}

TEST(Overview, BaitedTrapsAreTheSmallerOfBaitAndTraps) {
    OverviewScene s;
    struct Case {
        float bait, traps;
        const char* shown;
    };
    // Covers bait as the limit (2 of 5 traps), traps as the limit (7 baits for 3 traps) and no
    // bait at all. One scene serves all three, so the label must also follow the number down from
    // 3 to 0.
    for (const Case& c : {Case{2, 5, "2"}, Case{7, 3, "3"}, Case{0, 4, "0"}}) {
        s.store.baitNumber = c.bait;
        s.store.trap = c.traps;
        s.tw.world.Frame();
        EXPECT_EQ(s.overview.trapBaitText->text(), c.shown);
    }
}

TEST(Overview, BuildingRowAppearsWithTheFirstAndStays) {
    // Builds a new scene per building, because a row that has appeared stays and would otherwise
    // carry over into the next pass.
    for (const BuildingRow& b : kBuildings) {
        OverviewScene s;
        SCOPED_TRACE((s.overview.*b.row)->id());
        s.store.*b.count = 3;
        s.tw.world.Frame();
        EXPECT_TRUE(s.Shown(b.row));
        EXPECT_EQ((s.overview.*b.label)->text(), "3");

        // Lost again: the row stays and keeps the last count it showed.
        s.store.*b.count = 0;
        // The frame runs with the count at 0, so the label still reading 3 shows that the overview
        // skips the text as well as the hiding.
        s.tw.world.Frame();
        EXPECT_TRUE(s.Shown(b.row));
        EXPECT_EQ((s.overview.*b.label)->text(), "3");
    }
}

// The village lists and the rucksack panel on a store and rucksack of their own.
struct Lists {
    // Supplies the objects used as rows. StartScene is never called here, so nothing changes
    // between the explicit Update calls of a test.
    TestWorld tw;
    ::goods store;
    Belongings rucksack;
    BelongingsUnlockSetActive village;
    GoodsUnlockSetActive panel;

    // Both lists read the same rucksack, but only the village list is given a store, so the
    // panel's rows can depend on carried goods alone.
    Lists() {
        village.goods = &store;
        village.belongings = &rucksack;
        panel.belongings = &rucksack;
        GiveRows(tw, village);
        GiveRows(tw, panel);
    }
    // Puts a new object in the list's field and returns it, so a test must call this before
    // Update. The type of the member pointer picks the overload, village here and panel below.
    host::Object* Row(host::Object* BelongingsUnlockSetActive::*row) {
        return village.*row = tw.Group("village " + std::to_string(rows++));
    }
    host::Object* Row(host::Object* GoodsUnlockSetActive::*row) {
        return panel.*row = tw.Group("panel " + std::to_string(rows++));
    }
    // Shared by both overloads, so names keep distinct numbers even when a test asks for rows of
    // both lists.
    int rows = 0;
};

TEST(BelongingsUnlockSetActive, RowAppearsOnceTheItemExistsAndIsNeverHidden) {
    using V = BelongingsUnlockSetActive;
    struct Case {
        const char* name;
        host::Object* V::*row;
        std::function<void(Lists&)> have;
        bool shown;
    };
    // The pairs matter here: fur, torches and steel armour count only when they are in the store,
    // while bullets, medicine, amulets and several weapons already count when carried. The last
    // case changes nothing and expects its row to stay hidden.
    const Case cases[] = {
        {"fur in store", &V::furObject, [](Lists& l) { l.store.furNumber = 1; }, true},
        {"fur carried only", &V::furObject, [](Lists& l) { l.rucksack.furBelongings = 1; }, false},
        {"bait in store", &V::baitObject, [](Lists& l) { l.store.baitNumber = 4; }, true},
        {"bullets carried", &V::bulletObject, [](Lists& l) { l.rucksack.bulletBelongings = 10; }, true},
        {"medicine carried", &V::drugObject, [](Lists& l) { l.rucksack.drugBelongings = 1; }, true},
        {"amulet carried", &V::amuletObject, [](Lists& l) { l.rucksack.amuletBelongings = 1; }, true},
        {"spear carried", &V::boneSpearObject, [](Lists& l) { l.rucksack.boneSpearBelongings = 1; }, true},
        {"machete carried", &V::chopperObject, [](Lists& l) { l.rucksack.chopperBelongings = 1; }, true},
        {"lasso carried", &V::lassoObject, [](Lists& l) { l.rucksack.lassoBelongings = 1; }, true},
        {"gun in store", &V::machineGunObject, [](Lists& l) { l.store.machineGun = 1; }, true},
        {"torch carried only", &V::torchObject, [](Lists& l) { l.rucksack.torchBelongings = 1; }, false},
        {"torch in store", &V::torchObject, [](Lists& l) { l.store.torchNumber = 1; }, true},
        {"armour carried only", &V::steelArmorObject, [](Lists& l) { l.rucksack.steelArmorBelongings = 1; },
         false},
        {"vest in store", &V::steelArmorgunObject, [](Lists& l) { l.store.steelArmorgun = 1; }, true},
        {"companion", &V::littleGirlObject, [](Lists& l) { l.rucksack.littleGirl = 1; }, true},
        {"skill", &V::huangYeDaShiObject, [](Lists& l) { l.rucksack.huangYeDaShi = 1; }, true},
        {"nothing", &V::currencyObject, [](Lists&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture per case keeps the goods of one case from showing the row of the next.
        Lists l;
        host::Object* row = l.Row(c.row);
        c.have(l);
        l.village.Update();
        EXPECT_EQ(row->activeSelf(), c.shown);
    }
}

TEST(BelongingsUnlockSetActive, SellingTheLastLeavesTheRowShown) {
    Lists l;
    host::Object* row = l.Row(&BelongingsUnlockSetActive::leatherObject);
    l.store.leatherNumber = 1;
    l.village.Update();
    // The second Update sees a count of 0. The row must survive it, unlike the panel's coal row,
    // which is hidden again in that situation.
    l.store.leatherNumber = 0;
    l.village.Update();
    EXPECT_TRUE(row->activeSelf());
}

// The store is left untouched, so the mark in the rucksack must be enough to show the row.
TEST(BelongingsUnlockSetActive, MarkRowsFollowTheRucksackAlone) {
    Lists l;
    host::Object* row = l.Row(&BelongingsUnlockSetActive::shanBiObject);
    l.rucksack.shanBi = 1;
    l.village.Update();
    EXPECT_TRUE(row->activeSelf());
}

TEST(GoodsUnlockSetActive, RowsFollowWholeUnitsButWaterAndCuredMeatKeepFractions) {
    using P = GoodsUnlockSetActive;
    struct Case {
        const char* name;
        host::Object* P::*row;
        float Belongings::*count;
        float value;
        bool shown;
    };
    // The same 0.5 shows cured meat but not coal: coal needs at least one whole unit, while cured
    // meat and water show for any fraction tried here.
    const Case cases[] = {
        {"half a cured meat", &P::baconObject, &Belongings::baconBelongings, 0.5f, true},
        {"half a coal", &P::coalObject, &Belongings::coalBelongings, 0.5f, false},
        {"one coal", &P::coalObject, &Belongings::coalBelongings, 1, true},
        {"a sip of water", &P::watherObject, &Belongings::watherBelongings, 0.25f, true},
        {"bottle caps", &P::currencyObject, &Belongings::currencylongings, 12, true},
        {"a souvenir", &P::giftObject, &Belongings::giftBelongings, 1, true},
        {"a data core", &P::dataCoreObject, &Belongings::dataCoreBelongings, 2, true},
        {"no sulfur", &P::sulfurObject, &Belongings::sulfurBelongings, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lists l;
        host::Object* row = l.Row(c.row);
        l.rucksack.*c.count = c.value;
        l.panel.Update();
        EXPECT_EQ(row->activeSelf(), c.shown);
    }
}

TEST(GoodsUnlockSetActive, EmptiedRowsHideExceptWaterAndCuredMeat) {
    Lists l;
    host::Object* coal = l.Row(&GoodsUnlockSetActive::coalObject);
    host::Object* water = l.Row(&GoodsUnlockSetActive::watherObject);
    host::Object* bacon = l.Row(&GoodsUnlockSetActive::baconObject);
    l.rucksack.coalBelongings = 3;
    l.rucksack.watherBelongings = 3;
    l.rucksack.baconBelongings = 3;
    // The first Update shows the rows with 3 of each. Without it, the later checks on water and
    // cured meat would not tell a row that stays from one that never appeared.
    l.panel.Update();
    l.rucksack.coalBelongings = l.rucksack.watherBelongings = l.rucksack.baconBelongings = 0;
    l.panel.Update();
    EXPECT_FALSE(coal->activeSelf());
    EXPECT_TRUE(water->activeSelf());
    EXPECT_TRUE(bacon->activeSelf());
}

TEST(GoodsUnlockSetActive, BareHandsWhileNoWeaponIsCarried) {
    // These seven counts are the ones that replace bare hands. A new weapon that should do so
    // belongs in this list as well.
    float Belongings::*const weapons[] = {
        &Belongings::boneSpearBelongings,  &Belongings::ironSwordBelongings,
        &Belongings::steelSwordBelongings, &Belongings::alloySpearBelongings,
        &Belongings::shotGunBelongings,    &Belongings::machineGunBelongings,
        &Belongings::chopperBelongings,
    };
    Lists l;
    host::Object* box = l.Row(&GoodsUnlockSetActive::boxObject);
    l.rucksack.lassoBelongings = 1;  // a lasso is no weapon to strike with
    l.rucksack.bulletBelongings = 50;
    l.panel.Update();
    EXPECT_TRUE(box->activeSelf());

    for (float Belongings::*w : weapons) {
        l.rucksack.*w = 1;
        l.panel.Update();
        EXPECT_FALSE(box->activeSelf());
        l.rucksack.*w = 0.5f;  // less than a whole weapon is none
        // Calls the bare hands check directly instead of through Update, so it must bring the box
        // back by itself after Update has hidden it.
        l.panel.Boxing();
        EXPECT_TRUE(box->activeSelf());
        // Clears the weapon so that the next pass tests its own weapon alone.
        l.rucksack.*w = 0;
    }
}

}  // namespace
