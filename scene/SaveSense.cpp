#include "scene/SaveSense.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "game/Scripts/Items.h"
#include "game/Scripts/VillageCosts.h"
#include "game/Scripts/VillageEvents.h"

namespace scene {
namespace {

using host::Sense;

// Twenty huts house 82; the ceiling leaves room for any village the rules allow.
constexpr double kMostPeople = 10000;
// Eighty workers make a few hundred a minute: a thousand million is years of play.
constexpr double kMostStock = 1e9;
// A fire fed every two seconds for three weeks without a pause.
constexpr double kMostFire = 1000000;
// A count of raised events.
constexpr double kMostEvents = 1000000;
// The longest message or label text is a few hundred bytes.
constexpr std::size_t kMostTextBytes = 4096;
// Steps of the stranger's story, 0 to 7 (7: the story is over).
constexpr double kStoryEnd = 7;

const Sense kStock = Sense::Between(0, kMostStock);
// Wood falls below zero with too few gatherers, and a part of a cured meat packed
// whole leaves the store short of it; water and cured meat carried run down to a
// death at -2 and the load follows them.
const Sense kStockThatRunsShort = Sense::Between(-kMostStock, kMostStock);

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The sense of a building: the two that are built again and again stop at their
// limit, every other stands once.
Sense BuildingSense(std::string_view field) {
    if (field == "trap") return Sense::Count(village::kTrap.closesAbove + 1);
    if (field == "frameHouse") return Sense::Count(village::kFrameHouse.closesAbove + 1);
    return Sense::Count(1);
}

Sense StoreSense(std::string_view field) {
    if (field == "peopleNumber" || EndsWith(field, "PeopleNumber")) {
        // Gatherers are derived, and fall below zero when jobs outnumber the people.
        if (field == "woodPeopleNumber") return Sense::Between(-kMostPeople, kMostPeople);
        return Sense::Between(0, kMostPeople);
    }
    if (field == "peopleMaxNumber") return Sense::Between(0, kMostPeople);
    if (field == "woodNumber" || field == "baconNumber") return kStockThatRunsShort;
    for (const items::Item& item : items::kItems)
        if (item.storeName == field && item.kind == items::Kind::Building) return BuildingSense(field);
    return kStock;
}

Sense RucksackSense(std::string_view field) {
    if (field == "watherBelongings" || field == "baconBelongings" || field == "carry")
        return kStockThatRunsShort;
    return kStock;
}

struct Known {
    const char* key;
    Sense sense;
};

// The scene's ints and texts, by key.
const Known kKnown[] = {
    {"SlectButtonClick.fireCount", Sense::Between(0, kMostFire)},
    {"CountdownTimerCheck.PeopEventCount", Sense::Between(0, kStoryEnd)},
    {"CountdownTimerCheck.eventId", Sense::Between(0, village::kEventIds - 1)},
    {"CountdownTimerCheck.eventId14", Sense::Between(0, kMostEvents)},
    {"CountdownTimerCheck.eventNumber", Sense::Between(0, kMostEvents)},
    {"SlectEventButtonClick.random", Sense::Between(0, village::kRollEnd - 1)},
    {"SlectButtonClick.dialogue", Sense::Text(kMostTextBytes)},
    {"CountdownTimerCheck.houseButtonText", Sense::Text(kMostTextBytes)},
    {"CountdownTimerCheck.fireButtonText", Sense::Text(kMostTextBytes)},
    {"CountdownTimerCheck.eventPlaneText", Sense::Text(kMostTextBytes)},
    {"CountdownTimerCheck.eventDescriptiveText", Sense::Text(kMostTextBytes)},
    {"CountdownTimerCheck.eventButton01Text", Sense::Text(kMostTextBytes)},
    {"CountdownTimerCheck.eventButton02Text", Sense::Text(kMostTextBytes)},
    {"SlectEventButtonClick.eventButton03Text", Sense::Text(kMostTextBytes)},
};

}  // namespace

void GiveSaveSenses(host::SaveStore& store) {
    for (const std::string& key : store.Keys()) {
        const std::string_view k = key;
        if (StartsWith(k, "goods.")) {
            store.SetSense(key, StoreSense(k.substr(6)));
        } else if (StartsWith(k, "Belongings.")) {
            store.SetSense(key, RucksackSense(k.substr(11)));
        }
    }
    for (const Known& known : kKnown) store.SetSense(known.key, known.sense);
}

}  // namespace scene
