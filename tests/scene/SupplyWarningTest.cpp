// The HUD warns while the water or cured meat carried would not last the walk home
// at the walker's own rate of use, and once either has run out.
#include <gtest/gtest.h>

#include <string>

#include "ExpeditionFixture.h"

namespace {

struct Case {
    const char* name;
    float y;  // the walker stands at (0, y), y units from home
    const char* water;
    const char* bacon;
    const char* skills;   // "" or a rucksack mark that saves water or cured meat
    const char* warning;  // "" while hidden
};

// 0.9 of each a unit walked, 0.45 with the skill that saves it; overloaded, the
// walker goes at half pace and uses 1.2 times as much: 2.16 a unit.
const Case kCases[] = {
    {"enough for 11 units", 11, "10", "10", "", ""},
    {"water short of 11 units", 11, "9.8", "10", "", "水不够走回家"},
    {"cured meat short of 11 units", 11, "10", "9.8", "", "熏肉不够走回家"},
    {"both short: water first", 11, "9.8", "9.8", "", "水不够走回家"},
    {"enough for 5 units", 5, "4.6", "4.6", "", ""},
    {"water gone", 1, "0", "10", "", "水已耗尽"},
    {"water below nothing", 1, "-1.5", "10", "", "水已耗尽"},
    {"cured meat gone", 1, "10", "0", "", "熏肉已耗尽"},
    {"gone before short", 11, "9.8", "0", "", "熏肉已耗尽"},
    {"the wilderness skill halves the water", 11, "5", "10", "Belongings.huangYeDaShi", ""},
    {"the wilderness skill, still short", 11, "4.9", "10", "Belongings.huangYeDaShi", "水不够走回家"},
    {"the survival skill halves the cured meat", 11, "10", "5", "Belongings.shengCun", ""},
    // 13 cured meat on a limit of 10: overloaded.
    {"overloaded", 9, "19.5", "13", "", "熏肉不够走回家"},
    {"overloaded, water short too", 9, "19", "13", "", "水不够走回家"},
    {"overloaded, near home", 5, "11", "13", "", ""},
};

TEST(SupplyWarning, ShowsWhatWouldNotLastTheWayHome) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Expedition e;
        e.Depart();
        e.Teleport(0, c.y);
        if (*c.skills) e.Set(c.skills, "1");
        e.Set("Belongings.watherBelongings", c.water);
        e.Set("Belongings.baconBelongings", c.bacon);
        e.game->Frame();  // the walker takes its pace from the load
        e.game->Frame();
        EXPECT_EQ(e.Shown("hud/supplyWarning"), *c.warning != '\0');
        if (*c.warning) {
            EXPECT_EQ(e.TextOf("hud/supplyWarning"), c.warning);
        }
    }
}

// What the warning reckons is what the walk takes: a walker it leaves alone
// gets home with water and cured meat to spare, and is never warned on the way.
TEST(SupplyWarning, AWalkerLeftUnwarnedGetsHomeWithSomethingLeft) {
    Expedition e;
    e.Depart();
    e.Teleport(0, 11);
    e.Set("Belongings.watherBelongings", "10");
    e.Set("Belongings.baconBelongings", "10");
    e.game->Frame();
    e.WalkTo(0, 1.2f);  // beside home, short of its door
    for (int frame = 0; frame < 60 * 6 && e.Get("Player.isMove") != "false"; ++frame) {
        e.game->Frame();
        ASSERT_FALSE(e.Shown("hud/supplyWarning")) << frame;
    }
    EXPECT_GT(e.Number("Belongings.watherBelongings"), 0);
    EXPECT_GT(e.Number("Belongings.baconBelongings"), 0);
}

}  // namespace
