#pragma once
// What a walk costs the rucksack: water and cured meat per map unit at the present
// load and skills, and the cured meat to keep back for the fights a walk may bring.
#include "tools/bot/Forecast.h"
#include "tools/bot/Session.h"

namespace bot {

// What the settings say about walking and fighting.
struct Tuning {
    Cooldowns cooldowns;
    float encounterChance = 0;  // chanceMeetingEnemy, out of 99, each second of walking
};

class Supplies {
public:
    Supplies(Session& session, const Tuning& tuning) : s_(session), tuning_(tuning) {}

    float WaterPerUnit() const;
    float BaconPerUnit() const;
    // Cured meat to keep back for the fights a walk of `units` at `distance` from
    // home may bring.
    float FightReserve(float units, float distance) const;

private:
    Session& s_;
    Tuning tuning_;
};

}  // namespace bot
