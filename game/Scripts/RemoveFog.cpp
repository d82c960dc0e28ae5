// SKELETON: empty bodies so that the expedition classes link while they are written.
#include "game/Scripts/RemoveFog.h"

void RemoveFog::OnTriggerEnter2D(host::Collider2D& /*other*/) {}
