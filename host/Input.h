#pragma once
// Pointer input and the main camera. Screen points are pixels from the bottom-left
// corner of the viewport; map points are world units.
#include "host/Math.h"

namespace host {

class Input {
public:
    // Whether the primary pointer was pressed in this frame, and where.
    bool GetMouseButtonDown() const { return down_; }
    Vec2 mousePosition() const { return position_; }

    // Queues a press for the next frame (from the page or the simulator).
    void QueuePress(Vec2 screen) {
        queued_ = true;
        queuedPosition_ = screen;
    }
    // Called by the world at the input step of each frame.
    void BeginFrame() {
        down_ = queued_;
        if (queued_) position_ = queuedPosition_;
        queued_ = false;
    }

private:
    bool down_ = false, queued_ = false;
    Vec2 position_{}, queuedPosition_{};
};

// An orthographic camera looking at the map.
class Camera {
public:
    Vec3 position{};             // centre of the view, in map units
    float orthographicSize = 5;  // half the view's height, in map units
    Vec2 viewport{360, 740};     // pixels, told by the renderer

    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
};

}  // namespace host
