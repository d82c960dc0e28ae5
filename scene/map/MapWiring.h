#pragma once
// Attaches the game's behaviours to the expedition view; FrameOrder.cpp says in
// which order.
namespace scene {

class Wiring;

void AttachRucksackPanel(Wiring& w);
void AttachWayHome(Wiring& w);

}  // namespace scene
