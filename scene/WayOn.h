#pragma once
// After a load, the screens the save restored must leave the player something to
// press. A save can say otherwise (an edited export, a shared save, a fault of an
// older build): the battle panel shown with no fight in it, the event panel shown
// without its buttons, the village and the map both hidden.
#include <functional>
#include <map>
#include <string>

#include "host/World.h"

namespace scene {

struct WaysOn {
    // Brings back the village; called when nothing at all could be pressed.
    std::function<void()> goHome;
    // How the game closes a panel, by the panel's id, where closing does more than
    // hide it (the event panel's close puts its buttons back for the next event).
    std::map<std::string, std::function<void()>> closers;
};

// The panels that cover the screen are the objects of style "modal". Each one
// that is shown and offers nothing to press is closed, and each hidden one that
// has a closer is closed again, so that it opens as the game left it; then, if
// nothing beside the panels can be pressed (nothing would be left once they
// close), the village is brought back. Call after the load and before the scene
// starts. Returns a plain message for the player when a shown screen changed.
std::string KeepAWayOn(host::World& world, const WaysOn& ways);

// Whether something under `under` can be pressed now: a button shown with all
// it sits in, and interactable.
bool CanPressSomething(const host::Object& under);

}  // namespace scene
