// The expedition on the real scene: walking and its costs, the fog, random
// encounters, fights and their loot, death, and the walk home.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ExpeditionFixture.h"
#include "game/Scripts/EnemyRoster.h"
#include "game/Scripts/Items.h"
#include "scene/Fields.h"

namespace {

// Every carried count, by field name.
std::map<std::string, float> Carried(Expedition& e) {
    // The keys of the map are bare field names such as baconBelongings, without the "Belongings."
    // prefix, so that LootRow's result can be looked up among them directly.
    std::map<std::string, float> counts;
    for (const auto& f : scene::BelongingsNumbers())
        counts[f.name] = e.Number(std::string("Belongings.") + f.name);
    return counts;
}

// A loot row's text, "毛皮7", as the item's rucksack field and the amount.
std::pair<std::string, float> LootRow(const std::string& text) {
    // The first ASCII digit ends the name. No byte of a Chinese character in UTF-8 is an ASCII
    // digit, so the search cannot stop inside the name: "毛皮7" splits into "毛皮" and 7.
    const std::size_t digits = text.find_first_of("0123456789");
    const items::Item* item = items::ByName(text.substr(0, digits));
    EXPECT_NE(item, nullptr) << text;
    // EXPECT_NE only records the failure and goes on, so this return keeps a bad row from
    // dereferencing null or calling substr with npos.
    if (!item || digits == std::string::npos) return {"", 0};
    return {item->carriedName, std::stof(text.substr(digits))};
}

TEST(Expedition, SetsOutBesideHomeWithFullWaterAndFood) {
    Expedition e;
    e.Depart();
    e.game->Frame();  // the walker shows its HP before it fills them
    // Home is at (0, 0), and a departure puts the walker one unit north of it. The target equals
    // the position, so nobody walks until told to.
    EXPECT_EQ(e.Get("Player.position"), "0 1 0");
    EXPECT_EQ(e.Get("Player.target"), "0 1 0");
    EXPECT_EQ(e.Get("Belongings.watherBelongings"), "20");
    // A single press of the plus button in Depart packs all ten.
    EXPECT_EQ(e.Get("Belongings.baconBelongings"), "10");
    EXPECT_EQ(e.Get("Player.currentHp"), "15");
    EXPECT_TRUE(e.Shown("player"));
    EXPECT_FALSE(e.Shown("village"));
    EXPECT_TRUE(e.Shown("hud"));
    EXPECT_EQ(e.TextOf("Player/currentHpText"), "15");
    EXPECT_EQ(e.TextOf("Player/maxHpText"), "15");
    EXPECT_EQ(e.node("ReturnToVillage"), nullptr) << "the way home is walking home";
}

TEST(Expedition, WalkingCostsWaterAndFoodByTheLoad) {
    // The costs follow the time walked, not the ground covered. A normal second takes 2 units and
    // 1.8 of each supply; an overloaded one takes half the way and 1.8 * 1.2 = 2.16. The last case
    // is stopped at the map's edge, y = 19.5, after half a unit and still pays the full 1.8.
    struct Case {
        const char* what;
        int torches;  // on top of the ten cured meat, against a limit of 10
        float fromY, toY;
        float walked;  // in one second
        float used;    // of water, and of cured meat
        bool warned;
    };
    // The ten cured meat fill the limit of 10 by themselves. One torch more changes neither speed
    // nor cost and brings no warning; five more do all three.
    const Case cases[] = {
        {"a full load", 0, 1, 5, 2, 1.8f, false},
        {"exactly one over the limit", 1, 1, 5, 2, 1.8f, false},
        {"overloaded", 5, 1, 5, 1, 2.16f, true},
        {"towards a point beyond the map", 0, 19, 30, 0.5f, 1.8f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Expedition e;
        e.Depart();
        e.Set("Belongings.torchBelongings", std::to_string(c.torches));
        e.Teleport(0, c.fromY);
        e.game->Frame();  // the load's factors count from the next frame's step
        // Both baselines are read after the settling frame, so the differences below hold the one
        // measured second and nothing else.
        const float water = e.Number("Belongings.watherBelongings");
        const float bacon = e.Number("Belongings.baconBelongings");
        e.WalkTo(0, c.toY);
        e.Seconds(1);
        EXPECT_NEAR(e.Position().y, c.fromY + c.walked, 1e-4);
        EXPECT_NEAR(water - e.Number("Belongings.watherBelongings"), c.used, 1e-4);
        EXPECT_NEAR(bacon - e.Number("Belongings.baconBelongings"), c.used, 1e-4);
        EXPECT_EQ(e.Shown("Player/text"), c.warned);
        // The HUD shows what the rucksack panel shows.
        EXPECT_EQ(e.TextOf("hud/water"), e.TextOf("watherBelongingsTextR"));
        EXPECT_EQ(e.TextOf("hud/bacon"), e.TextOf("baconBelongingsTextR"));
        EXPECT_EQ(e.TextOf("hud/carry"), e.TextOf("carryTextR"));
        EXPECT_EQ(e.TextOf("hud/carryMax"), e.TextOf("carryMaxTextR"));
    }
}

TEST(Expedition, TheMarkStandsOnTheTargetAndTheCameraOnTheWalker) {
    Expedition e;
    e.Depart();
    EXPECT_FALSE(e.Shown("player/target"));
    e.WalkTo(3, 5);
    // From (0, 1) to (3, 5) is 5 units, about 2.5 s at 2 units a second, so after half a second
    // the walker is still on the way and the mark must show.
    e.Seconds(0.5);
    const host::Vec3 mark = e.node("player/target")->worldPosition();
    EXPECT_TRUE(e.Shown("player/target"));
    EXPECT_NEAR(mark.x, 3, 1e-4);
    EXPECT_NEAR(mark.y, 5, 1e-4);
    const host::Vec3 camera = e.world().camera().position;
    // Compared exactly: the camera sits on the walker in the same frame, with no lag or smoothing.
    EXPECT_EQ(camera.x, e.Position().x);
    EXPECT_EQ(camera.y, e.Position().y);
    e.Walk(3, 5);
    EXPECT_FALSE(e.Shown("player/target"));
    EXPECT_EQ(e.world().camera().orthographicSize, RealSettingsParsed().cameraHalfHeight);
}

// The fog's tiles cover the map; the sight hides those it touches, for good.
TEST(Expedition, TheSightClearsTheFogItTouches) {
    Expedition e;
    // Collects the tiles whose own active flag is off, by id, so that two moments can be compared
    // as sets.
    auto hiddenTiles = [&e] {
        std::set<std::string> hidden;
        for (host::Object* tile : e.node("fog")->children())
            if (!tile->activeSelf()) hidden.insert(tile->id());
        return hidden;
    };
    const auto& tiles = e.node("fog")->children();
    // One tile for each whole unit: x from -20 to 20 makes 41 columns, y from -19 to 19 makes 39
    // rows. The list starts at the lower left corner and ends at the upper right.
    EXPECT_EQ(tiles.size(), 41u * 39u);
    EXPECT_EQ(tiles.front()->worldPosition(), (host::Vec3{-20, -19, 0}));
    EXPECT_EQ(tiles.back()->worldPosition(), (host::Vec3{20, 19, 0}));
    EXPECT_TRUE(hiddenTiles().empty());

    e.Depart();
    const std::set<std::string> atHome = hiddenTiles();
    const float radius = RealSettingsParsed().sightRadius;
    // Every tile whose square the sight reaches, and no other.
    for (host::Object* tile : tiles) {
        const host::Vec3 c = tile->worldPosition();
        // The distance from the walker at (0, 1) to the nearest point of the tile's unit square, 0
        // along an axis where the walker is within its span. The tile at (3, 5) gives dx = 2.5 and
        // dy = 3.5, so it is cleared if the radius squared is at least 18.5.
        const float dx = std::max(std::fabs(c.x) - 0.5f, 0.0f),
                    dy = std::max(std::fabs(c.y - 1) - 0.5f, 0.0f);
        EXPECT_EQ(atHome.count(tile->id()) == 1, dx * dx + dy * dy <= radius * radius) << tile->id();
    }
    e.Walk(0, 8);
    const std::set<std::string> later = hiddenTiles();
    EXPECT_GT(later.size(), atHome.size());
    // A larger count alone would not show that the old tiles stayed hidden, so each one cleared at
    // home is looked up again.
    for (const std::string& id : atHome) EXPECT_EQ(later.count(id), 1u) << id << " came back";
}

TEST(Expedition, WalkingHomeUnloadsTheRucksackAndBringsTheVillageBack) {
    Expedition e;
    e.Depart();
    e.Walk(0, 6);
    // Nothing that the village makes by itself, so that the store's count is the unloading's.
    e.Set("Belongings.alloyBelongings", "5");
    e.Set("Belongings.currencylongings", "20");
    e.Set("Belongings.ironSwordBelongings", "1");
    e.Walk(0, 0);
    EXPECT_TRUE(e.Shown("village"));
    EXPECT_FALSE(e.Shown("map"));
    EXPECT_FALSE(e.Shown("player"));
    EXPECT_EQ(e.Get("goods.alloyNumber"), "5");
    EXPECT_EQ(e.Get("goods.currencyNumber"), "20");
    EXPECT_EQ(e.Get("Belongings.alloyBelongings"), "0");
    EXPECT_EQ(e.Get("Belongings.ironSwordBelongings"), "1") << "weapons stay packed";
    // Coming home puts the walker back on the starting point, not at the (0, 0) walked to.
    EXPECT_EQ(e.Get("Player.position"), "0 1 0");
    // The backdrop the departure faded takes its village look again.
    auto* backdrop = e.world().FindAs<host::ui::Image>("backdrop");
    EXPECT_EQ(backdrop->scale(), (host::Vec3{1, 1, 1}));
    EXPECT_EQ(backdrop->color().a, 0.1f);

    // Setting out again refills the water and the HP.
    e.game->Frame();
    // Unlike in Depart, the expedition tab needs no opening first; the way out can be pressed one
    // frame after the return.
    ASSERT_EQ(e.Press("ClickGoOnAdventureButton"), "");
    e.game->Frame();
    EXPECT_EQ(e.Get("Belongings.watherBelongings"), "20");
    EXPECT_EQ(e.Get("Player.currentHp"), "15");
}

TEST(Expedition, ARandomEncounterIsOneOfTheZonesFive) {
    struct Case {
        float y;
        int zone;
        int lootRows;
    };
    // MeetAnEnemy walks north for up to 1.1 s, about 2.2 units, before the encounter comes. Each y
    // therefore has to lie far enough below its zone's upper end.
    const Case cases[] = {{3, 1, 2}, {7, 2, 3}, {12, 3, 3}, {17, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("zone " + std::to_string(c.zone));
        // The zone's number doubles as the seed, so each case plays a different game that repeats
        // from run to run.
        Expedition e(static_cast<std::uint64_t>(c.zone));
        e.Depart();
        e.Teleport(0, c.y);
        e.game->Frame();
        e.MeetAnEnemy();
        // Read this flag against its name: it is false while the fight runs and true again once
        // the fight is won.
        ASSERT_EQ(e.Get("EncountersEnemyManager.isEncountersEnemy"), "false");
        bool known = false;
        // All six values have to come from the same roster entry; a title from one enemy with the
        // attack of another does not count as known.
        for (const roster::Enemy& foe : roster::OfZone(c.zone))
            known = known ||
                    (e.TextOf("placePointText") == foe.title && e.TextOf("EnemyNameText") == foe.name &&
                     e.TextOf("descriptiveText") == foe.description && e.Number("enemy.maxHp") == foe.maxHp &&
                     e.Number("enemy.attack") == foe.attack && e.Number("enemy.dodge") == foe.dodge);
        EXPECT_TRUE(known) << e.TextOf("placePointText");
        EXPECT_EQ(e.Get("enemy.currentHp"), e.Get("enemy.maxHp"));
        EXPECT_TRUE(e.Shown("BoxingAttack"));

        // Weakened, so that bare hands end it soon; the presses are real strikes.
        e.Set("enemy.currentHp", "4");
        // Taken once the fight has begun, so the food and water spent on the way to it stay out of
        // the gains.
        const std::map<std::string, float> before = Carried(e);
        e.BeatTheEnemy();
        ASSERT_TRUE(e.Shown("goodsPlane"));
        EXPECT_EQ(e.TextOf("goodsText"), e.TextOf("placePointText"));
        std::map<std::string, float> gained;
        int rows = 0;
        for (int row = 1; row <= 4; ++row) {
            const std::string id = "EncountersEnemyManager/goodsDownText0" + std::to_string(row);
            // An enemy with fewer than four kinds of loot leaves the remaining rows hidden, and
            // their texts are not to be read.
            if (!e.node(id)->activeInHierarchy()) continue;
            ++rows;
            const auto [field, amount] = LootRow(e.TextOf(id));
            // Added up rather than assigned, so two rows naming the same item would both count.
            gained[field] += amount;
        }
        EXPECT_EQ(rows, c.lootRows);
        const std::map<std::string, float> after = Carried(e);
        for (const auto& [field, count] : after) {
            if (field == "carry") continue;  // worked out again at the next frame
            // For a field that no row named, gained[field] is created as 0, so this also checks
            // that nothing unlisted was given.
            EXPECT_NEAR(count - before.at(field), gained[field], 1e-4) << field;
        }
        // The beaten enemy is left with 1 HP, not 0.
        EXPECT_EQ(e.Get("enemy.currentHp"), "1");
        EXPECT_EQ(e.Get("EncountersEnemyManager.isEncountersEnemy"), "true");

        // The loot panel holds the walker until it is closed.
        const float y = e.Position().y;
        e.WalkTo(0, 0);
        e.Seconds(0.5);
        // The target set above lies away from the walker, so an unchanged y shows that the panel
        // held the walk back.
        EXPECT_EQ(e.Position().y, y);
        ASSERT_EQ(e.Press("goodsPlaneHide"), "");
        EXPECT_FALSE(e.Shown("goodsPlane"));
    }
}

TEST(Expedition, TheFightIsFoughtWithWhatTheRucksackCarries) {
    Expedition e;
    e.Depart();
    e.Set("Belongings.ironSwordBelongings", "1");
    e.Set("Belongings.drugBelongings", "2");
    e.Teleport(0, 3);
    e.game->Frame();
    e.MeetAnEnemy();
    e.game->Frame();
    EXPECT_TRUE(e.Shown("BoxingAttack"));
    EXPECT_TRUE(e.Shown("IronSwordAttack"));
    EXPECT_FALSE(e.Shown("SteelSwordAttack"));
    EXPECT_EQ(e.TextOf("Drug/count"), "2");
    EXPECT_EQ(e.TextOf("Lasso/count"), "0");

    // Each button waits its own cooldown.
    e.Set("enemy.dodge", "0");
    // With the enemy's dodge at 0 every blow lands, which makes the sums exact: the sword takes 5,
    // then the fists 2, 7 in all.
    const float hp = e.Number("enemy.currentHp");
    ASSERT_EQ(e.Press("IronSwordAttack"), "");
    EXPECT_EQ(e.Number("enemy.currentHp"), hp - 5);
    EXPECT_EQ(e.Press("IronSwordAttack"), "not interactable");
    // The fists still answer while the sword is waiting, so the cooldowns are not shared.
    ASSERT_EQ(e.Press("BoxingAttack"), "");
    EXPECT_EQ(e.Number("enemy.currentHp"), hp - 7);
    e.Seconds(RealSettingsParsed().cooldowns.at("IronSwordAttack") + 0.1);
    EXPECT_EQ(e.Press("IronSwordAttack"), "");

    // Hurt, the walker takes its medicine; the HP shown are the walker's.
    e.Set("Player.currentHp", "3");
    ASSERT_EQ(e.Press("Drug"), "");
    e.game->Frame();
    EXPECT_EQ(e.TextOf("Drug/count"), "1");
    // The two displays are compared with each other rather than with a number, since the enemy may
    // have struck in the meantime.
    EXPECT_EQ(e.TextOf("Player01/currentHpText"), e.TextOf("Player/currentHpText"));
    EXPECT_EQ(e.TextOf("Player01/maxHpText"), "15");

    // The enemy strikes on its own timer.
    e.Set("Player.currentHp", "100");
    // A dodge of 0 keeps luck out of it: a strike within the three seconds is sure to cost HP.
    e.Set("Player01.dodge", "0");
    e.Seconds(3);
    EXPECT_LT(e.Number("Player.currentHp"), 100);
    e.Set("Belongings.ironSwordBelongings", "0");
    e.game->Frame();
    EXPECT_FALSE(e.Shown("IronSwordAttack"));
}

TEST(Expedition, ALowHpWarningWhileOut) {
    Expedition e;
    e.Depart();
    EXPECT_FALSE(e.Shown("HPChickImg"));
    // The bound is exclusive: 4.9 warns, 5 does not.
    e.Set("Player.currentHp", "4.9");
    e.game->Frame();
    EXPECT_TRUE(e.Shown("HPChickImg"));
    e.Set("Player.currentHp", "5");
    e.game->Frame();
    EXPECT_FALSE(e.Shown("HPChickImg"));
}

TEST(Expedition, DeathInAFightSendsTheWalkerHomeEmptyHanded) {
    Expedition e;
    e.Depart();
    e.Set("Belongings.currencylongings", "300");
    e.Set("Belongings.ironSwordBelongings", "1");
    e.Set("Belongings.dataCoreBelongings", "2");
    e.Set("Belongings.giftBelongings", "1");
    // Remembered to show that a death empties the rucksack but leaves the village's store alone.
    const std::string storeWood = e.Get("goods.woodNumber");
    e.Teleport(0, 3);
    e.game->Frame();
    e.MeetAnEnemy();
    e.Set("Player.currentHp", "0");
    e.game->Frame();
    EXPECT_TRUE(e.Shown("deadPlane"));
    EXPECT_EQ(e.TextOf("deadPlaneNameText01"), "意识消散");
    EXPECT_EQ(e.TextOf("deadPlaneDescriptiveText01"), "夸张的伤口仍然剧痛无比，是谁把自己救了回来？");
    EXPECT_FALSE(e.Shown("attackPlane"));
    EXPECT_EQ(e.Get("Belongings.currencylongings"), "0");
    // Death takes the weapons too, while a walk home leaves them packed.
    EXPECT_EQ(e.Get("Belongings.ironSwordBelongings"), "0");
    EXPECT_EQ(e.Get("Belongings.baconBelongings"), "0");
    EXPECT_EQ(e.Get("Belongings.dataCoreBelongings"), "2");
    EXPECT_EQ(e.Get("Belongings.giftBelongings"), "1");
    EXPECT_EQ(e.Get("goods.woodNumber"), storeWood);
    EXPECT_EQ(e.Get("Player.position"), "0 1 0");
    // The village is already back behind the death panel; Leave only closes the panel.
    EXPECT_TRUE(e.Shown("village"));
    EXPECT_FALSE(e.Shown("map"));

    ASSERT_EQ(e.Press("Leave"), "");
    EXPECT_FALSE(e.Shown("deadPlane"));
    EXPECT_TRUE(e.Shown("village"));
    // No strike lands after the fight closed.
    const std::string hp = e.Get("Player.currentHp");
    // In the fight test three seconds were enough for a strike, so five would show an enemy timer
    // that was still running.
    e.Seconds(5);
    EXPECT_EQ(e.Get("Player.currentHp"), hp);
}

// What the death took, in the catalogue's order, counts as the rucksack shows them;
// souvenirs and data cores stay and are not named.
TEST(Expedition, TheDeathPanelNamesWhatTheRucksackLost) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> carried;
        const char* line;
    };
    // Counts are rounded as they are shown: 4.96 meat reads 5, while 0.04 rounds to 0 and is left
    // out. The water that Depart filled is not named either.
    const Case cases[] = {
        {"goods and gear",
         {{"Belongings.cutterBelongings", "3"},
          {"Belongings.baconBelongings", "4.96"},
          {"Belongings.currencylongings", "120"},
          {"Belongings.ironSwordBelongings", "1"},
          {"Belongings.dataCoreBelongings", "2"}},
         "失去了：铁3、熏肉5、瓶盖120、铁剑1"},
        {"the last crumbs of meat", {{"Belongings.baconBelongings", "0.04"}}, "背包里没有什么可丢的"},
        {"only what a death leaves", {{"Belongings.giftBelongings", "1"}}, "背包里没有什么可丢的"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Expedition e;
        e.Depart();
        // Clears the ten cured meat from Depart, which would otherwise be named in every line.
        e.Set("Belongings.baconBelongings", "0");
        for (const auto& [key, count] : c.carried) e.Set(key, count);
        // No fight is running here: HP at 0 on the open map is a death as well.
        e.Set("Player.currentHp", "0");
        e.game->Frame();
        ASSERT_TRUE(e.Shown("deadPlane"));
        EXPECT_EQ(e.TextOf("deadPlaneLostText"), c.line);
    }
}

TEST(Expedition, ThirstOnTheRoadIsDeathToo) {
    Expedition e;
    e.Depart();
    // Water may fall below zero before it kills. 0.2 s of walking uses 1.8 * 0.2 = 0.36, which
    // takes -1.99 to about -2.35 and past the limit.
    e.Set("Belongings.watherBelongings", "-1.99");
    e.WalkTo(0, 6);
    e.Seconds(0.2);
    EXPECT_TRUE(e.Shown("deadPlane"));
    EXPECT_EQ(e.TextOf("deadPlaneDescriptiveText01"), "仍然存留着喉咙似火烧般的干渴感，眼前是熟悉的房间");
    // Set out again: the walker's HP is filled before the death check looks at it.
    ASSERT_EQ(e.Press("Leave"), "");
    // The death took the meat, so some is packed again before setting out.
    e.Set("Belongings.baconBelongings", "3");
    e.game->Frame();
    ASSERT_EQ(e.Press("ClickGoOnAdventureButton"), "");
    // A whole second of frames, so that a death check still seeing the old HP or water would bring
    // the panel back.
    e.Seconds(1);
    EXPECT_FALSE(e.Shown("deadPlane"));
    EXPECT_EQ(e.Get("Player.currentHp"), "15");
}

}  // namespace
