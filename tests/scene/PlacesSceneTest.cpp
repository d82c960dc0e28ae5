// The map's places on the real scene, with the tests' map: entering and leaving,
// torches, refuges, mines, replacements, place loot, chains and the guard of an
// ending site.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "ExpeditionFixture.h"
#include "game/Scripts/PlaceLoot.h"
#include "game/Scripts/place.h"

namespace {

// The alpha shows a place's state in these tests: 1 when it can be used, 0.5 when it is used up
// but still drawn, 0 when it has given way. These values are set, not computed, so exact
// comparison works.
float Alpha(Expedition& e, const std::string& sprite) {
    return e.world().FindAs<host::ui::Sprite>(sprite)->color().a;
}

// Follows one open panel through both states. Without a torch the action button takes the press
// and changes nothing; with one, the same button spends it, closes the panel and starts the fight.
TEST(PlacesScene, ATorchPlaceNeedsATorchAndUsesOne) {
    Expedition e;
    e.Depart();
    e.Enter("place/crypt");
    ASSERT_TRUE(e.Shown("place/crypt/eventPlane"));
    EXPECT_EQ(e.TextOf("place/crypt/eventTextLabel"), "墓穴");
    EXPECT_EQ(e.TextOf("place/crypt/descriptionTextLabel"), "里面漆黑一片。");
    EXPECT_EQ(e.TextOf("place/crypt/button01TextLabel"), "需要火把");
    EXPECT_EQ(e.TextOf("place/crypt/button02TextLabel"), "离开");
    ASSERT_EQ(e.Press("place/crypt/button01"), "");
    EXPECT_TRUE(e.Shown("place/crypt/eventPlane")) << "nothing happens without a torch";
    EXPECT_FALSE(e.Shown("attackPlane"));

    // The torch arrives while the panel is open, so the caption has to change in place, without
    // the walker entering again. The frame gives the panel its chance to do so.
    e.Set("Belongings.torchBelongings", "1");
    e.game->Frame();
    EXPECT_EQ(e.TextOf("place/crypt/button01TextLabel"), "使用火把");
    ASSERT_EQ(e.Press("place/crypt/button01"), "");
    EXPECT_TRUE(e.Shown("attackPlane"));
    EXPECT_FALSE(e.Shown("place/crypt/eventPlane"));
    // The one torch is taken by the press that opens the fight, not on entering.
    EXPECT_EQ(e.Get("Belongings.torchBelongings"), "0");
    EXPECT_EQ(e.TextOf("placePointText"), "墓穴");
    EXPECT_EQ(e.TextOf("EnemyNameText"), "守墓人");
    EXPECT_EQ(e.Get("enemy.maxHp"), "10");
}

// Entering sets isSpecialEnemy and leaving clears it, which lets random encounters go on.
// isOpenThis stays false throughout, as it marks a place as used, and looking in is not using it.
TEST(PlacesScene, LeavingKeepsThePlaceFreshAndEncountersResume) {
    Expedition e;
    e.Depart();
    e.Enter("place/den");
    ASSERT_TRUE(e.Shown("place/den/eventPlane"));
    EXPECT_EQ(e.Get("EncountersEnemyManager.isSpecialEnemy"), "true");
    // The panel holds the walker.
    e.WalkTo(0, 3);
    // Half a second is time enough to move visibly if the walk were allowed; x has to stay at the
    // den's 4.
    e.Seconds(0.5);
    EXPECT_NEAR(e.Position().x, 4, 0.05);
    ASSERT_EQ(e.Press("place/den/button02"), "");
    EXPECT_FALSE(e.Shown("place/den/eventPlane"));
    EXPECT_EQ(e.Get("EncountersEnemyManager.isSpecialEnemy"), "false");
    EXPECT_EQ(e.Get("place[den].isOpenThis"), "false");
    // The walker goes out of the place first, so that coming back is a new entry and not a stay
    // inside.
    e.StepOut();
    e.Enter("place/den");
    EXPECT_TRUE(e.Shown("place/den/eventPlane")) << "the same panel again";
}

// A refuge goes through a cycle: the water is filled on entering, the place is spent once its
// panel is done with, and it can be used again when the walker sets out from home the next time.
TEST(PlacesScene, ARefugeRefillsWaterAndServesAgainAfterAReturnHome) {
    Expedition e;
    e.Depart();
    e.Set("Belongings.watherBelongings", "-1");
    e.Enter("place/spring");
    // Checked before a button is pressed: coming in is what fills the water. It starts at -1, so
    // the count is set to the maximum and not raised by a fixed amount.
    EXPECT_EQ(e.Get("Belongings.watherBelongings"), e.Get("Belongings.watherMaxBelongings"));
    ASSERT_EQ(e.Press("place/spring/button01"), "");
    ASSERT_EQ(e.Press("place/spring/button03"), "");
    e.game->Frame();
    EXPECT_EQ(e.Get("place[spring].triggerArea"), "false") << "used until the walker is home again";
    EXPECT_EQ(Alpha(e, "place/spring/sprite"), 0.5f);
    EXPECT_EQ(Alpha(e, "place/spring/icon"), 0.1f);

    e.StepOut();
    // Home stands at 0, 0, so walking there ends the trip and brings the village up.
    e.Walk(0, 0);
    ASSERT_TRUE(e.Shown("village"));
    e.game->Frame();
    ASSERT_EQ(e.Press("ClickGoOnAdventureButton"), "");
    // The refuge is checked after the new departure and a frame, not while the village is still
    // shown.
    e.game->Frame();
    EXPECT_EQ(e.Get("place[spring].triggerArea"), "true");
    EXPECT_EQ(Alpha(e, "place/spring/sprite"), 1);
    EXPECT_EQ(Alpha(e, "place/spring/icon"), 1);
    e.Set("Belongings.watherBelongings", "3");
    e.Enter("place/spring");
    EXPECT_TRUE(e.Shown("place/spring/eventPlane"));
    // 3 becomes 20: filled up to the maximum. Adding 20 would have given 23.
    EXPECT_EQ(e.Get("Belongings.watherBelongings"), "20");
}

TEST(PlacesScene, AMineWonIsTheVillagesAndItsWorkersCome) {
    struct Case {
        const char* place;
        const char* mine;  // the store's count
        const char* list;  // the unlock rule that opens its workers
    };
    const Case cases[] = {
        {"coal-pit", "goods.coalMine", "Unlock.isCoalList"},
        {"iron-pit", "goods.cutterMine", "Unlock.isCutterList"},
        {"sulfur-pit", "goods.sulfurMine", "Unlock.isSulfurList"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        const std::string id = std::string("place/") + c.place;
        // Each mine gets an expedition of its own, so neither the bag nor an unlock from the row
        // before can make this one pass.
        Expedition e;
        e.Depart();
        e.Enter(id);
        ASSERT_EQ(e.Press(id + "/button01"), "");
        ASSERT_TRUE(e.Shown("attackPlane"));
        e.WinTheFight();
        ASSERT_TRUE(e.Shown("goodsPlane"));
        EXPECT_TRUE(e.Shown("EncountersEnemyManager/goodsDownTextObj03"))
            << "a place's enemy is looted a tier up";
        // The mine sees the loot panel at its next frame, the unlock rules at the one after.
        e.game->Frame();
        EXPECT_EQ(e.Get(c.mine), "1");
        e.game->Frame();
        EXPECT_EQ(e.Get(std::string("place[") + c.place + "].triggerArea"), "false");
        // Half alpha and not 0: a won mine stays on the map as a used place, while a place with a
        // replacement disappears.
        EXPECT_EQ(Alpha(e, id + "/sprite"), 0.5f);
        EXPECT_EQ(e.Get(c.list), "true");
    }
}

// Winning and closing the loot marks the den as used, but the swap waits until the walker is a
// full unit away. Until then the used den stays in view at half alpha.
TEST(PlacesScene, AUsedPlaceGivesWayToItsReplacementOneUnitAway) {
    Expedition e;
    e.Depart();
    e.Enter("place/den");
    ASSERT_EQ(e.Press("place/den/button01"), "");
    e.WinTheFight();
    ASSERT_EQ(e.Press("goodsPlaneHide"), "");
    EXPECT_EQ(e.Get("place[den].isOpenThis"), "true");
    // The den is at 4, -4, so this is 0.9 units off, just short of the distance; 4, -3 below is
    // exactly 1 and sets off the swap.
    e.Teleport(4, -4 + 0.9f);
    e.Seconds(0.2);
    EXPECT_FALSE(e.Shown("place/den-ruins"));
    EXPECT_EQ(Alpha(e, "place/den/sprite"), 0.5f);
    e.Teleport(4, -3);
    e.game->Frame();
    EXPECT_TRUE(e.Shown("place/den-ruins"));
    EXPECT_EQ(Alpha(e, "place/den/sprite"), 0);
    EXPECT_EQ(e.Get("place[den].triggerArea"), "false");
    // The flag that asked for the swap is cleared by it, and the old place no longer triggers.
    EXPECT_EQ(e.Get("place[den].isOpenThis"), "false");
    e.Enter("place/den-ruins");
    EXPECT_TRUE(e.Shown("place/den-ruins/eventPlane"));
    EXPECT_EQ(e.TextOf("place/den-ruins/button01TextLabel"), "扒开");
}

TEST(PlacesScene, ARandomSlotKeepsTheNameItDrew) {
    Expedition e;
    e.Depart();
    // The cellar is a torch place, so its loot cannot be opened without this.
    e.Set("Belongings.torchBelongings", "1");
    const auto before = e.Number("Belongings.drugBelongings");
    e.Enter("place/cellar");
    ASSERT_EQ(e.Press("place/cellar/button01"), "");
    ASSERT_TRUE(e.Shown("place/cellar/goodsPlane"));
    EXPECT_FALSE(e.Shown("place/cellar/eventPlane"));
    EXPECT_EQ(e.TextOf("place/cellar/goodsDownText01"), "药品1");
    EXPECT_EQ(e.Number("Belongings.drugBelongings"), before + 1);

    // The map says 随机 for slot 2. Opening the loot puts the drawn name in its place, and the row
    // on the panel has to show that same name.
    const std::string drawn = e.Get("place[cellar].goodsText02");
    const placeloot::RandomEntry* entry = nullptr;
    for (const placeloot::RandomEntry& r : placeloot::kRandomTable)
        if (r.name == drawn) entry = &r;
    ASSERT_NE(entry, nullptr) << drawn;
    const std::string row = e.TextOf("place/cellar/goodsDownText02");
    ASSERT_EQ(row.substr(0, drawn.size()), drawn);
    // A row is the name with the amount right behind it, as in 药品1. Cutting off the name by its
    // length in bytes leaves the digits for stoi.
    const int amount = std::stoi(row.substr(drawn.size()));
    // Both ends of the entry's range count as valid.
    EXPECT_GE(amount, entry->lo);
    EXPECT_LE(amount, entry->hi);
    EXPECT_TRUE(e.Shown("place/cellar/goodsDownTextObj02"));
    EXPECT_FALSE(e.Shown("place/cellar/goodsDownTextObj04")) << "an unused slot's row stays hidden";
    EXPECT_EQ(e.Get("place[cellar].isOpenThis"), "false") << "marked when the panel closes";
    ASSERT_EQ(e.Press("place/cellar/button03"), "");
    EXPECT_EQ(e.Get("place[cellar].isOpenThis"), "true");
    EXPECT_EQ(e.Get("EncountersEnemyManager.isSpecialEnemy"), "false");
}

// Slot 3's extra names are given by the plain opening only.
TEST(PlacesScene, SlotThreesIronIsGivenOnlyWithoutTheTorch) {
    Expedition e;
    e.Depart();
    e.Enter("place/depot");
    ASSERT_EQ(e.Press("place/depot/button01"), "");
    EXPECT_EQ(e.TextOf("place/depot/goodsDownText01"), "子弹2.5");
    EXPECT_EQ(e.TextOf("place/depot/goodsDownText03"), "铁4");
    // 铁 from slot 3 goes into the bag under cutterBelongings.
    EXPECT_EQ(e.Get("Belongings.cutterBelongings"), "4");
    EXPECT_EQ(e.Get("Belongings.bulletBelongings"), "2.5");
    // Slot 2 is null in the map, so its row is not shown.
    EXPECT_FALSE(e.Shown("place/depot/goodsDownTextObj02"));

    // The map cannot put iron behind a torch (it would give nothing), so the same
    // place opens with the torch condition here.
    place& depot = *e.node("place/depot")->GetBehaviour<place>();
    depot.isCondition = true;
    depot.ConditionText = "火把";
    e.Set("Belongings.torchBelongings", "1");
    // Called directly, as the place has been opened already and its button is no longer the way
    // in. The torch opening gives the ordinary slots again, so the bullets go from 2.5 to 5, while
    // 铁 stays at 4.
    depot.IsConditionGoodsPlaneOpen();
    EXPECT_EQ(e.Get("Belongings.torchBelongings"), "0");
    EXPECT_EQ(e.Get("Belongings.cutterBelongings"), "4") << "no iron this time";
    EXPECT_EQ(e.Get("Belongings.bulletBelongings"), "5");
}

TEST(PlacesScene, AFightChainLeadsFromOneFightToTheNext) {
    Expedition e;
    e.Depart();
    // hall is reached through gate's continue button alone, so it neither triggers nor draws a
    // sprite.
    EXPECT_EQ(e.Get("place[hall].triggerArea"), "false") << "a chain's stage is not walked into";
    EXPECT_FALSE(e.Shown("place/hall/sprite"));
    e.Enter("place/gate");
    ASSERT_EQ(e.Press("place/gate/button01"), "");
    e.WinTheFight();
    ASSERT_TRUE(e.Shown("goodsPlaneButton01"));
    ASSERT_TRUE(e.Shown("place/gate/additionalGoodsButtonObj"));
    // One press does three things: it closes the battle loot, marks gate as used and opens hall's
    // panel, although the walker has not moved.
    ASSERT_EQ(e.Press("place/gate/additionalGoodsButton"), "");
    EXPECT_FALSE(e.Shown("goodsPlane"));
    EXPECT_FALSE(e.Shown("goodsPlaneButton01"));
    EXPECT_EQ(e.Get("place[gate].isOpenThis"), "true");
    ASSERT_TRUE(e.Shown("place/hall/eventPlane"));
    EXPECT_EQ(e.TextOf("place/hall/eventTextLabel"), "大厅");
    ASSERT_EQ(e.Press("place/hall/button01"), "");
    EXPECT_EQ(e.TextOf("EnemyNameText"), "头目");
    e.WinTheFight();
    EXPECT_TRUE(e.Shown("goodsPlane"));
    EXPECT_FALSE(e.Shown("goodsPlaneButton01")) << "the chain ends here";
    // Cleared once the last fight is won, so random encounters can start again after the chain.
    EXPECT_EQ(e.Get("EncountersEnemyManager.isSpecialEnemy"), "false");
}

TEST(PlacesScene, ALootChainLeadsFromItsLootPanelToAFight) {
    Expedition e;
    e.Depart();
    e.Enter("place/shaft");
    ASSERT_EQ(e.Press("place/shaft/button01"), "");
    ASSERT_TRUE(e.Shown("place/shaft/goodsPlane"));
    EXPECT_TRUE(e.Shown("place/shaft/goodsPlaneButtonObj"));
    // A loot place carries its continue button on its own loot panel, unlike a fight, whose button
    // appears on the shared battle-loot panel.
    ASSERT_EQ(e.Press("place/shaft/goodsPlaneButton"), "");
    EXPECT_FALSE(e.Shown("place/shaft/goodsPlane"));
    EXPECT_EQ(e.Get("place[shaft].isOpenThis"), "true");
    ASSERT_TRUE(e.Shown("place/pit/eventPlane"));
    ASSERT_EQ(e.Press("place/pit/button01"), "");
    EXPECT_EQ(e.TextOf("EnemyNameText"), "井鼠");
}

// fight → loot (opened by itself on the way through) → fight.
TEST(PlacesScene, ALootStageOnTheWayOpensByItself) {
    Expedition e;
    e.Depart();
    // Taken before the store opens, so the check below measures the 2 that were added whatever the
    // bag began with.
    const float alloy = e.Number("Belongings.alloyBelongings");
    e.Enter("place/works");
    ASSERT_EQ(e.Press("place/works/button01"), "");
    e.WinTheFight();
    ASSERT_EQ(e.Press("place/works/additionalGoodsButton"), "");
    // The store is passed through: the press marks it and opens yard's panel at once, and the
    // store's loot follows a frame later. Both panels are then up, so the loot is closed before
    // yard's fight is begun.
    EXPECT_EQ(e.Get("place[store].isOpenThis"), "true");
    EXPECT_TRUE(e.Shown("place/yard/eventPlane"));
    e.game->Frame();
    EXPECT_TRUE(e.Shown("place/store/goodsPlane")) << "the store's loot opens the frame after it is marked";
    EXPECT_EQ(e.Number("Belongings.alloyBelongings"), alloy + 2);
    EXPECT_EQ(e.Get("otherGoods[store].a"), "1");
    ASSERT_EQ(e.Press("place/store/button03"), "");
    EXPECT_FALSE(e.Shown("place/store/goodsPlane"));
    ASSERT_EQ(e.Press("place/yard/button01"), "");
    EXPECT_EQ(e.TextOf("EnemyNameText"), "伏兵");
}

// Each chained place's continue button waits on the battle-loot panel from its
// entry; walking into another chained place puts it away, so that a later loot
// panel never offers an old chain's way on.
TEST(PlacesScene, TheLootPanelOffersOnlyTheChainJustFought) {
    Expedition e;
    e.Depart();
    e.Enter("place/gate");
    ASSERT_EQ(e.Press("place/gate/button02"), "");
    // activeSelf reads the button's own flag. The loot panel around it is closed at this point, so
    // Shown would be false even for a button that is waiting.
    EXPECT_TRUE(e.node("place/gate/additionalGoodsButtonObj")->activeSelf());
    e.StepOut();
    e.Enter("place/works");
    EXPECT_FALSE(e.node("place/gate/additionalGoodsButtonObj")->activeSelf());
    ASSERT_EQ(e.Press("place/works/button01"), "");
    e.WinTheFight();
    EXPECT_TRUE(e.Shown("place/works/additionalGoodsButton"));
    EXPECT_FALSE(e.Shown("place/gate/additionalGoodsButton"));
}

TEST(PlacesScene, AGuardWonRevealsItsEndingSite) {
    Expedition e;
    e.Depart();
    EXPECT_FALSE(e.Shown("site/bunker"));
    e.Enter("place/sentry");
    ASSERT_EQ(e.Press("place/sentry/button01"), "");
    e.WinTheFight();
    e.game->Frame();  // the guard sees the loot panel at its next frame
    // Unlike the den's ruins, the site appears without the walker stepping away first.
    EXPECT_TRUE(e.Shown("site/bunker"));
    EXPECT_EQ(e.Get("place[sentry].open"), "true");
    EXPECT_EQ(e.Get("place[sentry].triggerArea"), "false");
    EXPECT_EQ(Alpha(e, "place/sentry/sprite"), 0);
    EXPECT_FALSE(e.Shown("site/bunker/eventPlane")) << "the site stands beside its guard";
}

TEST(PlacesScene, AnEventChoiceRevealsAPlaceThatCanBeEntered) {
    Expedition e;
    e.Depart();
    EXPECT_FALSE(e.Shown("place/cave"));
    // map01 is the group object that holds the cave; switching the group on makes the place in it
    // visible and able to trigger.
    e.node("map01")->SetActive(true);  // as the village event's choice does
    e.game->Frame();
    e.Enter("place/cave");
    EXPECT_TRUE(e.Shown("place/cave/eventPlane"));
    EXPECT_EQ(e.TextOf("place/cave/button01TextLabel"), "搜寻");
}

}  // namespace
