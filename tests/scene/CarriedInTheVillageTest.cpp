// What the village says of the rucksack where the player packs it: the armour
// rows' warning, and the data cores and souvenirs carried.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ExpeditionFixture.h"

namespace {

// The armour rows, as the packing list orders them.
const char* const kArmour[] = {"leatherArmor", "armor", "steelArmor", "alloyArmor", "steelArmorgun"};

TEST(ArmourNote, StandsUnderTheArmourRowsWhileAnyIsShown) {
    for (const char* armour : kArmour) {
        SCOPED_TRACE(armour);
        Expedition e;
        e.Set("goods.compass", "1");
        e.game->Frame();
        ASSERT_EQ(e.Press("ClickAdventureButton"), "");
        e.game->Frame();
        EXPECT_FALSE(e.Shown("pack/armourNote"));

        e.Set(std::string("goods.") + armour, "1");
        e.game->Frame();
        ASSERT_TRUE(e.Shown(std::string("pack/") + armour + "Object"));
        EXPECT_TRUE(e.Shown("pack/armourNote"));
        EXPECT_EQ(e.TextOf("pack/armourNote"), "护甲只在村里时护身；带上会失去保护，死了就再也没有");
        // Packed, the row and its warning stay where the choice is made.
        const std::string pack = std::string("Add") + static_cast<char>(std::toupper(armour[0])) +
                                 (armour + 1) + "BelongingsNumber";
        ASSERT_EQ(e.Press(pack), "");
        e.game->Frame();
        EXPECT_TRUE(e.Shown("pack/armourNote"));
    }
}

TEST(ArmourNote, ComesRightAfterTheLastArmourRow) {
    Expedition e;
    const auto& rows = e.node("packList")->children();
    const auto at = [&rows](const std::string& id) {
        return std::find_if(rows.begin(), rows.end(),
                            [&id](const host::Object* o) { return o->id() == id; }) -
               rows.begin();
    };
    EXPECT_EQ(at("pack/armourNote"), at("pack/steelArmorgunObject") + 1);
    EXPECT_EQ(at("pack/armourNote") + 1, static_cast<long>(rows.size()));
}

// Cores and souvenirs stay in the rucksack through returns and deaths; the
// expedition tab's bar shows each while there is any, also from the first frame
// after a load.
TEST(CarriedKeepsakes, ShowInTheVillageWhileThereAreAny) {
    Expedition a;
    a.Set("goods.compass", "1");
    a.game->Frame();
    ASSERT_EQ(a.Press("ClickAdventureButton"), "");
    a.game->Frame();
    EXPECT_FALSE(a.Shown("stockBar/adventureObj/dataCore"));
    EXPECT_FALSE(a.Shown("stockBar/adventureObj/gift"));

    a.Set("Belongings.dataCoreBelongings", "3");
    a.game->Frame();
    EXPECT_TRUE(a.Shown("stockBar/adventureObj/dataCore"));
    EXPECT_EQ(a.TextOf("stockBar/adventureObj/dataCore/count"), "3");
    EXPECT_FALSE(a.Shown("stockBar/adventureObj/gift"));

    a.Set("Belongings.giftBelongings", "2");
    a.game->Frame();
    EXPECT_TRUE(a.Shown("stockBar/adventureObj/gift"));
    EXPECT_EQ(a.TextOf("stockBar/adventureObj/gift/count"), "2");
    // The rucksack panel counts them too.
    EXPECT_EQ(a.TextOf("giftBelongingsTextR"), "2");

    ASSERT_TRUE(a.game->Save());
    Expedition b(1, a.backend->document);
    b.game->Frame();
    EXPECT_TRUE(b.Shown("stockBar/adventureObj/dataCore"));
    EXPECT_EQ(b.TextOf("stockBar/adventureObj/dataCore/count"), "3");
    EXPECT_EQ(b.TextOf("stockBar/adventureObj/gift/count"), "2");

    b.Set("Belongings.dataCoreBelongings", "0");
    b.game->Frame();
    EXPECT_FALSE(b.Shown("stockBar/adventureObj/dataCore"));
    EXPECT_TRUE(b.Shown("stockBar/adventureObj/gift"));
}

}  // namespace
