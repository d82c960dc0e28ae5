// SKELETON: empty bodies so that the expedition classes link while they are written.
#include "game/UIicon.h"

void UIicon::Start() {}
void UIicon::Update() {}
