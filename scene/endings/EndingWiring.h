#pragma once
// Attaches the endings' behaviours: each ending site, and the death panel's
// button; FrameOrder.cpp says in which order.
namespace scene {

class Wiring;

void AttachSites(Wiring& w);
void AttachLeaveButton(Wiring& w);

}  // namespace scene
