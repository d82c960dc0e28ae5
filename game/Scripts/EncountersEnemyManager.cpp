#include "game/Scripts/EncountersEnemyManager.h"

#include <algorithm>
#include <cmath>

#include "game/Scripts/BattleLoot.h"
#include "game/Scripts/Belongings.h"
#include "game/Scripts/ButtonCooldown.h"
#include "game/Scripts/EnemyRoster.h"
#include "game/Scripts/Items.h"
#include "game/Scripts/Player/Player.h"
#include "game/Scripts/enemy.h"
#include "game/Scripts/place.h"
#include "host/FloatText.h"
#include "host/World.h"

namespace {

using Manager = EncountersEnemyManager;

// The zone rings: at or beyond each of these distances the next zone begins.
constexpr float kZoneRings[] = {5, 10, 15};

// Between fights the enemy's HP is held at exactly this, which tells that none runs.
constexpr float kNoFightHp = 1;
// Water or cured meat at or below this is fatal.
constexpr float kSupplyDeath = -2;
// What a death leaves as the walker's HP: the next frame tells it from a real fight's
// HP and switches encounters back on.
constexpr float kDeathHp = 0.1f;
// Differs from kDeathHp so that Update reacts once per death, and stays above zero so that it does
// not count as another death.
constexpr float kAfterDeathHp = 0.2f;
// A weapon button's cooldown cut to this is over at the overlay's next frame.
constexpr float kReadyCooldown = 0.01f;

constexpr const char* kDeathTitle = "意识消散";
constexpr const char* kWoundsText = "夸张的伤口仍然剧痛无比，是谁把自己救了回来？";
constexpr const char* kThirstText = "仍然存留着喉咙似火烧般的干渴感，眼前是熟悉的房间";
constexpr const char* kHungerText = "饥饿感挥之不去，不过这种感觉马上就被熟悉的食物味道冲散了";
// What the death panel says the death took.
constexpr const char* kLostLead = "失去了：";
constexpr const char* kLostSeparator = "、";
constexpr const char* kNothingLost = "背包里没有什么可丢的";

// The manager's fields that make up loot row 1 to 4.
struct LootRowFields {
    // Pointers to members let one loop serve four rows whose fields are separate public members.
    std::vector<std::string> Manager::*names;
    std::vector<float> Manager::*amounts;
    host::ui::Text* Manager::*label;
    host::Object* Manager::*object;
    int Manager::*pick;
};
// Index i here goes with list i of a loot tier, so the order of these entries must match the
// tier's rows.
constexpr LootRowFields kLootRows[battleLoot::kMaxRows] = {
    {&Manager::goodsNameList01, &Manager::goodsNumberList01, &Manager::goodsDownText01,
     &Manager::goodsDownTextObj01, &Manager::c},
    {&Manager::goodsNameList02, &Manager::goodsNumberList02, &Manager::goodsDownText02,
     &Manager::goodsDownTextObj02, &Manager::d},
    {&Manager::goodsNameList03, &Manager::goodsNumberList03, &Manager::goodsDownText03,
     &Manager::goodsDownTextObj03, &Manager::e},
    {&Manager::goodsNameList04, &Manager::goodsNumberList04, &Manager::goodsDownText04,
     &Manager::goodsDownTextObj04, &Manager::f},
};

// Rows 1 and 2 are always shown; the tier decides about rows 3 and 4.
void ShowOptionalRows(Manager& m, int rows) {
    m.goodsDownTextObj03->SetActive(rows >= 3);
    m.goodsDownTextObj04->SetActive(rows >= 4);
}

}  // namespace

// One plus the number of rings reached: 4.9 gives zone 1, exactly 5 gives 2, 12 gives 3, and 15 or
// more gives 4.
int EncountersEnemyManager::ZoneOf(float distance) {
    int zone = 1;
    for (float ring : kZoneRings)
        if (distance >= ring) ++zone;
    return zone;
}

void EncountersEnemyManager::Start() {
    InvokeRepeating([this] { EncountersEnemyUpdate(); }, 0, 1);
}

// An open panel or a pending special enemy skips this second's roll; nothing is saved up for
// later.
void EncountersEnemyManager::EncountersEnemyUpdate() {
    if (!player->isMove || !isEncountersEnemy) return;
    if (attackPlane->activeSelf() || goodsPlane->activeSelf() || eventPlane->activeSelf()) return;
    if (isSpecialEnemy) return;
    EncountersEnemy();
}

float EncountersEnemyManager::DistanceFromOrigin() const {
    const host::Vec3 p = player->gameObject().worldPosition();
    return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
}

