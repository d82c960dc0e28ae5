/*
 * Registers the death panel's three texts, six flags of each ending site, and the visibility of
 * the death panel and final screens. It reads the encounter manager and the sites through the
 * behaviours, so those must be attached first.
 */
#include "scene/endings/EndingSave.h"

#include "game/Scripts/EncountersEnemyManager.h"
#include "game/Scripts/GameOverEvent.h"

namespace scene {

void RegisterEndingSave(host::SaveStore& store, const Screens& screens, const Behaviours& b) {
    store.RegisterText("EncountersEnemyManager.deadPlaneNameText01", b.encounters->deadPlaneNameText01);
    store.RegisterText("EncountersEnemyManager.deadPlaneDescriptiveText01",
                       b.encounters->deadPlaneDescriptiveText01);
    store.RegisterText("EncountersEnemyManager.deadPlaneLostText", b.encounters->deadPlaneLostText);
    // Sites and their map nodes are paired by position alone, so both lists must keep the same
    // order. A site with id "x" gets keys such as "GameOverEvent[x].isCondition".
    for (std::size_t i = 0; i < b.sites.size(); ++i) {
        GameOverEvent& site = *b.sites[i];
        const std::string key = "GameOverEvent[" + screens.map.sites[i].content->id + "].";
        const std::pair<const char*, bool GameOverEvent::*> flags[] = {
            {"feiChuan", &GameOverEvent::feiChuan},
            {"bingDuZhaDan", &GameOverEvent::bingDuZhaDan},
            {"anLeTianShi", &GameOverEvent::anLeTianShi},
            {"kongZhiZhongShu", &GameOverEvent::kongZhiZhongShu},
            {"isCondition", &GameOverEvent::isCondition},
            {"isOpenThis", &GameOverEvent::isOpenThis},
        };
        // The store receives the address of the site's own field, not of a local copy.
        for (const auto& [name, flag] : flags)
            store.RegisterBool(key + name, &(site.*flag), host::Persist::No);
    }
    for (host::Object* o : screens.endings.shownState) store.RegisterShown(o);
}

}  // namespace scene
