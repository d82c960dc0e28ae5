#pragma once
// Opens its place's loot panel by itself, once, after the place has been used.
#include "host/Behaviour.h"

class place;

class otherGoods : public host::Behaviour {
public:
    ::place* place = nullptr;
    bool isGoodsOpen = false;
    int a = 0;  // private in spirit: 1 once the panel was opened; public for saves

    void Update() override;

private:
    bool closeBound_ = false;  // button03 runs the place's LevelGoodsPlane
};
