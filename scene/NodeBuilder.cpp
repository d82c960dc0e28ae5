#include "scene/NodeBuilder.h"

namespace scene {

host::Object& NodeBuilder::Group(const std::string& id, host::Object* parent, const std::string& style,
                                 bool shown) {
    auto& o = world_.Create<host::Object>(id, parent, id);
    o.style = style;
    o.SetActive(shown);
    return o;
}

host::ui::Text& NodeBuilder::Label(const std::string& id, host::Object* parent, const std::string& text,
                                   const std::string& style) {
    auto& t = world_.Create<host::ui::Text>(id, parent, id);
    t.style = style;
    t.SetText(text);
    return t;
}

host::ui::Button& NodeBuilder::Button(const std::string& id, host::Object* parent, const std::string& caption,
                                      const std::string& style, const std::string& labelId) {
    auto& b = world_.Create<host::ui::Button>(id, parent, id);
    b.style = style;
    Label(labelId.empty() ? id + "/label" : labelId, &b, caption, "caption");
    return b;
}

}  // namespace scene
