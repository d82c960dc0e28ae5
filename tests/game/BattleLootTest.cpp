// Battle loot: the tier a fight gives, the rows shown, every entry's name, amount
// range and rucksack field, and the panel's close.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "host/FloatText.h"
#include "tests/game/EncounterField.h"

namespace {

using Field = float Belongings::*;

// One thing a loot row can hold. Both bounds belong to the range, so least 2 and most 12 means 2,
// 3 and so on up to 12, and equal bounds mean a fixed amount. The field is a member pointer, so
// one check can read any kind of goods out of the rucksack.
struct Entry {
    const char* name;
    int least, most;
    Field field;
};
using Row = std::array<Entry, 7>;

// Short names for the fields that more than one row uses. Two are easy to mistake: bottle caps
// land in currencylongings and iron in cutterBelongings.
constexpr Field kFur = &Belongings::furBelongings;
constexpr Field kMeat = &Belongings::meatBelongings;
constexpr Field kScale = &Belongings::scaleBelongings;
constexpr Field kTeeth = &Belongings::sharpTeethBelongings;
constexpr Field kCloth = &Belongings::clothBelongings;
constexpr Field kLeather = &Belongings::leatherBelongings;
constexpr Field kCaps = &Belongings::currencylongings;
constexpr Field kIron = &Belongings::cutterBelongings;
constexpr Field kBacon = &Belongings::baconBelongings;
constexpr Field kSteel = &Belongings::steelBelongings;
constexpr Field kCoal = &Belongings::coalBelongings;

// The position in a row is part of the expectation: a pick is a number from 0 to 6 and serves as
// the index here. Moving an entry would pair a scripted amount with the wrong goods.
const Row kListA = {{{"毛皮", 2, 12, kFur},
                     {"鲜肉", 2, 12, kMeat},
                     {"鳞片", 2, 12, kScale},
                     {"利齿", 2, 12, kTeeth},
                     {"布料", 2, 12, kCloth},
                     {"皮革", 2, 12, kLeather},
                     {"瓶盖", 45, 224, kCaps}}};
// Bottle caps stand at 1 and at 4 with the same range but separate draws, so the two can hold
// different amounts in one offer.
const Row kListB = {{{"铁", 2, 12, kIron},
                     {"瓶盖", 45, 224, kCaps},
                     {"熏肉", 2, 12, kBacon},
                     {"鲜肉", 2, 12, kMeat},
                     {"瓶盖", 45, 224, kCaps},
                     {"鳞片", 2, 12, kScale},
                     {"毛皮", 2, 12, kFur}}};
const Row kListC = {{{"铁剑", 1, 1, &Belongings::ironSwordBelongings},
                     {"钢", 2, 3, kSteel},
                     {"熏肉", 1, 3, kBacon},
                     {"子弹", 1, 3, &Belongings::bulletBelongings},
                     {"煤", 2, 5, kCoal},
                     {"火把", 1, 1, &Belongings::torchBelongings},
                     {"瓶盖", 45, 424, kCaps}}};
// Takes the place of kListA in tier 3. Caps fill both 4 and 5, so two of the seven picks give
// them.
const Row kListD = {{{"毛皮", 2, 12, kFur},
                     {"药品", 1, 2, &Belongings::drugBelongings},
                     {"合金", 2, 12, &Belongings::alloyBelongings},
                     {"护身符", 1, 2, &Belongings::amuletBelongings},
                     {"瓶盖", 45, 224, kCaps},
                     {"瓶盖", 45, 224, kCaps},
                     {"钢剑", 1, 1, &Belongings::steelSwordBelongings}}};
const Row kFar1 = {{{"毛皮", 2, 12, kFur},
                    {"鲜肉", 2, 12, kMeat},
                    {"鳞片", 2, 12, kScale},
                    {"利齿", 2, 12, kTeeth},
                    {"布料", 2, 12, kCloth},
                    {"皮革", 2, 12, kLeather},
                    {"煤", 2, 12, kCoal}}};
const Row kFar2 = {{{"铁", 2, 12, kIron},
                    {"钢", 2, 12, kSteel},
                    {"熏肉", 2, 12, kBacon},
                    {"子弹", 2, 12, &Belongings::bulletBelongings},
                    {"硫磺", 2, 12, &Belongings::sulfurBelongings},
                    {"火把", 2, 3, &Belongings::torchBelongings},
                    {"硫磺", 2, 12, &Belongings::sulfurBelongings}}};
// Caps run from 47 to 611 here and in kFar4, the widest range in these tables and so the hardest
// for the range test below to cover to both ends.
const Row kFar3 = {{{"火把", 2, 3, &Belongings::torchBelongings},
                    {"药品", 2, 3, &Belongings::drugBelongings},
                    {"合金", 1, 3, &Belongings::alloyBelongings},
                    {"护身符", 1, 1, &Belongings::amuletBelongings},
                    {"瓶盖", 47, 611, kCaps},
                    {"铁剑", 1, 1, &Belongings::ironSwordBelongings},
                    {"钢剑", 1, 1, &Belongings::steelSwordBelongings}}};
const Row kFar4 = {{{"猎枪", 1, 1, &Belongings::shotGunBelongings},
                    {"皮革", 2, 12, kLeather},
                    {"鳞片", 2, 12, kScale},
                    {"套索", 2, 12, &Belongings::lassoBelongings},
                    {"瓶盖", 47, 611, kCaps},
                    {"熏肉", 2, 12, kBacon},
                    {"利齿", 2, 12, kTeeth}}};

// Tier 1 to 4: the rows it gives.
const std::vector<const Row*> kTiers[] = {
    {&kListA, &kListB},
    {&kListA, &kListB, &kListC},
    {&kListD, &kListB, &kListC},
    {&kFar1, &kFar2, &kFar3, &kFar4},
};

// Rolls the amounts of the tier's rows, seven to a row, without choosing among them. Any number
// other than 1 to 3 goes to tier 4.
void Offer(EncountersEnemyManager& m, int tier) {
    switch (tier) {
        case 1:
            return m.goodsSelect01();
        case 2:
            return m.goodsSelect02();
        case 3:
            return m.goodsSelect03();
        default:
            return m.goodsSelect04();
    }
}
// Picks one entry from each row of the last offer, writes its label and adds its amount to the
// rucksack. It needs Offer for the same tier first, since that call fills the lists it picks from.
void Take(EncountersEnemyManager& m, int tier) {
    switch (tier) {
        case 1:
            return m.goodsDown01();
        case 2:
            return m.goodsDown02();
        case 3:
            return m.goodsDown03();
        default:
            return m.goodsDown04();
    }
}

std::vector<std::string> Names(const Row& row) {
    std::vector<std::string> names;
    for (const Entry& e : row) names.emplace_back(e.name);
    return names;
}

// The manager keeps each row in members of its own; these arrays let a loop reach row r by index.
// They hold the addresses of the lists, so a later offer shows through them, while the label
// pointers are copied as they stand at construction. The manager must outlive this struct.
struct LootRows {
    EncountersEnemyManager& m;
    std::vector<std::string>* names[4] = {&m.goodsNameList01, &m.goodsNameList02, &m.goodsNameList03,
                                          &m.goodsNameList04};
    std::vector<float>* amounts[4] = {&m.goodsNumberList01, &m.goodsNumberList02, &m.goodsNumberList03,
                                      &m.goodsNumberList04};
    host::ui::Text* labels[4] = {m.goodsDownText01, m.goodsDownText02, m.goodsDownText03, m.goodsDownText04};
    int* picks[4] = {&m.c, &m.d, &m.e, &m.f};
};

// The tier is the zone, plus one for a special enemy, with 4 as the top: zone 3 special gives 3 +
// 1 = 4, and zone 4 special stays at 4.
TEST(BattleLoot, FightsGiveTheirZonesTierAndSpecialEnemiesOneHigher) {
    struct Case {
        int zone;
        bool special, additional;
        int tier;
    };
    const Case cases[] = {
        {1, false, false, 1}, {2, false, false, 2}, {3, false, false, 3}, {4, false, false, 4},
        {1, true, false, 2},  {2, true, true, 3},   {3, true, false, 4},  {4, true, true, 4},
        {1, false, true, 1},  // the extra button is for special enemies only
    };
    // A height for each zone, read by zone - 1. Zone 3 stands at 12, between the bounds of 10 and
    // 15 seen in ForecastTest.cpp.
    const float y[] = {1, 7, 12, 17};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << c.zone << (c.special ? " special" : ""));
        EncounterField f;
        f.Begin();
        f.Stand({0, y[c.zone - 1], 0});
        f.Meet(0);
        // The flags go in after the meeting and before the enemy's HP drops below zero, so the
        // single frame that follows ends the fight with both already set.
        f.manager.isSpecialEnemy = c.special;
        f.manager.isSpecialAdditional = c.additional;
        f.foe.currentHp = -2;
        f.Frames(1);

