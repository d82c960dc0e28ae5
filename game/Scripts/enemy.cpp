// SKELETON: empty bodies so that the expedition classes link while they are written.
#include "game/Scripts/enemy.h"

void enemy::Start() {}
void enemy::Update() {}
void enemy::autoAttack() {}
void enemy::AttackNear() {}
host::Routine enemy::Strikes() { co_return; }
