#pragma once
// The UI tree as JSON for the page's renderer: the whole tree once, then only the
// nodes that changed. A message log sends only the bubbles the page has not had.
#include <string>
#include <unordered_map>
#include <vector>

#include "host/Json.h"
#include "host/World.h"

namespace web {

class UiJson {
public:
    // Every node, parents before their children, siblings in order.
    host::Json Tree(const host::World& world);
    // The given nodes' current state (as in Tree, without their children).
    host::Json Changes(const std::vector<host::Object*>& changed);

private:
    host::Json Node(const host::Object& o, bool full);
    std::unordered_map<const host::Object*, std::size_t> sentBubbles_;
};

}  // namespace web
