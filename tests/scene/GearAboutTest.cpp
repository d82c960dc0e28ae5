#include <gtest/gtest.h>

#include <string>

#include "ExpeditionFixture.h"

namespace {

// A craft of armour or a pack tells, before it is made, the limit it will give; once
// it is had, the walker's HP or the rucksack's load reaches just that.
TEST(VillageScreen, AGearCraftTellsTheLimitItGives) {
    struct Case {
        const char* craft;
        const char* made;   // the store's count of what the craft makes
        const char* limit;  // what it raises
        const char* words;
    };
    const Case cases[] = {
        {"ClickLeatherArmorButton", "goods.leatherArmor", "Player.maxHp", "留在村里时生命上限25"},
        {"ClickArmorButton", "goods.armor", "Player.maxHp", "留在村里时生命上限45"},
        {"ClickSteelArmorButton", "goods.steelArmor", "Player.maxHp", "留在村里时生命上限65"},
        {"ClickSmallBackpackButton", "goods.smallBackpack", "Belongings.carryMax", "负重上限20"},
        {"ClickMediumBackpackButton", "goods.mediumBackpack", "Belongings.carryMax", "负重上限40"},
        {"ClickBigBackpackButton", "goods.bigBackpack", "Belongings.carryMax", "负重上限70"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.craft);
        Expedition e;
        const std::string words = e.TextOf(std::string(c.craft) + "/about");
        EXPECT_EQ(words, c.words);
        e.Set(c.made, "1");
        e.Depart();  // the walker takes up its HP as it sets out
        e.Seconds(0.1);
        const std::string limit = words.substr(words.find_first_of("0123456789"));
        EXPECT_EQ(e.Get(c.limit), limit);
    }
}

}  // namespace
