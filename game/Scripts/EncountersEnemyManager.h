#pragma once
// The encounter manager: rolls for random encounters once a second while the walker
// walks, sets up the fight with the zone's roster, and every frame ends a fight that
// is over: battle loot, death, close. Fights started by places end here too.
#include <string>
#include <vector>

#include "host/Behaviour.h"
#include "host/Object.h"
#include "host/Ui.h"

class Belongings;
class Player;
class Player01;
class enemy;

class EncountersEnemyManager : public host::Behaviour {
public:
    host::Object* playerObject = nullptr;  // not read by the manager
    ::Belongings* belongings = nullptr;
    int chanceMeetingEnemy = 0;  // an encounter when a roll of 1 to 99 is at most this
    host::Object* attackPlane = nullptr;
    host::Object* goodsPlaneButton01 = nullptr;
    host::Object* goodsPlane = nullptr;
    host::Object* eventPlane = nullptr;
    host::Object* deadPlane = nullptr;
    ::Player* player = nullptr;
    ::Player01* player01 = nullptr;  // not read by the manager
    ::enemy* enemy = nullptr;
    bool isEncountersEnemy = false;
    bool isSpecialEnemy = false;
    bool isSpecialAdditional = false;
    float specialGoodsDown = 0;  // not used
    std::vector<host::Object*> weaponsObjects;
    // The roster of the current zone, entry i for enemy i.
    std::vector<std::string> ememyNameList;
    std::vector<float> maxHPList;
    std::vector<float> attackList;
    std::vector<float> dodgeList;
    // Battle loot: the names and rolled amounts of each row's seven entries.
    std::vector<std::string> goodsNameList01, goodsNameList02, goodsNameList03, goodsNameList04;
    std::vector<std::string> placePointNameList;
    std::vector<std::string> descriptiveList;
    std::vector<std::string> enemyDeadList;
    std::vector<float> goodsNumberList01, goodsNumberList02, goodsNumberList03, goodsNumberList04;
    host::ui::Text* goodsDownText01 = nullptr;
    host::ui::Text* goodsDownText02 = nullptr;
    host::ui::Text* goodsDownText03 = nullptr;
    host::ui::Text* goodsDownText04 = nullptr;
    host::Object* goodsDownTextObj01 = nullptr;
    host::Object* goodsDownTextObj02 = nullptr;
    host::Object* goodsDownTextObj03 = nullptr;
    host::Object* goodsDownTextObj04 = nullptr;
    host::ui::Text* placePointText = nullptr;
    host::ui::Text* descriptiveText = nullptr;
    host::ui::Text* enemyDeadText = nullptr;
    host::ui::Text* goodsText = nullptr;
    int c = 0, d = 0, e = 0, f = 0;  // the picked loot entry of rows 1 to 4
    int enemyRandom = 0;             // the walker's zone, 1 to 4
    host::ui::Text* deadPlaneDescriptiveText01 = nullptr;
    host::ui::Text* deadPlaneNameText01 = nullptr;
    // Ours: the death panel's line of what the death took from the rucksack.
    host::ui::Text* deadPlaneLostText = nullptr;
    // Ours: the object id of the place whose fight runs, empty in a random
    // encounter; a death there puts that place back as it was before the fight.
    std::string fightPlace;

    // The zone (1 to 4) of a point at distance d from the origin.
    static int ZoneOf(float distance);

    void Start() override;   // starts the once-a-second encounter check
    void Update() override;  // the end of a fight, the death check, the zone

    // The roll and, when it succeeds, the fight's set-up.
    void EncountersEnemy();
    // Makes every weapon button ready again.
    void SetWeaponButtonCooldown();
    // Battle loot of tier 1 to 4: offer (panel, rows, lists), then take (picks, labels, rucksack).
    void goodsSelect01();
    void goodsSelect02();
    void goodsSelect03();
    void goodsSelect04();
    void goodsDown01();
    void goodsDown02();
    void goodsDown03();
    void goodsDown04();
    // The loot panel's close button.
    void goodsPlaneHide();

private:
    void EncountersEnemyUpdate();
    // Empties what a death takes from the rucksack.
    void RemoveBelongings();

    float DistanceFromOrigin() const;
    void FillRoster(int zone);
    // The end of a fight, in its three steps.
    bool WalkerDies() const;
    void HandOutLoot();
    void Die();
    void WriteWhatWasLost();
    void GiveBackFightPlace();
    void CloseFight();
    // The loot of a tier (1 to 4): the panel and the rolled amounts, then the picks.
    void Offer(int tier);
    void Take(int tier);
};
