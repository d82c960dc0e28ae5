#pragma once
// The bot packing the rucksack in the village for a trip, one tap at a time: one of
// every weapon, a little medicine, a torch and lassos, then cured meat to fill the
// load.
#include <string>
#include <vector>

#include "tools/bot/Session.h"
#include "tools/bot/Steward.h"

namespace bot {

class Packer {
public:
    Packer(Session& session, Steward& steward) : s_(session), steward_(steward) {}

    // Works out what this trip takes from what the village and the rucksack hold.
    void Begin();
    // One tap of packing; false once everything is as wanted (or cannot move).
    bool Step();

private:
    // How many of an item the trip takes: Belongings.<stem>Belongings, packed with
    // Add<packStem>BelongingsNumber.
    struct Want {
        std::string stem, packStem;
        float count;
        bool settled = false;
    };
    bool PackOne(Want& want);
    float WeightOf(const std::string& stem) const;

    Session& s_;
    Steward& steward_;
    std::vector<Want> packing_;
    bool baconSettled_ = false;
    float baconWanted_ = 0;
};

}  // namespace bot
