#pragma once
// The stock bar: the goods that the open panel's prices are paid from, in sight
// beside the buttons. A good's cell is shown while a button on offer (shown, and
// not done or full) pays with it, also while none of it is in store; its count is
// a copy of the stock list's.
#include <utility>
#include <vector>

#include "host/Behaviour.h"
#include "host/Ui.h"

namespace scene {

class StockBar : public host::Behaviour {
public:
    std::vector<host::ui::TextCopy> copies;  // the counts
    // Each good's cell with every button that pays with it, a cell's pairs one
    // after another.
    std::vector<std::pair<host::Object*, const host::Object*>> payers;

    // Derived before the first frame too, so that a restored game shows them at once.
    void Start() override { Update(); }
    void Update() override;
};

}  // namespace scene
