// SKELETON: empty bodies so that the expedition classes link while they are written.
#include "game/StopMove.h"

void StopMove::Update() {}
