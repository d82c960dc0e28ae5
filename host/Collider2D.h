#pragma once
// 2D trigger colliders. The world reports a contact (OnTriggerEnter2D on the
// behaviours of both objects) when two enabled colliders on active objects start
// overlapping. A disabled or hidden collider stops overlapping; when it comes back
// it can enter again.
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
    // The same test with both centres given: the trigger check knows them already.
    bool OverlapsAt(Vec2 centre, const Collider2D& other, Vec2 otherCentre) const;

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

}  // namespace host
