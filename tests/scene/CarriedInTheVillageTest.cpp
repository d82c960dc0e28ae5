// What the village says of the rucksack where the player packs it: the armour
// rows' warning, and the data cores and souvenirs carried.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ExpeditionFixture.h"

namespace {

// The armour rows, as the packing list orders them.
const char* const kArmour[] = {"leatherArmor", "armor", "steelArmor", "alloyArmor", "steelArmorgun"};
const char* const kArmourNote = "护甲只在村里护身；带上会失去保护，死了就再也没有";

// Where the armour is packed and the armour that guards is named, the tab says
// what packing it costs, whatever armour there is.
TEST(ArmourNote, StandsBesideTheArmourThatGuards) {
    for (const char* armour : kArmour) {
        SCOPED_TRACE(armour);
        Expedition e;
        e.Set("goods.compass", "1");
        e.game->Frame();
        ASSERT_EQ(e.Press("ClickAdventureButton"), "");
        e.game->Frame();
        EXPECT_TRUE(e.Shown("adventureObj/armourNote"));
        EXPECT_EQ(e.TextOf("adventureObj/armourNote"), kArmourNote);

        e.Set(std::string("goods.") + armour, "1");
        e.game->Frame();
        ASSERT_TRUE(e.Shown(std::string("pack/") + armour + "Object"));
        const std::string pack = std::string("Add") + static_cast<char>(std::toupper(armour[0])) +
                                 (armour + 1) + "BelongingsNumber";
        ASSERT_EQ(e.Press(pack), "");
        e.game->Frame();
        // Packed, it guards no more, as the line says.
        EXPECT_EQ(e.TextOf("CurrentArmorText"), "无");
        EXPECT_TRUE(e.Shown("adventureObj/armourNote"));
    }
}

TEST(ArmourNote, ComesRightAfterTheArmourRowUnderThePackingList) {
    Expedition e;
    const auto& nodes = e.node("adventureObj")->children();
    const auto at = [&nodes](const std::string& id) {
        return std::find_if(nodes.begin(), nodes.end(),
                            [&id](const host::Object* o) { return o->id() == id; }) -
               nodes.begin();
    };
    EXPECT_LT(at("packList"), at("currentArmorObject"));
    EXPECT_EQ(at("adventureObj/armourNote"), at("currentArmorObject") + 1);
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
