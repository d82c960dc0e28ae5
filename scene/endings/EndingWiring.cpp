/*
 * Attaches the ending behaviour to each site on the map and the leave behaviour to the death
 * panel's button. Each site draws on three sources: its map nodes, its texts in the map content
 * and its final screen from the endings. AttachSites copies the belongings and encounter manager
 * pointers out of the wiring, so both must be set before it runs.
 */
#include "scene/endings/EndingWiring.h"

#include "game/Scripts/GameOverEvent.h"
#include "game/Scripts/LeaveButton.h"
#include "scene/Wiring.h"

namespace scene {
namespace {

// Turns the one ending value into four flags. Every flag is assigned, so at most one is true and
// the rest are cleared.
void SetEnding(GameOverEvent& site, Ending ending) {
    site.feiChuan = ending == Ending::FeiChuan;
    site.bingDuZhaDan = ending == Ending::BingDuZhaDan;
    site.anLeTianShi = ending == Ending::AnLeTianShi;
    site.kongZhiZhongShu = ending == Ending::KongZhiZhongShu;
}

}  // namespace

// Going on to the final screen hides the map and everything around it: the village
// view, the log and the village events' panel.
void AttachSites(Wiring& w) {
    const Screens& s = w.screens;
    // Looked up before the loop: without it no site is attached at all and w.b.sites gains
    // nothing.
    host::Object* ui = w.Need(s.village.ui, "ui");
    if (!ui) return;
    for (std::size_t i = 0; i < s.map.sites.size(); ++i) {
        const SiteNodes& n = s.map.sites[i];
        // Relies on BuildEndings having made one final screen per site in the same order as the
        // map's sites.
        const FinalScreenNodes& final = s.endings.finals[i];
        const MapSite& c = *n.content;
        auto& site = n.object->AddBehaviour<GameOverEvent>();
        SetEnding(site, c.ending);
        site.belongings = w.b.belongings;
        site.EncountersEnemyManager = w.b.encounters;
        site.eventPlane = n.eventPlane;
        site.eventTextLabel = n.eventTextLabel;
        site.descriptionTextLabel = n.descriptionTextLabel;
        site.button01TextLabel = n.button01TextLabel;
        site.button02TextLabel = n.button02TextLabel;
        site.eventText = c.event.title;
        site.descriptionText = c.event.text;
        site.button02Text = c.event.leave;
        site.button01 = n.button01;
        site.button02 = n.button02;
        site.overPlane = n.overPlane;
        site.overPlaneEventTextLabel = n.overPlaneEventTextLabel;
        site.overPlaneDescriptionTextLabel = n.overPlaneDescriptionTextLabel;
        site.overPlaneButton01TextLabel = n.overPlaneButton01TextLabel;
        site.overPlaneButton02TextLabel = n.overPlaneButton02TextLabel;
        site.overPlaneEventText = c.over.title;
        site.overPlaneDescriptionText = c.over.text;
        site.overPlaneButton01Text = c.over.goOn;
        site.overPlaneButton02Text = c.over.leave;
        site.overPlaneButton01 = n.overPlaneButton01;
        site.overPlaneButton02 = n.overPlaneButton02;
        site.overPlane02 = final.overPlane02;
        site.overButton = final.overButton;
        site.mapObj = s.map.map;
        site.uiObj = ui;
        // Keep this order: RegisterEndingSave takes the id for sites[i] from the map's site i.
        w.b.sites.push_back(&site);
    }
}

void AttachLeaveButton(Wiring& w) {
    const EndingHandles& e = w.screens.endings;
    host::ui::Button* button = w.Need(e.leave, "Leave");
    if (!button) return;
    auto& leave = button->AddBehaviour<LeaveButton>();
    leave.DeadPlane = e.deadPlane;
    // The listener holds a reference to a behaviour on the very button that calls it.
    button->AddListener([&leave] { leave.Leave(); });
}

}  // namespace scene
