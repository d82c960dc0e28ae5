#pragma once
// On the walker's sight circle: fog that the circle touches is hidden for good.
#include "host/Behaviour.h"

class RemoveFog : public host::Behaviour {
public:
    void OnTriggerEnter2D(host::Collider2D& other) override;
};
