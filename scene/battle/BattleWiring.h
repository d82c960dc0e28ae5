#pragma once
// Attaches the fights' behaviours: the encounter manager, both fighters, the
// battle panel's buttons and the continue buttons of chained places;
// FrameOrder.cpp says in which order.
namespace scene {

class Wiring;

void AttachEncounters(Wiring& w);
void AttachPlayer01(Wiring& w);
void AttachEnemy(Wiring& w);
void AttachBattleButtons(Wiring& w);
void AttachContinueButtons(Wiring& w);

}  // namespace scene
