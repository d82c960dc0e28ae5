#include "game/Scripts/Overview.h"

#include <algorithm>

#include "game/Scripts/goods.h"

namespace {

void Show(host::Object* row) {
    if (row) row->SetActive(true);
}

void Write(host::ui::Text* label, float value) {
    if (label) label->SetNumber(value);
}

// A building's row appears with the first one built and stays; its count is
// refreshed only while there is at least one.
void BuildingRow(float count, host::Object* row, host::ui::Text* label) {
    if (!(count > 0)) return;
    Show(row);
    Write(label, count);
}

}  // namespace

void Overview::Update() {
    if (!goods) return;
    if (goods->peopleMaxNumber > 0) {
        Show(peopleObject);
        Write(peopleNumberText, goods->peopleNumber);
        Write(peopleMaxNumberText, goods->peopleMaxNumber);
    }
    // Baited traps: a trap needs bait to catch anything.
    Show(trapBaitObject);
    Write(trapBaitText, std::min(goods->baitNumber, goods->trap));
    BuildingRow(goods->smallHandcart, smallHandcartObject, smallHandcartText);
    BuildingRow(goods->frameHouse, frameHouseObject, frameHouseText);
    BuildingRow(goods->hunterHouse, hunterHouseObject, hunterHouseText);
    BuildingRow(goods->tradeStack, tradeStackObject, tradeStackText);
    BuildingRow(goods->tannery, tanneryObject, tanneryText);
    BuildingRow(goods->baconHouse, baconHouseObject, baconHouseText);
    BuildingRow(goods->toolHouse, toolHouseObject, toolHouseText);
    BuildingRow(goods->stellHouse, stellHouseObject, stellHouseText);
    BuildingRow(goods->ordnanceHouse, ordnanceHouseObject, ordnanceHouseText);
    BuildingRow(goods->coalMine, coalMineObject, coalMineText);
    BuildingRow(goods->cutterMine, cutterMineObject, cutterMineText);
    BuildingRow(goods->sulfurMine, sulfurMineObject, sulfurMineText);
    BuildingRow(goods->compass, compassObject, compassText);
}
