#include "game/Scripts/Overview.h"

#include <algorithm>

#include "game/Scripts/Items.h"
#include "game/Scripts/goods.h"

namespace {

// A building's row appears with the first one built and stays; its count is
// refreshed only while there is at least one.
void BuildingRow(float count, host::Object* row, host::ui::Text* label) {
    if (!(count > 0)) return;
    row->SetActive(true);
    label->SetNumber(count);
}

}  // namespace

void Overview::Update() {
    if (goods->peopleMaxNumber > 0) {
        peopleObject->SetActive(true);
        peopleNumberText->SetNumber(goods->peopleNumber);
        peopleMaxNumberText->SetNumber(goods->peopleMaxNumber);
    }
    // Baited traps: a trap needs bait to catch anything.
    trapBaitObject->SetActive(true);
    trapBaitText->SetNumber(std::min(goods->baitNumber, goods->trap));
    for (const items::Item& item : items::kItems)
        if (item.overviewRow)
            BuildingRow(goods->*item.store, this->*item.overviewRow.field, this->*item.overviewText.field);
}
