#include "scene/FrameOrder.h"

#include "scene/Wiring.h"
#include "scene/battle/BattleWiring.h"
#include "scene/map/MapWiring.h"
#include "scene/village/VillageWiring.h"

namespace scene {
namespace {

// Every frame, in the order the host calls the game: the store's refresh, the
// action handlers and their cooldowns, the unlock rules and row controllers, the
// rucksack, the walker, the places, the encounter manager, the fighters, the
// ending sites. The expedition's lines go where their comments stand.
constexpr FrameSlot kFrameOrder[] = {
    {"ChatPanel", "the log starts first, so that its opening line comes before any other message",
     &AttachChatPanel},
    {"goods", "the store's refresh comes first: every later rule reads this frame's capacity and gatherers",
     &AttachStore},
    {"SlectButtonClick", "the action handlers' start-up check follows the store", &AttachActionHandlers},
    {"PriceTags", "the trap's and the hut's price tags, after the handlers whose presses change the counts",
     &AttachPriceTags},
    {"ButtonCooldown",
     "the button cooldowns come with the handlers, their press listeners after the handlers'",
     &AttachCooldowns},
    {"Unlock", "the unlock rules, then the row controllers, read the store the actions changed",
     &AttachUnlock},
    {"Overview", "a row controller: after the unlock rules", &AttachOverview},
    {"BelongingsUnlockSetActive", "a row controller: after the unlock rules", &AttachVillageLists},
    {"GoodsUnlockSetActive", "a row controller: after the unlock rules", &AttachRucksackPanel},
    {"ShownLike", "the packing rows follow the stock rows the village lists have just shown",
     &AttachPackingRows},
    {"Belongings", "the rucksack's recomputation follows the unlock rules and row controllers",
     &AttachRucksack},
    // The walker, then its stop and low-HP companions: Player, StopMove, HpCheck.
    // Every place, each with its icon and loot companion: place, UIicon, ….
    {"EncountersEnemyManager", "the end-of-fight and death check, after the walker and the places",
     &AttachEncounters},
    // The fighters: Player01, enemy.
    // The ending sites: GameOverEvent.
    {"WayHome", "no frame work: a button back from the map, until the map has its home place",
     &AttachWayHome},
    {"CountdownTimerCheck", "the village clock works on fixed steps, after every per-frame rule",
     &AttachClock},
    {"SlectEventButtonClick", "the event choices: buttons only, after the clock that raises the events",
     &AttachEventChoices},
    {"Save", "the autosave: a routine started with the scene", &AttachAutosave},
    {"FPSDisplay", "asks the host for its frame rate once, at start", &AttachFrameRate},
    {"debug", "developer control: fills the store on a press", &AttachGoodsAdd},
    {"Text", "developer control: writes its number on a press", &AttachNumberButton},
};

}  // namespace

std::span<const FrameSlot> FrameOrder() {
    return kFrameOrder;
}

std::vector<SlotRun> AttachInFrameOrder(Wiring& w) {
    std::vector<SlotRun> ran;
    for (const FrameSlot& slot : kFrameOrder) {
        const std::size_t first = w.world.behaviours().size();
        slot.attach(w);
        ran.push_back({slot.behaviour, first, w.world.behaviours().size() - first});
        if (!w.ok()) break;
    }
    return ran;
}

}  // namespace scene
