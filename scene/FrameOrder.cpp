#include "scene/FrameOrder.h"

#include "scene/Gates.h"
#include "scene/Wiring.h"
#include "scene/battle/BattleWiring.h"
#include "scene/endings/EndingWiring.h"
#include "scene/map/MapWiring.h"
#include "scene/village/VillageWiring.h"

namespace scene {
namespace {

// Every frame, in the order the host calls the game: the store's refresh, the
// action handlers and their cooldowns, the unlock rules and row controllers, the
// rucksack, the walker, the places, the encounter manager, the fighters, the
// ending sites; then the scene's own small behaviours, which show what the game's
// classes have made of the frame.
constexpr FrameSlot kFrameOrder[] = {
    // The log starts first, so that its opening line comes before any other message.
    {"ChatPanel", &AttachChatPanel},
    // The store's refresh comes first: every later rule reads this frame's capacity and gatherers.
    {"goods", &AttachStore, &GateStore},
    // The action handlers' start-up check follows the store.
    {"SlectButtonClick", &AttachActionHandlers, &GateActionHandlers},
    // The trap's and the hut's price tags, after the handlers whose presses change the counts.
    {"PriceTags", &AttachPriceTags, &GatePriceTags},
    // The button cooldowns come with the handlers, their press listeners after the handlers'.
    {"ButtonCooldown", &AttachCooldowns, &GateCooldowns},
    // The unlock rules, then the row controllers, read the store the actions changed.
    {"Unlock", &AttachUnlock, &GateUnlock},
    // A row controller: after the unlock rules.
    {"Overview", &AttachOverview, &GateOverview},
    // A row controller: after the unlock rules.
    {"BelongingsUnlockSetActive", &AttachVillageLists, &GateVillageLists},
    // A row controller: after the unlock rules.
    {"GoodsUnlockSetActive", &AttachRucksackPanel, &GateRucksackPanel},
    // The packing rows follow the stock rows the village lists have just shown.
    {"ShownLike", &AttachPackingRows, &GatePackingRows},
    // The rucksack's recomputation follows the unlock rules and row controllers.
    // The labels of what stays put on a march, the rucksack's own rule: just before it.
    {"RucksackLabels", &AttachRucksackLabels, &GateRucksackLabels},
    {"Belongings", &AttachRucksack, &GateRucksack},
    // The walker moves and eats after the rucksack has recomputed its load.
    {"Player", &AttachWalker},
    // No frame work: the walker's sight clears the fog it touches.
    {"RemoveFog", &AttachRemoveFog},
    // The walker's stop: after the walker, so that an open panel holds it where it stands.
    {"StopMove", &AttachStopMove},
    // The low-HP warning, after the walker has healed or been hurt.
    {"HpCheck", &AttachHpCheck},
    // A chain's stages take their stand before the places' frame: a stage used on
    // the spot is still marked when it stands, before giving way can clear its mark.
    {"ChainWay", &AttachChainWays},
    // Every place, after the walker that enters them.
    {"place", &AttachPlaces, &GatePlaces},
    // The places' icons, after the places have set their marks.
    {"UIicon", &AttachIcons, &GateIcons},
    // The places' loot companions, after the places have set their marks.
    {"otherGoods", &AttachLootCompanions, &GateLootCompanions},
    // The end-of-fight and death check, after the walker and the places.
    {"EncountersEnemyManager", &AttachEncounters},
    // A fighter: mirrors the walker's HP after the fight's end was judged.
    {"Player01", &AttachPlayer01},
    // A fighter: its HP labels after the player's strikes of the frame.
    {"enemy", &AttachEnemy},
    // The ending sites, after the fights.
    {"GameOverEvent", &AttachSites, &GateSites},
    // No frame work: the death panel's button.
    {"LeaveButton", &AttachLeaveButton},
    // No frame work: chained places tidy the battle-loot panel's continue buttons.
    {"ContinueButtons", &AttachContinueButtons},
    // The battle panel's buttons follow what the fight and its loot left in the rucksack.
    {"BattleButtons", &AttachBattleButtons, &GateBattleButtons},
    // The HUD copies the rucksack panel's labels once the walker and the rucksack wrote them.
    {"HudMirror", &AttachHudMirror, &GateHudMirror},
    // The village's stock bar copies the counts once the store and the rucksack wrote them.
    {"StockBar", &AttachStockBar, &GateStockBar},
    // The target's mark, once the walker, its stop, places and encounters set the target.
    {"TargetMark", &AttachTargetMark},
    // The camera follows the walker's last step; a tap in the next frame reads it.
    {"CameraFollow", &AttachCameraFollow},
    // The village clock works on fixed steps, after every per-frame rule.
    {"CountdownTimerCheck", &AttachClock, &GateClock},
    // The event choices: buttons only, after the clock that raises the events.
    {"SlectEventButtonClick", &AttachEventChoices},
    // The autosave: a routine started with the scene.
    {"Save", &AttachAutosave},
    // Asks the host for its frame rate once, at start.
    {"FPSDisplay", &AttachFrameRate},
    // Developer control: fills the store on a press.
    {"debug", &AttachGoodsAdd},
    // Developer control: writes its number on a press.
    {"Text", &AttachNumberButton},
    // The log's last messages, after everything that speaks in a frame; it starts
    // after the log's own start, so a restored history follows the opening line.
    {"LogHistory", &AttachLogHistory, &GateLogHistory},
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
        if (!w.ok()) return ran;
    }
    const auto& attached = w.world.behaviours();
    for (std::size_t i = 0; i < ran.size(); ++i)
        if (kFrameOrder[i].gate)
            kFrameOrder[i].gate(w, std::span(attached).subspan(ran[i].first, ran[i].count));
    return ran;
}

}  // namespace scene
