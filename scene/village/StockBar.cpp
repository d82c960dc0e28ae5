#include "scene/village/StockBar.h"

namespace scene {

// A text that has not changed is not written again, so a still frame costs a compare.
void StockBar::Update() {
    for (const auto& [count, copy] : copies) copy->SetText(count->text());
    for (std::size_t i = 0; i < payers.size();) {
        host::Object* cell = payers[i].first;
        bool wanted = false;
        for (; i < payers.size() && payers[i].first == cell; ++i) {
            const auto* button = static_cast<const host::ui::Button*>(payers[i].second);
            wanted = wanted || (button->activeSelf() && button->interactable());
        }
        cell->SetActive(wanted);
    }
}

}  // namespace scene
