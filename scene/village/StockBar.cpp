#include "scene/village/StockBar.h"

namespace scene {

// A text that has not changed is not written again, so a still frame costs a compare.
void StockBar::Update() {
    for (const auto& [count, copy] : copies) copy->SetText(count->text());
}

}  // namespace scene
