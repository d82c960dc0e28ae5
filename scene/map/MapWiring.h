#pragma once
// Attaches the game's behaviours to the expedition view; FrameOrder.cpp says in
// which order.
namespace scene {

class Wiring;

void AttachRucksackPanel(Wiring& w);
void AttachWalker(Wiring& w);
void AttachRemoveFog(Wiring& w);
void AttachStopMove(Wiring& w);
void AttachHpCheck(Wiring& w);
void AttachChainWays(Wiring& w);
void AttachPlaces(Wiring& w);
void AttachIcons(Wiring& w);
void AttachLootCompanions(Wiring& w);
void AttachHudMirror(Wiring& w);
void AttachTargetMark(Wiring& w);
void AttachCameraFollow(Wiring& w);

}  // namespace scene
