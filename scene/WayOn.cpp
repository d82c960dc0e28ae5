/*
 * Makes sure a restored scene has a button to press, in two passes over the world's objects. The
 * first closes modal panels that offer none and closes hidden ones again if they have a closer.
 * The second looks for a button outside the modal panels and calls goHome if there is none.
 */
#include "scene/WayOn.h"

#include <string_view>

#include "host/Ui.h"

namespace scene {
namespace {

bool IsModal(const host::Object& o) {
    // Styles are words apart by spaces.
    std::string_view styles = o.style;
    while (!styles.empty()) {
        // With "wide modal", "wide" doesn't match, five characters are dropped and "modal" does.
        // Without a space, substr takes the whole rest.
        const std::size_t space = styles.find(' ');
        if (styles.substr(0, space) == "modal") return true;
        if (space == std::string_view::npos) break;
        styles.remove_prefix(space + 1);
    }
    return false;
}

// A button to press beside the panels that cover the screen: what is left once
// they are closed.
bool CanPressBesidePanels(const host::Object& under) {
    if (IsModal(under)) return false;
    if (!under.activeInHierarchy()) return false;
    if (auto* button = host::As<host::ui::Button>(&under); button && button->interactable()) return true;
    for (const host::Object* child : under.children())
        if (CanPressBesidePanels(*child)) return true;
    return false;
}

}  // namespace

bool CanPressSomething(const host::Object& under) {
    if (!under.activeInHierarchy()) return false;
    if (auto* button = host::As<host::ui::Button>(&under); button && button->interactable()) return true;
    for (const host::Object* child : under.children())
        if (CanPressSomething(*child)) return true;
    return false;
}

std::string KeepAWayOn(host::World& world, const WaysOn& ways) {
    bool changed = false;
    for (host::Object* o : world.objects()) {
        if (!IsModal(*o)) continue;
        auto closer = ways.closers.find(o->id());
        const bool stranding = o->activeInHierarchy() && !CanPressSomething(*o);
        // A panel switched on under a hidden parent isn't stranding and is left alone, as is a
        // hidden one without a closer.
        if (!stranding && (o->activeSelf() || closer == ways.closers.end())) continue;
        if (closer != ways.closers.end())
            closer->second();
        else
            o->SetActive(false);
        changed = changed || stranding;
    }
    bool besidePanels = false;
    for (const host::Object* o : world.objects())
        if (!o->parent() && CanPressBesidePanels(*o)) besidePanels = true;
    if (!besidePanels) {
        ways.goHome();
        changed = true;
    }
    return changed ? "存档中的画面无处可点，已回到可以操作的画面。" : "";
}

}  // namespace scene
