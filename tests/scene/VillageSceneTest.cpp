/*
 * Starts a game per test and checks the village scene it opens with, from the ids and styles of
 * its nodes to the first steps of the story. The tests drive the game through Frame, Seconds and
 * Press, then read the result back through node, Shown, TextOf, Get and the log. Press answers
 * with an empty string when the press was accepted and with a reason when it was refused, so a
 * test compares its answer even where the press is only a step on the way. What the player sees on
 * a label or a row is read after a frame has run.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SceneFixture.h"
#include "game/Scripts/SlectButtonClick.h"
#include "game/Scripts/Unlock.h"

namespace {

// Ids the simulator, the page and saved games rely on.
const char* const kNamedIds[] = {
    "ClickRoomButton",
    "ClickPeopleButton",
    "ClickTradingButton",
    "ClickAdventureButton",
    "houseButtonText",
    "hamletsButtonText",
    "roomListObj",
    "peopleListObj",
    "tradingObj",
    "adventureObj",
    "ClickFireButton",
    "fireButtonText",
    "ClickCollectWoodButton",
    "ClickCollectTrapButton",
    "ClickTrapButton",
    "ClickSmallHandcartButton",
    "ClickframeHouseButton",
    "ClickHunterHouseButton",
    "ClickTradeStackButton",
    "ClickTanneryButton",
    "ClickBaconHouseButton",
    "ClickToolHouseButton",
    "ClickStellHouseButton",
    "ClickOrdnanceHouseButton",
    "ClickTorchButton",
    "ClickSteelSworldButton",
    "ClickShotGunButton",
    "AddHunterPeopleNumber",
    "ReduceHunterPeopleNumber",
    "AddSulfurPeopleNumber",
    "ReduceSulfurPeopleNumber",
    "woodPeopleNumberText",
    "sulfurPeopleNumberText",
    "AddBaconPeople",
    "peopleObject",
    "peopleNumberText",
    "peopleMaxNumberText",
    "compassObject",
    "BuyCompassButton",
    "BuyAlloyArmorButton",
    "SellLeatherButton",
    "SellShotGunButton",
    "AddBaconBelongingsNumber",
    "AddBaconBelongingsNumberPlus",
    "ReduceBaconBelongingsNumberPlus",
    "ReduceLassoBelongingsNumber",
    "watherBelongingsText",
    "carryText",
    "carryMaxText",
    "CurrentArmorText",
    "ClickRucksacksButton",
    "rucksack",
    "rucksack/furObject",
    "rucksack/boxObject",
    "furBelongingsTextR",
    "carryTextR",
    "ClickGoOnAdventureButton",
    "woodObject",
    "furObject",
    "woodText",
    "woodSpeedText",
    "sharpSpeedTeethText",
    "lassoText",
    "watherObject",
    "littleGirlObject",
    "huangYeDaShiObject",
    "log",
    "eventPlane",
    "eventPlaneText",
    "eventDescriptiveText",
    "ClickEventButton01",
    "ClickEventButton02",
    "CloseEventPlane",
    "eventButton01Text",
    "eventButton02Text",
    "eventButton03Text",
    "attackPlane",
    "map",
    "player",
    "map01",
    "map02",
    "map03",
    "goodsAdd",
    "ClickFireButton/cooldown",
    "ClickCollectWoodButton/cooldown",
    "ClickCollectTrapButton/cooldown",
};

// The loop uses EXPECT, so one run lists all the missing ids. It accepts a node of any type, which
// is why a button and a text are looked up again by type.
TEST(VillageScene, HasEveryNamedNode) {
    GameUnderTest g = StartGame();
    for (const char* id : kNamedIds) EXPECT_NE(g.node(id), nullptr) << id;
    EXPECT_NE(g.world().FindAs<host::ui::Button>("ClickTrapButton"), nullptr);
    EXPECT_NE(g.world().FindAs<host::ui::Text>("woodText"), nullptr);
    EXPECT_EQ(g.node("player")->tag, "Player");
}

// No frame runs first and visibility is not asked, so nodes that start hidden need a style too.
TEST(VillageScene, EveryNodeHasAStyle) {
    GameUnderTest g = StartGame();
    for (host::Object* o : g.world().objects()) EXPECT_FALSE(o->style.empty()) << o->id();
}

TEST(VillageScene, OpensOnTheColdDarkRoom) {
    GameUnderTest g = StartGame();
    g.game->Frame();
    EXPECT_EQ(g.TextOf("houseButtonText"), "寒冷小黑屋");
    EXPECT_EQ(g.TextOf("fireButtonText"), "点火");
    // An ASSERT, because the next line indexes the first entry and an empty log would make that
    // read invalid.
    ASSERT_EQ(g.Log().size(), 1u);
    EXPECT_EQ(g.Log()[0].text, "天气阴沉，寒风不断，只有潮湿的地板上有一些碎纸和打火石");

    std::set<std::string> shownButtons;
    for (host::Object* o : g.world().objects())
        if (host::As<host::ui::Button>(o) && o->activeInHierarchy()) shownButtons.insert(o->id());
    // Comparing whole sets catches an extra button as well as a missing one. The set is built from
    // activeInHierarchy, so a button that is itself active under a hidden parent does not count as
    // shown.
    EXPECT_EQ(shownButtons, (std::set<std::string>{"ClickRoomButton", "ClickFireButton"}));
    EXPECT_FALSE(g.Shown("ClickCollectWoodButton"));
    EXPECT_FALSE(g.Shown("woodObject"));
    EXPECT_FALSE(g.Shown("eventPlane"));
    EXPECT_FALSE(g.Shown("map"));
    EXPECT_FALSE(g.Shown("devTools"));
}

TEST(VillageScene, DeveloperControlsOnlyInDeveloperMode) {
    GameUnderTest g = StartGame(1, true);
    EXPECT_TRUE(g.Shown("goodsAdd"));
    // goodsAdd is pressed with no frame run before it, and its effect on the stored wood can be
    // read straight away.
    EXPECT_EQ(g.game->Press("goodsAdd"), "");
    EXPECT_EQ(g.Get("goods.woodNumber"), "99999");
    EXPECT_EQ(g.game->Press("Asdquatr"), "");
    // The last developer log line is the only trace of the press that is checked here.
    EXPECT_EQ(g.world().devLog().lines().back(), "1");
}

TEST(VillageScene, PressSaysWhyItIsRefused) {
    GameUnderTest g = StartGame();
    g.game->Frame();
    EXPECT_EQ(g.game->Press("NoSuchButton"), "no such button");
    // woodText exists but is a text, so it gets the same answer as an id that no node has.
    EXPECT_EQ(g.game->Press("woodText"), "no such button");
    EXPECT_EQ(g.game->Press("ClickCollectWoodButton"), "hidden");
    EXPECT_EQ(g.game->Press("ClickFireButton"), "");
    // The first press was accepted and left the button disabled. With no frame or wait in between,
    // the second one has to be refused.
    EXPECT_EQ(g.game->Press("ClickFireButton"), "not interactable");
}

TEST(VillageScene, EveryUnlockGroupIsFilledAndHidden) {
    GameUnderTest g = StartGame();
    // The groups live on a behaviour of the root node "game", and they are read as StartGame
    // leaves them, before any frame.
    const Unlock* unlock = g.node("game")->GetBehaviour<Unlock>();
    ASSERT_NE(unlock, nullptr);
    // Each group is paired with its name for the failure message. The list is kept by hand, so a
    // group added to Unlock is checked only once it has a line here.
    const std::pair<const char*, const Unlock::Group*> groups[] = {
        {"woodObjects", &unlock->woodObjects},
        {"trapObjects", &unlock->trapObjects},
        {"trapCheckObjects", &unlock->trapCheckObjects},
        {"InventoryObjects", &unlock->InventoryObjects},
        {"houseObjects", &unlock->houseObjects},
        {"hunterHouseObjects", &unlock->hunterHouseObjects},
        {"villageObjects", &unlock->villageObjects},
        {"tradeStackObjects", &unlock->tradeStackObjects},
        {"tradeListObjects", &unlock->tradeListObjects},
        {"tanneryObjects", &unlock->tanneryObjects},
        {"tanneryListObjects", &unlock->tanneryListObjects},
        {"baconObjects", &unlock->baconObjects},
        {"baconListObjects", &unlock->baconListObjects},
        {"toolObjects", &unlock->toolObjects},
        {"toolListObjects", &unlock->toolListObjects},
        {"stellObjects", &unlock->stellObjects},
        {"stellListObjects", &unlock->stellListObjects},
        {"ordnanceObjects", &unlock->ordnanceObjects},
        {"ordnanceListObjects", &unlock->ordnanceListObjects},
        {"coalListObjects", &unlock->coalListObjects},
        {"cutterListObjects", &unlock->cutterListObjects},
        {"sulfurListObjects", &unlock->sulfurListObjects},
        {"adventureObjects", &unlock->adventureObjects},
        {"skillObjects", &unlock->skillObjects},
    };
    for (const auto& [name, group] : groups) {
        // An empty group would pass the loop below without a single check, so emptiness is tested
        // first.
        EXPECT_FALSE(group->empty()) << name;
        // activeSelf is asked rather than activeInHierarchy: a member left on under a hidden
        // parent would look hidden now, then appear with that parent before its own unlock.
        for (const host::Object* o : *group) EXPECT_FALSE(o->activeSelf()) << name << ": " << o->id();
    }
    // Spot checks that a group holds what its name says.
    auto holds = [](const Unlock::Group& group, const std::string& id) {
        for (const host::Object* o : group)
            if (o->id() == id) return true;
        return false;
    };
    // The loop above cannot tell a node that sits in the wrong group. The handcart button belongs
    // with the traps, and the story test below expects the two to appear together.
    EXPECT_TRUE(holds(unlock->woodObjects, "ClickCollectWoodButton"));
    EXPECT_TRUE(holds(unlock->trapObjects, "ClickTrapButton"));
    EXPECT_TRUE(holds(unlock->trapObjects, "ClickSmallHandcartButton"));
    EXPECT_TRUE(holds(unlock->villageObjects, "ClickPeopleButton"));
    EXPECT_TRUE(holds(unlock->tradeListObjects, "ClickTradingButton"));
    EXPECT_TRUE(holds(unlock->adventureObjects, "ClickAdventureButton"));
    EXPECT_TRUE(holds(unlock->stellListObjects, "ClickSteelArmorButton"));
    EXPECT_TRUE(holds(unlock->ordnanceListObjects, "ClickShotGunButton"));
}

TEST(VillageScene, OpeningStoryRevealsGathering) {
    GameUnderTest g = StartGame();
    // The waits are multiples of the real setting, so changing the event time in the settings does
    // not break the test.
    const float eventTime = RealSettingsParsed().eventTime;
    g.game->Frame();
    ASSERT_EQ(g.game->Press("ClickFireButton"), "");
    EXPECT_TRUE(g.Logged("火堆的光芒映过窗户射进了黑暗。"));
    EXPECT_EQ(g.TextOf("fireButtonText"), "增加木柴");

    // The extra 0.1 puts the clock just past the first event. It carries over, so the next wait
    // ends at 2 * eventTime + 0.1, just past the second.
    g.Seconds(eventTime + 0.1);
    EXPECT_TRUE(g.Logged("<color=#FFEE66>一个衣衫褴褛的陌生女人跌撞进门，摔倒在墙角。"));
    // The first event only tells the story; gathering must wait for the second.
    EXPECT_FALSE(g.Shown("ClickCollectWoodButton"));

    g.Seconds(eventTime);
    EXPECT_TRUE(g.Logged("<color=#FFEE66>陌生人冻得发抖并且言语不清，不知所云。"));
    EXPECT_TRUE(g.Shown("ClickCollectWoodButton"));
    EXPECT_TRUE(g.Shown("woodObject"));
    // The stock is read just before the press, so the test does not depend on how much wood the
    // story has left. If it were 15, the label would have to read 25 after the next frame.
    const float wood = std::stof(g.Get("goods.woodNumber"));
    ASSERT_EQ(g.game->Press("ClickCollectWoodButton"), "");
    g.game->Frame();
    EXPECT_EQ(std::stof(g.TextOf("woodText")), wood + 10);

    // The builder offers traps and the handcart at the story's fifth step.
    g.Seconds(3 * eventTime);
    // The waits now add up to 0.1 + 1 + 1 + 3 event times, just past the fifth step.
    EXPECT_TRUE(g.Shown("ClickTrapButton"));
    EXPECT_TRUE(g.Shown("ClickSmallHandcartButton"));
    EXPECT_FALSE(g.Shown("ClickframeHouseButton"));
}

}  // namespace

namespace {

TEST(VillageScene, OneTimeButtonClosesEvenWhenPressedAsSoonAsItAppears) {
    GameUnderTest g = StartGame(1, true);
    g.game->Frame();
    // The compass has to be paid for, and this developer button supplies the goods, hence the
    // developer mode above.
    ASSERT_EQ(g.game->Press("goodsAdd"), "");
    // Revealed and pressed between two frames, before its handler has started.
    g.node("tradingObj")->SetActive(true);
    // Both containers have to be on, or Press would answer "hidden" and never reach the buy
    // handler.
    g.node("tradeList")->SetActive(true);
    // A frame before this press would give the handler its chance to start and the case would no
    // longer be tested.
    ASSERT_EQ(g.game->Press("BuyCompassButton"), "");
    EXPECT_EQ(g.game->Press("BuyCompassButton"), "not interactable");
    // The count shows that the first press bought exactly one and the refused one added nothing.
    EXPECT_EQ(g.Get("goods.compass"), "1");
}

}  // namespace
