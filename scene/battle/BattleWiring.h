#pragma once
// Attaches the fights' behaviours; FrameOrder.cpp says in which order. For now
// only the encounter manager's switch, which departure turns on.
namespace scene {

class Wiring;

void AttachEncounters(Wiring& w);

}  // namespace scene
