// SKELETON: empty bodies so that the expedition classes link while they are written.
#include "game/Scripts/LeaveButton.h"

void LeaveButton::Leave() {}
