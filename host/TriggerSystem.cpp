#include "host/TriggerSystem.h"

#include <algorithm>
#include <cmath>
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
    if (autoCellSize_ || colliders_.size() > buckets_.size()) rebuild_ = true;
}

void TriggerSystem::MarkMoved(Object* o) {
    moved_.push_back(o);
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
}

std::vector<int>& TriggerSystem::Bucket(int x, int y) {
    unsigned column = static_cast<unsigned>(x) & wrapX_, row = static_cast<unsigned>(y) & wrapY_;
    return buckets_[(row << widthBits_) | column];
}

TriggerSystem::Snapshot TriggerSystem::Take(const Collider2D& c) const {
    Snapshot s;
    s.active = c.enabled() && c.gameObject().activeInHierarchy();
    if (!s.active) return s;
    s.placed = c.PlacedAt(c.WorldCentre());
    // Something that is nowhere cannot touch anything.
    if (!std::isfinite(s.placed.centre.x) || !std::isfinite(s.placed.centre.y)) s.active = false;
    return s;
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
void TriggerSystem::GatherNeighbours(int index, std::vector<int>* out) {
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

void TriggerSystem::FindPartners(int index, std::vector<int>* out) {
    out->clear();
    State& self = states_[index];
    if (!self.last.active) return;
    // A collider that moves within its cells keeps its neighbours while the grid stays
    // as it is. The first time, they are gathered into a list of the moment: most
    // colliders never move, and thousands of them keep no lists.
    std::vector<int>* neighbours = &self.neighbours;
    if (self.neighboursOf != gridVersion_) {
        if (self.gathered) {
            self.neighboursOf = gridVersion_;
        } else {
            self.gathered = true;
            neighbours = &neighbours_;
        }
        GatherNeighbours(index, neighbours);
    }
    // Whatever is in the grid is active, and its last look is up to date here: it is
    // taken again whenever anything about it changes.
    for (int other : *neighbours)
        if (Collider2D::Overlap(self.last.placed, states_[other].last.placed)) out->push_back(other);
}

// Re-buckets one collider that may have changed; lists it as dirty when it did.
void TriggerSystem::Refresh(int index) {
    State& st = states_[index];
    st.stale = false;
    Snapshot now = Take(*colliders_[index]);
    const Collider2D::Placed &a = now.placed, &b = st.last.placed;
    bool changed =
        now.active != st.last.active ||
        (now.active && (!Same(a.centre, b.centre) || !Same(a.size, b.size) || a.radius != b.radius));
    if (!changed && !rebuild_) return;
    dirty_.push_back(index);
    bool resized = !Same(a.size, b.size) || a.radius != b.radius;
    st.last = now;
    if (st.inGrid && now.active && !rebuild_) {
        const Leeway& l = st.leeway;
        double x = a.centre.x, y = a.centre.y;
        if (!resized && x >= l.minX && x <= l.maxX && y >= l.minY && y <= l.maxY) return;
        CellRange cells = CellsOf(now);
        if (cells == st.cells) {
            st.leeway = LeewayOf(now, cells);
            return;
        }
    }
    Remove(index);
    if (now.active) Insert(index);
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
    if (moved_.empty() && stale_.empty() && !rebuild_) return entered_;
    if (rebuild_) {
        if (autoCellSize_) ChooseCellSize();
        ResetBuckets();
    }

    // Colliders under objects that moved or were shown or hidden.
    // Swapped rather than moved, so that both lists keep their room from frame to frame.
    std::vector<Object*>& pending = pending_;
    pending.swap(moved_);
    while (!pending.empty()) {
        Object* o = pending.back();
        pending.pop_back();
        for (const auto& collider : o->colliders()) MarkStale(collider->index_);
        pending.insert(pending.end(), o->children().begin(), o->children().end());
    }

    // Re-bucket what changed; after a change of cell size, everything.
    dirty_.clear();
    if (rebuild_) {
        for (int i : stale_) states_[i].stale = false;
        stale_.clear();
        for (int i = 0; i < static_cast<int>(colliders_.size()); ++i) Refresh(i);
    } else {
        std::vector<int> stale;
        stale.swap(stale_);
        for (int i : stale) Refresh(i);
        stale.clear();
        stale_.swap(stale);  // keeps the capacity
    }
    rebuild_ = false;

    // Only pairs with a changed member can have started or stopped overlapping.
    std::vector<std::pair<int, int>>& entered = entered_;
    entered.clear();
    for (int i : dirty_) {
        FindPartners(i, &found_);
        std::vector<int>& partners = states_[i].partners;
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
    }

    // Handed out in a fixed order, so that a seed replays the same.
    std::sort(entered.begin(), entered.end());
    return entered;
}

}  // namespace host