void EncountersEnemyManager::EncountersEnemy() {
    const float distance = DistanceFromOrigin();
    // The upper bound is excluded, so a chance of 30 passes on rolls 1 to 30 out of 99, 0 never
    // passes and 99 always does.
    if (chanceMeetingEnemy < world().random().Range(1, 100)) return;
    // This one index reads all seven lists below, which keeps the texts and the stats of the same
    // foe together.
    const int index = world().random().Range(0, roster::kEnemiesPerZone);

    player->target = player->gameObject().worldPosition();
    enemyRandom = ZoneOf(distance);
    FillRoster(enemyRandom);

    placePointText->SetText(placePointNameList[index]);
    descriptiveText->SetText(descriptiveList[index]);
    enemyDeadText->SetText(enemyDeadList[index]);
    enemy->EnemyNameText->SetText(ememyNameList[index]);

    enemy->maxHp = maxHPList[index];
    enemy->currentHp = enemy->maxHp;
    enemy->attack = attackList[index];
    enemy->dodge = dodgeList[index];

    // The strikes belong to the battle panel, so it is shown before they start.
    attackPlane->SetActive(true);
    player->isAttack = true;
    enemy->isAttack = true;
    enemy->autoAttack();
    isEncountersEnemy = false;
}

// Expects a zone from 1 to 4, since OfZone indexes with zone - 1. Without the clearing, new foes
// would be appended and indexes 0 to 4 would still reach the earlier ones.
void EncountersEnemyManager::FillRoster(int zone) {
    ememyNameList.clear();
    placePointNameList.clear();
    descriptiveList.clear();
    enemyDeadList.clear();
    maxHPList.clear();
    attackList.clear();
    dodgeList.clear();
    for (const roster::Enemy& foe : roster::OfZone(zone)) {
        ememyNameList.emplace_back(foe.name);
        placePointNameList.emplace_back(foe.title);
        descriptiveList.emplace_back(foe.description);
        enemyDeadList.emplace_back(foe.deathText);
        maxHPList.push_back(foe.maxHp);
        attackList.push_back(foe.attack);
        dodgeList.push_back(foe.dodge);
    }
}

void EncountersEnemyManager::Update() {
    goodsText->SetText(placePointText->text());

    // Also entered when thirst or hunger kills with no fight running. If both sides fall in the
    // same frame, the loot comes first and the death then strips whatever it takes, new loot
    // included.
    if (WalkerDies() || enemy->currentHp <= 0) {
        if (enemy->currentHp <= 0) HandOutLoot();
        // Asked again: the loot may have brought cured meat.
        if (WalkerDies()) Die();
        CloseFight();
    }

    // Already true in the frame that closes a fight, because CloseFight has just stored this
    // value.
    if (enemy->currentHp == kNoFightHp) isEncountersEnemy = true;
    if (player->currentHp == kDeathHp) {
        isEncountersEnemy = true;
        player->currentHp = kAfterDeathHp;
    }
    // Comes last, so a fight settled above is paid by the zone stored earlier.
    enemyRandom = ZoneOf(DistanceFromOrigin());
}

// HP is fatal at zero, but supplies may go below it: -1 is survived, -2 is not.
bool EncountersEnemyManager::WalkerDies() const {
    return player->currentHp <= 0 || belongings->watherBelongings <= kSupplyDeath ||
           belongings->baconBelongings <= kSupplyDeath;
}

// A special enemy pays one tier more: in zone 2 it gives tier 3. Clearing its flag limits the
// bonus to one fight and lets random rolls resume.
void EncountersEnemyManager::HandOutLoot() {
    int tier = enemyRandom;
    if (isSpecialEnemy) {
        if (isSpecialAdditional) goodsPlaneButton01->SetActive(true);
        ++tier;
        isSpecialEnemy = false;
    }
    // One above the far zone is still the far zone's loot. Before the manager's first
    // frame the zone is not known yet (a fight restored from a save that ends at once):
    // the nearest zone's loot then.
    tier = std::clamp(tier, 1, battleLoot::kTiers);
    Offer(tier);
    Take(tier);
}

// A death is a lost fight, even when the enemy fell in the same frame: no
// way on is offered from it, and its place is as it was before the fight.
void EncountersEnemyManager::Die() {
    deadPlane->SetActive(true);
    deadPlaneNameText01->SetText(kDeathTitle);
    if (player->currentHp <= 0)
        deadPlaneDescriptiveText01->SetText(kWoundsText);
    else if (belongings->watherBelongings <= kSupplyDeath)
        deadPlaneDescriptiveText01->SetText(kThirstText);
    else
        deadPlaneDescriptiveText01->SetText(kHungerText);
    WriteWhatWasLost();
    player->currentHp = kDeathHp;
    player->Reset();
    RemoveBelongings();
    goodsPlaneButton01->SetActive(false);
    GiveBackFightPlace();
}

