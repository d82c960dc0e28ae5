#pragma once
// The stock bar's copies of the stock list's counts: the bar keeps the goods that
// the open panel's prices are paid from in sight beside the buttons.
#include <utility>
#include <vector>

#include "host/Behaviour.h"
#include "host/Ui.h"

namespace scene {

class StockBar : public host::Behaviour {
public:
    std::vector<std::pair<const host::ui::Text*, host::ui::Text*>> copies;  // the count, its copy

    // Derived before the first frame too, so that a restored game shows them at once.
    void Start() override { Update(); }
    void Update() override;
};

}  // namespace scene
