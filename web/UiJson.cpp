/*
 * Turns UI objects into JSON nodes, either for a whole world or for a given list of changed
 * objects. Both public methods go through Node, whose flag decides whether the identifying fields
 * are included. Node also keeps a count per message log of the bubbles already handed out, so
 * calls on one UiJson depend on those before it, and each result has to be delivered in order.
 */
#include "web/UiJson.h"

#include "host/Ui.h"

namespace web {

namespace {

using host::Json;

Json ColorJson(const host::Color& c) {
    return Json::NewArray({c.r, c.g, c.b, c.a});
}

Json Vec3Json(const host::Vec3& v) {
    return Json::NewArray({v.x, v.y, v.z});
}

}  // namespace

Json UiJson::Node(const host::Object& o, bool full) {
    Json j = Json::NewObject();
    j["id"] = o.id();
    j["kind"] = o.Kind();
    j["active"] = o.activeSelf();
    if (full) {
        j["name"] = o.name();
        // A node without a parent gets an empty string, so the key is present in every full node.
        j["parent"] = o.parent() ? o.parent()->id() : std::string();
        if (!o.style.empty()) j["style"] = o.style;
        if (!o.tag.empty()) j["tag"] = o.tag;
    }
    // Positions matter only to the map; the tree leaves out the common defaults.
    const host::Vec3& p = o.position();
    // A change entry carries the position even at the origin, so a node moved back to 0, 0, 0 is
    // still reported.
    if (!full || p.x != 0 || p.y != 0 || p.z != 0) j["pos"] = Vec3Json(p);
    const host::Vec3& s = o.scale();
    if (s.x != 1 || s.y != 1 || s.z != 1) j["scale"] = Vec3Json(s);

    if (auto* t = dynamic_cast<const host::ui::Text*>(&o)) {
        j["text"] = t->text();
        j["color"] = ColorJson(t->color());
    } else if (auto* b = dynamic_cast<const host::ui::Button*>(&o)) {
        j["interactable"] = b->interactable();
    } else if (auto* i = dynamic_cast<const host::ui::Image*>(&o)) {
        j["color"] = ColorJson(i->color());
        j["fill"] = i->fillAmount();
    } else if (auto* log = dynamic_cast<const host::ui::ScrollLog*>(&o)) {
        // A log seen for the first time starts at 0. With 3 bubbles sent and 5 present, "from" is
        // 3, "bubbles" holds the last two, and the count becomes 5; it is a reference, so "from"
        // must be written before the update.
        std::size_t& sent = sentBubbles_[log];
        const auto& bubbles = log->bubbles();
        Json added = Json::NewArray();
        for (std::size_t k = sent; k < bubbles.size(); ++k) added.PushBack(bubbles[k].text);
        j["from"] = sent;
        j["bubbles"] = std::move(added);
        j["content"] = Json::NewArray({log->contentSize().x, log->contentSize().y});
        sent = bubbles.size();
    } else if (auto* sp = dynamic_cast<const host::ui::Sprite*>(&o)) {
        j["color"] = ColorJson(sp->color());
    } else if (auto* a = dynamic_cast<const host::ui::Animator*>(&o)) {
        j["state"] = a->state();
        // The same state played again must show again (two hits of the same damage):
        // the page tells the plays apart by when each began.
        j["start"] = a->stateStart();
    }
    return j;
}

Json UiJson::Tree(const host::World& world) {
    Json nodes = Json::NewArray();
    for (const host::Object* o : world.objects()) nodes.PushBack(Node(*o, true));
    return nodes;
}

Json UiJson::Changes(const std::vector<host::Object*>& changed) {
    Json nodes = Json::NewArray();
    for (const host::Object* o : changed) nodes.PushBack(Node(*o, false));
    return nodes;
}

}  // namespace web
