/*
 * Copies the target's x and y to the camera every frame, keeping its z.
 */
#include "scene/map/CameraFollow.h"

#include "host/World.h"

namespace scene {

void CameraFollow::Update() {
    const host::Vec3 p = target->worldPosition();
    host::Camera& camera = world().camera();
    camera.position.x = p.x;
    camera.position.y = p.y;
}

}  // namespace scene
