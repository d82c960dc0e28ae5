#pragma once
// Keeps the main camera on the walker, so that the map scrolls as it walks.
#include "host/Behaviour.h"
#include "host/Object.h"

namespace scene {

class CameraFollow : public host::Behaviour {
public:
    host::Object* target = nullptr;

    void Update() override;
};

}  // namespace scene
