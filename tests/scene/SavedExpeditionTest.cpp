// Games saved on an expedition: walking, in a fight, at the battle loot, at the
// death panel. A reload is where the save was made, and plays on from there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExpeditionFixture.h"

namespace {

Expedition Reload(Expedition& e, std::uint64_t seed = 1) {
    EXPECT_TRUE(e.game->Save());
    return Expedition(seed, e.backend->document);
}

// The nodes shown in one game and not in the other.
std::vector<std::string> ShownDifferently(Expedition& a, Expedition& b) {
    std::vector<std::string> differ;
    for (host::Object* o : a.world().objects())
        if (o->activeSelf() != b.node(o->id())->activeSelf()) differ.push_back(o->id());
    return differ;
}

TEST(SavedExpedition, AWalkerSavedOnItsWayWalksOn) {
    Expedition a;
    a.Depart();
    a.WalkTo(5, 9);
    a.Seconds(1.5);
    a.Set("Belongings.zhenCe", "1");
    a.Set("Player.removeFog", "true 2.1");  // as a fight with the detection skill leaves it
    a.game->Frame();
    Expedition b = Reload(a);
    EXPECT_TRUE(b.Shown("map"));
    EXPECT_FALSE(b.Shown("village"));
    for (const char* key : {"Player.position", "Player.target", "Player.currentHp", "Player.maxHp",
                            "Player.removeFog", "Belongings.watherBelongings", "fog.shown"})
        EXPECT_EQ(b.Get(key), a.Get(key)) << key;
    EXPECT_EQ(ShownDifferently(a, b), std::vector<std::string>{});
    EXPECT_EQ(b.world().FindAs<host::ui::Image>("backdrop")->color().a, 0);

    // Both go on alike: the same steps, the same fog cleared.
    a.Seconds(2);
    b.Seconds(2);
    EXPECT_EQ(b.Get("Player.position"), a.Get("Player.position"));
    EXPECT_EQ(b.Get("fog.shown"), a.Get("fog.shown"));
    EXPECT_EQ(b.Get("Belongings.watherBelongings"), a.Get("Belongings.watherBelongings"));
}

TEST(SavedExpedition, AFightSavedIsFoughtOnAfterTheLoad) {
    Expedition a;
    a.Depart();
    a.Teleport(0, 3);
    a.game->Frame();
    a.MeetAnEnemy();
    a.Set("enemy.dodge", "0");
    a.Set("Player01.dodge", "0");
    a.Press("BoxingAttack");
    a.game->Frame();
    Expedition b = Reload(a);
    EXPECT_TRUE(b.Shown("attackPlane"));
    for (const char* id : {"placePointText", "descriptiveText", "EnemyNameText", "enemy/hitText"})
        EXPECT_EQ(b.TextOf(id), a.TextOf(id)) << id;
    for (const char* key : {"enemy.currentHp", "enemy.maxHp", "enemy.attack", "Player.isAttack",
                            "EncountersEnemyManager.isEncountersEnemy"})
        EXPECT_EQ(b.Get(key), a.Get(key)) << key;

    // The enemy strikes again, on an interval of the fight's range.
    b.Set("Player01.dodge", "0");
    const float hp = b.Number("Player.currentHp");
    b.Seconds(2.6);
    EXPECT_LT(b.Number("Player.currentHp"), hp);
    const float interval = b.Number("enemy.attackCD");
    EXPECT_GE(interval, 0.7f);
    EXPECT_LE(interval, 2.5f);
    // Only one routine strikes: two hits in one interval would be two.
    const float before = b.Number("Player.currentHp");
    b.Seconds(interval);
    EXPECT_EQ(before - b.Number("Player.currentHp"), b.Number("enemy.attack"));

    b.Set("enemy.currentHp", "2");
    b.BeatTheEnemy();
    EXPECT_TRUE(b.Shown("goodsPlane"));
}

TEST(SavedExpedition, TheBattleLootAndTheDeathPanelShowWhatTheyShowed) {
    Expedition a;
    a.Depart();
    a.Teleport(0, 7);
    a.game->Frame();
    a.MeetAnEnemy();
    a.Set("enemy.currentHp", "1.5");
    a.BeatTheEnemy();
    ASSERT_TRUE(a.Shown("goodsPlane"));
    Expedition b = Reload(a);
    EXPECT_TRUE(b.Shown("goodsPlane"));
    for (int row = 1; row <= 4; ++row) {
        const std::string obj = "EncountersEnemyManager/goodsDownTextObj0" + std::to_string(row);
        const std::string text = "EncountersEnemyManager/goodsDownText0" + std::to_string(row);
        EXPECT_EQ(b.Shown(obj), a.Shown(obj)) << obj;
        EXPECT_EQ(b.TextOf(text), a.TextOf(text)) << text;
    }
    EXPECT_EQ(b.TextOf("goodsText"), a.TextOf("goodsText"));
    EXPECT_EQ(b.TextOf("enemyDeadText"), a.TextOf("enemyDeadText"));
    ASSERT_EQ(b.Press("goodsPlaneHide"), "");
    EXPECT_FALSE(b.Shown("goodsPlane"));

    b.Set("Belongings.baconBelongings", "-2");
    b.game->Frame();
    ASSERT_TRUE(b.Shown("deadPlane"));
    Expedition c = Reload(b);
    EXPECT_TRUE(c.Shown("deadPlane"));
    EXPECT_TRUE(c.Shown("village"));
    EXPECT_FALSE(c.Shown("map"));
    EXPECT_EQ(c.TextOf("deadPlaneNameText01"), "意识消散");
    EXPECT_EQ(c.TextOf("deadPlaneDescriptiveText01"), b.TextOf("deadPlaneDescriptiveText01"));
    EXPECT_NE(b.TextOf("deadPlaneLostText"), "");
    EXPECT_EQ(c.TextOf("deadPlaneLostText"), b.TextOf("deadPlaneLostText"));
    ASSERT_EQ(c.Press("Leave"), "");
    EXPECT_FALSE(c.Shown("deadPlane"));
}

// A reload does not walk the walker into the place it stands in: a place it left
// with the second button stays closed.
TEST(SavedExpedition, AWalkerStandingInAPlaceHasNotJustEnteredIt) {
    Expedition a;
    a.Depart();
    a.Teleport(-4, -2);
    a.Walk(-4, -4);  // the depot
    ASSERT_TRUE(a.Shown("place/depot/eventPlane"));
    ASSERT_EQ(a.Press("place/depot/button02"), "");
    Expedition b = Reload(a);
    b.Seconds(1);
    EXPECT_FALSE(b.Shown("place/depot/eventPlane"));
    EXPECT_EQ(b.Get("EncountersEnemyManager.isSpecialEnemy"), "false");
}

}  // namespace