// Names and counts as the battle loot writes them; what is used up on the road to
// one decimal, as the rucksack shows it.
void EncountersEnemyManager::WriteWhatWasLost() {
    if (!deadPlaneLostText) return;
    std::string lost;
    for (const items::Item& item : items::kItems) {
        const float shown =
            item.atDeath == items::AtDeath::Lost ? host::RoundOneDecimal(belongings->*item.carried) : 0;
        if (!(shown > 0)) continue;
        lost += lost.empty() ? kLostLead : kLostSeparator;
        lost += items::Caption(item) + host::FloatText(shown);
    }
    if (lost.empty()) lost = kNothingLost;
    deadPlaneLostText->SetText(lost);
}

// The walker knows every place: it clears their marks on the way home.
void EncountersEnemyManager::GiveBackFightPlace() {
    for (place* p : player->placeList)
        if (p->gameObject().id() == fightPlace) p->FightLost();
}

void EncountersEnemyManager::RemoveBelongings() {
    for (const items::Item& item : items::kItems)
        if (item.atDeath == items::AtDeath::Lost) belongings->*item.carried = 0;
}

// The continue button's flag serves the fight just closed and no later one.
void EncountersEnemyManager::CloseFight() {
    isEncountersEnemy = false;
    isSpecialAdditional = false;
    fightPlace.clear();
    attackPlane->SetActive(false);
    player->isAttack = false;
    enemy->currentHp = kNoFightHp;
    SetWeaponButtonCooldown();
}

void EncountersEnemyManager::SetWeaponButtonCooldown() {
    for (host::Object* weapon : weaponsObjects)
        if (auto* cooldown = weapon->GetBehaviour<ButtonCooldown>()) cooldown->currentCD = kReadyCooldown;
}

// Rolls an amount for each entry of the tier's rows, not just for the one picked later. Lists of
// rows beyond the tier keep their old content.
void EncountersEnemyManager::Offer(int tier) {
    const battleLoot::Tier& rows = battleLoot::OfTier(tier);
    goodsPlane->SetActive(true);
    ShowOptionalRows(*this, rows.rows);
    for (int i = 0; i < rows.rows; ++i) {
        std::vector<std::string>& names = this->*kLootRows[i].names;
        std::vector<float>& amounts = this->*kLootRows[i].amounts;
        names.clear();
        amounts.clear();
        for (const battleLoot::Entry& entry : *rows.lists[i]) {
            names.emplace_back(entry.name);
            // The added 1 makes the largest amount reachable: least 2 and most 5 draw from 2 to 5.
            amounts.push_back(static_cast<float>(world().random().Range(entry.least, entry.most + 1)));
        }
    }
}

// Needs Offer of the same tier first, because the picks index the lists it filled. Each call adds
// to the rucksack again.
void EncountersEnemyManager::Take(int tier) {
    const battleLoot::Tier& rows = battleLoot::OfTier(tier);
    for (int i = 0; i < rows.rows; ++i)
        this->*kLootRows[i].pick = world().random().Range(0, battleLoot::kEntriesPerRow);
    if (tier == 1) ShowOptionalRows(*this, rows.rows);
    for (int i = 0; i < rows.rows; ++i) {
        const LootRowFields& row = kLootRows[i];
        const int pick = this->*row.pick;
        (this->*row.label)->SetText((this->*row.names)[pick] + host::FloatText((this->*row.amounts)[pick]));
    }
    for (int i = 0; i < rows.rows; ++i) {
        const LootRowFields& row = kLootRows[i];
        const int pick = this->*row.pick;
        // Adding rather than assigning keeps what is already carried and counts both rows when
        // they pick the same item.
        belongings->*battleLoot::FieldOf((*rows.lists[i])[pick]) += (this->*row.amounts)[pick];
    }
}

void EncountersEnemyManager::goodsSelect01() {
    Offer(1);
}
void EncountersEnemyManager::goodsSelect02() {
    Offer(2);
}
void EncountersEnemyManager::goodsSelect03() {
    Offer(3);
}
void EncountersEnemyManager::goodsSelect04() {
    Offer(4);
}
void EncountersEnemyManager::goodsDown01() {
    Take(1);
}
void EncountersEnemyManager::goodsDown02() {
    Take(2);
}
void EncountersEnemyManager::goodsDown03() {
    Take(3);
}
void EncountersEnemyManager::goodsDown04() {
    Take(4);
}

// Only hides: the loot is already in the rucksack. With the panel closed, the encounter check can
// roll again.
void EncountersEnemyManager::goodsPlaneHide() {
    goodsPlaneButton01->SetActive(false);
    goodsPlane->SetActive(false);
}
