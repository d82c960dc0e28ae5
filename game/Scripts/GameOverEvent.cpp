// SKELETON: empty bodies so that the expedition classes link while they are written.
#include "game/Scripts/GameOverEvent.h"

void GameOverEvent::Start() {}
void GameOverEvent::Update() {}
void GameOverEvent::OnTriggerEnter2D(host::Collider2D& /*other*/) {}
void GameOverEvent::LevelPlane() {}
void GameOverEvent::OverPlaneOpen() {}
void GameOverEvent::OverPlaneOpen02() {}
void GameOverEvent::QuitApplication() {}
