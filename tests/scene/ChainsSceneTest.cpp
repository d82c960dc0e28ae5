// Chains of places on the tests' map, however their panels are closed: a chain
// left half way is taken up where it was left, and the battle-loot panel offers a
// way on only after its own place's fight was won.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ExpeditionFixture.h"

namespace {

// Out of the village again after a death or the walk home.
void SetOutAgain(Expedition& e) {
    e.Set("Belongings.baconBelongings", "3");
    e.game->Frame();
    ASSERT_EQ(e.Press("ClickGoOnAdventureButton"), "");
    e.game->Frame();
    ASSERT_TRUE(e.Shown("map"));
}
void Die(Expedition& e) {
    e.Set("Player.currentHp", "0");
    e.game->Frame();
    ASSERT_TRUE(e.Shown("deadPlane"));
    ASSERT_EQ(e.Press("Leave"), "");
    SetOutAgain(e);
}
void WalkHome(Expedition& e) {
    e.StepOut();
    e.Walk(0, 0);
    ASSERT_TRUE(e.Shown("village"));
    SetOutAgain(e);
}
// Into a fight place, its fight won and its loot panel seen.
void WinAt(Expedition& e, const std::string& id) {
    e.Enter("place/" + id);
    ASSERT_EQ(e.Press("place/" + id + "/button01"), "");
    e.WinTheFight();
    e.game->Frame();
}

TEST(ChainsScene, AStageLeftBehindStandsOnTheMapAndLeadsOn) {
    struct Case {
        const char* what;
        std::function<void(Expedition&)> leave;
        const char* first;  // the chain's first place
        const char* stage;  // where it is taken up
        const char* enemy;  // the stage's
    };
    const Case cases[] = {
        {"the battle loot closed with 收下",
         [](Expedition& e) {
             WinAt(e, "gate");
             ASSERT_EQ(e.Press("goodsPlaneHide"), "");
         },
         "gate", "hall", "头目"},
        {"the loot closed with 收下",
         [](Expedition& e) {
             e.Enter("place/shaft");
             ASSERT_EQ(e.Press("place/shaft/button01"), "");
             ASSERT_EQ(e.Press("place/shaft/button03"), "");
         },
         "shaft", "pit", "井鼠"},
        {"the stage left with 离开",
         [](Expedition& e) {
             WinAt(e, "gate");
             ASSERT_EQ(e.Press("place/gate/additionalGoodsButton"), "");
             ASSERT_TRUE(e.Shown("place/hall/eventPlane"));
             ASSERT_EQ(e.Press("place/hall/button02"), "");
         },
         "gate", "hall", "头目"},
        {"the walk home",
         [](Expedition& e) {
             WinAt(e, "gate");
             ASSERT_EQ(e.Press("goodsPlaneHide"), "");
             WalkHome(e);
         },
         "gate", "hall", "头目"},
        {"a death in the stage's fight",
         [](Expedition& e) {
             WinAt(e, "gate");
             ASSERT_EQ(e.Press("place/gate/additionalGoodsButton"), "");
             ASSERT_EQ(e.Press("place/hall/button01"), "");
             ASSERT_TRUE(e.Shown("attackPlane"));
             Die(e);
         },
         "gate", "hall", "头目"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string stage = std::string("place/") + c.stage;
        Expedition e;
        e.Depart();
        c.leave(e);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        e.StepOut();
        EXPECT_TRUE(e.Shown(stage + "/sprite"));
        EXPECT_TRUE(e.Shown(stage + "/name"));
        EXPECT_EQ(e.Get(std::string("place[") + c.stage + "].triggerArea"), "true");
        // It stands on the place before it, whose picture would lie under its own.
        EXPECT_FALSE(e.Shown(std::string("place/") + c.first + "/sprite"));
        e.Enter(stage);
        ASSERT_TRUE(e.Shown(stage + "/eventPlane"));
        ASSERT_EQ(e.Press(stage + "/button01"), "");
        EXPECT_EQ(e.TextOf("EnemyNameText"), c.enemy);
    }
}

// A loot stage opens by itself when the chain goes through it; reached but not
// gone through, it is looted by hand, once.
TEST(ChainsScene, ALootStageEnteredOnFootGivesItsLootOnce) {
    Expedition e;
    e.Depart();
    WinAt(e, "works");
    ASSERT_EQ(e.Press("goodsPlaneHide"), "");
    e.StepOut();
    const float alloy = e.Number("Belongings.alloyBelongings");
    e.Enter("place/store");
    ASSERT_TRUE(e.Shown("place/store/eventPlane"));
    ASSERT_EQ(e.Press("place/store/button01"), "");
    EXPECT_EQ(e.Number("Belongings.alloyBelongings"), alloy + 2);
    ASSERT_EQ(e.Press("place/store/goodsPlaneButton"), "");
    EXPECT_TRUE(e.Shown("place/yard/eventPlane"));
    e.Seconds(0.5);
    EXPECT_FALSE(e.Shown("place/store/goodsPlane"));
    EXPECT_EQ(e.Number("Belongings.alloyBelongings"), alloy + 2);
}

TEST(ChainsScene, AStageGoneThroughStandsAsUsedUnderTheOneAfterIt) {
    Expedition e;
    e.Depart();
    WinAt(e, "works");
    ASSERT_EQ(e.Press("place/works/additionalGoodsButton"), "");
    e.game->Frame();
    ASSERT_TRUE(e.Shown("place/store/goodsPlane"));
    ASSERT_EQ(e.Press("place/store/button03"), "");
    ASSERT_EQ(e.Press("place/yard/button02"), "");
    e.StepOut();
    EXPECT_EQ(e.Get("place[store].triggerArea"), "false");
    for (const char* covered : {"place/works/sprite", "place/store/sprite"}) EXPECT_FALSE(e.Shown(covered));
    EXPECT_TRUE(e.Shown("place/yard/sprite"));
    e.Enter("place/yard");
    EXPECT_TRUE(e.Shown("place/yard/eventPlane"));
    EXPECT_FALSE(e.Shown("place/store/eventPlane"));
}

TEST(ContinueButton, ShowsOnlyAtItsOwnPlacesWonFight) {
    struct Case {
        const char* what;
        std::function<void(Expedition&)> before;
    };
    const Case cases[] = {
        {"the chain's battle loot closed with 收下",
         [](Expedition& e) {
             WinAt(e, "gate");
             ASSERT_EQ(e.Press("goodsPlaneHide"), "");
         }},
        {"a death in the chain's fight",
         [](Expedition& e) {
             e.Enter("place/gate");
             ASSERT_EQ(e.Press("place/gate/button01"), "");
             Die(e);
         }},
        {"the walk home after the chain's fight",
         [](Expedition& e) {
             WinAt(e, "gate");
             ASSERT_EQ(e.Press("goodsPlaneHide"), "");
             WalkHome(e);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Expedition e;
        e.Depart();
        c.before(e);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        e.StepOut();
        WinAt(e, "den");
        ASSERT_TRUE(e.Shown("goodsPlane"));
        EXPECT_FALSE(e.Shown("goodsPlaneButton01"));
        EXPECT_FALSE(e.Shown("place/gate/additionalGoodsButton"));
    }
}

// The enemy and the walker fall in the same frame: the loot is given and taken
// back, and the fight counts as lost.
TEST(ContinueButton, NoWayOnFromAFightTheWalkerDiedIn) {
    Expedition e;
    e.Depart();
    e.Enter("place/gate");
    ASSERT_EQ(e.Press("place/gate/button01"), "");
    e.Set("enemy.currentHp", "0");
    e.Set("Player.currentHp", "0");
    e.game->Frame();
    ASSERT_TRUE(e.Shown("deadPlane"));
    EXPECT_FALSE(e.node("goodsPlaneButton01")->activeSelf());
    EXPECT_EQ(e.Get("place[gate].isOpenThis"), "false");
    ASSERT_EQ(e.Press("Leave"), "");
    SetOutAgain(e);
    e.StepOut();
    EXPECT_FALSE(e.Shown("place/hall/sprite"));
    EXPECT_EQ(e.Get("ChainWay[hall].reached"), "false");
    e.Enter("place/gate");
    EXPECT_TRUE(e.Shown("place/gate/eventPlane")) << "the gate is fought for again";
}

// Saved in a place's fight, lost after the load: the place is given back, its
// replacement or its mine not handed over.
TEST(FightPlacesSaved, AFightLostAfterALoadGivesItsPlaceBack) {
    struct Case {
        const char* place;
        const char* given;  // what winning would have shown or set
        const char* key;
    };
    const Case cases[] = {{"den", "place/den-ruins", nullptr}, {"coal-pit", nullptr, "goods.coalMine"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        const std::string id = std::string("place/") + c.place;
        Expedition a;
        a.Depart();
        a.Enter(id);
        ASSERT_EQ(a.Press(id + "/button01"), "");
        a.game->Frame();
        ASSERT_TRUE(a.game->Save());
        Expedition b(1, a.backend->document);
        EXPECT_EQ(b.Get("EncountersEnemyManager.fightPlace"), id);
        ASSERT_TRUE(b.Shown("attackPlane"));
        Die(b);
        b.StepOut();
        // The next fight won anywhere shows the battle loot, which a used mine watches for.
        ASSERT_NO_FATAL_FAILURE(b.BeatAnEnemyHere());
        b.game->Frame();
        EXPECT_EQ(b.Get(std::string("place[") + c.place + "].isOpenThis"), "false");
        EXPECT_EQ(b.Get(std::string("place[") + c.place + "].triggerArea"), "true");
        if (c.given) {
            EXPECT_FALSE(b.node(c.given)->activeSelf());
        }
        if (c.key) {
            EXPECT_EQ(b.Get(c.key), "0");
        }
        ASSERT_EQ(b.Press("goodsPlaneHide"), "");
        b.StepOut();
        b.Enter(id);
        EXPECT_TRUE(b.Shown(id + "/eventPlane"));
    }
}

}  // namespace
