/*
 * Copies counts from the village store into labels every frame and switches on the rows that have
 * something to show. Population and baited traps are handled by name in Update; the other rows are
 * reached through the item catalogue's member pointers.
 */
#pragma once
// The village overview: the population and one row per kind of building or tool,
// shown once the settlement has one and never hidden again.
#include "host/Behaviour.h"
#include "host/Object.h"
#include "host/Ui.h"

class goods;

class Overview : public host::Behaviour {
public:
    ::goods* goods = nullptr;

    host::ui::Text* peopleNumberText = nullptr;
    host::ui::Text* peopleMaxNumberText = nullptr;
    // The smaller of bait and traps: 3 bait with 5 traps gives 3.
    host::ui::Text* trapBaitText = nullptr;
    // The catalogue builds this name and its row's from one stem, so rename them together.
    host::ui::Text* smallHandcartText = nullptr;
    host::ui::Text* frameHouseText = nullptr;
    host::ui::Text* hunterHouseText = nullptr;
    host::ui::Text* tradeStackText = nullptr;
    host::ui::Text* tanneryText = nullptr;
    host::ui::Text* baconHouseText = nullptr;
    host::ui::Text* toolHouseText = nullptr;
    host::ui::Text* stellHouseText = nullptr;
    host::ui::Text* ordnanceHouseText = nullptr;
    host::ui::Text* coalMineText = nullptr;
    host::ui::Text* cutterMineText = nullptr;
    host::ui::Text* sulfurMineText = nullptr;
    host::ui::Text* compassText = nullptr;

    host::Object* peopleObject = nullptr;
    // Switched on unconditionally, even at a count of zero.
    host::Object* trapBaitObject = nullptr;
    host::Object* smallHandcartObject = nullptr;
    host::Object* frameHouseObject = nullptr;
    host::Object* hunterHouseObject = nullptr;
    host::Object* tradeStackObject = nullptr;
    host::Object* tanneryObject = nullptr;
    host::Object* baconHouseObject = nullptr;
    host::Object* toolHouseObject = nullptr;
    host::Object* stellHouseObject = nullptr;
    host::Object* ordnanceHouseObject = nullptr;
    host::Object* coalMineObject = nullptr;
    host::Object* cutterMineObject = nullptr;
    host::Object* sulfurMineObject = nullptr;
    host::Object* compassObject = nullptr;

    // Checks no pointer for null, so goods and the nodes must be set before the first frame.
    void Update() override;
};
