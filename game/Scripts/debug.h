#pragma once
// Developer control: fills the village store for testing.
#include "host/Behaviour.h"

class goods;

class debug : public host::Behaviour {
public:
    ::goods* goods = nullptr;

    // Sets every common stock to 99999 and the population to 2.
    void goodsAdd();
};
