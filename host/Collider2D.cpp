#include "host/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "host/Object.h"

namespace host {

std::unique_ptr<Collider2D> Collider2D::Box(Vec2 size, Vec2 offset) {
    std::unique_ptr<Collider2D> c(new Collider2D(Shape::Box));
    c->size = size;
    c->offset = offset;
    return c;
}

std::unique_ptr<Collider2D> Collider2D::Circle(float radius, Vec2 offset) {
    std::unique_ptr<Collider2D> c(new Collider2D(Shape::Circle));
    c->radius = radius;
    c->offset = offset;
    return c;
}

Vec2 Collider2D::WorldCentre() const {
    Vec3 p = object_->worldPosition();
    return {p.x + offset.x, p.y + offset.y};
}

namespace {
bool BoxCircle(Vec2 bc, Vec2 half, Vec2 cc, float r) {
    float dx = cc.x - std::clamp(cc.x, bc.x - half.x, bc.x + half.x);
    float dy = cc.y - std::clamp(cc.y, bc.y - half.y, bc.y + half.y);
    return dx * dx + dy * dy <= r * r;
}
}  // namespace

bool Collider2D::Overlaps(const Collider2D& o) const {
    Vec2 a = WorldCentre(), b = o.WorldCentre();
    if (shape_ == Shape::Circle && o.shape_ == Shape::Circle) {
        float dx = a.x - b.x, dy = a.y - b.y, r = radius + o.radius;
        return dx * dx + dy * dy <= r * r;
    }
    if (shape_ == Shape::Box && o.shape_ == Shape::Box)
        return std::fabs(a.x - b.x) * 2 <= size.x + o.size.x && std::fabs(a.y - b.y) * 2 <= size.y + o.size.y;
    if (shape_ == Shape::Box) return BoxCircle(a, {size.x / 2, size.y / 2}, b, o.radius);
    return BoxCircle(b, {o.size.x / 2, o.size.y / 2}, a, radius);
}

}  // namespace host
