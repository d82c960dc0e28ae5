#pragma once
// Keeps rows of one list shown exactly when their counterparts in another list
// are: the packing list shows an item once the stock list does.
#include <utility>
#include <vector>

#include "host/Behaviour.h"
#include "host/Object.h"

namespace scene {

class ShownLike : public host::Behaviour {
public:
    // (follower, leader) pairs.
    std::vector<std::pair<host::Object*, const host::Object*>> pairs;

    // Derived before the first frame too, so that a restored game shows them at once.
    void Start() override { Update(); }
    void Update() override;
};

}  // namespace scene
