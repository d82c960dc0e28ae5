#pragma once
// The death panel's button: closes the panel, and the player is in the village.
#include "host/Behaviour.h"
#include "host/Object.h"

class LeaveButton : public host::Behaviour {
public:
    host::Object* DeadPlane = nullptr;

    void Leave();
};
