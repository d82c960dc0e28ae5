/*
 * Feeds ParseSettings the real settings file, damaged copies of it and text that is not JSON, and
 * checks both the result and the exact error. The damage comes from a table whose entries each
 * edit a parsed copy, which is then turned back into text because the parser takes text. A last
 * test goes through Game::Create, which refuses a cooldown whose name belongs to no button.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SceneFixture.h"
#include "scene/Settings.h"

namespace {

using nlohmann::json;

TEST(Settings, RealFileIsValid) {
    scene::Settings s;
    std::string error;
    // An assertion rather than an expectation: the checks below read s, and start.at would throw
    // if the field were absent.
    ASSERT_TRUE(scene::ParseSettings(RealSettings(), &s, &error)) << error;
    EXPECT_EQ(s.cooldowns.count("ClickFireButton"), 1u);
    EXPECT_EQ(s.cooldowns.count("ClickCollectWoodButton"), 1u);
    EXPECT_EQ(s.cooldowns.count("ClickCollectTrapButton"), 1u);
    // Bare hands are the one weapon every walker has: its button must wait between strikes.
    EXPECT_EQ(s.cooldowns.count("BoxingAttack"), 1u);
    // Without wood the fire cannot be lit, and without the fire nothing else opens.
    EXPECT_GT(s.start.at("woodNumber"), 0);
}

// One way to spoil the file: what labels a failure, change edits the JSON in place, and error is
// the complete message expected.
struct Broken {
    const char* what;
    void (*change)(json&);
    const char* error;
};

// Messages give the file, the field and the reason, with a dot before a nested field. Each entry
// spoils one thing: fireTme is added while fireTime stays, so the unknown field is the only error
// to report. For the chance, 100 and -1 lie just outside 0 to 99, and 12.5 lies inside but is not
// whole.
const Broken kBroken[] = {
    {"missing period", [](json& j) { j.erase("fireTime"); },
     "content/settings.json: fireTime: missing field"},
    {"unknown top-level field", [](json& j) { j["fireTme"] = 30; },
     "content/settings.json: fireTme: unknown field"},
    {"period as text", [](json& j) { j["eventTime"] = "20"; },
     "content/settings.json: eventTime: must be a number of seconds > 0"},
    {"zero period", [](json& j) { j["fireTime"] = 0; },
     "content/settings.json: fireTime: must be a number of seconds > 0"},
    {"negative cooldown", [](json& j) { j["cooldowns"]["ClickCollectWoodButton"] = -1; },
     "content/settings.json: cooldowns.ClickCollectWoodButton: must be a number of seconds > 0"},
    {"missing log field", [](json& j) { j["log"].erase("maxTextWidth"); },
     "content/settings.json: log.maxTextWidth: missing field"},
    {"unknown log field", [](json& j) { j["log"]["colour"] = 1; },
     "content/settings.json: log.colour: unknown field"},
    {"zero text width", [](json& j) { j["log"]["maxTextWidth"] = 0; },
     "content/settings.json: log.maxTextWidth: must be a number of layout units > 0"},
    {"start value of no store field", [](json& j) { j["start"]["gold"] = 5; },
     "content/settings.json: start.gold: not a field of the village store"},
    {"negative start value", [](json& j) { j["start"]["woodNumber"] = -5; },
     "content/settings.json: start.woodNumber: must be a number >= 0"},
    {"notes not text", [](json& j) { j["notes"] = 3; }, "content/settings.json: notes: must be a string"},
    {"chance above every roll", [](json& j) { j["chanceMeetingEnemy"] = 100; },
     "content/settings.json: chanceMeetingEnemy: must be a whole number from 0 to 99"},
    {"chance with a fraction", [](json& j) { j["chanceMeetingEnemy"] = 12.5; },
     "content/settings.json: chanceMeetingEnemy: must be a whole number from 0 to 99"},
    {"chance below none", [](json& j) { j["chanceMeetingEnemy"] = -1; },
     "content/settings.json: chanceMeetingEnemy: must be a whole number from 0 to 99"},
    {"no sight", [](json& j) { j["sightRadius"] = 0; },
     "content/settings.json: sightRadius: must be a number of map units > 0"},
    {"missing camera", [](json& j) { j.erase("cameraHalfHeight"); },
     "content/settings.json: cameraHalfHeight: missing field"},
    {"lasso's interval as text", [](json& j) { j["defaultAttackCD"] = "1.5"; },
     "content/settings.json: defaultAttackCD: must be a number of seconds > 0"},
};

TEST(Settings, BrokenFilesNameTheFileItemAndField) {
    const json real = json::parse(RealSettings());
    for (const auto& c : kBroken) {
        // A new copy each time, since the damage would otherwise pile up and the error reported
        // could belong to an earlier entry.
        json doc = real;
        c.change(doc);
        scene::Settings s;
        std::string error;
        EXPECT_FALSE(scene::ParseSettings(doc.dump(), &s, &error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

TEST(Settings, NotJsonIsRefused) {
    scene::Settings s;
    std::string error;
    // The object is cut off after a comma. With nothing parsed there is no field to name, so the
    // message says (top level).
    EXPECT_FALSE(scene::ParseSettings("{\"fireTime\": 30,", &s, &error));
    EXPECT_EQ(error, "content/settings.json: (top level): not valid JSON");
}

TEST(Settings, CooldownOfNoSuchButtonStopsTheStart) {
    json doc = json::parse(RealSettings());
    // 3 is a valid period, so the button's name is the only thing wrong.
    doc["cooldowns"]["ClickNothingButton"] = 3;
    scene::GameOptions options;
    options.settingsJson = doc.dump();
    options.mapJson = TestMapJson();
    std::string error;
    EXPECT_EQ(scene::Game::Create(std::move(options), &error), nullptr);
    EXPECT_EQ(error, "content/settings.json: cooldowns.ClickNothingButton: no such button");
}

}  // namespace
