/*
 * Maps between screen and world with one scale for both axes: orthographicSize 5 over 100 pixels
 * of height gives 0.1 units per pixel. A zero height yields the centre.
 */
#include "host/Input.h"

namespace host {

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    float unitsPerPixel = viewport.y > 0 ? 2 * orthographicSize / viewport.y : 0;
    return {position.x + (screen.x - viewport.x / 2) * unitsPerPixel,
            position.y + (screen.y - viewport.y / 2) * unitsPerPixel, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    float pixelsPerUnit = orthographicSize > 0 ? viewport.y / (2 * orthographicSize) : 0;
    return {viewport.x / 2 + (world.x - position.x) * pixelsPerUnit,
            viewport.y / 2 + (world.y - position.y) * pixelsPerUnit};
}

}  // namespace host
