#include "scene/FrameOrder.h"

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
    {"Player", "the walker moves and eats after the rucksack has recomputed its load", &AttachWalker},
    {"RemoveFog", "no frame work: the walker's sight clears the fog it touches", &AttachRemoveFog},
    {"StopMove", "the walker's stop: after the walker, so that an open panel holds it where it stands",
     &AttachStopMove},
    {"HpCheck", "the low-HP warning, after the walker has healed or been hurt", &AttachHpCheck},
    {"place", "every place, after the walker that enters them", &AttachPlaces},
    {"UIicon", "the places' icons, after the places have set their marks", &AttachIcons},
    {"otherGoods", "the places' loot companions, after the places have set their marks",
     &AttachLootCompanions},
    {"EncountersEnemyManager", "the end-of-fight and death check, after the walker and the places",
     &AttachEncounters},
    {"Player01", "a fighter: mirrors the walker's HP after the fight's end was judged", &AttachPlayer01},
    {"enemy", "a fighter: its HP labels after the player's strikes of the frame", &AttachEnemy},
    {"GameOverEvent", "the ending sites, after the fights", &AttachSites},
    {"LeaveButton", "no frame work: the death panel's button", &AttachLeaveButton},
    {"ContinueButtons", "no frame work: chained places tidy the battle-loot panel's continue buttons",
     &AttachContinueButtons},
    {"BattleButtons", "the battle panel's buttons follow what the fight and its loot left in the rucksack",
     &AttachBattleButtons},
    {"HudMirror", "the HUD copies the rucksack panel's labels once the walker and the rucksack wrote them",
     &AttachHudMirror},
    {"TargetMark", "the target's mark, once the walker, its stop, places and encounters set the target",
     &AttachTargetMark},
    {"CameraFollow", "the camera follows the walker's last step; a tap in the next frame reads it",
     &AttachCameraFollow},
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
