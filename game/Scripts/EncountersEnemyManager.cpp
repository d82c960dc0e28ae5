// SKELETON: empty bodies so that the expedition classes link while they are written.
#include "game/Scripts/EncountersEnemyManager.h"

int EncountersEnemyManager::ZoneOf(float /*distance*/) { return 1; }
void EncountersEnemyManager::Start() {}
void EncountersEnemyManager::Update() {}
void EncountersEnemyManager::EncountersEnemy() {}
void EncountersEnemyManager::SetWeaponButtonCooldown() {}
void EncountersEnemyManager::goodsSelect01() {}
void EncountersEnemyManager::goodsSelect02() {}
void EncountersEnemyManager::goodsSelect03() {}
void EncountersEnemyManager::goodsSelect04() {}
void EncountersEnemyManager::goodsDown01() {}
void EncountersEnemyManager::goodsDown02() {}
void EncountersEnemyManager::goodsDown03() {}
void EncountersEnemyManager::goodsDown04() {}
void EncountersEnemyManager::goodsPlaneHide() {}
void EncountersEnemyManager::EncountersEnemyUpdate() {}
void EncountersEnemyManager::RemoveBelongings() {}