        const std::vector<const Row*>& rows = kTiers[c.tier - 1];
        EXPECT_TRUE(f.goodsPlane->activeSelf());
        EXPECT_TRUE(f.rows[0]->activeSelf());
        EXPECT_TRUE(f.rows[1]->activeSelf());
        // Rows beyond the tier's own must stay hidden: tier 1 shows two, tiers 2 and 3 show three,
        // tier 4 shows four.
        EXPECT_EQ(f.rows[2]->activeSelf(), rows.size() >= 3);
        EXPECT_EQ(f.rows[3]->activeSelf(), rows.size() >= 4);
        LootRows loot{f.manager};
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(*loot.names[r], Names(*rows[r])) << "row " << r + 1;
            // The draws are not scripted here, so the picked entry is not known in advance and the
            // label is only checked for being filled.
            EXPECT_FALSE(loot.labels[r]->text().empty()) << "row " << r + 1;
        }
        EXPECT_EQ(f.goodsPlaneButton01->activeSelf(), c.special && c.additional);
        // Giving the loot also clears the special flag, so it does not carry over into the next
        // fight.
        EXPECT_FALSE(f.manager.isSpecialEnemy);
    }
}

// Each entry of each tier picked with its amount at either bound: the row shows the
// name and the amount, and the amount goes to the entry's field.
TEST(BattleLoot, EveryEntryGoesToItsFieldWithItsName) {
    // Twelve rows of seven entries, each at two bounds, make 168 rounds. Each round builds a new
    // field, so nothing left from the round before can hide a wrong sum.
    for (int tier = 1; tier <= 4; ++tier) {
        const std::vector<const Row*>& rows = kTiers[tier - 1];
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (int i = 0; i < 7; ++i) {
                const Entry& entry = (*rows[r])[i];
                for (int amount : {entry.least, entry.most}) {
                    SCOPED_TRACE(testing::Message() << "tier " << tier << " row " << r + 1 << " entry " << i
                                                    << " amount " << amount);
                    EncounterField f;
                    // The expected sums below count from zero, so the rucksack must hold no bacon
                    // before the loot lands.
                    f.rucksack.baconBelongings = 0;
                    // Amounts in entry order, row by row; then a pick for each row.
                    std::vector<double> draws;
                    // Only entry i of row r gets the amount under test; the rest get their least,
                    // so a value taken from a neighbour shows up wherever the numbers differ. For
                    // tier 1 this makes 14 amounts, followed by 2 picks.
                    for (std::size_t k = 0; k < rows.size(); ++k)
                        for (int j = 0; j < 7; ++j)
                            draws.push_back(k == r && j == i ? amount : (*rows[k])[j].least);
                    for (std::size_t k = 0; k < rows.size(); ++k) draws.push_back(k == r ? i : 0);
                    for (double d : draws) f.Script({d});

                    Offer(f.manager, tier);
                    Take(f.manager, tier);
                    // Every scripted number must be used up: a leftover would mean fewer draws
                    // than seven amounts a row and one pick for each row.
                    EXPECT_EQ(f.DrawsLeft(), 0u);

                    LootRows loot{f.manager};
                    EXPECT_EQ(*loot.picks[r], i);
                    EXPECT_EQ(loot.labels[r]->text(), entry.name + std::to_string(amount));
                    // Member pointers have no order: a short list of field and sum.
                    std::vector<std::pair<Field, float>> expected;
                    // Two rows can feed one field, so amounts are summed by field. In tier 1, with
                    // row 2 on its last entry at 12, row 1 gives 2 fur and row 2 gives 12, and the
                    // rucksack must hold 14.
                    for (std::size_t k = 0; k < rows.size(); ++k) {
                        const Entry& picked = (*rows[k])[k == r ? i : 0];
                        auto it = std::find_if(expected.begin(), expected.end(),
                                               [&](const auto& e) { return e.first == picked.field; });
                        if (it == expected.end()) it = expected.insert(expected.end(), {picked.field, 0.0f});
                        it->second += k == r ? amount : picked.least;
                    }
                    for (auto [field, sum] : expected) EXPECT_EQ(f.rucksack.*field, sum);
                }
            }
        }
    }
}

