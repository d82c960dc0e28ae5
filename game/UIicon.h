#pragma once
// A place's map icon, faded while its place is marked as used.
#include "host/Behaviour.h"
#include "host/Ui.h"

class place;

class UIicon : public host::Behaviour {
public:
    host::ui::Sprite* mapSprite = nullptr;  // looked up on its own object at start
    ::place* place = nullptr;

    void Start() override;
    void Update() override;
};
