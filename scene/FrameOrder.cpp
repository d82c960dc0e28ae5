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
    {"goods", "the store's refresh runs first: every later rule reads this frame's capacity and gatherers",
     &AttachStore},
    {"SlectButtonClick", "the action handlers' start-up check, on the store's fresh counts",
     &AttachActionHandlers},
    {"PriceTags", "the trap's and the hut's prices follow the counts the handlers just built",
     &AttachPriceTags},
    {"ButtonCooldown", "cooldowns run after the handlers, so a press starts its cooldown in the same frame",
     &AttachCooldowns},
    {"Unlock", "the unlock rules test the store after the actions of the frame", &AttachUnlock},
    {"Overview", "the row controllers show what the unlock rules and the store now hold", &AttachOverview},
    {"BelongingsUnlockSetActive", "the village lists' rows, after the overview", &AttachVillageLists},
    {"GoodsUnlockSetActive", "the rucksack panel's rows, from what was carried before this frame's packing",
     &AttachRucksackPanel},
    {"ShownLike", "the packing rows follow the stock rows the lists' controller just showed",
     &AttachPackingRows},
    {"Belongings", "the rucksack recomputes its load and capacity after the row controllers",
     &AttachRucksack},
    // The walker, then its stop and low-HP companions: Player, StopMove, HpCheck.
    // Every place, each with its icon and loot companion: place, UIicon, ….
    {"EncountersEnemyManager", "the end-of-fight and death check, after the walker and the places",
     &AttachEncounters},
    // The fighters: Player01, enemy.
    // The ending sites: GameOverEvent.
    {"WayHome", "the way back from the map, until the map has its home place (a button only)",
     &AttachWayHome},
    {"CountdownTimerCheck", "the village clock works on fixed steps: after every per-frame rule",
     &AttachClock},
    {"SlectEventButtonClick", "the event choices answer what the clock raised", &AttachEventChoices},
    {"Save", "the autosave's routine starts with the scene", &AttachAutosave},
    {"FPSDisplay", "asks the host for the frame rate once, at start", &AttachFrameRate},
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
