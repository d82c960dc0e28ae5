/*
 * Estimates walking costs from the rucksack's current load and skills, and the meat a walk's
 * fights may need from a forecast of the zone's worst enemy.
 */
#include "tools/bot/Supplies.h"

#include <algorithm>

namespace bot {

float Supplies::WaterPerUnit() const {
    bool heavy = s_.Number("Belongings.carry") > s_.Number("Belongings.carryMax") + 1;
    float factor = (heavy ? 1.2f : 1.0f) - (s_.Number("Belongings.huangYeDaShi") > 0 ? 0.5f : 0.0f);
    // Light without the skill gives 0.03 * 1 * 60 / 2 = 0.9 a unit; heavy gives 0.03 * 1.2 * 60 /
    // 1 = 2.16.
    return 0.03f * factor * 60 / (heavy ? 1.0f : 2.0f);
}

float Supplies::BaconPerUnit() const {
    bool heavy = s_.Number("Belongings.carry") > s_.Number("Belongings.carryMax") + 1;
    float factor = (heavy ? 1.2f : 1.0f) - (s_.Number("Belongings.shengCun") > 0 ? 0.5f : 0.0f);
    return 0.03f * factor * 60 / (heavy ? 1.0f : 2.0f);
}

float Supplies::FightReserve(float units, float distance) const {
    float seconds = units / 2;
    float fights = seconds * tuning_.encounterChance / 99;
    Kit kit = PackedKit(s_, tuning_.cooldowns);
    Outlook o = Foresee(kit, WorstOfZone(ZoneAt(distance)));
    // Damage up to 60% of full health adds nothing.
    float perFight = std::max(0.0f, o.damage - 0.6f * kit.maxHp) / 12;
    return fights * perFight + 1;
}

}  // namespace bot