TEST(BattleLoot, AmountsAreWholeNumbersOverTheWholeRange) {
    EncounterField f;
    // The fixed seed makes the run repeatable. If each of the 565 whole numbers from 47 to 611 is
    // equally likely, 6000 offers miss a given end only about once in 40,000 runs.
    f.tw.world.random().Seed(7);
    LootRows loot{f.manager};
    for (int tier = 1; tier <= 4; ++tier) {
        const std::vector<const Row*>& rows = kTiers[tier - 1];
        std::vector<std::array<float, 7>> least(rows.size()), most(rows.size());
        // Starting values far outside every range, so the first offer replaces both.
        for (auto& l : least) l.fill(1e9f);
        for (auto& m : most) m.fill(-1e9f);
        for (int n = 0; n < 6000; ++n) {
            Offer(f.manager, tier);
            for (std::size_t r = 0; r < rows.size(); ++r) {
                // An offer must replace the lists, not add to them: a second one that appended
                // would leave 14. The index below relies on the seven as well.
                ASSERT_EQ(loot.amounts[r]->size(), 7u);
                for (int i = 0; i < 7; ++i) {
                    const float a = (*loot.amounts[r])[i];
                    // The cast to int drops any fraction, so 2.5 would come back as 2 and fail.
                    ASSERT_EQ(a, static_cast<float>(static_cast<int>(a)));
                    least[r][i] = std::min(least[r][i], a);
                    most[r][i] = std::max(most[r][i], a);
                }
            }
        }
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (int i = 0; i < 7; ++i) {
                SCOPED_TRACE(testing::Message() << "tier " << tier << " row " << r + 1 << " entry " << i);
                // Equality at both ends rules out a range that is too narrow as well as one too
                // wide: 2 to 11 would fail on most, 1 to 12 on least.
                EXPECT_EQ(least[r][i], (*rows[r])[i].least);
                EXPECT_EQ(most[r][i], (*rows[r])[i].most);
            }
    }
}

