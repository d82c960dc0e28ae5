/*
 * Overwrites a fixed list of the store's stocks and its population, discarding whatever amounts
 * were there.
 */
#include "game/Scripts/debug.h"

#include "game/Scripts/goods.h"

void debug::goodsAdd() {
    if (!goods) return;
    constexpr float kPlenty = 99999;
    // Water, souvenirs, data cores, buildings and equipment are left as they are.
    for (float* stock :
         {&goods->woodNumber, &goods->furNumber, &goods->meatNumber, &goods->scaleNumber,
          &goods->sharpTeethNumber, &goods->clothNumber, &goods->leatherNumber, &goods->coalNumber,
          &goods->cutterNumber, &goods->steelNumber, &goods->baconNumber, &goods->baitNumber,
          &goods->bulletNumber, &goods->sulfurNumber, &goods->torchNumber, &goods->drugNumber,
          &goods->alloyNumber, &goods->amuletNumber, &goods->currencyNumber})
        *stock = kPlenty;
    // With two villagers, goods::Update derives 4 gatherers minus all assigned jobs, so five or
    // more workers make the gatherers negative.
    goods->peopleNumber = 2;
}
