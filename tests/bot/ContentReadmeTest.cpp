// content/README.md says where everything on the map stands and how strong it is;
// its tables are read here and held against content/map.json, so that the two
// cannot drift apart again.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "scene/Game.h"
#include "scene/MapContent.h"
#include "tools/bot/Journal.h"

namespace {

using Row = std::vector<std::string>;

// Strips spaces only, at both ends; a cell of nothing but spaces becomes the empty string.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// A cell counts only once its closing bar is found, so "| 1 | 5 |" gives "1" and "5", and text
// after the last bar is dropped.
Row Cells(const std::string& line) {
    Row cells;
    std::size_t at = 1;  // past the leading "|"
    for (std::size_t bar; (bar = line.find('|', at)) != std::string::npos; at = bar + 1)
        cells.push_back(Trim(line.substr(at, bar - at)));
    return cells;
}

// The rows of the table whose header starts with `firstColumn`, the header and its
// rule left out.
std::vector<Row> Table(const std::string& text, const std::string& firstColumn) {
    std::vector<Row> rows;
    // firstColumn may span several columns: "ring | distance" is looked up as "| ring | distance
    // |", so the match has to end at a column's edge. The first match in the text wins, and no
    // match gives no rows.
    std::size_t header = text.find("| " + firstColumn + " |");
    if (header == std::string::npos) return rows;
    // The inner find ends the header line and the outer one the rule below it; one past that is
    // the first row.
    std::size_t at = text.find('\n', text.find('\n', header) + 1) + 1;  // past the rule
    // The first line that does not open with a bar ends the table.
    while (at < text.size() && text[at] == '|') {
        std::size_t end = text.find('\n', at);
        // On a last line without a newline, end is npos and the oversized length is cut to what is
        // left of the text.
        rows.push_back(Cells(text.substr(at, end - at)));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return rows;
}

// "a、b、c" as its names.
std::vector<std::string> Names(const std::string& cell) {
    std::vector<std::string> names;
    const std::string comma = "、";
    std::size_t at = 0;
    while (at < cell.size()) {
        std::size_t end = cell.find(comma, at);
        names.push_back(cell.substr(at, end - at));
        // The separator is several bytes long in UTF-8, so the step is its size rather than 1. An
        // empty cell never enters the loop and gives no names.
        at = end == std::string::npos ? cell.size() : end + comma.size();
    }
    return names;
}

// Distance is measured from the map's origin, and a limit belongs to the ring outside it: (3, 4)
// is exactly 5 away and so in ring "2". The result is text, to be compared with a table cell as it
// stands.
std::string Ring(float x, float y) {
    const float d = std::hypot(x, y);
    return d < 5 ? "1" : d < 10 ? "2" : d < 15 ? "3" : "4";
}

// Drops the fraction, so 12.5 is compared as "12".
std::string Number(float v) {
    return std::to_string(static_cast<int>(v));
}

// The enum's value is the index, so kEndingWords has to keep the order of scene::Ending.
const char* EndingFlag(scene::Ending e) {
    return scene::kEndingWords[static_cast<std::size_t>(e)];
}

// Loads the map and the README afresh for each test. byName_ points into map_.places, so that
// vector must not change once SetUp has filled the index.
class ContentReadme : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string dir = EMBERWASTE_CONTENT_DIR;
        std::string json, error;
        ASSERT_TRUE(scene::ReadTextFile(dir + "/map.json", &json));
        ASSERT_TRUE(scene::ParseMap(json, &map_, &error)) << error;
        ASSERT_TRUE(scene::ReadTextFile(dir + "/README.md", &readme_));
        // Of two places with the same name, the later one is kept.
        for (const scene::MapPlace& p : map_.places) byName_[p.name] = &p;
    }

    // Null for a name the map lacks; the tests assert on it before they read the place, so a
    // misspelt row fails with its name.
    const scene::MapPlace* Place(const std::string& name) const {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : it->second;
    }

    // The place a used place gives way to, or that leads on into this one.
    const scene::MapPlace* Before(const scene::MapPlace& p) const {
        // Goes one step back along the chain and takes the first place that links here; null means
        // that p starts its chain.
        for (const scene::MapPlace& q : map_.places)
            if (q.replacement == p.id || q.next == p.id) return &q;
        return nullptr;
    }

    scene::MapContent map_;
    std::string readme_;
    std::map<std::string, const scene::MapPlace*> byName_;
};

