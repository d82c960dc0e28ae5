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
    // Where the walker goes stays put while it walks: the mark does not move with it.
    if (away) mark->SetWorldPosition({walker->target.x, walker->target.y, at.z});
}

}  // namespace scene
