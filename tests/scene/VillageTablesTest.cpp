// Every row and label of the village lists, the overview and the rucksack panel,
// each against the field it shows: a label that reads another item's count, or a
// row that follows another item, shows up here. The tables are written out, not
// taken from the catalogue, so that they check it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SceneFixture.h"

namespace {

// One pair of names for both kinds of check: a label that must print the key's value, or a row
// that must appear once the key is above zero. Both pointers refer to string literals, so copying
// an entry is cheap and nothing has to be freed.
struct Shows {
    const char* id;   // a label or a row
    const char* key;  // the state key it follows
};

// Sets every key to a value of its own, runs a frame, and checks each label.
void ExpectLabelsShowTheirOwnField(const std::vector<Shows>& labels) {
    // Each call starts its own game, so values written for one list cannot leak into the next. A
    // failed ASSERT leaves only this helper, and a second list in the same test still runs.
    GameUnderTest g = StartGame();
    g.game->Frame();
    // The value is the position plus two: the first label must read 2, the second 3, and the last
    // of the 32 stock labels 33. No two labels expect the same number, so one wired to a
    // neighbour's key fails, and so does one stuck at 0 or 1.
    for (std::size_t i = 0; i < labels.size(); ++i)
        ASSERT_TRUE(g.world().saveStore().Set(labels[i].key, std::to_string(i + 2))) << labels[i].key;
    // All the keys are written before this single frame. Checking each label right after its own
    // write would miss one that a later write disturbs.
    g.game->Frame();
    // EXPECT lets the loop go on, so two swapped labels are both reported, each with the key it
    // should follow.
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(g.TextOf(labels[i].id), std::to_string(i + 2))
            << labels[i].id << " should show " << labels[i].key;
}

TEST(VillageTables, StockLabelsShowTheirOwnCount) {
    // Materials and supplies are stored under keys ending in Number, weapons and armour under the
    // plain item name. The label ids do not show this difference, so a new line needs its key
    // looked up rather than derived from the id.
    ExpectLabelsShowTheirOwnField({
        {"woodText", "goods.woodNumber"},
        {"furText", "goods.furNumber"},
        {"meatText", "goods.meatNumber"},
        {"scaleText", "goods.scaleNumber"},
        {"sharpTeethText", "goods.sharpTeethNumber"},
        {"clothText", "goods.clothNumber"},
        {"leatherText", "goods.leatherNumber"},
        {"coalText", "goods.coalNumber"},
        {"cutterText", "goods.cutterNumber"},
        {"steelText", "goods.steelNumber"},
        {"sulfurText", "goods.sulfurNumber"},
        {"baconText", "goods.baconNumber"},
        {"baitText", "goods.baitNumber"},
        {"bulletText", "goods.bulletNumber"},
        {"torchText", "goods.torchNumber"},
        {"drugText", "goods.drugNumber"},
        {"alloyText", "goods.alloyNumber"},
        {"amuletText", "goods.amuletNumber"},
        {"currencyText", "goods.currencyNumber"},
        {"boneSpearText", "goods.boneSpear"},
        {"ironSwordText", "goods.ironSword"},
        {"steelSwordText", "goods.steelSword"},
        {"alloySpearText", "goods.alloySpear"},
        {"shotGunText", "goods.shotGun"},
        {"machineGunText", "goods.machineGun"},
        {"chopperText", "goods.chopper"},
        {"lassoText", "goods.lasso"},
        {"leatherArmorText", "goods.leatherArmor"},
        {"armorText", "goods.armor"},
        {"steelArmorText", "goods.steelArmor"},
        {"alloyArmorText", "goods.alloyArmor"},
        {"steelArmorgunText", "goods.steelArmorgun"},
    });
}

TEST(VillageTables, PackingAndRucksackLabelsShowTheirOwnCarriedCount) {
    // Both lists use some of the same keys, and the number expected depends on the place in the
    // list: baconBelongings is second here and gets 3, but first in the rucksack list and gets 2.
    // That works because each call has a game of its own. Ids such as
    // chopperBelongingsBelongingsText and keys such as Belongings.currencylongings must be spelled
    // exactly like this to be found.
    ExpectLabelsShowTheirOwnField({
        {"watherBelongingsText", "Belongings.watherBelongings"},
        {"baconBelongingsText", "Belongings.baconBelongings"},
        {"torchBelongingsText", "Belongings.torchBelongings"},
        {"amuletBelongingsText", "Belongings.amuletBelongings"},
        {"drugBelongingsText", "Belongings.drugBelongings"},
        {"bulletBelongingsText", "Belongings.bulletBelongings"},
        {"boneSpearBelongingsText", "Belongings.boneSpearBelongings"},
        {"ironSwordBelongingsText", "Belongings.ironSwordBelongings"},
        {"steelSwordBelongingsText", "Belongings.steelSwordBelongings"},
        {"alloySpearBelongingsText", "Belongings.alloySpearBelongings"},
        {"shotGunBelongingsText", "Belongings.shotGunBelongings"},
        {"machineGunBelongingsText", "Belongings.machineGunBelongings"},
        {"chopperBelongingsBelongingsText", "Belongings.chopperBelongings"},
        {"lassoBelongingsText", "Belongings.lassoBelongings"},
        {"leatherArmorBelongingsText", "Belongings.leatherArmorBelongings"},
        {"armorBelongingsText", "Belongings.armorBelongings"},
        {"steelArmorBelongingsText", "Belongings.steelArmorBelongings"},
        {"alloyArmorBelongingsText", "Belongings.alloyArmorBelongings"},
        {"steelArmorgunBelongingsText", "Belongings.steelArmorgunBelongings"},
    });
    // The rucksack's water label is the walker's, and nothing writes the souvenirs'.
    ExpectLabelsShowTheirOwnField({
        {"baconBelongingsTextR", "Belongings.baconBelongings"},
        {"torchBelongingsTextR", "Belongings.torchBelongings"},
        {"drugBelongingsTextR", "Belongings.drugBelongings"},
        {"amuletBelongingsTextR", "Belongings.amuletBelongings"},
        {"bulletBelongingsTextR", "Belongings.bulletBelongings"},
        {"boneSpearBelongingsTextR", "Belongings.boneSpearBelongings"},
        {"ironSwordBelongingsTextR", "Belongings.ironSwordBelongings"},
        {"steelSwordBelongingsTextR", "Belongings.steelSwordBelongings"},
        {"alloySpearBelongingsTextR", "Belongings.alloySpearBelongings"},
        {"shotGunBelongingsTextR", "Belongings.shotGunBelongings"},
        {"machineGunBelongingsTextR", "Belongings.machineGunBelongings"},
        {"chopperBelongingsBelongingsTextR", "Belongings.chopperBelongings"},
        {"lassoBelongingsTextR", "Belongings.lassoBelongings"},
        {"furBelongingsTextR", "Belongings.furBelongings"},
        {"meatBelongingsTextR", "Belongings.meatBelongings"},
        {"scaleBelongingsTextR", "Belongings.scaleBelongings"},
        {"sharpTeethBelongingsTextR", "Belongings.sharpTeethBelongings"},
        {"clothBelongingsTextR", "Belongings.clothBelongings"},
        {"leatherBelongingsTextR", "Belongings.leatherBelongings"},
        {"coalBelongingsTextR", "Belongings.coalBelongings"},
        {"cutterBelongingsTextR", "Belongings.cutterBelongings"},
        {"steelBelongingsTextR", "Belongings.steelBelongings"},
        {"sulfurBelongingsTextR", "Belongings.sulfurBelongings"},
        {"alloyBelongingsTextR", "Belongings.alloyBelongings"},
        {"currencyNumberTextR", "Belongings.currencylongings"},
        {"dataCoreBelongingsTextR", "Belongings.dataCoreBelongings"},
    });
}

TEST(VillageTables, OverviewRowsAndLabelsFollowTheirOwnBuilding) {
    // The order decides what is checked: rows are switched on from top to bottom and stay on, and
    // each step looks at the rows further down. Every id has to end in "Object", because the
    // label's id is built from it below.
    const Shows rows[] = {
        {"smallHandcartObject", "goods.smallHandcart"},
        {"frameHouseObject", "goods.frameHouse"},
        {"hunterHouseObject", "goods.hunterHouse"},
        {"tradeStackObject", "goods.tradeStack"},
        {"tanneryObject", "goods.tannery"},
        {"baconHouseObject", "goods.baconHouse"},
        {"toolHouseObject", "goods.toolHouse"},
        {"stellHouseObject", "goods.stellHouse"},
        {"ordnanceHouseObject", "goods.ordnanceHouse"},
        {"coalMineObject", "goods.coalMine"},
        {"cutterMineObject", "goods.cutterMine"},
        {"sulfurMineObject", "goods.sulfurMine"},
        {"compassObject", "goods.compass"},
    };
    GameUnderTest g = StartGame();
    g.game->Frame();
    // Nothing is reset between passes, so by the last one all thirteen rows are on. The values run
    // from 2 for the handcart to 14 for the compass.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].id);
        // Counts of their own tell the labels apart, beyond the one a building can reach.
        g.world().saveStore().SetSense(rows[i].key, host::Sense{});
        // The default Sense has to be in place before this write, which stores counts above the
        // one a building can reach. If the store refuses the value the test stops, since the label
        // check below would have nothing to compare with.
        ASSERT_TRUE(g.world().saveStore().Set(rows[i].key, std::to_string(i + 2)));
        g.game->Frame();
        // This row appears with its building; the rows after it are still hidden.
        EXPECT_TRUE(g.node(rows[i].id)->activeSelf());
        // A row wired to an earlier building turns up here too soon. One wired to a later building
        // fails the check above instead, when its own key is set and it stays hidden.
        for (std::size_t j = i + 1; j < std::size(rows); ++j)
            EXPECT_FALSE(g.node(rows[j].id)->activeSelf()) << rows[j].id;
        // Swaps the last six characters, "Object", for "Text": smallHandcartObject has 19
        // characters, so the 6 from position 13 on are replaced and the result is
        // smallHandcartText.
        const std::string label =
            std::string(rows[i].id).replace(std::string(rows[i].id).size() - 6, 6, "Text");
        EXPECT_EQ(g.TextOf(label), std::to_string(i + 2));
    }
}

