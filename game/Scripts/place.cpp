// SKELETON: empty bodies so that the expedition classes link while they are written.
#include "game/Scripts/place.h"

void place::Start() {}
void place::Update() {}
void place::OnTriggerEnter2D(host::Collider2D& /*other*/) {}
void place::StartEvent() {}
void place::PlaceObjStartEvent() {}
void place::IsConditionAttack() {}
void place::Attack() {}
void place::LevelEventPlane() {}
void place::GoodsPlaneOpen() {}
void place::IsConditionGoodsPlaneOpen() {}
void place::LevelGoodsPlane() {}
void place::ChangeTransparency(float /*newAlpha*/) {}
