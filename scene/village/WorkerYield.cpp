/*
 * Fills a scratch store with plenty, gives one job a single worker, calls the production once and
 * turns each stock's change into signed words, losses ahead of gains.
 */
#include "scene/village/WorkerYield.h"

#include "game/Scripts/Items.h"
#include "host/FloatText.h"

namespace scene {
namespace {

// Enough of every stock that no job stalls for want of its inputs.
constexpr float kPlenty = 10000;

void Append(std::string& text, const char* sign, float amount, const char* name) {
    if (!text.empty()) text += ' ';
    text += sign + host::FloatText(amount) + name;
}

}  // namespace

std::string WorkerYield(float goods::*job) {
    ::goods store;
    for (const items::Item& item : items::kItems)
        if (item.store) store.*item.store = kPlenty;
    // Cleared before the job is set, so that a call for woodPeopleNumber itself still ends with
    // one worker.
    store.woodPeopleNumber = 0;
    store.*job = 1;
    store.Produce();
    std::string uses, makes;
    for (const items::Item& item : items::kItems) {
        if (!item.store) continue;
        // A stock now at 9995 reads as -5; one still at 10000 is left out.
        const float change = store.*item.store - kPlenty;
        if (change < 0) Append(uses, "-", -change, items::Caption(item));
        if (change > 0) Append(makes, "+", change, items::Caption(item));
    }
    if (uses.empty() || makes.empty()) return uses + makes;
    return uses + ' ' + makes;
}

}  // namespace scene
