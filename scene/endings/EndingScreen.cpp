/*
 * Makes the death panel, then one final screen for each site of the content, all hidden, and
 * returns pointers to them. Each panel is also listed in shownState, from which the save code
 * registers its visibility.
 */
#include "scene/endings/EndingScreen.h"

namespace scene {

namespace {
constexpr const char* kWakeUpCaption = "起身";
}  // namespace

EndingHandles BuildEndings(host::World& world, host::Object* root, const MapContent& content) {
    EndingHandles h;
    NodeBuilder nodes(world, h.made);
    h.deadPlane = &nodes.Group("deadPlane", root, "modal", false);
    h.shownState.push_back(h.deadPlane);
    h.deadPlaneNameText01 = &nodes.Label("deadPlaneNameText01", h.deadPlane, "", "title");
    h.deadPlaneDescriptiveText01 = &nodes.Label("deadPlaneDescriptiveText01", h.deadPlane, "", "description");
    h.deadPlaneLostText = &nodes.Label("deadPlaneLostText", h.deadPlane, "", "description");
    h.leave = &nodes.Button("Leave", h.deadPlane, kWakeUpCaption);

    // The final screens' texts are ours: the game writes none of them.
    for (const MapSite& site : content.sites) {
        const std::string prefix = "site/" + site.id;
        FinalScreenNodes f;
        f.siteId = site.id;
        // A child of the root rather than of the death panel, so it does not depend on that panel
        // being shown. The site's id in the prefix keeps the screens' node ids apart.
        f.overPlane02 = &nodes.Group(prefix + "/overPlane02", root, "final", false);
        h.shownState.push_back(f.overPlane02);
        f.title = &nodes.Label(prefix + "/finalTitle", f.overPlane02, site.final.title, "title");
        f.text = &nodes.Label(prefix + "/finalText", f.overPlane02, site.final.text, "description");
        f.overButton = &nodes.Button(prefix + "/overButton", f.overPlane02, site.final.quit);
        h.finals.push_back(f);
    }
    return h;
}

}  // namespace scene
