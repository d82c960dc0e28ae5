#pragma once
// Small helpers that make the UI nodes of the scene with an id and a style hint
// for the renderer. The order of creation is the order on screen.
#include <string>

#include "host/Ui.h"
#include "host/World.h"

namespace scene {

class NodeBuilder {
public:
    explicit NodeBuilder(host::World& world) : world_(world) {}

    host::Object& Group(const std::string& id, host::Object* parent, const std::string& style,
                        bool shown = true);
    host::ui::Text& Label(const std::string& id, host::Object* parent, const std::string& text,
                          const std::string& style = "label");
    // A button with its caption as a child label; the label's id is `labelId`, or
    // "<id>/label" when none is given.
    host::ui::Button& Button(const std::string& id, host::Object* parent, const std::string& caption,
                             const std::string& style = "button", const std::string& labelId = "");

    host::World& world() const { return world_; }

private:
    host::World& world_;
};

}  // namespace scene