// Shows one item at a time: its row, and its packing row with it, appear; the
// rows of the items after it are still hidden.
void ExpectRowsFollowTheirOwnItem(GameUnderTest& g, const std::vector<Shows>& rows, bool packed) {
    // The game comes in by reference and keeps what earlier calls have set, so a row must not
    // appear in a later list if an earlier one has already switched it on. Within a list only the
    // rows further down are expected to be hidden, as those above stay on.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].id);
        // A value of 1 is enough, since only the row's appearance is checked here and not its
        // label.
        ASSERT_TRUE(g.world().saveStore().Set(rows[i].key, "1"));
        g.game->Frame();
        // With a single frame the stock row could already be on while its packing row was not, and
        // the packed check below would fail.
        g.game->Frame();  // the packing row follows the stock row a frame later
        EXPECT_TRUE(g.node(rows[i].id)->activeSelf());
        // Passing false means only that no packing row is looked up, not that one is known to be
        // missing.
        if (packed) {
            // The packing row shares the stock row's name behind a prefix, as in pack/baconObject
            // for baconObject.
            EXPECT_TRUE(g.node(std::string("pack/") + rows[i].id)->activeSelf());
        }
        // After furObject is set, the other twelve rows of the first list must be hidden; for the
        // last row of a list this loop has nothing left to check.
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            EXPECT_FALSE(g.node(rows[j].id)->activeSelf()) << rows[j].id;
    }
}

