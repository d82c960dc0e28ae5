// The content checker on a file of our own shape: nested objects and a list of
// them, as the map's places will be.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/Content.h"

namespace {

using Bound = scene::ContentChecker::Bound;

struct Place {
    std::string name;
    float x = 0;
    // The struct's zero is what a place keeps when its file entry has no loot, since that field
    // alone is optional.
    float loot = 0;
};

struct Map {
    float fogRadius = 0;
    std::vector<Place> places;
};

// The callback is both the schema and the reading: a field it doesn't name is an unknown one, and
// a field it names must be there unless marked Optional. The path given to the checker only labels
// messages; the JSON comes from the text argument.
bool ReadMap(const std::string& text, Map* map, std::string* error) {
    scene::ContentChecker c("content/map.json", error);
    return c.Read(text, [&](scene::ContentFields& f) {
        f.Number("fogRadius", &map->fogRadius, Bound::AboveZero, " of map units");
        f.List("places", &map->places, [](scene::ContentFields& place, Place& p) {
            place.Text("name", &p.name);
            place.Number("x", &p.x);
            place.Number("loot", &p.loot, Bound::AtLeastZero, "", scene::ContentFields::Optional);
        });
    });
}

TEST(ContentChecker, ReadsNestedListsIntoTheirStructs) {
    Map map;
    std::string error;
    ASSERT_TRUE(ReadMap(
        R"({"fogRadius": 2.5, "places": [{"name": "旧矿", "x": -3}, {"name": "井", "x": 4, "loot": 2}]})",
        &map, &error))
        << error;
    EXPECT_EQ(map.fogRadius, 2.5f);
    ASSERT_EQ(map.places.size(), 2u);
    EXPECT_EQ(map.places[0].name, "旧矿");
    EXPECT_EQ(map.places[0].x, -3);
    // The first place leaves out loot and the second gives 2, so one list covers both the default
    // and the read value.
    EXPECT_EQ(map.places[0].loot, 0);  // optional and absent
    EXPECT_EQ(map.places[1].loot, 2);
}

// Each case is refused with one message, whose path is built from the list's name, the index from
// zero and the field, as in places[1].x for the second place. A fault in the element itself stops
// at places[0], and one in the whole text is put at (top level).
TEST(ContentChecker, NamesTheFileTheElementAndTheField) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"fogRadius": 1, "places": [{"name": "井", "x": 1}, {"name": "旧矿", "x": "东"}]})",
         "content/map.json: places[1].x: must be a number"},
        {R"({"fogRadius": 1, "places": [{"name": "井"}]})", "content/map.json: places[0].x: missing field"},
        {R"({"fogRadius": 1, "places": [{"name": "井", "x": 1, "enemy": 3}]})",
         "content/map.json: places[0].enemy: unknown field"},
        {R"({"fogRadius": 1, "places": [{"name": "井", "x": 1, "loot": -1}]})",
         "content/map.json: places[0].loot: must be a number >= 0"},
        {R"({"fogRadius": 1, "places": {"name": "井"}})", "content/map.json: places: must be a list"},
        {R"({"fogRadius": 1, "places": [3]})", "content/map.json: places[0]: must be an object"},
        {R"({"fogRadius": 0, "places": []})",
         "content/map.json: fogRadius: must be a number of map units > 0"},
        // Every field is known and there before any is read.
        {R"({"fogRadius": "x", "places": [], "enemy": 3})", "content/map.json: enemy: unknown field"},
        {R"({"fogRadius": "x"})", "content/map.json: places: missing field"},
        {R"([1, 2])", "content/map.json: (top level): must be an object"},
        {R"({"fogRadius": 1,)", "content/map.json: (top level): not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Map map;
        std::string error;
        EXPECT_FALSE(ReadMap(c.text, &map, &error));
        // The whole message is compared, so its wording counts. The unit text stands before the
        // bound: " of map units" gives "a number of map units > 0", and loot's empty unit gives "a
        // number >= 0".
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
