#include "host/TriggerSystem.h"

#include "host/Behaviour.h"
#include "host/Collider2D.h"
#include "host/Object.h"

namespace host {

// First version: every pair is tested. To be replaced by a uniform grid.
void TriggerSystem::Add(Collider2D* c) { colliders_.push_back(c); }

void TriggerSystem::Check() {
    std::unordered_set<std::uint64_t> now;
    std::vector<std::pair<Collider2D*, Collider2D*>> entered;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* a = colliders_[i];
        if (!a->enabled || !a->gameObject().activeInHierarchy()) continue;
        for (std::size_t j = i + 1; j < colliders_.size(); ++j) {
            Collider2D* b = colliders_[j];
            if (&a->gameObject() == &b->gameObject()) continue;
            if (!b->enabled || !b->gameObject().activeInHierarchy()) continue;
            if (!a->Overlaps(*b)) continue;
            std::uint64_t key = (static_cast<std::uint64_t>(i) << 32) | j;
            now.insert(key);
            if (!touching_.count(key)) entered.emplace_back(a, b);
        }
    }
    touching_.swap(now);
    for (auto [a, b] : entered) {
        for (auto& beh : a->gameObject().behaviours()) beh->OnTriggerEnter2D(*b);
        for (auto& beh : b->gameObject().behaviours()) beh->OnTriggerEnter2D(*a);
    }
}

}  // namespace host
