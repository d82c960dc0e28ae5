/*
 * Builds two tables that pair a field's name with a pointer to the float member, so that callers
 * can go through the numbers of a goods or a Belongings by name. Each table joins rows from
 * items::kItems with rows written here, is built on the first call, and is returned by reference
 * to the same vector afterwards.
 */
#include "scene/Fields.h"

#include "game/Scripts/Items.h"

namespace scene {

// Takes the text and the member from one token, so renaming a member also changes the name that
// lookups see.
#define FIELD(Class, name) \
    { #name, &Class::name }

const std::vector<Field<float goods::*>>& GoodsNumbers() {
    static const std::vector<Field<float goods::*>> fields = [] {
        std::vector<Field<float goods::*>> f = {
            FIELD(goods, peopleNumber),           FIELD(goods, peopleMaxNumber),
            FIELD(goods, woodPeopleNumber),       FIELD(goods, baconPeopleNumber),
            FIELD(goods, minerPeopleNumber),      FIELD(goods, hunterPeopleNumber),
            FIELD(goods, blacksmithPeopleNumber), FIELD(goods, steelPeopleNumber),
            FIELD(goods, leatherPeopleNumber),    FIELD(goods, trapPeopleNumber),
            FIELD(goods, ordnancePeopleNumber),   FIELD(goods, sulfurPeopleNumber),
        };
        // Item rows follow the twelve above, in catalogue order.
        for (const items::Item& item : items::kItems) f.push_back({item.storeName, item.store});
        return f;
    }();
    return fields;
}

const std::vector<Field<float Belongings::*>>& BelongingsNumbers() {
    static const std::vector<Field<float Belongings::*>> fields = [] {
        std::vector<Field<float Belongings::*>> f;
        for (const items::Item& item : items::kItems)
            if (item.carried) f.push_back({item.carriedName, item.carried});
        const Field<float Belongings::*> others[] = {
            FIELD(Belongings, watherMaxBelongings),
            FIELD(Belongings, carry),
            FIELD(Belongings, carryMax),
            FIELD(Belongings, littleGirl),
            FIELD(Belongings, zhenCe),
            FIELD(Belongings, shanBi),
            FIELD(Belongings, shengCun),
            FIELD(Belongings, huangYeDaShi),
        };
        f.insert(f.end(), std::begin(others), std::end(others));
        return f;
    }();
    return fields;
}

#undef FIELD

}  // namespace scene
