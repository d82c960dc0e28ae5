// SKELETON: empty bodies so that the expedition classes link while they are written.
#include "game/HpCheck.h"

void HpCheck::Update() {}
