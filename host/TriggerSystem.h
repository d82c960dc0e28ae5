#pragma once
// Finds the collider pairs that started overlapping since the last check and
// reports them to the behaviours of both objects.
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace host {

class Collider2D;

class TriggerSystem {
public:
    void Add(Collider2D* c);
    // Reports every pair that overlaps now and did not at the previous check.
    void Check();
    std::size_t colliderCount() const { return colliders_.size(); }

private:
    std::vector<Collider2D*> colliders_;
    std::unordered_set<std::uint64_t> touching_;  // pairs (lower index << 32 | higher)
};

}  // namespace host
