// SKELETON: empty bodies so that the expedition classes link while they are written.
#include "game/Scripts/Player/Player.h"

void Player::Start() {}
void Player::Update() {}
void Player::OnTriggerEnter2D(host::Collider2D& /*other*/) {}
void Player::Reset() {}
void Player::MaxHp() {}
