#include "scene/map/TargetMark.h"

#include "game/Scripts/Player/Player.h"

namespace scene {

namespace {
// Nearer than this the walker is there: no mark under its feet.
constexpr float kThereSquared = 0.01f;
}  // namespace

void TargetMark::Update() {
    const host::Vec3 at = walker->gameObject().worldPosition();
    const float dx = walker->target.x - at.x, dy = walker->target.y - at.y;
    const bool away = dx * dx + dy * dy > kThereSquared;
    mark->SetActive(away);
    if (away) mark->SetPosition({dx, dy, 0});
}

}  // namespace scene
