/*
 * Each frame shows the cells whose carried amount is above zero, with that amount.
 */
#include "scene/village/CarriedKeepsakes.h"

namespace scene {

void CarriedKeepsakes::Update() {
    for (const Cell& c : cells) {
        const bool any = *c.carried > 0;
        c.cell->SetActive(any);
        if (any) c.count->SetNumber(*c.carried);
    }
}

}  // namespace scene
