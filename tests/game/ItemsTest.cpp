// The catalogue against the rules' own lists: which carried fields a death empties
// and which a return home unloads, each with its store field.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/Scripts/Items.h"

namespace {

// Returns a set, so catalogue order does not matter and a repeated stem counts once. The parameter
// is a plain function pointer, so the lambdas passed in cannot capture anything.
std::set<std::string> Stems(bool (*pick)(const items::Item&)) {
    std::set<std::string> out;
    for (const items::Item& item : items::kItems)
        if (pick(item)) out.insert(item.stem);
    return out;
}

TEST(Items, DeathEmptiesTheThirtyTwoCarriedFieldsAndKeepsSouvenirsAndCores) {
    const std::set<std::string> lost = {
        "wood",          "fur",        "meat",         "scale",     "sharpTeeth", "cloth",      "leather",
        "coal",          "cutter",     "steel",        "bacon",     "bait",       "bullet",     "sulfur",
        "torch",         "drug",       "alloy",        "amulet",    "currency",   "armor",      "steelArmor",
        "ironSword",     "steelSword", "leatherArmor", "boneSpear", "alloySpear", "alloyArmor", "shotGun",
        "steelArmorgun", "machineGun", "chopper",      "lasso"};
    // Set equality works both ways: a field missing from the rule and a field wrongly added to it
    // both fail.
    EXPECT_EQ(Stems([](const items::Item& i) { return i.atDeath == items::AtDeath::Lost; }), lost);
    EXPECT_EQ(Stems([](const items::Item& i) { return i.atDeath == items::AtDeath::Kept; }),
              (std::set<std::string>{"gift", "dataCore"}));
    // An item with a death rule needs a carried field for the rule to act on. Items marked None
    // may have a null one and are skipped.
    for (const items::Item& item : items::kItems) {
        if (item.atDeath == items::AtDeath::None) continue;
        EXPECT_NE(item.carried, nullptr) << item.stem;
    }
}

TEST(Items, ReturnHomeUnloadsTheFifteenFieldsIntoTheirStoreFields) {
    const std::set<std::string> unloaded = {"wood",  "fur",     "meat",  "scale",    "sharpTeeth",
                                            "cloth", "leather", "coal",  "cutter",   "steel",
                                            "bait",  "sulfur",  "alloy", "currency", "steelArmorgun"};
    // This list is shorter than the one for death: bacon, bullets, torches and drugs, for
    // instance, are lost at death but not unloaded at home.
    EXPECT_EQ(Stems([](const items::Item& i) { return i.unloadedAtHome; }), unloaded);
    const items::Item* vest = items::ByStem("steelArmorgun");
    ASSERT_NE(vest, nullptr);
    EXPECT_EQ(vest->store, &goods::steelArmorgun);
    EXPECT_EQ(vest->carried, &Belongings::steelArmorgunBelongings);
    // This member does not follow the stem-plus-Belongings pattern of the others, so a field name
    // built from the stem would miss it.
    EXPECT_EQ(items::ByStem("currency")->carried, &Belongings::currencylongings);
}

TEST(Items, NamesFindTheirItem) {
    struct Case {
        const char* name;
        float Belongings::*carried;
    };
    // Two names may lead to one field: 铁 and 铁锭 both give cutterBelongings, 熏肉 and 腊肉 both give
    // baconBelongings.
    const Case cases[] = {
        {"铁", &Belongings::cutterBelongings},
        {"铁锭", &Belongings::cutterBelongings},
        {"熏肉", &Belongings::baconBelongings},
        {"腊肉", &Belongings::baconBelongings},
        {"复合防弹衣", &Belongings::steelArmorgunBelongings},
        {"小护身符", &Belongings::amuletBelongings},
        {"肉", &Belongings::meatBelongings},
        {"套索", &Belongings::lassoBelongings},
    };
    for (const Case& c : cases) {
        const items::Item* item = items::ByName(c.name);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->carried, c.carried) << c.name;
    }
    // 随机 is what a loot slot holds to ask for a random draw, not an item. An unknown name gives
    // null rather than a default item, so callers have to check the result.
    EXPECT_EQ(items::ByName("随机"), nullptr);
    EXPECT_EQ(items::ByName(""), nullptr);
}

}  // namespace
