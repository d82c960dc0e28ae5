/*
 * Hides the death panel and leaves the walker and counts untouched.
 */
#include "game/Scripts/LeaveButton.h"

void LeaveButton::Leave() {
    DeadPlane->SetActive(false);
}
