// content/map.json's checker: the real map and the tests' map are valid, and a
// broken map names the file, the place or site, and the field.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "SceneFixture.h"
#include "scene/MapContent.h"

namespace {

using nlohmann::json;

TEST(MapContent, RealAndTestMapsAreValid) {
    for (const std::string& text : {RealMapJson(), TestMapJson()}) {
        scene::MapContent map;
        std::string error;
        // ASSERT, as the lookups below mean nothing on a map that was not read; the checker's
        // message is printed with the failure.
        ASSERT_TRUE(scene::ParseMap(text, &map, &error)) << error;
        ASSERT_NE(map.FindPlace("home"), nullptr);
        EXPECT_EQ(map.FindPlace("home")->kind, scene::PlaceKind::Home);
        EXPECT_FALSE(map.sites.empty());
    }
}

// Each expectation ties one JSON field or default to its member, using places of the tests' map
// picked for it: cellar for the torch and a short slot list, depot for a null slot and the default
// size, den for a fight and a replacement.
TEST(MapContent, ReadsEveryFieldIntoItsPlace) {
    const scene::MapContent map = TestMap();
    const scene::MapPlace& cellar = *map.FindPlace("cellar");
    EXPECT_TRUE(cellar.torch);
    EXPECT_EQ(cellar.event->act, "下去");
    // ASSERT, because the next lines dereference the loot; a place may have none.
    ASSERT_TRUE(cellar.loot);
    EXPECT_EQ(cellar.loot->slots[1].name, "随机");
    EXPECT_EQ(cellar.loot->slots[3].name, "") << "a slot the map does not list is unused";
    const scene::MapPlace& depot = *map.FindPlace("depot");
    // 2.5 has an exact binary form, so comparing floats with == holds here.
    EXPECT_EQ(depot.loot->slots[0].amount, 2.5f);
    EXPECT_EQ(depot.loot->slots[1].name, "") << "a null slot is unused";
    EXPECT_EQ(depot.width, 1) << "size defaults to 1 by 1";
    const scene::MapPlace& den = *map.FindPlace("den");
    ASSERT_TRUE(den.fight);
    EXPECT_EQ(den.fight->hp, 10);
    EXPECT_EQ(den.replacement, "den-ruins");
    EXPECT_FALSE(den.event->act == std::nullopt);
    EXPECT_EQ(map.FindPlace("cave")->reveal, "map01");
    // A stage is a place that another place leads to. gate leads on to hall, so hall is a stage,
    // while gate begins the chain and is walked into like any other place.
    EXPECT_TRUE(map.IsChainStage("hall"));
    EXPECT_FALSE(map.IsChainStage("gate"));
    EXPECT_EQ(map.FindSite("bunker")->ending, scene::Ending::KongZhiZhongShu);
    EXPECT_TRUE(map.FindSite("bunker")->hidden);
}

// A change to the tests' map, and what the checker says of it.
struct Broken {
    // Printed through SCOPED_TRACE, since the rows share one loop body and a failure would
    // otherwise not say which row it came from.
    const char* what;
    // Gets its own parsed copy of the map and may change anything in it, even replace the whole
    // document as the first row does. Assigning to a key that is missing adds the field, which is
    // how the unknown field gets in.
    std::function<void(json&)> change;
    // Compared whole, so path, index, id and wording all count. One message is expected for each
    // row: a change that breaks a second rule as well would depend on which of them is reported
    // first, so the rows mend such side effects themselves.
    const char* error;
};

// Finds a place by id and returns a reference into the document, so that callers edit it where it
// stands. With an unknown id the test is marked failed and the whole map is returned, just to have
// something valid to refer to; the edit then lands on the top level.
json& PlaceOf(json& map, const std::string& id) {
    // By reference: with a copy, the edits would miss the document and the returned reference
    // would dangle.
    for (json& p : map["places"])
        if (p["id"] == id) return p;
    ADD_FAILURE() << "no place " << id;
    return map;
}

// The indexes count from zero in the order of the tests' map: spring is places[1], den places[4],
// sentry places[19]. Inserting a place in the middle of that map shifts the later ones and breaks
// their messages here, so a new one belongs at the end. The "(id ...)" part is absent where the id
// is not a string, as in the row that sets it to 7.
const Broken kBroken[] = {
    // The file's shape.
    {"not an object", [](json& m) { m = json::array(); }, "content/map.json: (top level): must be an object"},
    {"no fog", [](json& m) { m.erase("fog"); }, "content/map.json: fog: missing field"},
    {"fog tiles too small", [](json& m) { m["fog"]["tile"] = 0.1; },
     "content/map.json: fog.tile: must be a number of map units from 0.5 to 10"},
    {"an unknown field", [](json& m) { PlaceOf(m, "spring")["water"] = 5; },
     "content/map.json: places[1] (id \"spring\").water: unknown field"},
    {"a kind nobody knows", [](json& m) { PlaceOf(m, "spring")["kind"] = "well"; },
     "content/map.json: places[1] (id \"spring\").kind: must be one of home, place, refuge, coalMine, "
     "cutterMine, "
     "sulfurMine, guard"},
    {"an icon nobody draws", [](json& m) { PlaceOf(m, "spring")["icon"] = "fountain"; },
     "content/map.json: places[1] (id \"spring\").icon: must be one of home, mine, refuge, ruin, cache, "
     "camp, lair, "
     "gate, tower, wreck, site"},
    {"a flag as a word", [](json& m) { PlaceOf(m, "spring")["hidden"] = "no"; },
     "content/map.json: places[1] (id \"spring\").hidden: must be true or false"},
    {"an id that is not a text", [](json& m) { PlaceOf(m, "spring")["id"] = 7; },
     "content/map.json: places[1].id: must be a string"},
    {"a size of nothing",
     [](json& m) {
         // The braces become the JSON array [1, 0], as their first element is not a string. The
         // width is valid, so the zero height alone is what fails.
         PlaceOf(m, "spring")["size"] = {1, 0};
     },
     "content/map.json: places[1] (id \"spring\").size: must be [width, height], both numbers of map units > "
     "0"},
    // Where places stand.
    {"beyond the map", [](json& m) { PlaceOf(m, "spring")["x"] = 21; },
     "content/map.json: places[1] (id \"spring\").x: must be a number from -20.5 to 20.5"},
    {"beyond the map's top", [](json& m) { PlaceOf(m, "spring")["y"] = 19.6; },
     "content/map.json: places[1] (id \"spring\").y: must be a number from -19.5 to 19.5"},
    {"next to home", [](json& m) { PlaceOf(m, "spring")["x"] = 1.9; },
     "content/map.json: places[1] (id \"spring\"): stands within 2 map units of home"},
    {"a site next to home", [](json& m) { m["sites"][0]["x"] = -1; },
     "content/map.json: sites[0] (id \"ship\"): stands within 2 map units of home"},
    {"home away from the origin", [](json& m) { PlaceOf(m, "home")["y"] = 1; },
     "content/map.json: places[0] (id \"home\").y: home stands at 0, 0"},
    // Ids.
    {"an id with capitals", [](json& m) { PlaceOf(m, "spring")["id"] = "Spring"; },
     "content/map.json: places[1] (id \"Spring\").id: must be lower-case letters, digits and \"-\""},
    {"an id used twice", [](json& m) { m["sites"][0]["id"] = "spring"; },
     "content/map.json: sites[0] (id \"spring\").id: used by another place or site"},
    {"no home", [](json& m) { m["places"].erase(0); },
     "content/map.json: places: no place has the id \"home\""},
    {"a second home", [](json& m) { PlaceOf(m, "spring")["kind"] = "home"; },
     "content/map.json: places[1] (id \"spring\").id: the home place, and only it, has the id \"home\" and "
     "the "
     "kind \"home\""},
    {"home with an event", [](json& m) { PlaceOf(m, "home")["event"] = PlaceOf(m, "spring")["event"]; },
     "content/map.json: places[0] (id \"home\").event: not for the home place"},
    // What a place holds.
    {"no event", [](json& m) { PlaceOf(m, "den-ruins").erase("event"); },
     "content/map.json: places[5] (id \"den-ruins\").event: missing field"},
    {"a fight and loot", [](json& m) { PlaceOf(m, "den")["loot"] = PlaceOf(m, "depot")["loot"]; },
     "content/map.json: places[4] (id \"den\").loot: a place has a fight or loot, not both"},
    {"a mine without a fight", [](json& m) { PlaceOf(m, "coal-pit").erase("fight"); },
     "content/map.json: places[6] (id \"coal-pit\").fight: missing field: a mine or a guard is fought for"},
    {"an action without its caption", [](json& m) { PlaceOf(m, "den")["event"].erase("act"); },
     "content/map.json: places[4] (id \"den\").event.act: missing field: the place has an action"},
    // A panel that nothing closes holds the walker for good, also after a reload.
    {"a place with nothing to do",
     [](json& m) {
         // den-ruins has loot and no fight, so without the loot there is nothing left to do in it.
         // The caption goes too, so that no action is left to be named.
         PlaceOf(m, "den-ruins").erase("loot");
         PlaceOf(m, "den-ruins")["event"].erase("act");
     },
     "content/map.json: places[5] (id \"den-ruins\").event: a place without a fight or loot would hold the "
     "walker in its panel for good"},
    {"a leave button without its caption", [](json& m) { PlaceOf(m, "den")["event"]["leave"] = ""; },
     "content/map.json: places[4] (id \"den\").event.leave: must not be empty: it is the panel's way out"},
    {"an enemy without HP", [](json& m) { PlaceOf(m, "den")["fight"]["hp"] = 0; },
     "content/map.json: places[4] (id \"den\").fight.hp: must be a number > 0"},
    {"an enemy that always dodges", [](json& m) { PlaceOf(m, "den")["fight"]["dodge"] = 101; },
     "content/map.json: places[4] (id \"den\").fight.dodge: must be a number from 0 to 100"},
    {"loot of five slots",
     [](json& m) {
         // A null slot is valid and counts as unused, so nothing but the number of slots is wrong:
         // five where four is the most.
         PlaceOf(m, "depot")["loot"]["slots"] = json::array({nullptr, nullptr, nullptr, nullptr, nullptr});
     },
     "content/map.json: places[3] (id \"depot\").loot.slots: must be a list of 1 to 4 slots"},
    {"loot nobody knows", [](json& m) { PlaceOf(m, "depot")["loot"]["slots"][0]["name"] = "金子"; },
     "content/map.json: places[3] (id \"depot\").loot.slots[0].name: no loot is named \"金子\""},
    {"slot 3's iron in slot 1", [](json& m) { PlaceOf(m, "depot")["loot"]["slots"][0]["name"] = "铁"; },
     "content/map.json: places[3] (id \"depot\").loot.slots[0].name: \"铁\" is given only in slot 3 of a "
     "place "
     "without torch"},
    {"slot 3's iron behind a torch",
     [](json& m) {
         // Pairs that begin with a string become an object here, not an array. Index 2 is slot 3,
         // the one slot where 铁 may stand, so the row fails on the cellar's torch alone.
         PlaceOf(m, "cellar")["loot"]["slots"][2] = {{"name", "铁"}, {"amount", 4}};
     },
     "content/map.json: places[2] (id \"cellar\").loot.slots[2].name: \"铁\" is given only in slot 3 of a "
     "place "
     "without torch"},
    {"a fixed slot without its amount",
     [](json& m) { PlaceOf(m, "depot")["loot"]["slots"][0].erase("amount"); },
     "content/map.json: places[3] (id \"depot\").loot.slots[0].amount: missing field"},
    {"a negative amount", [](json& m) { PlaceOf(m, "depot")["loot"]["slots"][0]["amount"] = -1; },
     "content/map.json: places[3] (id \"depot\").loot.slots[0].amount: must be a number > 0"},
    {"loot opening by itself without loot", [](json& m) { PlaceOf(m, "den")["autoLoot"] = true; },
     "content/map.json: places[4] (id \"den\").autoLoot: needs loot"},
    // Replacements.
    {"a replacement nobody made", [](json& m) { PlaceOf(m, "den")["replacement"] = "tomb"; },
     "content/map.json: places[4] (id \"den\").replacement: no place or site \"tomb\""},
    {"a replacement already shown", [](json& m) { PlaceOf(m, "den")["replacement"] = "spring"; },
     "content/map.json: places[4] (id \"den\").replacement: \"spring\" must be hidden until it replaces"},
    {"a refuge giving way", [](json& m) { PlaceOf(m, "spring")["replacement"] = "den-ruins"; },
     "content/map.json: places[1] (id \"spring\").replacement: a refuge keeps its spot"},
    {"a guard with no site", [](json& m) { PlaceOf(m, "sentry").erase("replacement"); },
     "content/map.json: places[19] (id \"sentry\").replacement: missing field: a guard reveals an ending "
     "site"},
    {"a guard revealing a place",
     [](json& m) {
         // den lets go of den-ruins first, so that sentry is the one place naming it. The ruins
         // are hidden, as a replacement must be, which leaves just one thing wrong: they are a
         // place and not a site.
         PlaceOf(m, "den").erase("replacement");
         PlaceOf(m, "sentry")["replacement"] = "den-ruins";
     },
     "content/map.json: places[19] (id \"sentry\").replacement: a guard's replacement must be an ending "
     "site"},
    {"a hidden place nothing shows", [](json& m) { PlaceOf(m, "den").erase("replacement"); },
     "content/map.json: places[5] (id \"den-ruins\").hidden: nothing shows it: no place has it as its "
     "replacement"},
    // Chains.
    {"a chain into nowhere", [](json& m) { PlaceOf(m, "gate")["next"] = "cellarr"; },
     "content/map.json: places[9] (id \"gate\").next: no place \"cellarr\""},
    {"a chain that loops", [](json& m) { PlaceOf(m, "hall")["next"] = "gate"; },
     "content/map.json: places[9] (id \"gate\").next: the chain comes back to \"gate\""},
    {"a chain from a refuge", [](json& m) { PlaceOf(m, "spring")["next"] = "hall"; },
     "content/map.json: places[1] (id \"spring\").next: only places of kind \"place\" lead on"},
    {"two chains into one stage", [](json& m) { PlaceOf(m, "shaft")["next"] = "hall"; },
     "content/map.json: places[11] (id \"shaft\").next: \"hall\" is another place's next stage"},
    {"a loot stage that does not open by itself", [](json& m) { PlaceOf(m, "store").erase("autoLoot"); },
     "content/map.json: places[14] (id \"store\").next: a chain's loot stage opens by itself (autoLoot) on "
     "the way "
     "through (next)"},
    {"a chain's stage hidden",
     [](json& m) {
         // Hiding hall alone would also break the rule that something must show a hidden place, so
         // den is made to reveal it. That leaves den-ruins without a place that shows it, and it
         // is therefore no longer hidden. What remains is a chain's stage that is hidden.
         PlaceOf(m, "den")["replacement"] = "hall";
         PlaceOf(m, "hall")["hidden"] = true;
         PlaceOf(m, "den-ruins")["hidden"] = false;
     },
     "content/map.json: places[10] (id \"hall\").hidden: a chain's stage is reached through the chain, never "
     "hidden"},
    // The village events' groups.
    {"a group with two places", [](json& m) { PlaceOf(m, "camp")["reveal"] = "map01"; },
     "content/map.json: places[18] (id \"camp\").reveal: map01 already holds \"cave\""},
    {"a group with none", [](json& m) { PlaceOf(m, "camp").erase("reveal"); },
     "content/map.json: places: no place is revealed by map03"},
    // Sites.
    {"an ending nobody knows", [](json& m) { m["sites"][0]["ending"] = "boat"; },
     "content/map.json: sites[0] (id \"ship\").ending: must be one of feiChuan, bingDuZhaDan, anLeTianShi, "
     "kongZhiZhongShu"},
    {"a site without its final screen", [](json& m) { m["sites"][0].erase("final"); },
     "content/map.json: sites[0] (id \"ship\").final: missing field"},
    {"a hidden site nothing reveals", [](json& m) { PlaceOf(m, "sentry")["replacement"] = "ship"; },
     "content/map.json: places[19] (id \"sentry\").replacement: \"ship\" must be hidden until it replaces"},
};

TEST(MapContent, BrokenMapsNameThePlaceAndTheField) {
    const json fixture = json::parse(TestMapJson());
    for (const Broken& b : kBroken) {
        SCOPED_TRACE(b.what);
        // A fresh copy for each row; the changes would pile up if they were made on the fixture.
        json doc = fixture;
        b.change(doc);
        // Map and message are new for each row too, so text left by one row cannot pass for the
        // next one's error.
        scene::MapContent map;
        std::string error;
        // The changed document goes back to text and through the same entry point as a real file.
        // Dumping may reorder the keys of an object but keeps the order of arrays, so the indexes
        // in the messages hold. EXPECT lets the remaining rows run after a failure.
        EXPECT_FALSE(scene::ParseMap(doc.dump(), &map, &error));
        EXPECT_EQ(error, b.error);
    }
}

// The same checker seen from the start of the game: Create gives back null instead of a game and
// passes the checker's message on unchanged, with the file, the place and the field in it.
TEST(MapContent, ABrokenMapStopsTheStart) {
    json doc = json::parse(TestMapJson());
    PlaceOf(doc, "den")["fight"]["attack"] = -2;
    scene::GameOptions options;
    // The real settings are used, so that the map is the one broken input and the message has to
    // come from it.
    options.settingsJson = RealSettings();
    options.mapJson = doc.dump();
    std::string error;
    // Create takes the options over by move, so they are not to be used after this call.
    EXPECT_EQ(scene::Game::Create(std::move(options), &error), nullptr);
    EXPECT_EQ(error, "content/map.json: places[4] (id \"den\").fight.attack: must be a number > 0");
}

}  // namespace
