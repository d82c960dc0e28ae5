// Saves that carry a correct checksum and nonsense: each loads without a hang, a
// crash or undefined behaviour (the sanitizer builds run this too), leaves a way
// on, and ten minutes of play later no number of the game is NaN or infinite.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "host/Crc32.h"

namespace {

using nlohmann::json;

// A new game's save, as the store writes it.
json NewGameSave() {
    GameUnderTest g = StartGame();
    return json::parse(g.world().saveStore().Export());
}

// Signs an edited save as the store does, so that only its sense can be doubted.
std::string Signed(json document) {
    document.erase("crc32");
    document["crc32"] = host::Crc32(document.dump(-1, ' ', false, json::error_handler_t::replace));
    return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Sets every saved value for which `pick` holds.
void SetValues(json& d, const std::function<bool(const std::string&, const json&)>& pick, const json& to) {
    for (auto& [key, value] : d["values"].items())
        if (pick(key, value)) value = to;
}
bool IsFloat(const std::string&, const json& v) {
    return v.is_number_float();
}
bool IsInt(const std::string&, const json& v) {
    return v.is_number_integer();
}
bool IsText(const std::string&, const json& v) {
    return v.is_string();
}
bool IsJob(const std::string& key, const json&) {
    return key.starts_with("goods.") && key.ends_with("PeopleNumber");
}
void ShowAll(json& d, bool shown) {
    for (auto& [id, value] : d["shown"].items()) value = shown;
}

struct Hostile {
    const char* name;
    std::function<void(json&)> edit;
};

const float kFloatMax = std::numeric_limits<float>::max();
const int kIntMax = std::numeric_limits<int>::max();
const int kIntMin = std::numeric_limits<int>::min();

const Hostile kHostile[] = {
    {"EveryFloatAt1e30", [](json& d) { SetValues(d, IsFloat, 1e30); }},
    {"EveryFloatAtMinus1e30", [](json& d) { SetValues(d, IsFloat, -1e30); }},
    {"EveryFloatAtFloatMax", [](json& d) { SetValues(d, IsFloat, kFloatMax); }},
    {"TrapsAt2To24WithTheirCheckShown",
     [](json& d) {
         d["values"]["goods.trap"] = 16777216;
         d["values"]["goods.baitNumber"] = 16777216;
         d["shown"]["ClickCollectTrapButton"] = true;
     }},
    {"JobsAtFloatMax",
     [](json& d) {
         SetValues(d, IsJob, kFloatMax);
         d["values"]["goods.peopleNumber"] = kFloatMax;
         ShowAll(d, true);
     }},
    {"HutsBeyondAnInt",
     [](json& d) {
         d["values"]["goods.frameHouse"] = 2e9;
         d["values"]["SlectButtonClick.fireCount"] = 1;
         d["values"]["CountdownTimerCheck.isStart"] = true;
     }},
    {"IntsAtTheirMaximum",
     [](json& d) {
         SetValues(d, IsInt, kIntMax);
         d["values"]["CountdownTimerCheck.isStart"] = true;
         d["values"]["goods.frameHouse"] = 1;
         d["values"]["goods.woodNumber"] = 1000;
     }},
    {"IntsAtTheirMinimum",
     [](json& d) {
         SetValues(d, IsInt, kIntMin);
         d["values"]["CountdownTimerCheck.isStart"] = true;
     }},
    {"TextsOfAMegabyte", [](json& d) { SetValues(d, IsText, std::string(1 << 20, 'x')); }},
    {"TextsJustBelowTheLargestText", [](json& d) { SetValues(d, IsText, std::string(64 * 1024 - 1, 'x')); }},
    {"TextsWithBrokenTags", [](json& d) { SetValues(d, IsText, "<color=#FF00<color=<<<>>"); }},
    {"EverythingShown", [](json& d) { ShowAll(d, true); }},
    {"NothingShown", [](json& d) { ShowAll(d, false); }},
    {"AnEmptyBattlePanel",
     [](json& d) {
         d["shown"]["attackPlane"] = true;
         d["values"]["EncountersEnemyManager.isEncountersEnemy"] = true;
     }},
    {"AnEventPanelWithoutItsButtons",
     [](json& d) {
         d["shown"]["eventPlane"] = true;
         d["shown"]["ClickEventButton01"] = false;
         d["shown"]["ClickEventButton02"] = false;
         d["shown"]["CloseEventPlane"] = false;
     }},
    {"TheVillageAndTheMapHidden",
     [](json& d) {
         d["shown"]["village"] = false;
         d["shown"]["map"] = false;
     }},
    // The map's panels: a place's and an ending site's, shown on the map with
    // their buttons hidden, and the battle's loot and the death panel emptied.
    {"APlacePanelWithoutItsButtons",
     [](json& d) {
         d["shown"]["map"] = true;
         d["shown"]["village"] = false;
         d["shown"]["place/camp/eventPlane"] = true;
         for (const char* id : {"place/camp/button01", "place/camp/button02", "place/camp/button03"})
             d["shown"][id] = false;
     }},
    {"APlaceLootPanelWithoutItsButtons",
     [](json& d) {
         d["shown"]["map"] = true;
         d["shown"]["place/camp/goodsPlane"] = true;
         d["shown"]["place/camp/goodsPlaneButton"] = false;
         d["shown"]["place/camp/button03"] = false;
     }},
    {"ASitePanelAndItsEndingWithoutButtons",
     [](json& d) {
         d["shown"]["map"] = true;
         d["shown"]["site/bunker/eventPlane"] = true;
         d["shown"]["site/bunker/overPlane"] = true;
         for (const char* id : {"site/bunker/button01", "site/bunker/button02",
                                "site/bunker/overPlaneButton01", "site/bunker/overPlaneButton02"})
             d["shown"][id] = false;
     }},
    {"TheBattleLootAndTheDeathPanelEmptied",
     [](json& d) {
         d["shown"]["goodsPlane"] = true;
         d["shown"]["goodsPlaneHide"] = false;
         d["shown"]["deadPlane"] = true;
         d["shown"]["Leave"] = false;
     }},
    {"AFinalScreenWithoutItsButton",
     [](json& d) {
         d["shown"]["site/bunker/overPlane02"] = true;
         d["shown"]["site/bunker/overButton"] = false;
         d["shown"]["map"] = false;
         d["shown"]["village"] = false;
     }},
    {"AnEventOfNoKnownKind",
     [](json& d) {
         d["shown"]["eventPlane"] = true;
         d["values"]["CountdownTimerCheck.eventId"] = kIntMax;
         d["values"]["CountdownTimerCheck.eventId14"] = kIntMin;
     }},
};

class HostileSave : public testing::TestWithParam<Hostile> {};

void PrintTo(const Hostile& h, std::ostream* out) {
    *out << h.name;
}

bool IsModal(const host::Object& o) {
    return (" " + o.style + " ").find(" modal ") != std::string::npos;
}

// What a player can press now: while a panel covers the screen, only what is on it.
std::vector<std::string> Pressable(GameUnderTest& g) {
    std::vector<const host::Object*> panels;
    for (const host::Object* o : g.world().objects())
        if (IsModal(*o) && o->activeInHierarchy()) panels.push_back(o);
    auto onAPanel = [&panels](const host::Object* o) {
        for (; o; o = o->parent())
            for (const host::Object* panel : panels)
                if (o == panel) return true;
        return false;
    };
    std::vector<std::string> ids;
    for (const host::Object* o : g.world().objects()) {
        auto* button = host::As<host::ui::Button>(o);
        if (button && button->activeInHierarchy() && button->interactable() &&
            (panels.empty() || onAPanel(o)))
            ids.push_back(o->id());
    }
    return ids;
}

// Every saved and derived number is finite: the state writes those that are not as null.
void ExpectEveryNumberFinite(GameUnderTest& g) {
    const json state = json::parse(g.world().saveStore().StateJson());
    for (const auto& [key, value] : state.items()) EXPECT_FALSE(value.is_null()) << key << " is not finite";
}

TEST_P(HostileSave, LoadsAndStaysPlayableForTenMinutes) {
    GameUnderTest g;
    auto backend = std::make_unique<host::MemorySaveBackend>();
    json save = NewGameSave();
    GetParam().edit(save);
    backend->document = Signed(save);
    g.backend = backend.get();
    scene::GameOptions options;
    options.settingsJson = RealSettings();
    options.mapJson = TestMapJson();
    options.saveBackend = std::move(backend);
    std::string error;
    g.game = scene::Game::Create(std::move(options), &error);
    ASSERT_TRUE(g.game) << error;
    g.world().devLog().SetSink([](const std::string&) {});
    // The game gives every value its sense and the screens a way on as it begins.
    g.beginMessage = g.game->Begin();
    ASSERT_FALSE(Pressable(g).empty()) << "no way on after the load";
    ExpectEveryNumberFinite(g);

    // Ten minutes: a press every half second, a tap on the map now and then.
    std::uint32_t pick = 12345;
    for (int frame = 0; frame < 10 * 60 * 60; ++frame) {
        if (frame % 30 == 0) {
            pick = pick * 1664525u + 1013904223u;
            const std::vector<std::string> ids = Pressable(g);
            ASSERT_FALSE(ids.empty()) << "nothing to press after " << frame << " frames";
            EXPECT_EQ(g.game->Press(ids[(pick >> 8) % ids.size()]), "");
            if (pick % 3 == 0)
                g.world().input().QueuePress(
                    {static_cast<float>(pick % 360), static_cast<float>(pick % 740)});
        }
        g.game->Frame();
    }
    ExpectEveryNumberFinite(g);
    EXPECT_FALSE(Pressable(g).empty()) << "no way on after ten minutes";
}

INSTANTIATE_TEST_SUITE_P(Table, HostileSave, testing::ValuesIn(kHostile),
                         [](const testing::TestParamInfo<Hostile>& info) { return info.param.name; });

}  // namespace
