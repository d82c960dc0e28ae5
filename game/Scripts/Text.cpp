/*
 * Connects the button on its object to a handler that logs the number a.
 */
#include "game/Scripts/Text.h"

#include "host/FloatText.h"
#include "host/World.h"

void Text::Start() {
    button = host::As<host::ui::Button>(&gameObject());
    if (button) button->AddListener([this] { Asdquatr(); });
}

void Text::Asdquatr() {
    world().devLog().Write(host::FloatText(a));
}
