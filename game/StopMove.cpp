#include "game/StopMove.h"

#include "game/Scripts/Player/Player.h"

// The walker's target is where it stands: it neither moves nor uses anything.
void StopMove::Update() {
    player->target = player->gameObject().worldPosition();
}
