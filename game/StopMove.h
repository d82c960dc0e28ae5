#pragma once
// Holds the walker still while its object (a panel) is shown.
#include "host/Behaviour.h"

class Player;

class StopMove : public host::Behaviour {
public:
    ::Player* player = nullptr;

    void Update() override;
};
