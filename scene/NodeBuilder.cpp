/*
 * Makes nodes in the world through one template, Make, which also styles and indexes them. The
 * public methods choose the node's type and add what it starts with, and the rows are put together
 * from Group and Label. Parents are made before their children, as a child needs its parent's
 * pointer.
 */
#include "scene/NodeBuilder.h"

namespace scene {

template <class T>
T& NodeBuilder::Make(const std::string& id, host::Object* parent, const std::string& style) {
    auto& node = world_.Create<T>(id, parent, id);
    node.style = style;
    // The key views the node's own id, not the parameter, which may be a temporary such as id +
    // "/label" that is gone after the call. An id made twice would leave the later node in the
    // index.
    made_[node.id()] = &node;
    return node;
}

host::Object& NodeBuilder::Group(const std::string& id, host::Object* parent, const std::string& style,
                                 bool shown) {
    auto& o = Make<host::Object>(id, parent, style);
    o.SetActive(shown);
    return o;
}

host::ui::Text& NodeBuilder::Label(const std::string& id, host::Object* parent, const std::string& text,
                                   const std::string& style) {
    auto& t = Make<host::ui::Text>(id, parent, style);
    t.SetText(text);
    return t;
}

host::ui::Button& NodeBuilder::Button(const std::string& id, host::Object* parent, const std::string& caption,
                                      const std::string& style, const std::string& labelId) {
    auto& b = Make<host::ui::Button>(id, parent, style);
    Label(labelId.empty() ? id + "/label" : labelId, &b, caption, "caption");
    return b;
}

host::ui::Image& NodeBuilder::Image(const std::string& id, host::Object* parent, const std::string& style) {
    return Make<host::ui::Image>(id, parent, style);
}

host::ui::ScrollLog& NodeBuilder::Log(const std::string& id, host::Object* parent, const std::string& style) {
    return Make<host::ui::ScrollLog>(id, parent, style);
}

host::ui::Sprite& NodeBuilder::Sprite(const std::string& id, host::Object* parent, const std::string& style) {
    return Make<host::ui::Sprite>(id, parent, style);
}

host::ui::Animator& NodeBuilder::Animator(const std::string& id, host::Object* parent,
                                          const std::string& style) {
    return Make<host::ui::Animator>(id, parent, style);
}

// Only the caption's id is built from the row's: row "wood" gets "wood/name". count and rate are
// whole ids themselves, and a null one leaves its label out.
host::Object& NodeBuilder::Row(const std::string& id, host::Object* parent, const char* caption,
                               const char* count, const char* rate, bool shown) {
    auto& row = Group(id, parent, "row", shown);
    Label(id + "/name", &row, caption);
    if (count) Label(count, &row, "0", "count");
    if (rate) Label(rate, &row, "", "rate");
    return row;
}

// Reads "0 / 10" until the load and limit labels, found by the ids given, are set.
host::Object& NodeBuilder::LoadRow(const std::string& id, host::Object* parent, const char* load,
                                   const char* limit) {
    auto& row = Group(id, parent, "row");
    Label(id + "/name", &row, "负重");
    Label(load, &row, "0", "count");
    Label(id + "/of", &row, "/", "separator");
    Label(limit, &row, "10", "count");
    return row;
}

}  // namespace scene
