#pragma once
// What each of the game's polling rules reads, for the gates that let them run
// only when it has changed (host/Gate.h). Each slot of the frame order that
// attaches such a rule names its gate here; they are set up once every slot has
// attached its behaviours, as some rules read behaviours attached after them.
//
// A rule's own fields that nothing but its own run and the save store writes (the
// unlock rules' flags, a handler's start-up flags, a place's kind) need not be
// looked at between runs: a gate sees the store's writes, and compares the fields
// a run may change around the run (Keeps). Whatever else a rule reads is named
// (Reads): the store's and the rucksack's numbers, other objects' fields, and the
// nodes it reads or writes.
#include <span>

namespace host {
class Behaviour;
}

namespace scene {

class Wiring;

using Attached = std::span<host::Behaviour* const>;

void GateStore(Wiring& w, Attached attached);
void GateActionHandlers(Wiring& w, Attached attached);
void GatePriceTags(Wiring& w, Attached attached);
void GateCooldowns(Wiring& w, Attached attached);
void GateUnlock(Wiring& w, Attached attached);
void GateOverview(Wiring& w, Attached attached);
void GateVillageLists(Wiring& w, Attached attached);
void GateRucksackPanel(Wiring& w, Attached attached);
void GatePackingRows(Wiring& w, Attached attached);
void GateRucksackLabels(Wiring& w, Attached attached);
void GateRucksack(Wiring& w, Attached attached);
void GatePlaces(Wiring& w, Attached attached);
void GateIcons(Wiring& w, Attached attached);
void GateLootCompanions(Wiring& w, Attached attached);
void GateClock(Wiring& w, Attached attached);
void GateStockBar(Wiring& w, Attached attached);
void GateSites(Wiring& w, Attached attached);
void GateBattleButtons(Wiring& w, Attached attached);
void GateLogHistory(Wiring& w, Attached attached);

}  // namespace scene