TEST(BattleLoot, TwoRowsOfBottleCapsAddUp) {
    EncounterField f;
    f.rucksack.currencylongings = 10;
    f.rucksack.carry = f.rucksack.carryMax = 10;  // a full rucksack takes it all the same
    // Seven amounts for each of two rows, then the picks 6 and 4. Row 1 gives its caps, 180. Row 2
    // holds caps at 1 (45) and at 4 (224), so the pick of 4 must give 224. With the 10 already
    // carried that makes 10 + 180 + 224 = 414.
    f.Script({2, 2, 2, 2, 2, 2, 180, 2, 45, 2, 2, 224, 2, 2, 6, 4});
    f.manager.goodsSelect01();
    f.manager.goodsDown01();
    EXPECT_EQ(f.manager.goodsDownText01->text(), "瓶盖180");
    EXPECT_EQ(f.manager.goodsDownText02->text(), "瓶盖224");
    EXPECT_EQ(f.rucksack.currencylongings, 414);
    EXPECT_FALSE(f.rows[2]->activeSelf());
    EXPECT_FALSE(f.rows[3]->activeSelf());
}

TEST(BattleLoot, EachOfferRollsItsAmountsAfresh) {
    EncounterField f;
    // Fourteen numbers cover one offer exactly; no picks follow, because goodsDown01 is not
    // called. The second script differs from the first in every place, so an amount kept from the
    // first offer would show.
    f.Script({3, 4, 5, 6, 7, 8, 100, 2, 50, 2, 2, 60, 2, 2});
    f.manager.goodsSelect01();
    EXPECT_EQ(f.manager.goodsNumberList01, (std::vector<float>{3, 4, 5, 6, 7, 8, 100}));
    f.Script({12, 11, 10, 9, 8, 7, 200, 12, 220, 12, 12, 210, 12, 12});
    f.manager.goodsSelect01();
    EXPECT_EQ(f.manager.goodsNumberList01, (std::vector<float>{12, 11, 10, 9, 8, 7, 200}));
    EXPECT_EQ(f.manager.goodsNumberList02, (std::vector<float>{12, 220, 12, 12, 210, 12, 12}));
}

TEST(BattleLoot, ClosingHidesThePanelAndItsExtraButton) {
    EncounterField f;
    // Both are switched on first, so that the checks after the close prove it hid them.
    f.goodsPlane->SetActive(true);
    f.goodsPlaneButton01->SetActive(true);
    f.manager.goodsPlaneHide();
    EXPECT_FALSE(f.goodsPlane->activeSelf());
    EXPECT_FALSE(f.goodsPlaneButton01->activeSelf());
}

}  // namespace
