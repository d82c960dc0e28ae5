#pragma once
// What each saved value of the scene may hold, besides its type: a save's value
// outside it is brought within it when the game loads (and the load names it).
// The bounds are the rules' own where the rules set one (ten traps, twenty huts,
// the story's seven steps) and otherwise a ceiling far above anything play
// reaches, so that no doctored count can run a loop for ever, overflow an int or
// drive a stock to infinity within any length of play.
#include "host/SaveStore.h"

namespace scene {

// Gives every key the scene registers its sense; call after the registrations
// and before the load. Keys it does not know keep the store's type checks only.
void GiveSaveSenses(host::SaveStore& store);

}  // namespace scene
