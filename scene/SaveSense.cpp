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
// A part of a cured meat packed whole leaves the store short of it, by less than one.
const Sense kStoreBacon = Sense::Between(-1, kMostStock);
// Water and cured meat carried run down to a death at -2, and the load follows them.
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
        // Gatherers are worked out again at load; between the curers' shortcut and
        // the next frame they stand below zero (the store then lets a worker go).
        if (field == "woodPeopleNumber") return Sense::Between(-kMostPeople, kMostPeople);
        return Sense::Between(0, kMostPeople);
    }
    if (field == "peopleMaxNumber") return Sense::Between(0, kMostPeople);
    if (field == "baconNumber") return kStoreBacon;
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
    std::string_view key;
    Sense sense;
};

// The scene's ints and texts, by key.
const Known kKnown[] = {
    // The clock's periods come from the settings; a test or a bot may shorten them.
    {"CountdownTimerCheck.fireTime", Sense::Between(0.01, 86400)},
    {"CountdownTimerCheck.eventTime", Sense::Between(0.01, 86400)},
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

// The expedition's numbers. Hit points, damage and loot amounts come from our own
// content, far below these ceilings; a dodge is a chance in a hundred.
constexpr double kMostHp = 1e6;
constexpr double kMostAmount = 1e6;
const Sense kHp = Sense::Between(-kMostHp, kMostHp);
const Sense kDodge = Sense::Between(0, 100);
const Sense kAmount = Sense::Between(0, kMostAmount);

// A key's last part, after its object: "Player.currentHp" → "currentHp".
std::string_view FieldOf(std::string_view key) {
    const std::size_t dot = key.rfind('.');
    return dot == std::string_view::npos ? key : key.substr(dot + 1);
}

// The expedition's one-of-a-kind objects, its places and the buttons' cooldowns,
// by the field a key ends in; false for a key that is not one of theirs.
bool ExpeditionSense(std::string_view key, Sense* sense) {
    const std::string_view field = FieldOf(key);
    // Most keys are a place's: they are told apart first.
    if (StartsWith(key, "place[")) {
        if (StartsWith(field, "goodsNumber") || field == "enemyHp" || field == "enemyAttack") {
            *sense = kAmount;
        } else if (field == "enemyDodge") {
            *sense = kDodge;
        } else if (field == "button01Type") {
            // A fight, a loot, or no action.
            *sense = Sense::Between(0, 2);
        } else {
            return false;
        }
        return true;
    }
    const bool fighter =
        StartsWith(key, "Player.") || StartsWith(key, "Player01.") || StartsWith(key, "enemy.");
    if (key == "Player.position") {
        // The map's bounds, and one frame's step beyond them before a correction.
        *sense = Sense::Between(-21.5, 21.5);
    } else if (key == "Player.target") {
        // A tap may aim beyond the bounds; never beyond what a screen shows.
        *sense = Sense::Between(-1000, 1000);
    } else if (fighter && (field == "currentHp" || field == "maxHp")) {
        *sense = kHp;
    } else if (fighter && (field == "attack" || field == "AddAttack")) {
        *sense = kAmount;
    } else if (fighter && field == "dodge") {
        *sense = kDodge;
    } else if (key == "enemy.attackCD" || key == "enemy.defaultAttackCD") {
        // A strike at every frame at the most, a minute apart at the least.
        *sense = Sense::Between(0.01, 60);
    } else if (key == "Player.speed") {
        *sense = Sense::Between(0, 100);
    } else if (StartsWith(key, "Player.") && (field.find("RemoveSpeed") != std::string_view::npos)) {
        *sense = Sense::Between(-10, 10);
    } else if (key == "EncountersEnemyManager.chanceMeetingEnemy") {
        // At 99 or more every check meets an enemy, at 0 or less none does.
        *sense = Sense::Between(-1000, 1000);
    } else if (key == "EncountersEnemyManager.enemyRandom") {
        *sense = Sense::Between(0, 4);
    } else if (key == "EncountersEnemyManager.c" || key == "EncountersEnemyManager.d" ||
               key == "EncountersEnemyManager.e" || key == "EncountersEnemyManager.f") {
        // A loot row's picked entry, one of seven.
        *sense = Sense::Between(0, 6);
    } else if (key == "EncountersEnemyManager.specialGoodsDown") {
        *sense = kStockThatRunsShort;
    } else if (StartsWith(key, "EncountersEnemyManager.") &&
               (StartsWith(field, "goodsNumberList") || field == "maxHPList" || field == "attackList")) {
        *sense = kAmount;
    } else if (key == "EncountersEnemyManager.dodgeList") {
        *sense = kDodge;
    } else if (StartsWith(key, "otherGoods[") && field == "a") {
        *sense = Sense::Between(0, 1);
    } else if (StartsWith(key, "ButtonCooldown[") && field == "maxCD") {
        *sense = Sense::Between(0, 3600);
    } else {
        return false;
    }
    return true;
}

// The sense of a key: its own where it has one, else by the part of the game it belongs to.
Sense SenseOf(std::string_view key) {
    for (const Known& known : kKnown)
        if (key == known.key) return known.sense;
    Sense sense;
    if (StartsWith(key, "goods.")) return StoreSense(key.substr(6));
    if (StartsWith(key, "Belongings.")) return RucksackSense(key.substr(11));
    if (ExpeditionSense(key, &sense)) return sense;
    // Every text the scene keeps (labels, names, a place's drawn loot) is short;
    // for a number this sets no range, and the test of the senses names any number
    // left without one.
    return Sense::Text(kMostTextBytes);
}

}  // namespace

void GiveSaveSenses(host::SaveStore& store) {
    store.SetEverySense(&SenseOf);
}

}  // namespace scene
