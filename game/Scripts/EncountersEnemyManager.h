#pragma once
// The encounter manager. For now only the switch that departure turns on; the
// encounters and the fights come with the expedition.
#include "host/Behaviour.h"

class EncountersEnemyManager : public host::Behaviour {
public:
    bool isEncountersEnemy = false;
};
