// SKELETON: empty bodies so that the expedition classes link while they are written.
#include "game/Scripts/Player01.h"

void Player01::Start() {}
void Player01::Update() {}
void Player01::Attack() {}
void Player01::BoxingAttack() {}
void Player01::BoneSpearAttack() {}
void Player01::IronSwordAttack() {}
void Player01::SteelSwordAttack() {}
void Player01::AlloySpearAttack() {}
void Player01::ShotGunAttack() {}
void Player01::MachineGunAttack() {}
void Player01::ChopperAttack() {}
void Player01::Drug() {}
void Player01::Bacon() {}
void Player01::Lasso() {}
host::Routine Player01::LassoTimer() { co_return; }
