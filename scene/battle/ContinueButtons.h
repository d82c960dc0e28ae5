#pragma once
// On a chained fight place: when the walker enters, the continue buttons that
// other chained places left on the battle-loot panel are put away, so that the
// panel offers only the way on from the place whose fight is about to be fought.
#include <vector>

#include "host/Behaviour.h"
#include "host/Object.h"

namespace scene {

class ContinueButtons : public host::Behaviour {
public:
    std::vector<host::Object*> others;  // every other chained place's continue button

    void OnTriggerEnter2D(host::Collider2D& other) override;
};

}  // namespace scene
