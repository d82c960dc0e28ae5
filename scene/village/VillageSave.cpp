#include "scene/village/VillageSave.h"

#include <string>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/ButtonCooldown.h"
#include "game/Scripts/CountdownTimerCheck.h"
#include "game/Scripts/SlectButtonClick.h"
#include "game/Scripts/SlectEventButtonClick.h"
#include "game/Scripts/Unlock.h"
#include "game/Scripts/goods.h"
#include "scene/Fields.h"
#include "scene/village/LogHistory.h"

namespace scene {
namespace {

#define FLAG(name) \
    { #name, &Unlock::name }
const Field<bool Unlock::*> kUnlockFlags[] = {
    FLAG(isTrapCheckOpen), FLAG(isHunterHouse), FLAG(isVillage),    FLAG(isTradeStack), FLAG(isTradeList),
    FLAG(isTannery),       FLAG(isTanneryList), FLAG(isBacon),      FLAG(isBaconList),  FLAG(isTool),
    FLAG(isToolList),      FLAG(isTell),        FLAG(isStellList),  FLAG(isOrdnance),   FLAG(isOrdnanceList),
    FLAG(isCoalList),      FLAG(isCutterList),  FLAG(isSulfurList), FLAG(isAdventure),  FLAG(isSkill),
};
#undef FLAG

void RegisterNumbers(host::SaveStore& store, const Behaviours& b) {
    for (const auto& f : GoodsNumbers()) {
        const std::string name = f.name;
        // Derived on every frame: readable, but a save need not carry them.
        const bool derived = name == "peopleMaxNumber" || name == "woodPeopleNumber";
        store.RegisterFloat("goods." + name, &(b.store->*f.member),
                            derived ? host::Persist::No : host::Persist::Yes);
    }
    for (const auto& f : BelongingsNumbers())
        store.RegisterFloat(std::string("Belongings.") + f.name, &(b.belongings->*f.member));
    store.RegisterBool("Belongings.watherEvent", &b.belongings->watherEvent);
}

void RegisterVillage(host::SaveStore& store, const Behaviours& b) {
    store.RegisterInt("SlectButtonClick.fireCount", &b.fire->fireCount);
    store.RegisterBool("SlectButtonClick.isFire", &b.fire->isFire);
    store.RegisterString("SlectButtonClick.dialogue", &b.fire->dialogue);

    CountdownTimerCheck& clock = *b.clock;
    store.RegisterInt("CountdownTimerCheck.PeopEventCount", &clock.PeopEventCount);
    store.RegisterBool("CountdownTimerCheck.isStart", &clock.isStart);
    store.RegisterInt("CountdownTimerCheck.eventId", &clock.eventId);
    store.RegisterInt("CountdownTimerCheck.eventId14", &clock.eventId14);
    store.RegisterInt("CountdownTimerCheck.eventNumber", &clock.eventNumber);
    // Labels whose text the game sets once and does not derive again: the titles the
    // fire leaves behind above level 10, and the open event's texts (which depend on
    // the roll and the stocks at the moment of the choice). The label's own text is
    // what gets saved, so a save made at any moment holds what is on screen.
    store.RegisterText("CountdownTimerCheck.houseButtonText", clock.houseButtonText);
    store.RegisterText("CountdownTimerCheck.fireButtonText", clock.fireButtonText);
    store.RegisterText("CountdownTimerCheck.eventPlaneText", clock.eventPlaneText);
    store.RegisterText("CountdownTimerCheck.eventDescriptiveText", clock.eventDescriptiveText);
    store.RegisterText("CountdownTimerCheck.eventButton01Text", clock.eventButton01Text);
    store.RegisterText("CountdownTimerCheck.eventButton02Text", clock.eventButton02Text);
    store.RegisterText("SlectEventButtonClick.eventButton03Text", b.events->eventButton03Text);
    store.RegisterInt("SlectEventButtonClick.random", &b.events->random);

    store.Register("LogHistory.texts", &b.logHistory->texts, host::Persist::Yes,
                   host::Sense::Text(LogHistory::kMostBytes));

    for (const auto& f : kUnlockFlags)
        store.RegisterBool(std::string("Unlock.") + f.name, &(b.unlock->*f.member));

    // The scene's periods and cooldowns: readable and settable for tests and bots,
    // never saved, so that a change of content/settings.json counts in old games too.
    store.RegisterFloat("CountdownTimerCheck.fireTime", &clock.fireTime, host::Persist::No);
    store.RegisterFloat("CountdownTimerCheck.eventTime", &clock.eventTime, host::Persist::No);
    for (const auto& [id, cooldown] : b.cooldowns)
        store.RegisterFloat("ButtonCooldown[" + id + "].maxCD", &cooldown->maxCD, host::Persist::No);
}

}  // namespace

void RegisterVillageSave(host::SaveStore& store, const VillageHandles& village, const Behaviours& b) {
    RegisterNumbers(store, b);
    RegisterVillage(store, b);
    for (host::Object* o : village.shownState) store.RegisterShown(o);
    for (host::ui::Button* button : village.oneTimeButtons) store.RegisterInteractable(button);
}

}  // namespace scene
