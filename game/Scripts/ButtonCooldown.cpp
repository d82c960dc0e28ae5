#include "game/Scripts/ButtonCooldown.h"

#include <algorithm>

namespace {

// Frames of 1/60 s do not add up to a whole second exactly in float; what is left
// after the last frame of a cooldown is far below this.
constexpr float kDoneBelow = 1e-4f;

}  // namespace

void ButtonCooldown::Start() {
    button = host::As<host::ui::Button>(&gameObject());
    // The overlay shows the time left, which is none until the first press.
    if (imageCD) imageCD->SetFillAmount(currentCD > 0 && maxCD > 0 ? currentCD / maxCD : 0);
}

void ButtonCooldown::StartCooldown() {
    if (!button) button = host::As<host::ui::Button>(&gameObject());
    // Without a cooldown there is nothing to wait for, and nothing would ever enable
    // the button again.
    if (maxCD <= 0) return;
    currentCD = maxCD;
    if (imageCD) imageCD->SetFillAmount(1);
    if (button) button->SetInteractable(false);
}

void ButtonCooldown::Update() {
    if (currentCD <= 0) return;
    currentCD = std::clamp(currentCD - deltaTime(), 0.0f, maxCD);
    if (currentCD < kDoneBelow) currentCD = 0;
    if (imageCD) imageCD->SetFillAmount(currentCD / maxCD);
    if (currentCD <= 0 && button) button->SetInteractable(true);
}