TEST(VillageTables, StockRowsFollowTheirOwnItem) {
    // One game serves all four lists, which works because no row and no key appears in two of
    // them.
    GameUnderTest g = StartGame();
    g.game->Frame();
    // These rows follow the stock alone and are checked without a packing row.
    ExpectRowsFollowTheirOwnItem(g,
                                 {
                                     {"furObject", "goods.furNumber"},
                                     {"meatObject", "goods.meatNumber"},
                                     {"scaleObject", "goods.scaleNumber"},
                                     {"sharpTeethObject", "goods.sharpTeethNumber"},
                                     {"clothObject", "goods.clothNumber"},
                                     {"leatherObject", "goods.leatherNumber"},
                                     {"coalObject", "goods.coalNumber"},
                                     {"cutterObject", "goods.cutterNumber"},
                                     {"steelObject", "goods.steelNumber"},
                                     {"sulfurObject", "goods.sulfurNumber"},
                                     {"baitObject", "goods.baitNumber"},
                                     {"alloyObject", "goods.alloyNumber"},
                                     {"currencyObject", "goods.currencyNumber"},
                                 },
                                 false);
    // These items can be packed, so both rows must appear from the stock count alone while nothing
    // is carried yet.
    ExpectRowsFollowTheirOwnItem(g,
                                 {
                                     {"baconObject", "goods.baconNumber"},
                                     {"torchObject", "goods.torchNumber"},
                                     {"leatherArmorObject", "goods.leatherArmor"},
                                     {"armorObject", "goods.armor"},
                                     {"steelArmorObject", "goods.steelArmor"},
                                     {"alloyArmorObject", "goods.alloyArmor"},
                                     {"steelArmorgunObject", "goods.steelArmorgun"},
                                 },
                                 true);
    // Weapons, bullets, medicine, amulets and the lasso: also while only carried.
    ExpectRowsFollowTheirOwnItem(g,
                                 {
                                     {"bulletObject", "Belongings.bulletBelongings"},
                                     {"drugObject", "Belongings.drugBelongings"},
                                     {"amuletObject", "Belongings.amuletBelongings"},
                                     {"boneSpearObject", "Belongings.boneSpearBelongings"},
                                     {"ironSwordObject", "Belongings.ironSwordBelongings"},
                                     {"steelSwordObject", "Belongings.steelSwordBelongings"},
                                     {"alloySpearObject", "Belongings.alloySpearBelongings"},
                                     {"shotGunObject", "Belongings.shotGunBelongings"},
                                     {"machineGunObject", "Belongings.machineGunBelongings"},
                                     {"chopperObject", "Belongings.chopperBelongings"},
                                     {"lassoObject", "Belongings.lassoBelongings"},
                                 },
                                 true);
    // These five are stored under Belongings although their rows stand in the stock list, and
    // their keys carry no Belongings ending. No packing row is expected for them.
    ExpectRowsFollowTheirOwnItem(g,
                                 {
                                     {"littleGirlObject", "Belongings.littleGirl"},
                                     {"zhenCeObject", "Belongings.zhenCe"},
                                     {"shanBiObject", "Belongings.shanBi"},
                                     {"shengCunObject", "Belongings.shengCun"},
                                     {"huangYeDaShiObject", "Belongings.huangYeDaShi"},
                                 },
                                 false);
}

