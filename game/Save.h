#pragma once
// Keeps the game's progress: everything the scene registered with the save store
// is written every two minutes.
#include "host/Behaviour.h"
#include "host/Routine.h"

class Save : public host::Behaviour {
public:
    static constexpr double kPeriodSeconds = 120;

    void Start() override;

private:
    host::Routine Autosave();
};
