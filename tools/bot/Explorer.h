#pragma once
// The bot on the expedition map. In the village it decides whether a trip is worth
// making and packs for it; on the map it picks the next place worth the walk that
// its water, cured meat and weapons allow, walks there tap by tap, answers every
// panel that opens (places, loot, fights, chains, ending sites) and comes home
// before the food or the water runs out.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "host/Math.h"
#include "scene/MapContent.h"
#include "tools/bot/Fighter.h"
#include "tools/bot/Forecast.h"
#include "tools/bot/Journal.h"
#include "tools/bot/Packer.h"
#include "tools/bot/Session.h"
#include "tools/bot/Steward.h"
#include "tools/bot/Supplies.h"

namespace bot {

class Explorer {
public:
    struct Hooks {
        std::function<void(const std::string& site)> atEndingDoor;  // just before entering
        std::function<void(const std::string& site)> endingSeen;    // the final screen is up
        std::function<void(const std::string& line)> note;          // what happened, for the log
    };

    Explorer(Session& session, const scene::MapContent& map, const Tuning& tuning, Journal& journal,
             Steward& steward, Hooks hooks);

    // In the village: packing for a trip, one tap at a time. Busy while there is
    // more to pack, then Ready when a trip is worth making now, NoTrip when not.
    enum class Packing { Busy, Ready, NoTrip };
    void BeginPacking();
    Packing PackStep();
    // Sets out (the rucksack packed); false when the tap did not happen yet.
    bool Depart();
    // Every frame while the map is shown.
    void Step();
    // Why no trip is made: the places worth going to and what holds each back.
    std::vector<std::string> Explain() const;
    // Whether an ending's final screen is up (the map is hidden then); tells the hook.
    bool FinalScreen();
    // The walker has died: a place whose fight it lost is not done with.
    void OnDeath();

private:
    // A place or an ending site the bot may walk to.
    struct Spot {
        std::string id, node;
        host::Vec2 at;
        const scene::MapPlace* place = nullptr;
        const scene::MapSite* site = nullptr;
    };

    // Panels first: each returns true when it handled one this frame.
    bool HandleFight();
    bool HandleBattleLoot();
    bool HandlePlacePanels();
    bool HandleSitePanels();
    void Walk();
    // The id of the panel on screen (the first the bot answers), or empty.
    std::string PanelUp() const;

    void DecidePlace(const Spot& spot);
    void DecideSite(const Spot& spot);
    // The best spot to go to next from here, or null to go home.
    const Spot* ChooseTarget() const;
    float Worth(const Spot& spot) const;
    float LootWorth(const scene::MapLoot& loot) const;
    bool Reachable(const Spot& spot) const;
    std::string Obstacle(const Spot& spot) const;
    // `rested`: the walker comes to the fight at full HP (after a walk on cured meat).
    bool FightsWinnable(const std::vector<Foe>& foes, bool rested = true) const;
    bool ChainWinnable(const scene::MapPlace& place, bool rested = true) const;
    // The enemy of a place's fight as the bot knows it: from the map when it plays
    // fast; as a person, the one met there before, or a guess from the ring.
    Foe FoeAt(const scene::MapPlace& place) const;
    bool BetterThanLastTime(const scene::MapPlace& place) const;
    bool Human() const { return s_.mode() == Mode::Human; }
    // As a person: whether the fog has shown the spot yet.
    bool Known(const Spot& spot) const;
    float HumanWorth(const Spot& spot) const;
    void ReadSite(const Spot& spot);
    // As a person: the fogged point most worth walking to, or false when no trip
    // that comes back can reach one.
    bool ExploreTarget(host::Vec2* point) const;
    bool ZoneSafe(float distance) const;
    bool Available(const Spot& spot) const;
    bool MineHeld(const scene::MapPlace& place) const;
    bool OnMap(const Spot& spot) const;
    const Spot* Find(const std::string& id) const;
    int CoresNeeded() const;

    float BaconNeededHome() const;
    bool WaterLastsHome() const;
    bool RefugeOpen(const Spot& spot) const;
    const Spot* RefugeOnTheWay() const;

    host::Vec2 AroundHome(host::Vec2 goal) const;
    void TapToward(host::Vec2 goal);
    host::Vec2 Here() const;

    Session& s_;
    const scene::MapContent& map_;
    Tuning tuning_;
    Journal& journal_;
    Steward& steward_;
    Hooks hooks_;
    Fighter fighter_;
    Packer packer_;
    Supplies supplies_;
    std::vector<Spot> spots_;
    std::set<std::string> skipped_;  // left this trip: not worth another look until home
    const Spot* target_ = nullptr;
    bool goingHome_ = false;
    bool wasGoingHome_ = false;
    const Spot* lastTarget_ = nullptr;
    // Where the walk goes to see what the fog hides, when no known spot calls.
    bool exploring_ = false;
    host::Vec2 explore_{};
    std::string fightAt_;  // the place whose fight was begun, until it is won
    bool inFight_ = false;
    Kit fightKit_;  // what the walker took into that fight
    long long lastTap_ = -1000;
    std::string panel_;
    long long panelSince_ = 0;
};

}  // namespace bot
