#pragma once
// How a fight would go, worked out beforehand as a careful player would: what the
// packed weapons deal in a second against an enemy's dodge, what the enemy deals
// back, and whether the walker's HP and supplies see it through.
#include <map>
#include <string>
#include <vector>

#include "tools/bot/Session.h"

namespace bot {

// A weapon the battle panel offers while it is carried.
struct Weapon {
    const char* button;    // the battle panel's button
    const char* stem;      // the item: goods.<stem>, Belongings.<stem>Belongings
    const char* packStem;  // the packing buttons: Add<packStem>BelongingsNumber
    float damage;
    bool weighs;  // the machete weighs nothing
};
extern const std::vector<Weapon> kWeapons;  // bare hands first, always offered

struct Foe {
    float hp = 0, attack = 0, dodge = 0;
};

// What the walker would take into a fight.
struct Kit {
    float hp = 0, maxHp = 0;
    float dodge = 10;           // the walker's dodge value
    float addAttack = 0;        // the companion's bonus to every strike
    float damagePerSecond = 0;  // before the enemy's dodge
    float bacon = 0, drugs = 0;
    float pressesPerSecond = 5;  // how fast the thumb goes in a fight
    float lassos = 0;            // one holds the enemy off for a long wait
};

struct Outlook {
    float seconds = 0;  // until the enemy falls
    float damage = 0;   // HP the walker loses on the way, on an ordinary day
};

// Battle button cooldowns by button id, as the settings give them.
using Cooldowns = std::map<std::string, float>;

// The kit as the rucksack holds it now (weapons counted by what is packed).
Kit PackedKit(const Session& s, const Cooldowns& cooldowns);
// The kit the village could pack: one of every weapon it owns.
Kit VillageKit(const Session& s, const Cooldowns& cooldowns);

Outlook Foresee(const Kit& kit, const Foe& foe);
// Whether the walker comes through, spending at most `bacon` cured meat and `drugs`
// medicine on healing, with a margin for bad luck.
bool Survives(const Kit& kit, const Foe& foe, float bacon, float drugs);
// The same for fights one after another, on one HP and one rucksack.
bool SurvivesAll(const Kit& kit, const std::vector<Foe>& foes, float bacon, float drugs);

// More HP to fall back on, harder strikes, more medicine, a better dodge or another
// lasso than before: what makes a fight lost once worth trying again.
bool BetterArmed(const Kit& now, const Kit& then);

// The strongest enemy of a distance zone's random encounters, 1 to 4.
Foe WorstOfZone(int zone);
int ZoneAt(float distanceFromHome);

}  // namespace bot
