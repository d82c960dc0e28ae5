#include "host/Collider2D.h"

#include <algorithm>
#include <cmath>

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
    Vec3 p = object_->worldPosition();
    return {p.x + offset_.x, p.y + offset_.y};
}

namespace {
bool BoxCircle(Vec2 bc, Vec2 half, Vec2 cc, float r) {
    float dx = cc.x - std::clamp(cc.x, bc.x - half.x, bc.x + half.x);
    float dy = cc.y - std::clamp(cc.y, bc.y - half.y, bc.y + half.y);
    return dx * dx + dy * dy <= r * r;
}
}  // namespace

bool Collider2D::Overlaps(const Collider2D& o) const {
    return OverlapsAt(WorldCentre(), o, o.WorldCentre());
}

bool Collider2D::OverlapsAt(Vec2 a, const Collider2D& o, Vec2 b) const {
    if (shape_ == Shape::Circle && o.shape_ == Shape::Circle) {
        float dx = a.x - b.x, dy = a.y - b.y, r = radius_ + o.radius_;
        return dx * dx + dy * dy <= r * r;
    }
    if (shape_ == Shape::Box && o.shape_ == Shape::Box)
        return std::fabs(a.x - b.x) * 2 <= size_.x + o.size_.x &&
               std::fabs(a.y - b.y) * 2 <= size_.y + o.size_.y;
    if (shape_ == Shape::Box) return BoxCircle(a, {size_.x / 2, size_.y / 2}, b, o.radius_);
    return BoxCircle(b, {o.size_.x / 2, o.size_.y / 2}, a, radius_);
}

}  // namespace host
