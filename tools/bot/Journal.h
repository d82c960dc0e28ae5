#pragma once
// What the bot remembers across its trips: the places it has finished with, the
// deaths, and the endings it has seen so far.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/bot/Forecast.h"

namespace bot {

// The four endings in the order their data cores come: the bot sees each in turn.
struct EndingGoal {
    const char* flag;  // the site's ending, as content/map.json names it
    int cores;
};
inline constexpr EndingGoal kEndingGoals[] = {
    {"feiChuan", 1}, {"bingDuZhaDan", 3}, {"anLeTianShi", 5}, {"kongZhiZhongShu", 6}};
inline constexpr int kEndingCount = 4;

struct EndingSeen {
    std::string flag, site;
    double seconds = 0;  // game time when the final screen came up
    int deaths = 0;      // deaths on the way there, since the new game
};

struct Journal {
    std::set<std::string> done;  // places that have nothing more to give
    // What a person remembers of the map: the places whose panel they have seen, the
    // enemies met at places, and the cores each ending site asked for.
    std::set<std::string> seen;
    std::map<std::string, Foe> foesMet;
    std::map<std::string, int> siteCores;
    // The kit a person died with at a place, and when: they go back only better
    // armed, or once a while has passed and the memory of it has faded.
    struct Loss {
        Kit kit;
        double seconds = 0;
    };
    std::map<std::string, Loss> lostAt;
    int deaths = 0;
    int trips = 0;
    int fights = 0;
    std::vector<EndingSeen> endings;

    const EndingGoal* NextGoal() const {
        return endings.size() < kEndingCount ? &kEndingGoals[endings.size()] : nullptr;
    }
};

}  // namespace bot
