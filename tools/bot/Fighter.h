#pragma once
// The bot in a fight: strikes with the strongest weapon whose button is ready,
// binds a strong enemy with the lasso, and heals with medicine or cured meat when
// the enemy's next strikes could finish the walker.
#include "tools/bot/Forecast.h"
#include "tools/bot/Session.h"

namespace bot {

class Fighter {
public:
    explicit Fighter(Session& session) : s_(session) {}

    // Called every frame while the battle panel is shown. `baconKept`: cured meat
    // the walk home needs, which the bot eats only to stay alive.
    void Act(float baconKept);
    // Called when a fight begins (its panel first seen).
    void Begin() { lassoThrown_ = false; }

private:
    bool Heal(float baconKept);
    bool Bind();
    void Strike();

    Session& s_;
    bool lassoThrown_ = false;
};

}  // namespace bot
