#pragma once
// Small helpers that make the UI nodes of the scene with an id and a style hint
// for the renderer. The order of creation is the order on screen. Every node made
// is also kept in an index by id, which the builder hands over with the rest of
// its handles.
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/Ui.h"
#include "host/World.h"

namespace scene {

// Every node a screen's builder made, by id. Nothing walks it in order: a hash
// map, as the world's own index, finds an id sooner than a tree of comparisons.
// Its keys are views of the nodes' own ids, which live as long as the world.
using NodeIndex = std::unordered_map<std::string_view, host::Object*>;

class NodeBuilder {
public:
    NodeBuilder(host::World& world, NodeIndex& made) : world_(world), made_(made) {}

    host::Object& Group(const std::string& id, host::Object* parent, const std::string& style,
                        bool shown = true);
    host::ui::Text& Label(const std::string& id, host::Object* parent, const std::string& text,
                          const std::string& style = "label");
    // A button with its caption as a child label; the label's id is `labelId`, or
    // "<id>/label" when none is given.
    host::ui::Button& Button(const std::string& id, host::Object* parent, const std::string& caption,
                             const std::string& style = "button", const std::string& labelId = "");
    host::ui::Image& Image(const std::string& id, host::Object* parent, const std::string& style);
    host::ui::ScrollLog& Log(const std::string& id, host::Object* parent, const std::string& style);
    host::ui::Sprite& Sprite(const std::string& id, host::Object* parent, const std::string& style);
    host::ui::Animator& Animator(const std::string& id, host::Object* parent, const std::string& style);

    // A row: its caption, then its count label and its rate label where it has them.
    host::Object& Row(const std::string& id, host::Object* parent, const char* caption, const char* count,
                      const char* rate = nullptr, bool shown = true);
    // "负重 load / limit".
    host::Object& LoadRow(const std::string& id, host::Object* parent, const char* load, const char* limit);

private:
    template <class T>
    T& Make(const std::string& id, host::Object* parent, const std::string& style);

    host::World& world_;
    NodeIndex& made_;
};

}  // namespace scene
