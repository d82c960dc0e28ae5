/*
 * Refreshes the copied counts, then shows a cell if one button in its run of pairs can be pressed.
 */
#include "scene/village/StockBar.h"

namespace scene {

void StockBar::Update() {
    for (host::ui::TextCopy& copy : copies) copy.Copy();
    // The inner loop moves `i` past the whole run.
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
