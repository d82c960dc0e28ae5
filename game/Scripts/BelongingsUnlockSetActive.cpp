/*
 * Every frame this walks two tables, the item catalogue and the marks below, whose member pointers
 * tell which row object to show and which count decides it.
 */
#include "game/Scripts/BelongingsUnlockSetActive.h"

#include "game/Scripts/Belongings.h"
#include "game/Scripts/Items.h"
#include "game/Scripts/goods.h"

namespace {

// The rows of the rucksack's lasting marks.
struct MarkRow {
    host::Object* BelongingsUnlockSetActive::*row;
    float Belongings::*mark;
};

using B = BelongingsUnlockSetActive;
using R = Belongings;

constexpr MarkRow kMarks[] = {
    {&B::littleGirlObject, &R::littleGirl},
    {&B::zhenCeObject, &R::zhenCe},
    {&B::shanBiObject, &R::shanBi},
    {&B::shengCunObject, &R::shengCun},
    {&B::huangYeDaShiObject, &R::huangYeDaShi},
};

}  // namespace

void BelongingsUnlockSetActive::Update() {
    const ::goods& store = *goods;
    const Belongings& rucksack = *belongings;
    // A shown row has nothing left to check: rows are only ever shown here.
    for (const items::Item& item : items::kItems) {
        // Must come before the member pointer is applied, as an item without a list row has no
        // object to look up.
        if (!item.listRow) continue;
        host::Object* row = this->*item.listRow.field;
        if (row->activeSelf()) continue;
        // With 0 in the store and 1 in the rucksack, the row appears only if the item is flagged
        // listedWhileCarried.
        const bool carried = item.listedWhileCarried && rucksack.*item.carried > 0;
        if (store.*item.store > 0 || carried) row->SetActive(true);
    }
    for (const MarkRow& m : kMarks) {
        host::Object* row = this->*m.row;
        // A mark that later falls back to 0 leaves its row shown.
        if (!row->activeSelf() && rucksack.*m.mark > 0) row->SetActive(true);
    }
}
