#include <gtest/gtest.h>

#include <string>

#include "ExpeditionFixture.h"

namespace {

// A weapon's button says what its strike deals, the companion's share included, and
// a strike deals just that.
TEST(BattleButtons, AWeaponButtonShowsWhatItsStrikeDeals) {
    struct Case {
        const char* button;
        const char* carried;  // null: bare hands
        int damage;
    };
    const Case cases[] = {
        {"BoxingAttack", nullptr, 2},
        {"BoneSpearAttack", "Belongings.boneSpearBelongings", 3},
        {"SteelSwordAttack", "Belongings.steelSwordBelongings", 6},
        {"MachineGunAttack", "Belongings.machineGunBelongings", 14},
    };
    for (const bool companion : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.button) + (companion ? " with the companion" : ""));
            Expedition e;
            e.Depart();
            if (c.carried) e.Set(c.carried, "1");
            if (companion) e.Set("Belongings.littleGirl", "1");
            e.MeetAnEnemy();
            e.game->Frame();  // the fighter takes up what the rucksack holds
            const int deals = c.damage + (companion ? 2 : 0);
            EXPECT_EQ(e.TextOf(std::string(c.button) + "/damage"), "伤害" + std::to_string(deals));
            e.Set("enemy.dodge", "0");
            e.Set("enemy.currentHp", "100");
            ASSERT_EQ(e.Press(c.button), "");
            EXPECT_EQ(e.Number("enemy.currentHp"), 100 - deals);
        }
    }
}

}  // namespace
