#pragma once
// Finds the collider pairs that started overlapping since the last check and
// reports them to the behaviours of both objects.
//
// Colliders live in a uniform grid of square cells. The cells are kept in a flat
// table that wraps around, cell (x, y) in bucket (x mod width, y mod height), with
// about as many buckets as colliders: a densely covered map has a bucket of its own
// for each cell, and cells further out share buckets, which costs a few more exact
// tests and changes nothing else. Only colliders that changed since the previous
// check (moved, resized, enabled or disabled, shown or hidden) are re-bucketed and
// tested against their neighbours: a pair of unchanged colliders cannot have started
// or stopped overlapping. Objects report moves and visibility changes and colliders
// report their own changes, so a check costs what changed, not what exists: a still
// collider costs nothing. A collider walking about within its cells (the walker's
// sight over the fog) keeps its cells and the list of its neighbours from check to
// check, until it leaves them or the grid's contents change. Once it has moved, it
// also keeps how far its centre may go before any of its still neighbours could
// start or stop touching it: within that, only the neighbours that move are tested.
// Each object keeps the list of the colliders on it and below it, so that a move
// marks them without walking the tree. Contacts are collected during the check and
// handed out after it, so a handler that moves or hides things sees the check as a
// whole and its changes count at the next one.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "host/Collider2D.h"
#include "host/Math.h"

namespace host {

class Object;

class TriggerSystem {
public:
    void Add(Collider2D* c);
    // The object moved or was shown or hidden; looks again at the colliders on it and
    // under it.
    void MarkMoved(Object* o);
    // The collider was enabled, disabled or resized; looks at it again.
    void MarkChanged(Collider2D* c);
    // Reports every pair that overlaps now and did not at the previous check.
    void Check();
    // Takes the pairs that overlap now as known, reporting only those `report`
    // accepts (none without it): after a saved game is restored, a walker standing
    // in a place has not just entered it, while the fog its sight covers may still
    // be told.
    using PairFilter = std::function<bool(const Collider2D&, const Collider2D&)>;
    void Settle(const PairFilter& report = nullptr);
    std::size_t colliderCount() const { return colliders_.size(); }
    // Pairs overlapping at the last check.
    std::size_t touchingCount() const { return touching_; }

    // Side of a grid cell in map units. By default it follows the colliders' sizes
    // (twice their mean extent), worked out again whenever colliders are added.
    void SetCellSize(float side);
    float cellSize() const { return cellSize_; }

private:
    struct CellRange {
        int minX = 0, minY = 0, maxX = -1, maxY = -1;
        bool operator==(const CellRange&) const = default;
    };
    // What a collider was at the last check; a difference makes it dirty.
    struct Snapshot {
        bool active = false;
        Collider2D::Placed placed;
    };
    // Where a collider's centre may go, its size kept, and its cells stay the same;
    // none by default.
    struct Leeway {
        double minX = 1, maxX = 0, minY = 1, maxY = 0;
    };
    struct HalfExtents {
        double x = 0, y = 0;
    };
    struct State {
        Snapshot last;
        const Object* object = nullptr;  // the collider's, for ever
        // It, its object or an ancestor changed since the last check: it is listed
        // in stale_ once.
        bool stale = false;
        CellRange cells;
        Leeway leeway;
        bool inGrid = false;
        bool large = false;  // spans too many cells: kept in a list of its own
        // Whether it has kept a calm since it last went without one, and how often that
        // spared the tests (up to enough); how many calms in a row did not pay; the
        // times it went without one.
        bool calmKept = false;
        std::uint8_t calmUses = 0, calmWasted = 0, sinceCalm = 0;
        std::vector<int> partners;
        // Whom it may touch while the grid stays as it was at that version: the
        // still ones first, those that move from stillEnd on.
        std::vector<int> neighbours;
        std::uint64_t neighboursOf = 0;
        int stillEnd = 0;
        bool gathered = false;  // once: it may well move again
        // Has moved while in the grid: tested against whatever is near it at each
        // change, never taken as still by its neighbours.
        bool moves = false;
        // While its centre stays less than calm from calmAt, its cells stay and the
        // still colliders are as they were at calmOf, its partners among the still
        // neighbours stay stillPartners.
        Vec2 calmAt;
        double calm = 0;
        std::uint64_t calmOf = 0;
        std::vector<int> stillPartners;
        std::uint32_t stamp = 0;
        // The last check whose pass over the changed colliders has come to it.
        std::uint64_t settled = 0;
    };

    static HalfExtents HalfOf(const Snapshot& s);
    CellRange CellsOf(const Snapshot& s) const;
    Leeway LeewayOf(const Snapshot& s, const CellRange& cells) const;
    void Insert(int index);
    void Remove(int index);
    void GatherAll(int index, std::vector<int>* out);
    static double Separation(const Collider2D::Placed& a, const Collider2D::Placed& b);
    static double Reach(const Collider2D::Placed& s);
    // Its centre is where its partners among the still ones are known.
    bool IsCalm(const State& st) const;
    // For a calm collider: whether its partners are still those it has.
    bool PartnersStand(int index);
    const std::vector<int>& NeighboursOf(int index);
    const std::vector<int>& GatherNeighbours(int index);
    // Lists the partners it has now: the still ones, then those that move.
    void FindPartners(int index, std::vector<int>* out);
    bool CalmWorthKeeping(State& st);
    static void Used(State& st);
    static void Wasted(State& st);
    void FindStillPartnersKeepingCalm(int index, std::vector<int>* out);
    void ChooseCellSize();
    // Empties the grid and gives it buckets for the colliders there are now.
    void ResetBuckets();
    std::vector<int>& Bucket(int x, int y);
    void MarkStale(int index);
    // The colliders on the object and all below it.
    const std::vector<int>& CollidersUnder(const Object* o);
    const std::vector<int>& GatherUnder(const Object* o);
    void MarkUnder(const Object* o);
    // Lists the collider under its object and the object's ancestors.
    void AddUnder(const Collider2D& c);
    void Refresh(int index);
    bool MovedWithinCells(int index);
    void Rebucket(int index);
    // Tells both objects of each pair that started overlapping, of those `report`
    // accepts; without a filter, of every one.
    void Tell(const PairFilter* report);
    // Brings the contacts up to date; the pairs that started overlapping, in a fixed
    // order, valid until the next update.
    const std::vector<std::pair<int, int>>& Update();

    std::vector<Collider2D*> colliders_;
    std::vector<State> states_;
    std::vector<std::vector<int>> buckets_;
    int widthBits_ = 0;  // the table is 2^widthBits_ buckets wide
    unsigned wrapX_ = 0, wrapY_ = 0;
    std::vector<int> large_;
    float cellSize_ = 1;
    bool autoCellSize_ = true;
    bool rebuild_ = false;  // re-bucket and re-test everything at the next check
    std::uint32_t stamp_ = 0;
    std::uint64_t checks_ = 0;        // that had something to look at
    std::uint64_t gridVersion_ = 1;   // counts the changes to the grid's contents
    std::uint64_t stillVersion_ = 1;  // counts the changes to the still colliders
    std::size_t touching_ = 0;
    std::vector<int> stale_, dirty_, found_, neighbours_;
    // What CollidersUnder found for each object, by its index: a slot of under_, 0 for
    // none, below 0 not looked for yet.
    std::vector<std::vector<int>> under_;
    std::vector<int> underSlot_;
    std::vector<const Object*> underPending_;
    std::vector<std::pair<int, int>> entered_;
};

}  // namespace host
