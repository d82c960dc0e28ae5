#pragma once
// The expedition map, read from content/map.json through the content checker: the
// fog's tiles, the places (home, refuges, mines, guards and the rest, with their
// events, fights, loot, chains and replacements) and the ending sites. The file is
// checked whole at load; the schema is in scene/README.md.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "host/Json.h"

namespace scene {

inline constexpr const char* kMapFile = "content/map.json";

enum class PlaceKind { Home, Place, Refuge, CoalMine, CutterMine, SulfurMine, Guard };
enum class Ending { FeiChuan, BingDuZhaDan, AnLeTianShi, KongZhiZhongShu };
// Each ending's word in map.json, in the order of Ending.
inline constexpr std::array<const char*, 4> kEndingWords = {"feiChuan", "bingDuZhaDan", "anLeTianShi",
                                                            "kongZhiZhongShu"};

// The drawing hints a place or a site may give the page.
inline constexpr std::array<const char*, 11> kIcons = {"home", "mine", "refuge", "ruin",  "cache", "camp",
                                                       "lair", "gate", "tower",  "wreck", "site"};
// The groups that village events reveal, in the order of their names map01 … map03.
inline constexpr std::array<const char*, 3> kRevealGroups = {"map01", "map02", "map03"};

struct MapEvent {
    std::string title, text, leave;
    std::optional<std::string> act;  // the first button's caption; none without an action
};

struct MapFight {
    std::string title, name, text, dead;
    float hp = 0, attack = 0, dodge = 0;
};

struct MapLootSlot {
    std::string name;  // empty: the slot is not used
    float amount = 0;
};

struct MapLoot {
    std::string text;
    std::array<MapLootSlot, 4> slots;
};

struct MapPlace {
    std::string id;
    PlaceKind kind = PlaceKind::Place;
    float x = 0, y = 0;
    float width = 1, height = 1;
    std::string name;
    std::string icon;
    bool hidden = false;
    std::string reveal;  // empty, or the group (map01 …) the place sits in
    std::optional<MapEvent> event;
    bool torch = false;
    std::optional<MapFight> fight;
    std::optional<MapLoot> loot;
    std::string next;         // the next place of its chain, if any
    std::string replacement;  // the hidden place or site that takes its spot once used
    bool autoLoot = false;
};

struct MapSite {
    std::string id;
    float x = 0, y = 0;
    float width = 1, height = 1;
    std::string name;
    std::string icon;
    bool hidden = false;
    Ending ending = Ending::FeiChuan;
    struct {
        std::string title, text, leave;
    } event;
    struct {
        std::string title, text, goOn, leave;
    } over;
    struct {
        std::string title, text, quit;
    } final;
};

struct MapContent {
    float fogTile = 1;  // side of a fog tile, in map units
    std::vector<MapPlace> places;
    std::vector<MapSite> sites;

    const MapPlace* FindPlace(const std::string& id) const;
    const MapSite* FindSite(const std::string& id) const;
    // A place that some place's chain leads into: it is reached through the chain,
    // not by walking in.
    bool IsChainStage(const std::string& id) const;
};

// Parses and checks the whole file. On failure returns false and sets *error to
// "content/map.json: <item>.<field>: <what is wrong>", the item naming a place or a
// site by its index and id: `places[3] (id "well").fight.hp`.
bool ParseMap(const std::string& text, MapContent* map, std::string* error);
// ParseMap in two halves, for the page's start to run as two of its steps: the text
// parsed into *doc, then the document read and checked. Each fails as ParseMap would.
bool ParseMapText(const std::string& text, host::Json* doc, std::string* error);
bool ReadMapDocument(const host::Json& doc, MapContent* map, std::string* error);

}  // namespace scene
