/*
 * Hides every button in its list when a collider tagged "Player" enters the trigger, and ignores
 * other colliders.
 */
#include "scene/battle/ContinueButtons.h"

#include "host/Collider2D.h"

namespace scene {

void ContinueButtons::OnTriggerEnter2D(host::Collider2D& other) {
    if (other.gameObject().tag != "Player") return;
    for (host::Object* button : others) button->SetActive(false);
}

}  // namespace scene
