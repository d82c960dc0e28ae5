#include "tools/bot/Forecast.h"

#include <algorithm>
#include <cmath>

#include "game/Scripts/EnemyRoster.h"

namespace bot {

const std::vector<Weapon> kWeapons = {
    {"BoxingAttack", nullptr, nullptr, 2, false},
    {"BoneSpearAttack", "boneSpear", "BoneSpear", 3, true},
    {"IronSwordAttack", "ironSword", "IronSword", 5, true},
    {"SteelSwordAttack", "steelSword", "SteelSword", 6, true},
    {"AlloySpearAttack", "alloySpear", "AlloySpear", 10, true},
    {"ShotGunAttack", "shotGun", "ShotGun", 10, true},
    {"MachineGunAttack", "machineGun", "MachineGun", 14, true},
    {"ChopperAttack", "chopper", "Chopper", 8, false},
};

namespace {

// The enemy's interval is drawn from 0.7 to 2.5 s: an ordinary day is its middle.
// Reckoning with a bad day instead kept the bot from guards it wins four times in
// five; the margin for bad luck is in the share of HP it spends.
constexpr float kOrdinaryInterval = 1.6f;
// A lasso makes the enemy's next wait 8 s instead of one interval.
constexpr float kLassoWait = 8;
// Healing in a fight: cured meat gives 12, medicine 45, each on its button's cooldown.
constexpr float kBaconHeal = 12, kDrugHeal = 45;
// The share of HP the bot is willing to spend before it counts on supplies.
constexpr float kSafeShare = 0.8f;

float Cooldown(const Cooldowns& cooldowns, const char* button) {
    auto it = cooldowns.find(button);
    return it == cooldowns.end() || it->second <= 0 ? 1.0f : it->second;
}

float Dodge(float amulets, float dodgeSkill) {
    if (amulets > 0 && dodgeSkill > 0) return 20;
    if (amulets > 0 || dodgeSkill > 0) return 15;
    return 10;
}

// The walker's maximum HP follows the best armour in the village's store, and is
// recomputed only when the walker next sets out: in the village the bot works it
// out from the store, as the armour label lets a player do.
float MaxHpAtDeparture(const Session& s) {
    const struct {
        const char* key;
        float maxHp;
    } armours[] = {{"goods.steelArmorgun", 120},
                   {"goods.alloyArmor", 90},
                   {"goods.steelArmor", 65},
                   {"goods.armor", 45},
                   {"goods.leatherArmor", 25}};
    float maxHp = 15;
    for (const auto& a : armours)
        if (s.Number(a.key) > 0) {
            maxHp = a.maxHp;
            break;
        }
    return maxHp + (s.Number("Belongings.littleGirl") > 0 ? 10 : 0);
}

Kit BaseKit(const Session& s) {
    Kit kit;
    const bool onMap = s.Shown("map");
    kit.maxHp = onMap ? s.Number("Player.maxHp") : MaxHpAtDeparture(s);
    kit.hp = onMap ? s.Number("Player.currentHp") : kit.maxHp;
    kit.addAttack = s.Number("Belongings.littleGirl") > 0 ? 2 : 0;
    return kit;
}

// One thumb taps a few times a second; each tap goes to the hardest-hitting weapon
// that is ready, so the weak ones only fill the taps the strong ones leave. A
// button that comes ready between two taps waits for the next one.
float DamagePerSecond(const Session& s, const Cooldowns& cooldowns, float addAttack, bool fromVillage) {
    const float tap = static_cast<float>(s.FightFrames()) / 60;
    std::vector<std::pair<float, float>> offered;  // damage, strikes a second
    for (const Weapon& w : kWeapons) {
        bool carried = !w.stem;
        if (w.stem) {
            std::string stem = w.stem;
            carried = s.Number("Belongings." + stem + "Belongings") >= 1 ||
                      (fromVillage && s.Number("goods." + stem) >= 1);
        }
        if (!carried) continue;
        const float every = tap * std::ceil(Cooldown(cooldowns, w.button) / tap - 1e-3f);
        offered.emplace_back(w.damage + addAttack, 1 / every);
    }
    std::sort(offered.begin(), offered.end(), [](auto& a, auto& b) { return a.first > b.first; });
    float taps = 1 / tap, dps = 0;
    for (const auto& [damage, rate] : offered) {
        float used = std::min(rate, taps);
        dps += damage * used;
        taps -= used;
    }
    return dps;
}

}  // namespace

Kit PackedKit(const Session& s, const Cooldowns& cooldowns) {
    Kit kit = BaseKit(s);
    kit.dodge = Dodge(s.Number("Belongings.amuletBelongings"), s.Number("Belongings.shanBi"));
    kit.damagePerSecond = DamagePerSecond(s, cooldowns, kit.addAttack, false);
    kit.bacon = s.Number("Belongings.baconBelongings");
    kit.drugs = s.Number("Belongings.drugBelongings");
    kit.pressesPerSecond = 60.0f / static_cast<float>(s.FightFrames());
    kit.lassos = s.Number("Belongings.lassoBelongings");
    return kit;
}

Kit VillageKit(const Session& s, const Cooldowns& cooldowns) {
    Kit kit = BaseKit(s);
    float amulets = s.Number("Belongings.amuletBelongings") + s.Number("goods.amuletNumber");
    kit.dodge = Dodge(amulets, s.Number("Belongings.shanBi"));
    kit.damagePerSecond = DamagePerSecond(s, cooldowns, kit.addAttack, true);
    kit.hp = kit.maxHp;
    kit.bacon = s.Number("Belongings.baconBelongings") + s.Number("goods.baconNumber");
    kit.drugs = s.Number("Belongings.drugBelongings") + s.Number("goods.drugNumber");
    kit.pressesPerSecond = 60.0f / static_cast<float>(s.FightFrames());
    return kit;
}

Outlook Foresee(const Kit& kit, const Foe& foe) {
    Outlook o;
    float landed = kit.damagePerSecond * (1 - std::clamp(foe.dodge, 0.0f, 100.0f) / 100);
    if (landed <= 0) {
        o.seconds = o.damage = 1e9f;
        return o;
    }
    o.seconds = foe.hp / landed;
    const float perStrike = foe.attack * (1 - kit.dodge / 100);
    o.damage = o.seconds * perStrike / kOrdinaryInterval;
    if (kit.lassos > 0 && o.seconds > kLassoWait)
        o.damage -= perStrike * (kLassoWait - kOrdinaryInterval) / kOrdinaryInterval;
    return o;
}

bool Survives(const Kit& kit, const Foe& foe, float bacon, float drugs) {
    return SurvivesAll(kit, {foe}, bacon, drugs);
}

bool SurvivesAll(const Kit& kit, const std::vector<Foe>& foes, float bacon, float drugs) {
    Outlook all;
    for (const Foe& foe : foes) {
        Outlook o = Foresee(kit, foe);
        all.seconds += o.seconds;
        all.damage += o.damage;
    }
    // Supplies are eaten while the fight goes on, so a short fight leaves no time for
    // many; and every tap that eats is a tap that does not strike, which draws the
    // fight out.
    float meals = std::min(bacon, all.seconds / 2);
    float doses = std::min(drugs, all.seconds / 4);
    const float taps = all.seconds * kit.pressesPerSecond;
    const float longer = taps > meals + doses ? taps / (taps - meals - doses) : 2;
    float healing = meals * kBaconHeal + doses * kDrugHeal;
    return all.damage * longer <= kit.hp * kSafeShare + healing * kSafeShare;
}

bool BetterArmed(const Kit& now, const Kit& then) {
    return now.maxHp > then.maxHp || now.damagePerSecond > then.damagePerSecond + 0.01f ||
           now.drugs > then.drugs || now.dodge > then.dodge || now.lassos > then.lassos;
}

Foe WorstOfZone(int zone) {
    Foe worst;
    for (const roster::Enemy& e : roster::OfZone(std::clamp(zone, 1, roster::kZones))) {
        worst.hp = std::max(worst.hp, e.maxHp);
        worst.attack = std::max(worst.attack, e.attack);
        worst.dodge = std::max(worst.dodge, e.dodge);
    }
    return worst;
}

int ZoneAt(float d) {
    return d < 5 ? 1 : d < 10 ? 2 : d < 15 ? 3 : 4;
}

}  // namespace bot
