#pragma once
// The bot in the village: keeps the fire, gathers, checks the traps, builds and
// crafts in a fixed order of priorities, trades for what the expeditions need,
// puts villagers on the jobs that feed those needs and answers the village events.
#include <map>
#include <optional>
#include <string>

#include "tools/bot/Session.h"

namespace bot {

// One thing the village should have (Steward.cpp holds the list).
struct PlanEntry;

class Steward {
public:
    explicit Steward(Session& session) : s_(session) {}

    // One look at the village and the presses it calls for. Called a few times a
    // second while the village is shown.
    void Tend();

    // Answers the village event if its panel is open (it can open on the map too).
    bool AnswerEventIfOpen();
    // Cured meat the next expedition may take from the store; the steward keeps
    // the rest for the miners.
    float BaconToSpare() const;
    // Whether the expedition tab is open (the compass is bought).
    bool CanSetOut() const;

private:
    // A press to make, on the tab that shows its button.
    struct Task {
        std::string tab, button;
    };
    // A job by the two spellings its ids use: hunterPeopleRow, AddHunterPeopleNumber.
    struct Job {
        std::string stem, Stem;
        std::string CountKey() const { return "goods." + stem + "PeopleNumber"; }
    };
    std::optional<Task> FireTask() const;
    std::optional<Task> GatherTask() const;
    std::optional<Task> PlanTask();
    std::optional<Task> SaleTask() const;
    std::optional<Task> WorkerTask() const;

    bool Ready(const std::string& id) const;
    bool Served(const PlanEntry& entry) const;
    bool Wanted(const PlanEntry& entry) const;
    bool Unlocked(const PlanEntry& entry) const;
    // Stock above what earlier entries are saving for.
    float Free(const std::string& stockKey) const;
    bool Affordable(const std::string& buttonId) const;
    void Reserve(const std::string& buttonId);
    // What the plan still asks for, by stock: drives the miners and the sales.
    std::map<std::string, float> StillNeeded() const;

    Session& s_;
    std::map<std::string, float> reserved_;
};

}  // namespace bot
