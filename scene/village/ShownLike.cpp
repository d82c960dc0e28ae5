/*
 * Copies each leader's own active flag to its follower, every frame.
 */
#include "scene/village/ShownLike.h"

namespace scene {

void ShownLike::Update() {
    for (auto& [follower, leader] : pairs) follower->SetActive(leader->activeSelf());
}

}  // namespace scene
