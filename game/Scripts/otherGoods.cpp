// SKELETON: empty bodies so that the expedition classes link while they are written.
#include "game/Scripts/otherGoods.h"

void otherGoods::Update() {}
