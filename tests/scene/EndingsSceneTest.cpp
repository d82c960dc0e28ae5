// Ending sites on the real scene with the tests' map: the cores a site needs, its
// ending panel, the final screen that stays alone, and quitting.
#include <gtest/gtest.h>

#include <string>

#include "ExpeditionFixture.h"

namespace {

// Plays one site from its event panel through the ending panel to the final screen, with the core
// count as the only thing that changes between the refused press and the accepted one.
TEST(EndingsScene, ASpaceshipOpensWithOneCoreAndKeepsIt) {
    Expedition e;
    e.Depart();
    e.Enter("site/ship");
    ASSERT_TRUE(e.Shown("site/ship/eventPlane"));
    EXPECT_EQ(e.TextOf("site/ship/eventTextLabel"), "飞船");
    EXPECT_EQ(e.TextOf("site/ship/descriptionTextLabel"), "一艘还能飞的船。");
    EXPECT_EQ(e.TextOf("site/ship/button01TextLabel"), "需要1个核心");
    EXPECT_EQ(e.TextOf("site/ship/button02TextLabel"), "离开");
    EXPECT_EQ(e.Get("EncountersEnemyManager.isSpecialEnemy"), "true");
    // An empty string means the press was taken. The button stays pressable without enough cores,
    // so the refusal shows only in the panels, which must not change.
    ASSERT_EQ(e.Press("site/ship/button01"), "");
    EXPECT_FALSE(e.Shown("site/ship/overPlane")) << "nothing happens with too few cores";
    EXPECT_TRUE(e.Shown("site/ship/eventPlane"));

    e.Set("Belongings.dataCoreBelongings", "1");
    // The count changes while the panel is open, and the label is worked out again in a frame:
    // with one core it turns from the price into the way in.
    e.game->Frame();
    EXPECT_EQ(e.TextOf("site/ship/button01TextLabel"), "进入");
    ASSERT_EQ(e.Press("site/ship/button01"), "");
    EXPECT_TRUE(e.Shown("site/ship/overPlane"));
    EXPECT_FALSE(e.Shown("site/ship/eventPlane"));
    EXPECT_EQ(e.TextOf("site/ship/overPlaneEventTextLabel"), "起飞");
    EXPECT_EQ(e.TextOf("site/ship/overPlaneButton01TextLabel"), "出发");
    EXPECT_EQ(e.Get("Belongings.dataCoreBelongings"), "1") << "entering keeps the core";

    // The ending panel's first button commits to the ending, so from here the map, UI, log and
    // village must all be gone.
    ASSERT_EQ(e.Press("site/ship/overPlaneButton01"), "");
    // Only the final screen is left.
    EXPECT_TRUE(e.Shown("site/ship/overPlane02"));
    EXPECT_FALSE(e.Shown("map"));
    EXPECT_FALSE(e.Shown("ui"));
    EXPECT_FALSE(e.Shown("log"));
    EXPECT_FALSE(e.Shown("village"));
    EXPECT_EQ(e.TextOf("site/ship/finalTitle"), "终");
    EXPECT_EQ(e.TextOf("site/ship/finalText"), "你离开了废土。");
    // Reaching the final screen does not quit by itself; the request comes only with the press of
    // its own button.
    EXPECT_FALSE(e.world().quitRequested());
    ASSERT_EQ(e.Press("site/ship/overButton"), "");
    EXPECT_TRUE(e.world().quitRequested());
}

// Covers two things that must last: the special-enemy flag after a site is left, and the final
// screen across a save. The second site also shows that the number of cores is the site's own, six
// here against one for the ship.
TEST(EndingsScene, LeavingASiteKeepsEncountersAwayAndTheFinalScreenOutlivesAReload) {
    Expedition e;
    e.Depart();
    e.Enter("site/ship");
    ASSERT_EQ(e.Press("site/ship/button02"), "");
    EXPECT_FALSE(e.Shown("site/ship/eventPlane"));
    EXPECT_EQ(e.Get("EncountersEnemyManager.isSpecialEnemy"), "true") << "a site's leave does not clear it";

    // A control centre needs six: five are too few.
    e.Set("Belongings.dataCoreBelongings", "5");
    // The bunker is switched on directly, so the test needs no fight with the guard to reach it.
    e.node("site/bunker")->SetActive(true);  // as its guard's fall does
    e.game->Frame();
    EXPECT_EQ(e.TextOf("site/bunker/button01TextLabel"), "需要6个核心");
    e.Set("Belongings.dataCoreBelongings", "6");
    // The walker still stands on the ship's spot, so it goes out to (0, 3) for a frame before it
    // is put on the bunker.
    e.StepOut();
    e.Enter("site/bunker");
    ASSERT_EQ(e.Press("site/bunker/button01"), "");
    ASSERT_EQ(e.Press("site/bunker/overPlaneButton01"), "");
    ASSERT_TRUE(e.Shown("site/bunker/overPlane02"));

    ASSERT_TRUE(e.game->Save());
    // The second game is built from the saved document alone, so whatever it shows must have come
    // through the save.
    Expedition b(1, e.backend->document);
    EXPECT_TRUE(b.Shown("site/bunker/overPlane02"));
    EXPECT_FALSE(b.Shown("map"));
    EXPECT_FALSE(b.Shown("ui"));
    ASSERT_EQ(b.Press("site/bunker/overButton"), "");
    EXPECT_TRUE(b.world().quitRequested());
}

// A game saved at any panel of a place or a site is at that panel after a load,
// and the panel goes on as it would have.
TEST(EndingsScene, EveryPanelOfAPlaceOrSiteIsThereAfterALoad) {
    // A case is played in two games: reach brings a departed game to the panel, and goOn continues
    // in a second one loaded from its save.
    struct Case {
        const char* what;
        // Asserts inside these functions end only the function they stand in, not the test, so the
        // loop checks the panel again after calling reach.
        std::function<void(Expedition&)> reach;
        const char* panel;
        std::function<void(Expedition&)> goOn;  // after the load, on the loaded game
    };
    const Case cases[] = {
        {"a chained place's event panel", [](Expedition& e) { e.Enter("place/shaft"); },
         "place/shaft/eventPlane",
         [](Expedition& e) {
             // Goes on through the loot panel to the next place of the chain. This needs the
             // buttons' actions after the load, not just the panels' visibility.
             ASSERT_EQ(e.Press("place/shaft/button01"), "");
             ASSERT_EQ(e.Press("place/shaft/goodsPlaneButton"), "");
             EXPECT_TRUE(e.Shown("place/pit/eventPlane")) << "the continue button is bound again";
         }},
        {"a loot panel",
         [](Expedition& e) {
             e.Enter("place/depot");
             ASSERT_EQ(e.Press("place/depot/button01"), "");
         },
         "place/depot/goodsPlane",
         [](Expedition& e) {
             EXPECT_FALSE(e.Shown("place/depot/eventPlane")) << "the loot is not offered twice";
             EXPECT_EQ(e.TextOf("place/depot/goodsDownText03"), "铁4");
             // The row and the rucksack both say 4, so the iron taken before the save is neither
             // lost nor added a second time by the load.
             EXPECT_EQ(e.Get("Belongings.cutterBelongings"), "4");
             ASSERT_EQ(e.Press("place/depot/button03"), "");
             EXPECT_EQ(e.Get("place[depot].isOpenThis"), "true");
         }},
        {"a chained fight's loot",
         [](Expedition& e) {
             e.Enter("place/gate");
             ASSERT_EQ(e.Press("place/gate/button01"), "");
             // The save is made after the fight is won but before the loot panel is left, when the
             // way on to the next place is still only a button.
             e.WinTheFight();
         },
         "place/gate/additionalGoodsButton",
         [](Expedition& e) {
             ASSERT_EQ(e.Press("place/gate/additionalGoodsButton"), "");
             EXPECT_TRUE(e.Shown("place/hall/eventPlane"));
             EXPECT_FALSE(e.Shown("goodsPlane"));
         }},
        {"a site's ending panel",
         [](Expedition& e) {
             e.Set("Belongings.dataCoreBelongings", "1");
             e.Enter("site/ship");
             e.game->Frame();
             ASSERT_EQ(e.Press("site/ship/button01"), "");
         },
         "site/ship/overPlane",
         [](Expedition& e) {
             EXPECT_EQ(e.TextOf("site/ship/overPlaneDescriptionTextLabel"), "引擎亮了。");
             // The second button turns the ending down, and the map must still be there, unlike
             // after the first button.
             ASSERT_EQ(e.Press("site/ship/overPlaneButton02"), "");
             EXPECT_FALSE(e.Shown("site/ship/overPlane"));
             EXPECT_TRUE(e.Shown("map"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Expedition a;
        a.Depart();
        c.reach(a);
        // Stops here if reach failed, since a save from the wrong panel would make the checks
        // after the load meaningless.
        ASSERT_TRUE(a.Shown(c.panel));
        ASSERT_TRUE(a.game->Save());
        Expedition b(1, a.backend->document);
        EXPECT_TRUE(b.Shown(c.panel));
        // Half a second of play gives a panel that was only restored for show the time to close,
        // and a freed walker the time to move.
        b.Seconds(0.5);
        EXPECT_TRUE(b.Shown(c.panel)) << "still there, and the walker still held";
        // Positions are compared as saved text, so even a small drift after the load would show.
        EXPECT_EQ(b.Get("Player.position"), a.Get("Player.position"));
        c.goOn(b);
    }
}

}  // namespace
