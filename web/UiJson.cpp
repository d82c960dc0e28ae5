#include "web/UiJson.h"

#include "host/Ui.h"

namespace web {

namespace {

using nlohmann::json;

json ColorJson(const host::Color& c) {
    return json::array({c.r, c.g, c.b, c.a});
}

json Vec3Json(const host::Vec3& v) {
    return json::array({v.x, v.y, v.z});
}

}  // namespace

json UiJson::Node(const host::Object& o, bool full) {
    json j = json::object();
    j["id"] = o.id();
    j["kind"] = o.Kind();
    j["active"] = o.activeSelf();
    if (full) {
        j["name"] = o.name();
        j["parent"] = o.parent() ? o.parent()->id() : std::string();
        if (!o.style.empty()) j["style"] = o.style;
        if (!o.tag.empty()) j["tag"] = o.tag;
    }
    // Positions matter only to the map; the tree leaves out the common defaults.
    const host::Vec3& p = o.position();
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
        std::size_t& sent = sentBubbles_[log];
        const auto& bubbles = log->bubbles();
        json added = json::array();
        for (std::size_t k = sent; k < bubbles.size(); ++k) added.push_back(bubbles[k].text);
        j["from"] = sent;
        j["bubbles"] = std::move(added);
        j["content"] = json::array({log->contentSize().x, log->contentSize().y});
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

json UiJson::Tree(const host::World& world) {
    json nodes = json::array();
    for (const host::Object* o : world.objects()) nodes.push_back(Node(*o, true));
    return nodes;
}

json UiJson::Changes(const std::vector<host::Object*>& changed) {
    json nodes = json::array();
    for (const host::Object* o : changed) nodes.push_back(Node(*o, false));
    return nodes;
}

std::string UiJson::Dump(const json& j) {
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace web
