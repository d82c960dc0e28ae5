#pragma once
// The numbers of the store and the rucksack by name: the scene registers saved
// values and checks the content's start values through these tables. The items'
// fields come from the catalogue; the rest are listed here.
#include <vector>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/goods.h"

namespace scene {

template <class Member>
struct Field {
    const char* name;
    Member member;
};

// Every number of the village store: the population and jobs, then every item's count.
const std::vector<Field<float goods::*>>& GoodsNumbers();

// Every number of the rucksack: every item carried, then the load, the water's
// capacity and the lasting marks.
const std::vector<Field<float Belongings::*>>& BelongingsNumbers();

}  // namespace scene