TEST(VillageTables, RucksackRowsFollowTheirOwnCarriedItem) {
    // The prefix is part of the id and keeps these rows apart from the stock rows, as furObject
    // names a row of its own there. The gift row is listed here although the label test above
    // leaves its text out.
    const Shows rows[] = {
        {"rucksack/furObject", "Belongings.furBelongings"},
        {"rucksack/meatObject", "Belongings.meatBelongings"},
        {"rucksack/scaleObject", "Belongings.scaleBelongings"},
        {"rucksack/sharpTeethObject", "Belongings.sharpTeethBelongings"},
        {"rucksack/clothObject", "Belongings.clothBelongings"},
        {"rucksack/leatherObject", "Belongings.leatherBelongings"},
        {"rucksack/coalObject", "Belongings.coalBelongings"},
        {"rucksack/cutterObject", "Belongings.cutterBelongings"},
        {"rucksack/steelObject", "Belongings.steelBelongings"},
        {"rucksack/bulletObject", "Belongings.bulletBelongings"},
        {"rucksack/sulfurObject", "Belongings.sulfurBelongings"},
        {"rucksack/torchObject", "Belongings.torchBelongings"},
        {"rucksack/drugObject", "Belongings.drugBelongings"},
        {"rucksack/alloyObject", "Belongings.alloyBelongings"},
        {"rucksack/amuletObject", "Belongings.amuletBelongings"},
        {"rucksack/currencyObject", "Belongings.currencylongings"},
        {"rucksack/boneSpearObject", "Belongings.boneSpearBelongings"},
        {"rucksack/ironSwordObject", "Belongings.ironSwordBelongings"},
        {"rucksack/steelSwordObject", "Belongings.steelSwordBelongings"},
        {"rucksack/alloySpearObject", "Belongings.alloySpearBelongings"},
        {"rucksack/shotGunObject", "Belongings.shotGunBelongings"},
        {"rucksack/machineGunObject", "Belongings.machineGunBelongings"},
        {"rucksack/chopperObject", "Belongings.chopperBelongings"},
        {"rucksack/lassoObject", "Belongings.lassoBelongings"},
        {"rucksack/giftObject", "Belongings.giftBelongings"},
        {"rucksack/dataCoreObject", "Belongings.dataCoreBelongings"},
    };
    GameUnderTest g = StartGame();
    g.game->Frame();
    // Here each item is taken away again before the next one, so every pass can compare all 26
    // rows instead of only those further down. The comparison row.id == carried.id is one of
    // pointers, which works because both loops walk the same array and an entry is equal only to
    // itself.
    for (const Shows& carried : rows) {
        SCOPED_TRACE(carried.id);
        ASSERT_TRUE(g.world().saveStore().Set(carried.key, "1"));
        g.game->Frame();
        // Shown while carried, hidden again when not: only this item's row is shown.
        for (const Shows& row : rows) EXPECT_EQ(g.node(row.id)->activeSelf(), row.id == carried.id) << row.id;
        // The row disappears in the next pass's frame, and that pass's look at the whole table is
        // what proves that it did.
        ASSERT_TRUE(g.world().saveStore().Set(carried.key, "0"));
    }
}

