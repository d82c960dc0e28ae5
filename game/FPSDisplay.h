#pragma once
// Fixes the frame rate the game asks of the host.
#include "host/Behaviour.h"

class FPSDisplay : public host::Behaviour {
public:
    int size = 20;  // nothing reads it

    void Start() override;
};
