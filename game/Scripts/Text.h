#pragma once
// Developer control: a button that writes its number to the developer log.
// (Not the host's label, host::ui::Text.)
#include "host/Behaviour.h"
#include "host/Ui.h"

class Text : public host::Behaviour {
public:
    float a = 0;
    host::ui::Button* button = nullptr;  // the button on this object, found at start

    void Start() override;
    void Asdquatr();
};
