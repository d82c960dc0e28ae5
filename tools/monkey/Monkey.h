#pragma once
// The monkey: plays the real game through the simulator's commands with random
// presses of shown, enabled buttons, random taps on the map, random waits, and now
// and then a save and a load, and checks after every step what must always hold:
// every value finite and within the sense a load would give it (no stock below the
// floor the rules allow), the walker within the map, and no screen left without a
// way on for longer than a cooldown lasts. Every step is written down as a script
// line, so that a finding replays in emberwaste-sim with the same seed.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/Random.h"
#include "host/Ui.h"
#include "scene/Game.h"
#include "tools/sim/SimCommands.h"

namespace monkey {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    std::string settingsJson, mapJson;  // the content the games are built from
    // Every game begins with stocks to spend, so that the monkey reaches the trading
    // post and the map within its first hours rather than after days of gathering.
    bool rich = false;
};

// What a run did, for its closing note.
struct MonkeyReport {
    double gameHours = 0;
    long long steps = 0, presses = 0, refused = 0, taps = 0, saves = 0, loads = 0;
    int games = 1, departures = 0, fights = 0, events = 0, deaths = 0;
    // Empty when every check held; otherwise what failed, after which step.
    std::string finding;
    // The game that was being played when the run ended: its seed, the script that
    // plays it from its start, and its state at the end.
    std::uint64_t lastSeed = 0;
    std::string lastScript, lastState;
};

class Monkey {
public:
    // Builds the first game; false with *error when the content cannot be used.
    bool Begin(const MonkeyOptions& options, std::string* error);
    // Plays until `hours` of game time have passed or a check fails.
    MonkeyReport Run(double hours);

    // The checks as they stand now: empty when all hold, else what failed.
    std::string CheckNow();
    scene::Game& game() { return *game_; }

    // The state after `script` is run on a new game of the given seed, or the first
    // error line; for replaying what the monkey wrote down.
    static std::string Replay(const MonkeyOptions& options, std::uint64_t seed, const std::string& script);

private:
    bool NewGame(std::uint64_t seed, std::string* error);
    // One random step, written down; false when the game asked to quit.
    bool Step();
    bool Do(const std::string& line);
    void Press();
    void Tap();
    void Wait();
    void Look();  // the screens after a step, for the report's counts
    std::string Check();
    void Collect();  // the buttons and panels of the game in play

    MonkeyOptions options_;
    std::unique_ptr<scene::Game> game_;
    std::ostringstream out_;
    std::unique_ptr<sim::SimCommands> commands_;
    const scene::Game* collectedFor_ = nullptr;
    std::vector<host::ui::Button*> buttons_;
    std::vector<host::Object*> panels_;
    host::Object *root_ = nullptr, *map_ = nullptr, *walker_ = nullptr;
    host::Random random_;
    MonkeyReport report_;
    std::string script_;
    int lineNumber_ = 0;
    long long frames_ = 0;          // game time played, in all games
    long long strandedSince_ = -1;  // the frame from which nothing could be pressed
    bool onMap_ = false, inFight_ = false, inEvent_ = false, dead_ = false;
};

}  // namespace monkey
