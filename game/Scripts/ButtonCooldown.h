#pragma once
// Greys a button out for maxCD seconds after a press; an overlay shows the time left.
#include "host/Behaviour.h"
#include "host/Ui.h"

class ButtonCooldown : public host::Behaviour {
public:
    float maxCD = 1;
    float currentCD = 0;
    host::ui::Image* imageCD = nullptr;

    void Start() override;  // finds the button on the same object
    void Update() override;
    void StartCooldown();

private:
    host::ui::Button* button = nullptr;
};