// Checks both ways: each name in the table must be on the map in that ring, and each place that
// shows on the map must be in the table. Sites are checked only from the table to the map.
TEST_F(ContentReadme, EveryPlaceOnTheMapStandsInTheRingItsTableGives) {
    std::vector<Row> rings = Table(readme_, "ring | distance");
    ASSERT_EQ(rings.size(), 4u);
    std::set<std::string> listed;
    for (const Row& row : rings) {
        ASSERT_EQ(row.size(), 4u);
        for (const std::string& name : Names(row[2])) {
            const scene::MapPlace* p = Place(name);
            ASSERT_NE(p, nullptr) << name;
            EXPECT_EQ(Ring(p->x, p->y), row[0]) << name;
            // The set is shared by all four rows, so a name repeated in another ring is caught as
            // well as one repeated in its own.
            EXPECT_TRUE(listed.insert(name).second) << name << " listed twice";
        }
        for (const std::string& name : Names(row[3])) {
            const scene::MapSite* site = nullptr;
            for (const scene::MapSite& s : map_.sites)
                if (s.name == name) site = &s;
            ASSERT_NE(site, nullptr) << name;
            EXPECT_EQ(Ring(site->x, site->y), row[0]) << name;
        }
    }
    // What stands on the map from the start, or once an event reveals it.
    for (const scene::MapPlace& p : map_.places)
        if (p.kind != scene::PlaceKind::Home && !p.hidden && !map_.IsChainStage(p.id)) {
            EXPECT_TRUE(listed.count(p.name)) << p.name << " is in no ring's row";
        }
}

TEST_F(ContentReadme, EveryGuardHasItsRingHpAttackAndDodge) {
    std::vector<Row> guards = Table(readme_, "place | ring | HP");
    std::set<std::string> listed;
    for (const Row& row : guards) {
        // Only the first five columns are compared; a row may carry more.
        ASSERT_GE(row.size(), 5u);
        const scene::MapPlace* p = Place(row[0]);
        ASSERT_NE(p, nullptr) << row[0];
        ASSERT_TRUE(p->fight) << row[0] << " holds no fight";
        EXPECT_EQ(Ring(p->x, p->y), row[1]) << row[0];
        EXPECT_EQ(Number(p->fight->hp), row[2]) << row[0];
        EXPECT_EQ(Number(p->fight->attack), row[3]) << row[0];
        EXPECT_EQ(Number(p->fight->dodge), row[4]) << row[0];
        listed.insert(row[0]);
    }
    // The other direction: a guard added to the map without a row in the table fails here.
    for (const scene::MapPlace& p : map_.places)
        if (p.fight) {
            EXPECT_TRUE(listed.count(p.name)) << p.name << " is not in the guards' table";
        }
}

TEST_F(ContentReadme, EveryDataCoreHasItsRingAndTheVillageEventItNeeds) {
    std::vector<Row> cores = Table(readme_, "core's place | ring");
    std::set<std::string> listed;
    int free = 0;
    for (const Row& row : cores) {
        ASSERT_EQ(row.size(), 4u);
        const scene::MapPlace* p = Place(row[0]);
        ASSERT_NE(p, nullptr) << row[0];
        EXPECT_EQ(Ring(p->x, p->y), row[1]) << row[0];
        // The event is the reveal of the place itself or of any place on the way to it.
        std::string reveal;
        // Walks from the place back to the start of its chain, each reveal found replacing the one
        // before, so the earliest in the chain wins. If a place and the one two steps before it
        // both have a reveal, the table must name the latter's. The walk ends only because a chain
        // does not loop.
        for (const scene::MapPlace* on = p; on; on = Before(*on))
            if (!on->reveal.empty()) reveal = on->reveal;
        // A dash in the table stands for a core that needs no event.
        EXPECT_EQ(reveal.empty() ? "—" : reveal, row[3]) << row[0];
        if (reveal.empty()) ++free;
        listed.insert(row[0]);
    }
    std::set<std::string> onMap;
    for (const scene::MapPlace& p : map_.places)
        if (p.loot)
            for (const scene::MapLootSlot& slot : p.loot->slots)
                if (slot.name == "数据核心") onMap.insert(p.name);
    // Comparing whole sets catches both a listed place whose loot has no core and a place with a
    // core that no row lists.
    EXPECT_EQ(listed, onMap);
    // The last ending asks for the most cores: a game without the events still reaches it.
    EXPECT_GE(free, bot::kEndingGoals[bot::kEndingCount - 1].cores);
}

TEST_F(ContentReadme, EveryEndingHasItsCoresSiteAndRing) {
    std::vector<Row> endings = Table(readme_, "ending | cores");
    ASSERT_EQ(endings.size(), static_cast<std::size_t>(bot::kEndingCount));
    for (const Row& row : endings) {
        ASSERT_GE(row.size(), 4u);
        const bot::EndingGoal* goal = nullptr;
        // The row's first cell is the key for both lookups: here it picks the bot's goal by its
        // flag, and below the map's site by its ending's word, so the two spellings must agree.
        for (const bot::EndingGoal& g : bot::kEndingGoals)
            if (row[0] == g.flag) goal = &g;
        ASSERT_NE(goal, nullptr) << row[0];
        EXPECT_EQ(std::to_string(goal->cores), row[1]) << row[0];
        const scene::MapSite* site = nullptr;
        for (const scene::MapSite& s : map_.sites)
            if (EndingFlag(s.ending) == row[0]) site = &s;
        // Asserted before the site is read, since an ending without a site on the map leaves the
        // pointer null.
        ASSERT_NE(site, nullptr) << row[0];
        EXPECT_EQ(site->name, row[2]) << row[0];
        EXPECT_EQ(Ring(site->x, site->y), row[3]) << row[0];
    }
}

}  // namespace