// The keys and ids that saves written so far hold, each still registered: a save
// made before a change loads after it.
TEST(VillageTables, SavesCarryEveryKeyTheyHeldBefore) {
    // The path is built from the source directory, so the test finds the list whatever directory
    // it is run from.
    std::ifstream file(std::string(EMBERWASTE_SOURCE_DIR) + "/tests/scene/SaveKeys.txt");
    // Without this stop an unreadable file would look like an empty list, and the comparison at
    // the end would report every saved key as unexpected.
    ASSERT_TRUE(file) << "tests/scene/SaveKeys.txt";
    std::set<std::string> expected;
    // Blank lines and lines starting with # are skipped. The emptiness test comes first because
    // line[0] has no character to read on a blank line.
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line[0] != '#') expected.insert(line);
    GameUnderTest g = StartGame();
    // The document is read only after a successful save, since the next line dereferences what the
    // backend holds.
    ASSERT_TRUE(g.game->Save());
    const nlohmann::json doc = nlohmann::json::parse(*g.backend->document);
    std::set<std::string> saved;
    // The three sections are flattened into one set, with the section's name in front, such as
    // "values goods.woodNumber". Without that prefix an id present under both shown and
    // interactable would collapse into one entry, and losing one of the two would go unnoticed.
    for (const char* part : {"values", "shown", "interactable"})
        for (const auto& [key, value] : doc[part].items()) saved.insert(std::string(part) + " " + key);
    // Equality works in both directions: a key that has vanished fails, and so does a new one
    // until it is added to the list.
    EXPECT_EQ(saved, expected);
}

}  // namespace
