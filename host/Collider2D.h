#pragma once
// 2D trigger colliders. The world reports a contact (OnTriggerEnter2D on the
// behaviours of both objects) when two enabled colliders on active objects start
// overlapping. A disabled or hidden collider stops overlapping; when it comes back
// it can enter again.
#include <algorithm>
#include <cmath>
#include <memory>

#include "host/Math.h"

namespace host {

class Object;

class Collider2D {
public:
    enum class Shape { Box, Circle };

    static std::unique_ptr<Collider2D> Box(Vec2 size, Vec2 offset = {});
    static std::unique_ptr<Collider2D> Circle(float radius, Vec2 offset = {});

    Shape shape() const { return shape_; }
    Object& gameObject() const { return *object_; }

    // A change of any of these is seen by the next trigger check.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    const Vec2& offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // Box: full width and height, in map units.
    const Vec2& size() const { return size_; }
    void SetSize(Vec2 size);
    // Circle.
    float radius() const { return radius_; }
    void SetRadius(float radius);

    // Centre in the world (the object's world position plus the offset).
    Vec2 WorldCentre() const;
    bool Overlaps(const Collider2D& other) const;

    // A shape where it stands: all that the overlap test reads. The trigger check
    // keeps one for each collider and tests those.
    struct Placed {
        Shape shape = Shape::Box;
        Vec2 centre{}, size{};
        float radius = 0;
    };
    Placed PlacedAt(Vec2 centre) const { return {shape_, centre, size_, radius_}; }
    // Edges touching count as overlapping.
    static bool Overlap(const Placed& a, const Placed& b);

private:
    friend class Object;
    explicit Collider2D(Shape s) : shape_(s) {}
    void Changed();

    Shape shape_;
    bool enabled_ = true;
    Vec2 offset_{};
    Vec2 size_{};
    float radius_ = 0;
    Object* object_ = nullptr;
    int index_ = -1;  // slot in the world's trigger system
    friend class TriggerSystem;
};

inline bool Collider2D::Overlap(const Placed& a, const Placed& b) {
    auto boxCircle = [](const Placed& box, const Placed& circle) {
        Vec2 half{box.size.x / 2, box.size.y / 2};
        float dx =
            circle.centre.x - std::clamp(circle.centre.x, box.centre.x - half.x, box.centre.x + half.x);
        float dy =
            circle.centre.y - std::clamp(circle.centre.y, box.centre.y - half.y, box.centre.y + half.y);
        return dx * dx + dy * dy <= circle.radius * circle.radius;
    };
    if (a.shape == Shape::Circle && b.shape == Shape::Circle) {
        float dx = a.centre.x - b.centre.x, dy = a.centre.y - b.centre.y, r = a.radius + b.radius;
        return dx * dx + dy * dy <= r * r;
    }
    if (a.shape == Shape::Box && b.shape == Shape::Box)
        return std::fabs(a.centre.x - b.centre.x) * 2 <= a.size.x + b.size.x &&
               std::fabs(a.centre.y - b.centre.y) * 2 <= a.size.y + b.size.y;
    return a.shape == Shape::Box ? boxCircle(a, b) : boxCircle(b, a);
}

}  // namespace host
