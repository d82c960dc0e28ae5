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

// The craft of a weapon tells, before it is made, what its strike will deal: the
// same words as the weapon's button in a fight, without the companion.
TEST(BattleButtons, AWeaponCraftTellsWhatItsStrikeDeals) {
    GameUnderTest g = StartGame();
    const std::pair<const char*, const char*> crafts[] = {
        {"ClickBoneSpearButton", "BoneSpearAttack"},
        {"ClickIronSwordButton", "IronSwordAttack"},
        {"ClickSteelSworldButton", "SteelSwordAttack"},
        {"ClickShotGunButton", "ShotGunAttack"},
    };
    for (const auto& [craft, strike] : crafts) {
        EXPECT_EQ(g.TextOf(std::string(craft) + "/about"), g.TextOf(std::string(strike) + "/damage"))
            << craft;
        EXPECT_EQ(g.TextOf(std::string(craft) + "/about").rfind("伤害", 0), 0u) << craft;
    }
    EXPECT_NE(g.TextOf("ClickTorchButton/about").rfind("伤害", 0), 0u) << "a torch is no weapon";
}

}  // namespace
