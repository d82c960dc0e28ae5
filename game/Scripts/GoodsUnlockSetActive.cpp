#include "game/Scripts/GoodsUnlockSetActive.h"

#include "game/Scripts/Belongings.h"
#include "game/Scripts/Items.h"

void GoodsUnlockSetActive::Update() {
    const Belongings& carried = *belongings;
    for (const items::Item& item : items::kItems) {
        if (!item.rucksackRow) continue;
        if (carried.*item.carried > 0) (this->*item.rucksackRow.field)->SetActive(true);
    }
    // Hiding after showing leaves a fraction of a unit hidden; water and cured meat,
    // used up in fractions on the march, keep their rows.
    for (const items::Item& item : items::kItems) {
        if (!item.rucksackRow || item.usedInFractions) continue;
        if (carried.*item.carried < 1) (this->*item.rucksackRow.field)->SetActive(false);
    }
    Boxing();
}

void GoodsUnlockSetActive::Boxing() {
    bool bareHanded = true;
    for (const items::Item& item : items::kItems)
        if (item.kind == items::Kind::Weapon && !(belongings->*item.carried < 1)) bareHanded = false;
    boxObject->SetActive(bareHanded);
}
