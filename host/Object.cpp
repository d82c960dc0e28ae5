/*
 * Keeps a tree of nodes in step with the world and with the gates that read them. A setter stores
 * its value, then marks the node, which tells the watching gates and the world; TakeChange later
 * settles whether the node really differs. Showing or hiding a node also recomputes a cached flag
 * down its subtree and passes it to the behaviours there. The behaviour methods at the end reach
 * the world through their object, so they need Attach to have run.
 */
#include "host/Object.h"

#include <utility>

#include "host/Behaviour.h"
#include "host/Collider2D.h"
#include "host/Gate.h"
#include "host/World.h"

namespace host {

Object::Object(ObjectInit&& init)
    : world_(init.world), name_(std::move(init.name)), id_(std::move(init.id)), parent_(init.parent) {
    if (parent_) {
        parent_->children_.push_back(this);
        // active_ starts true, so the parent's value alone decides.
        activeInHierarchy_ = parent_->activeInHierarchy_;
    }
}

// Defined here because the header only forward-declares the behaviour and collider classes, and
// unique_ptr needs them complete to delete them.
Object::~Object() = default;

void Object::ChangeActive(bool active) {
    active_ = active;
    // These gates hear of the node's own flag even when a hidden ancestor keeps the node out of
    // sight.
    for (Gate* g : shownWatchers_) g->MarkDue();
    bool shown = RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
    MarkChanged();
    world_->OnPlacementChanged(this);
    if (!active) world_->OnHidden(this);
    if (shown) world_->OnShown();
}

bool Object::RefreshActiveInHierarchy(bool parentActive) {
    bool now = parentActive && active_;
    // Below an object whose value stays, every value stays too.
    if (now == activeInHierarchy_) return false;
    activeInHierarchy_ = now;
    for (auto& b : behaviours_) {
        b->objectActive_ = now;
        b->RefreshRuns();
    }
    for (Object* child : children_) child->RefreshActiveInHierarchy(now);
    return now;
}

void Object::SetPosition(const Vec3& p) {
    if (p == position_) return;
    position_ = p;
    MarkChanged();
    world_->OnPlacementChanged(this);
}

void Object::SetScale(const Vec3& s) {
    if (s == scale_) return;
    scale_ = s;
    MarkChanged();
}

Vec3 Object::worldPosition() const {
    Vec3 sum{};
    for (const Object* o = this; o; o = o->parent_) {
        sum.x += o->position_.x;
        sum.y += o->position_.y;
        sum.z += o->position_.z;
    }
    return sum;
}

void Object::SetWorldPosition(const Vec3& p) {
    // With the parent at world x 3, a target of 5 stores a local x of 2. Scale plays no part.
    Vec3 base = parent_ ? parent_->worldPosition() : Vec3{};
    SetPosition({p.x - base.x, p.y - base.y, p.z - base.z});
}

Collider2D& Object::AddCollider(std::unique_ptr<Collider2D> collider) {
    collider->object_ = this;
    Collider2D& ref = *collider;
    colliders_.push_back(std::move(collider));
    world_->OnColliderAdded(&ref);
    return ref;
}

void Object::MarkChanged() {
    markedSure_ = true;
    MarkMaybeChanged();
}

void Object::MarkMaybeChanged() {
    TellWatchers();
    world_->MarkChanged(this);
}

bool Object::TakeChange() {
    changed_ = false;
    // ShowsAnew goes first because it also notes the current state as taken; behind a true
    // markedSure_ the || would skip it.
    const bool differs = ShowsAnew() || markedSure_;
    markedSure_ = false;
    return differs;
}

void Object::AddWatcher(Gate* gate, const bool* onlyWhile) {
    for (Watcher& w : watchers_)
        if (w.gate == gate) {
            // Read always, or while either of two flags: told always.
            if (w.onlyWhile != onlyWhile) w.onlyWhile = nullptr;
            return;
        }
    watchers_.push_back({gate, onlyWhile});
}

void Object::AddShownWatcher(Gate* gate) {
    for (Gate* g : shownWatchers_)
        if (g == gate) return;
    shownWatchers_.push_back(gate);
}

void Object::TellWatchers() {
    for (const Watcher& w : watchers_)
        if (!w.onlyWhile || *w.onlyWhile) w.gate->MarkDue();
}

void Object::Attach(std::unique_ptr<Behaviour> b, bool updates, bool fixedUpdates) {
    b->object_ = this;
    b->updates_ = updates;
    b->fixedUpdates_ = fixedUpdates;
    // Must precede RefreshRuns, so that a behaviour added under a hidden node starts from the
    // right state.
    b->objectActive_ = activeInHierarchy_;
    b->RefreshRuns();
    world_->Register(b.get());
    behaviours_.push_back(std::move(b));
}

World& Behaviour::world() const {
    return object_->world();
}

void Behaviour::TellWorldWhetherItUpdates() {
    world().SetUpdaterRuns(updaterSlot_, runsUpdate_);
}

void Behaviour::StartCoroutine(Routine routine) {
    // Started under the object, whereas repeating calls are filed under this behaviour, the key
    // CancelInvoke uses.
    world().scheduler().Start(std::move(routine), object_);
}

void Behaviour::InvokeRepeating(std::function<void()> fn, double first, double period) {
    world().scheduler().InvokeRepeating(this, std::move(fn), first, period);
}

void Behaviour::CancelInvoke() {
    world().scheduler().CancelInvoke(this);
}

void Behaviour::StopUpdating() {
    if (!updates_) return;
    updates_ = false;
    RefreshRuns();
    world().OnUpdatingStopped();
}

float Behaviour::deltaTime() const {
    return world().deltaTime();
}

}  // namespace host
