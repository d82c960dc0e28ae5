#pragma once
// The low-HP warning: shown below a third of the maximum while the walker is out.
#include "host/Behaviour.h"
#include "host/Object.h"

class Player;

class HpCheck : public host::Behaviour {
public:
    ::Player* player = nullptr;
    host::Object* playerObj = nullptr;
    host::Object* HPChickImg = nullptr;

    void Update() override;
};
