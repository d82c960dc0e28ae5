#pragma once
// What one worker of a job makes and uses in a production tick, for the worker
// rows' explanations: "-5木头 -5鲜肉 +1熏肉". Worked out by running the store's own
// production once with that one worker and plenty of everything, so the words can
// never drift from what the villagers do.
#include <string>

#include "game/Scripts/goods.h"

namespace scene {

// The job's count field in the store (`&goods::hunterPeopleNumber`); the goods it
// uses first, then those it makes, each in catalogue order.
std::string WorkerYield(float goods::*job);

}  // namespace scene
