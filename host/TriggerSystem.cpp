#include "host/TriggerSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "host/Behaviour.h"
#include "host/Collider2D.h"
#include "host/Object.h"

namespace host {

namespace {

// Far-away or huge coordinates share edge cells instead of overflowing; the exact
// overlap test still decides.
constexpr double kCellLimit = 1 << 24;
// A collider over more cells than this is tested against everything instead.
constexpr long long kMaxCellsPerCollider = 256;
// The smallest table of buckets, 2^kMinBucketBits of them.
constexpr int kMinBucketBits = 6;

// floor(v / side), clamped; rounded down by hand, which is cheaper than std::floor
// where the processor has no instruction for it.
int CellCoord(double v, double side) {
    double q = std::clamp(v / side, -kCellLimit, kCellLimit);
    int cell = static_cast<int>(q);  // toward zero
    return cell > q ? cell - 1 : cell;
}

bool Same(Vec2 a, Vec2 b) {
    return a.x == b.x && a.y == b.y;
}

// A calm pays for itself once it has spared the tests this many times.
constexpr std::uint8_t kUsesThatPay = 2;

// Partner lists and buckets are short: a plain loop beats std::find's unrolled one here.
int* Find(std::vector<int>& v, int x) {
    for (int& item : v)
        if (item == x) return &item;
    return nullptr;
}

bool Contains(std::vector<int>& v, int x) {
    return Find(v, x) != nullptr;
}

void Erase(std::vector<int>& v, int x) {
    int* item = Find(v, x);
    if (!item) return;
    *item = v.back();
    v.pop_back();
}

void Notify(Collider2D& self, Collider2D& other) {
    Object& object = self.gameObject();
    // A handler earlier in this check may have hidden the object.
    for (std::size_t i = 0; i < object.behaviours().size() && object.activeInHierarchy(); ++i)
        object.behaviours()[i]->OnTriggerEnter2D(other);
}

}  // namespace

void TriggerSystem::Add(Collider2D* c) {
    c->index_ = static_cast<int>(colliders_.size());
    colliders_.push_back(c);
    states_.emplace_back().object = &c->gameObject();
    MarkStale(c->index_);
    AddUnder(*c);
    if (autoCellSize_ || colliders_.size() > buckets_.size()) rebuild_ = true;
}

// Objects keep their places in the tree, and a collider is never taken away: the
// list stays right, a collider added to it or below it added to it.
const std::vector<int>& TriggerSystem::CollidersUnder(const Object* o) {
    std::size_t at = o->index();
    if (at < underSlot_.size() && underSlot_[at] >= 0) return under_[underSlot_[at]];
    return GatherUnder(o);
}

const std::vector<int>& TriggerSystem::GatherUnder(const Object* o) {
    std::size_t at = o->index();
    if (at >= underSlot_.size()) underSlot_.resize(std::max(at + 1, 2 * underSlot_.size()), -1);
    // Most objects have none under them, and share the one empty list.
    if (under_.empty()) under_.emplace_back();
    underSlot_[at] = 0;
    if (o->children().empty() && o->colliders().empty()) return under_[0];
    underPending_.assign(1, o);
    while (!underPending_.empty()) {
        const Object* next = underPending_.back();
        underPending_.pop_back();
        for (const auto& collider : next->colliders()) {
            if (underSlot_[at] == 0) {
                underSlot_[at] = static_cast<int>(under_.size());
                under_.emplace_back();
            }
            under_[underSlot_[at]].push_back(collider->index_);
        }
        underPending_.insert(underPending_.end(), next->children().begin(), next->children().end());
    }
    return under_[underSlot_[at]];
}

void TriggerSystem::AddUnder(const Collider2D& c) {
    for (const Object* o = &c.gameObject(); o; o = o->parent()) {
        if (o->index() >= underSlot_.size()) continue;
        int& slot = underSlot_[o->index()];
        if (slot > 0)
            under_[slot].push_back(c.index_);
        else
            slot = -1;  // had none: gathered when it moves
    }
}

void TriggerSystem::MarkMoved(Object* o) {
    // Most objects that move have no collider under them (the walker's target mark).
    std::size_t at = o->index();
    if (at < underSlot_.size() && underSlot_[at] == 0) return;
    MarkUnder(o);
}

void TriggerSystem::MarkUnder(const Object* o) {
    for (int i : CollidersUnder(o)) MarkStale(i);
}

void TriggerSystem::MarkChanged(Collider2D* c) {
    if (c->index_ >= 0) MarkStale(c->index_);
}

void TriggerSystem::MarkStale(int index) {
    State& st = states_[index];
    if (st.stale) return;
    st.stale = true;
    stale_.push_back(index);
}

void TriggerSystem::SetCellSize(float side) {
    autoCellSize_ = false;
    if (side > 0 && std::isfinite(side) && side != cellSize_) {
        cellSize_ = side;
        rebuild_ = true;
    }
}

void TriggerSystem::ChooseCellSize() {
    double sum = 0;
    int n = 0;
    for (const Collider2D* c : colliders_) {
        double extent =
            c->shape() == Collider2D::Shape::Circle ? 2.0 * c->radius() : std::max(c->size().x, c->size().y);
        if (extent > 0 && std::isfinite(extent)) {
            sum += extent;
            ++n;
        }
    }
    if (n > 0) cellSize_ = static_cast<float>(2 * sum / n);
}

void TriggerSystem::ResetBuckets() {
    int bits = kMinBucketBits;
    while ((std::size_t{1} << bits) < colliders_.size()) ++bits;
    widthBits_ = (bits + 1) / 2;
    wrapX_ = (1u << widthBits_) - 1;
    wrapY_ = (1u << (bits - widthBits_)) - 1;
    buckets_.assign(std::size_t{1} << bits, {});
    large_.clear();
    for (State& st : states_) st.inGrid = false;
    ++gridVersion_;
    ++stillVersion_;
}

std::vector<int>& TriggerSystem::Bucket(int x, int y) {
    unsigned column = static_cast<unsigned>(x) & wrapX_, row = static_cast<unsigned>(y) & wrapY_;
    return buckets_[(row << widthBits_) | column];
}

TriggerSystem::HalfExtents TriggerSystem::HalfOf(const Snapshot& snapshot) {
    const Collider2D::Placed& s = snapshot.placed;
    double hx = 0, hy = 0;
    if (s.radius > 0) hx = hy = s.radius;
    return {std::max(hx, std::fabs(s.size.x) / 2.0), std::max(hy, std::fabs(s.size.y) / 2.0)};
}

TriggerSystem::CellRange TriggerSystem::CellsOf(const Snapshot& s) const {
    HalfExtents h = HalfOf(s);
    double x = s.placed.centre.x, y = s.placed.centre.y, side = cellSize_;
    return {CellCoord(x - h.x, side), CellCoord(y - h.y, side), CellCoord(x + h.x, side),
            CellCoord(y + h.y, side)};
}

// While the centre stays within the leeway, each edge stays at least a hair of a cell
// inside the cell it is in now: far more than all the rounding in these sums and in
// CellCoord's division, so that the same cells would come out. A collider walking
// about inside its cells is seen to stay there without working its cells out again.
TriggerSystem::Leeway TriggerSystem::LeewayOf(const Snapshot& s, const CellRange& c) const {
    constexpr double kHair = 1.0 / 1024;
    // The edge cells are shared by everything beyond them.
    if (std::min(c.minX, c.minY) <= -kCellLimit + 1 || std::max(c.maxX, c.maxY) >= kCellLimit - 1) return {};
    HalfExtents h = HalfOf(s);
    double side = cellSize_;
    auto range = [&](int first, int last, double half) {
        return std::pair{std::max((first + kHair) * side + half, (last + kHair) * side - half),
                         std::min((first + 1 - kHair) * side + half, (last + 1 - kHair) * side - half)};
    };
    Leeway l;
    std::tie(l.minX, l.maxX) = range(c.minX, c.maxX, h.x);
    std::tie(l.minY, l.maxY) = range(c.minY, c.maxY, h.y);
    return l;
}

void TriggerSystem::Insert(int index) {
    State& st = states_[index];
    ++gridVersion_;
    st.calmOf = 0;  // among other neighbours now
    st.cells = CellsOf(st.last);
    st.leeway = LeewayOf(st.last, st.cells);
    long long w = static_cast<long long>(st.cells.maxX) - st.cells.minX + 1;
    long long h = static_cast<long long>(st.cells.maxY) - st.cells.minY + 1;
    st.large = w * h > kMaxCellsPerCollider;
    st.inGrid = true;
    if (st.large) {
        large_.push_back(index);
        return;
    }
    for (int x = st.cells.minX; x <= st.cells.maxX; ++x)
        for (int y = st.cells.minY; y <= st.cells.maxY; ++y) Bucket(x, y).push_back(index);
}

void TriggerSystem::Remove(int index) {
    State& st = states_[index];
    st.calmOf = 0;
    if (!st.inGrid) return;
    st.inGrid = false;
    ++gridVersion_;
    if (st.large) {
        Erase(large_, index);
        return;
    }
    for (int x = st.cells.minX; x <= st.cells.maxX; ++x)
        for (int y = st.cells.minY; y <= st.cells.maxY; ++y) Erase(Bucket(x, y), index);
}

// Lists, each once, the colliders of other objects in the cells of this one and the
// large ones; everyone in the grid for a large one.
void TriggerSystem::GatherAll(int index, std::vector<int>* out) {
    const State& self = states_[index];
    out->clear();
    ++stamp_;
    auto consider = [&](int other) {
        State& st = states_[other];
        if (st.stamp == stamp_) return;
        st.stamp = stamp_;
        if (st.object != self.object) out->push_back(other);
    };
    if (self.large) {
        for (int other = 0; other < static_cast<int>(colliders_.size()); ++other)
            if (states_[other].inGrid) consider(other);
        return;
    }
    for (int x = self.cells.minX; x <= self.cells.maxX; ++x)
        for (int y = self.cells.minY; y <= self.cells.maxY; ++y)
            for (int other : Bucket(x, y)) consider(other);
    for (int other : large_) consider(other);
}

// f(p), p the centre of `a` less that of `b`: at most 0 where they overlap, and it
// changes by no more than p moves (a distance, less the distance at which they touch),
// so that it keeps its sign while p moves less than |f|. NaN for a box turned inside
// out, which is not worth the thought.
double TriggerSystem::Separation(const Collider2D::Placed& a, const Collider2D::Placed& b) {
    using Shape = Collider2D::Shape;
    const double px = static_cast<double>(a.centre.x) - b.centre.x,
                 py = static_cast<double>(a.centre.y) - b.centre.y;
    if (a.shape == Shape::Box && b.shape == Shape::Box)
        return std::max(std::fabs(px) - (static_cast<double>(a.size.x) + b.size.x) / 2,
                        std::fabs(py) - (static_cast<double>(a.size.y) + b.size.y) / 2);
    if (a.shape == Shape::Circle && b.shape == Shape::Circle)
        return std::sqrt(px * px + py * py) - std::fabs(static_cast<double>(a.radius) + b.radius);
    const Collider2D::Placed& box = a.shape == Shape::Box ? a : b;
    const Collider2D::Placed& circle = a.shape == Shape::Box ? b : a;
    if (!(box.size.x >= 0 && box.size.y >= 0)) return std::numeric_limits<double>::quiet_NaN();
    const double dx = std::max(std::fabs(px) - box.size.x / 2.0, 0.0),
                 dy = std::max(std::fabs(py) - box.size.y / 2.0, 0.0);
    return std::sqrt(dx * dx + dy * dy) - std::fabs(static_cast<double>(circle.radius));
}

// The overlap test's floats round by an amount that grows with the numbers in it:
// 2^-16 of their sum is far more than that, and far less than a step of a walker.
double TriggerSystem::Reach(const Collider2D::Placed& s) {
    return std::fabs(s.centre.x) + std::fabs(s.centre.y) + std::fabs(s.size.x) + std::fabs(s.size.y) +
           std::fabs(s.radius);
}

bool TriggerSystem::IsCalm(const State& st) const {
    if (st.calmOf != stillVersion_) return false;
    const double dx = static_cast<double>(st.last.placed.centre.x) - st.calmAt.x,
                 dy = static_cast<double>(st.last.placed.centre.y) - st.calmAt.y;
    return dx * dx + dy * dy < st.calm * st.calm;
}

// Its partners are those it had: the still ones it had when it was calm, then the
// moving ones it touches now, in the order they are found in.
bool TriggerSystem::PartnersStand(int index) {
    const std::vector<int>& near = NeighboursOf(index);
    const State& self = states_[index];
    const int* partners = self.partners.data();
    const std::size_t count = self.partners.size(), still = self.stillPartners.size();
    if (count < still) return false;
    // A few: a plain loop beats a call to memcmp.
    std::size_t k = 0;
    for (; k < still; ++k)
        if (partners[k] != self.stillPartners[k]) return false;
    for (std::size_t n = self.stillEnd; n < near.size(); ++n) {
        int other = near[n];
        const State& theirs = states_[other];
        // Settled earlier in this check: its partners, and so this one's, tell already.
        if (theirs.settled == checks_) {
            if (k < count && partners[k] == other) ++k;
            continue;
        }
        if (!Collider2D::Overlap(self.last.placed, theirs.last.placed)) continue;
        if (k == count || partners[k] != other) return false;
        ++k;
    }
    return k == count;
}

const std::vector<int>& TriggerSystem::NeighboursOf(int index) {
    State& self = states_[index];
    return self.neighboursOf == gridVersion_ ? self.neighbours : GatherNeighbours(index);
}

// A collider that moves within its cells keeps its neighbours while the grid stays as
// it is, the still ones first and those that move after them. The first time, they
// are gathered into a list of the moment: most colliders never move, and thousands of
// them keep no lists.
const std::vector<int>& TriggerSystem::GatherNeighbours(int index) {
    State& self = states_[index];
    if (!self.gathered) {
        // Tested as they come: no calm is kept from a list of the moment.
        self.gathered = true;
        GatherAll(index, &neighbours_);
        self.stillEnd = static_cast<int>(neighbours_.size());
        return neighbours_;
    }
    self.neighboursOf = gridVersion_;
    std::vector<int>& list = self.neighbours;
    GatherAll(index, &list);
    auto firstMoving =
        std::partition(list.begin(), list.end(), [&](int other) { return !states_[other].moves; });
    self.stillEnd = static_cast<int>(firstMoving - list.begin());
    return list;
}

void TriggerSystem::FindPartners(int index, std::vector<int>* out) {
    out->clear();
    State& self = states_[index];
    if (!self.last.active) return;
    const std::vector<int>& near = NeighboursOf(index);
    // Whatever is in the grid is active, and its last look is up to date here: it is
    // taken again whenever anything about it changes.
    const std::size_t still = self.stillEnd;
    if (IsCalm(self)) {
        Used(self);
        out->assign(self.stillPartners.begin(), self.stillPartners.end());
    } else if (self.moves && &near == &self.neighbours && CalmWorthKeeping(self)) {
        FindStillPartnersKeepingCalm(index, out);
    } else {
        for (std::size_t k = 0; k < still; ++k)
            if (Collider2D::Overlap(self.last.placed, states_[near[k]].last.placed)) out->push_back(near[k]);
    }
    for (std::size_t k = still; k < near.size(); ++k)
        if (Collider2D::Overlap(self.last.placed, states_[near[k]].last.placed)) out->push_back(near[k]);
}

// A calm costs more than the tests it spares once: one that was left or lost before it
// spared them twice (a walker striding among many still ones, or clearing the fog it
// walks into) makes the next worth less, worked out again only every 2^calmWasted
// times.
bool TriggerSystem::CalmWorthKeeping(State& st) {
    if (st.calmKept) {
        if (st.calmUses >= kUsesThatPay)
            st.calmWasted = 0;
        else
            Wasted(st);
        st.calmKept = false;
    }
    return (++st.sinceCalm & ((1u << st.calmWasted) - 1)) == 0;
}

void TriggerSystem::Used(State& st) {
    if (st.calmUses < kUsesThatPay) ++st.calmUses;
}

void TriggerSystem::Wasted(State& st) {
    constexpr std::uint8_t kMostWasted = 4;
    if (st.calmWasted < kMostWasted) ++st.calmWasted;
}

// One that moves about among still ones finds out how far it may go before any of them
// could start or stop touching it.
void TriggerSystem::FindStillPartnersKeepingCalm(int index, std::vector<int>* out) {
    State& self = states_[index];
    const Collider2D::Placed& placed = self.last.placed;
    const double reach = 1 + Reach(placed);
    double calm = std::numeric_limits<double>::infinity();
    for (int k = 0; k < self.stillEnd; ++k) {
        int other = self.neighbours[k];
        const Collider2D::Placed& theirs = states_[other].last.placed;
        bool overlapping;
        if (calm > 0) {
            // Farther than a hair from touching or parting, f tells what the test would.
            double f = Separation(placed, theirs), hair = (reach + Reach(theirs)) / (1 << 16);
            double margin = std::fabs(f) - hair;
            calm = margin > 0 ? std::min(calm, margin) : 0;  // also where f is not a number
            overlapping = calm > 0 ? f <= 0 : Collider2D::Overlap(placed, theirs);
        } else {
            overlapping = Collider2D::Overlap(placed, theirs);
        }
        if (overlapping) out->push_back(other);
    }
    self.calmAt = placed.centre;
    self.calm = calm;
    self.calmUses = 0;
    self.calmOf = calm > 0 ? stillVersion_ : 0;
    self.calmKept = calm > 0;
    if (!self.calmKept) Wasted(self);
    self.stillPartners.assign(out->begin(), out->end());
}

// Re-buckets one collider that may have changed; lists it as dirty when it did.
void TriggerSystem::Refresh(int index) {
    State& st = states_[index];
    st.stale = false;
    if (!MovedWithinCells(index)) Rebucket(index);
}

// The common case of a walker walking: it moves about its cells, its size kept, and
// nothing else changes.
bool TriggerSystem::MovedWithinCells(int index) {
    State& st = states_[index];
    const Collider2D& c = *colliders_[index];
    Collider2D::Placed& last = st.last.placed;
    if (!st.moves || !st.inGrid || rebuild_ || !c.enabled() || !st.object->activeInHierarchy()) return false;
    if (!Same(c.size(), last.size) || c.radius() != last.radius) return false;
    const Vec2 centre = c.WorldCentre();
    const Leeway& l = st.leeway;
    // Also false for what is not a number or infinite.
    if (!(centre.x >= l.minX && centre.x <= l.maxX && centre.y >= l.minY && centre.y <= l.maxY)) return false;
    if (Same(centre, last.centre)) return true;
    last.centre = centre;
    dirty_.push_back(index);
    return true;
}

void TriggerSystem::Rebucket(int index) {
    State& st = states_[index];
    const Collider2D& c = *colliders_[index];
    Snapshot& last = st.last;
    bool active = c.enabled() && st.object->activeInHierarchy();
    Vec2 centre{};
    if (active) {
        centre = c.WorldCentre();
        // Something that is nowhere cannot touch anything.
        active = std::isfinite(centre.x) && std::isfinite(centre.y);
    }
    const bool moved = !Same(centre, last.placed.centre);
    const bool resized = !Same(c.size(), last.placed.size) || c.radius() != last.placed.radius;
    const bool changed = active != last.active || (active && (moved || resized));
    if (!changed && !rebuild_) return;
    dirty_.push_back(index);
    if (resized) st.calmOf = 0;
    // A still collider that changes changes the still neighbours of those around it,
    // and one that moves for the first time is still no more.
    if (!st.moves && changed) {
        ++stillVersion_;
        if (st.inGrid && active && moved) {
            st.moves = true;
            ++gridVersion_;  // its neighbours' lists are sorted again
        }
    }
    last.active = active;
    last.placed = c.PlacedAt(centre);
    if (st.inGrid && active && !rebuild_) {
        const Leeway& l = st.leeway;
        double x = centre.x, y = centre.y;
        if (!resized && x >= l.minX && x <= l.maxX && y >= l.minY && y <= l.maxY) return;
        CellRange cells = CellsOf(last);
        if (cells == st.cells) {
            st.leeway = LeewayOf(last, cells);
            return;
        }
    }
    Remove(index);
    if (active) Insert(index);
}

void TriggerSystem::Check() {
    Tell(nullptr);
}

void TriggerSystem::Settle(const PairFilter& report) {
    Tell(&report);
}

void TriggerSystem::Tell(const PairFilter* report) {
    for (auto [a, b] : Update()) {
        Collider2D& ca = *colliders_[a];
        Collider2D& cb = *colliders_[b];
        if (report && !(*report && (*report)(ca, cb))) continue;
        Notify(ca, cb);
        Notify(cb, ca);
    }
}

const std::vector<std::pair<int, int>>& TriggerSystem::Update() {
    entered_.clear();
    // Nothing moved or changed: no pair can have started overlapping (most frames).
    if (stale_.empty() && !rebuild_) return entered_;
    if (rebuild_) {
        if (autoCellSize_) ChooseCellSize();
        ResetBuckets();
    }

    // Re-bucket what changed; after a change of cell size, everything.
    dirty_.clear();
    if (rebuild_) {
        for (int i : stale_) states_[i].stale = false;
        stale_.clear();
        for (int i = 0; i < static_cast<int>(colliders_.size()); ++i) Refresh(i);
    } else {
        for (int i : stale_) Refresh(i);  // which marks nothing stale
        stale_.clear();
    }
    rebuild_ = false;

    // Only pairs with a changed member can have started or stopped overlapping.
    std::vector<std::pair<int, int>>& entered = entered_;
    entered.clear();
    ++checks_;
    for (int i : dirty_) {
        states_[i].settled = checks_;
        if (IsCalm(states_[i]) && PartnersStand(i)) {
            Used(states_[i]);
            continue;
        }
        FindPartners(i, &found_);
        std::vector<int>& partners = states_[i].partners;
        // The same partners in the same order: nothing started or ended (most frames).
        if (partners == found_) continue;
        for (std::size_t k = 0; k < partners.size();) {
            int p = partners[k];
            if (Contains(found_, p)) {
                ++k;
                continue;
            }
            Erase(states_[p].partners, i);
            partners[k] = partners.back();
            partners.pop_back();
            --touching_;
        }
        for (int p : found_) {
            if (Contains(partners, p)) continue;
            partners.push_back(p);
            states_[p].partners.push_back(i);
            ++touching_;
            entered.emplace_back(std::min(i, p), std::max(i, p));
        }
        // Kept in the order they are found in, so that while they stay the same the
        // comparison above settles it.
        partners.assign(found_.begin(), found_.end());
    }

    // Handed out in a fixed order, so that a seed replays the same.
    std::sort(entered.begin(), entered.end());
    return entered;
}

}  // namespace host
