/*
 * Checks the limits that GiveSaveSenses puts on the store's keys by writing values through Set and
 * looking at whether they are taken. One test sweeps the keys found in the store's own state with
 * absurd values, so that a key registered without limits fails it. The other pins exact boundaries
 * for chosen keys.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "SceneFixture.h"
#include "scene/SaveSense.h"

namespace {

using nlohmann::json;

// The real scene, built but not begun, with every key given its sense.
struct SensibleGame {
    GameUnderTest g;
    // Points into the world of g.game, so it is good only while that game lives.
    host::SaveStore* store = nullptr;
    SensibleGame() {
        scene::GameOptions options;
        options.settingsJson = RealSettings();
        options.mapJson = TestMapJson();
        std::string error;
        g.game = scene::Game::Create(std::move(options), &error);
        EXPECT_TRUE(g.game) << error;
        store = &g.world().saveStore();
        scene::GiveSaveSenses(*store);
    }
};

}  // namespace

TEST(SaveSenses, EveryRegisteredNumberAndTextHasOne) {
    SensibleGame s;
    // The state's JSON tells floats (0.0) from ints (0) and texts.
    const json state = json::parse(s.store->StateJson());
    // Without this, an empty or nearly empty state would let the loop below pass having checked
    // next to nothing.
    ASSERT_GT(state.size(), 100u);
    for (const auto& [key, value] : state.items()) {
        SCOPED_TRACE(key);
        // A boolean has no range to exceed, so it needs no limit.
        if (value.is_boolean()) continue;
        if (value.is_string()) {
            EXPECT_FALSE(s.store->Set(key, std::string(64 * 1024, 'a'))) << "a text with no length";
            continue;
        }
        // Far beyond any ceiling, yet within both an int and a float.
        EXPECT_FALSE(s.store->Set(key, "2147483647")) << "a number with no ceiling";
        // A floor may lie below zero: goods.woodPeopleNumber takes -5 in the table below and must
        // still refuse this.
        EXPECT_FALSE(s.store->Set(key, "-2147483647")) << "a number with no floor";
    }
}

TEST(SaveSenses, TheRulesLimitsHold) {
    struct Case {
        const char* key;
        const char* value;
        bool ok;
    };
    // Rows often pair the last value taken with the first one refused: goods.trap takes 10 but not
    // 11, and 1.5 is refused as well. For goods.baconNumber, -0.5 passes and -1.5 does not, so its
    // floor lies between them.
    const Case cases[] = {
        {"goods.trap", "10", true},
        {"goods.trap", "11", false},
        {"goods.trap", "1.5", false},
        {"goods.frameHouse", "20", true},
        {"goods.frameHouse", "21", false},
        {"goods.hunterHouse", "1", true},
        {"goods.hunterHouse", "2", false},
        {"goods.cutterMine", "2", false},
        {"goods.peopleNumber", "82", true},
        {"goods.peopleNumber", "-1", false},
        {"goods.hunterPeopleNumber", "-1", false},
        // Gatherers are worked out again; the jobs never outnumber the people, so no
        // wood is burnt below zero.
        {"goods.woodPeopleNumber", "-5", true},
        {"goods.woodNumber", "-400", false},
        {"goods.woodNumber", "-1000000000", false},
        {"goods.baconNumber", "-0.5", true},
        {"goods.baconNumber", "-1.5", false},
        {"goods.furNumber", "-0.5", false},
        {"goods.furNumber", "99999", true},
        {"Belongings.watherBelongings", "-2.03", true},
        {"Belongings.baconBelongings", "-2.03", true},
        {"Belongings.drugBelongings", "-1", false},
        {"SlectButtonClick.fireCount", "11", true},
        {"SlectButtonClick.fireCount", "-1", false},
        {"CountdownTimerCheck.PeopEventCount", "7", true},
        {"CountdownTimerCheck.PeopEventCount", "8", false},
        {"CountdownTimerCheck.eventId", "17", true},
        {"CountdownTimerCheck.eventId", "18", false},
        {"SlectEventButtonClick.random", "9", true},
        {"SlectEventButtonClick.random", "10", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        // A new game for each row keeps a value accepted in one row, such as goods.trap at 10, out
        // of the state the next row is judged against.
        SensibleGame s;
        std::string error;
        EXPECT_EQ(s.store->Set(c.key, c.value, &error), c.ok) << error;
    }
}
