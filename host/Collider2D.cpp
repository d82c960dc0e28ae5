/*
 * Builds colliders and passes each real change of a setting to the object's world through
 * Changed(). Setters return early on an equal value, so repeating a setting sends no notice.
 * Overlap tests first place both shapes at their world centres.
 */
#include "host/Collider2D.h"

#include "host/Object.h"
#include "host/World.h"

namespace host {

std::unique_ptr<Collider2D> Collider2D::Box(Vec2 size, Vec2 offset) {
    std::unique_ptr<Collider2D> c(new Collider2D(Shape::Box));
    c->size_ = size;
    c->offset_ = offset;
    return c;
}

std::unique_ptr<Collider2D> Collider2D::Circle(float radius, Vec2 offset) {
    std::unique_ptr<Collider2D> c(new Collider2D(Shape::Circle));
    c->radius_ = radius;
    c->offset_ = offset;
    return c;
}

void Collider2D::Changed() {
    // A collider fresh from Box() or Circle() has no object yet, so its settings change silently.
    if (object_) object_->world().OnColliderChanged(this);
}

void Collider2D::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    Changed();
}

void Collider2D::SetOffset(Vec2 offset) {
    if (offset.x == offset_.x && offset.y == offset_.y) return;
    offset_ = offset;
    Changed();
}

void Collider2D::SetSize(Vec2 size) {
    if (size.x == size_.x && size.y == size_.y) return;
    size_ = size;
    Changed();
}

void Collider2D::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    Changed();
}

Vec2 Collider2D::WorldCentre() const {
    // Needs an attached object; the offset is added unrotated and unscaled.
    Vec3 p = object_->worldPosition();
    return {p.x + offset_.x, p.y + offset_.y};
}

bool Collider2D::Overlaps(const Collider2D& o) const {
    return Overlap(PlacedAt(WorldCentre()), o.PlacedAt(o.WorldCentre()));
}

}  // namespace host
