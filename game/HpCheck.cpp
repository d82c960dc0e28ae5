#include "game/HpCheck.h"

#include "game/Scripts/Player/Player.h"

// No warning while the walker is not out. Decided before it is shown, so that a
// walker waiting at home with low HP does not flicker the image every frame.
void HpCheck::Update() {
    bool low = player->currentHp < player->maxHp / 3;
    HPChickImg->SetActive(low && playerObj->activeInHierarchy());
}
