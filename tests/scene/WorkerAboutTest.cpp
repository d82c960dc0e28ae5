#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "SceneFixture.h"
#include "game/Scripts/Items.h"

namespace {

void Set(GameUnderTest& g, const std::string& key, const std::string& value) {
    std::string error;
    ASSERT_TRUE(g.world().saveStore().Set(key, value, &error)) << key << ": " << error;
}

// What a worker row's explanation says one worker does a tick: store key -> change.
std::map<std::string, float> Said(GameUnderTest& g, const std::string& row) {
    const std::string about = g.TextOf(row + "/about");
    const std::string::size_type tick = about.find("每人每5秒 ");
    EXPECT_NE(tick, std::string::npos) << about;
    std::map<std::string, float> said;
    if (tick == std::string::npos) return said;
    const std::string numbers = about.substr(tick + std::string("每人每5秒 ").size());
    const std::regex part("([+-][0-9.]+)([^ +\\-0-9]+)");
    for (std::sregex_iterator it(numbers.begin(), numbers.end(), part), end; it != end; ++it) {
        const std::string name = (*it)[2];
        const items::Item* found = nullptr;
        for (const items::Item& item : items::kItems)
            if (item.store && name == items::Caption(item)) found = &item;
        EXPECT_TRUE(found) << "no store good is called " << name << " in " << about;
        if (found) said[std::string("goods.") + found->storeName] += std::stof((*it)[1]);
    }
    EXPECT_FALSE(said.empty()) << about;
    return said;
}

// Every worker row says what one worker makes and uses in a tick, and the village
// does just that: with plenty of everything, one worker at the job and the two
// gatherers beside it (the gatherers' own row: two gatherers alone) change the
// stocks over one tick by what the rows say.
TEST(WorkerAbout, EachJobSaysWhatItsWorkersMakeAndUseATick) {
    const std::pair<const char*, const char*> jobs[] = {
        {"woodPeopleRow", nullptr},
        {"hunterPeopleRow", "goods.hunterPeopleNumber"},
        {"trapPeopleRow", "goods.trapPeopleNumber"},
        {"leatherPeopleRow", "goods.leatherPeopleNumber"},
        {"baconPeopleRow", "goods.baconPeopleNumber"},
        {"minerPeopleRow", "goods.minerPeopleNumber"},
        {"blacksmithPeopleRow", "goods.blacksmithPeopleNumber"},
        {"sulfurPeopleRow", "goods.sulfurPeopleNumber"},
        {"steelPeopleRow", "goods.steelPeopleNumber"},
        {"ordnancePeopleRow", "goods.ordnancePeopleNumber"},
    };
    for (const auto& [row, job] : jobs) {
        SCOPED_TRACE(row);
        GameUnderTest g = StartGame();
        std::map<std::string, float> expected;
        for (const auto& [key, change] : Said(g, "woodPeopleRow")) expected[key] += 2 * change;
        Set(g, "goods.peopleNumber", job ? "1" : "0");
        if (job) {
            for (const auto& [key, change] : Said(g, row)) expected[key] += change;
            Set(g, job, "1");
        }
        // Plenty of every good the villagers make or use.
        for (const items::Item& item : items::kItems)
            if (item.store && (item.rateText || item.store == &goods::woodNumber))
                Set(g, std::string("goods.") + item.storeName, "1000");
        g.Seconds(2.5);  // between ticks
        std::map<std::string, float> before;
        for (const items::Item& item : items::kItems)
            if (item.store)
                before[std::string("goods.") + item.storeName] =
                    std::stof(g.Get(std::string("goods.") + item.storeName));
        g.Seconds(5);
        for (const auto& [key, was] : before)
            EXPECT_FLOAT_EQ(std::stof(g.Get(key)) - was, expected[key]) << key;
    }
}

}  // namespace
