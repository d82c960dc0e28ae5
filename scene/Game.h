#pragma once
// The whole game, built and wired: what the simulator, the page, the tests and the
// benchmarks drive.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/SaveStore.h"
#include "host/TextMetrics.h"
#include "host/World.h"

namespace scene {

struct GameOptions {
    std::uint64_t seed = 1;
    std::string settingsJson;  // the text of content/settings.json
    std::string mapJson;       // the text of content/map.json
    bool developerMode = false;
    std::unique_ptr<host::SaveBackend> saveBackend;  // null: kept in memory only
    std::unique_ptr<host::TextMetrics> textMetrics;  // null: the native rule
    // Gated rules run only when what they read has changed (host/Gate.h); false
    // runs every rule every frame. Both play the same game, frame for frame.
    bool changeDriven = true;
};

class Game {
public:
    // Builds the scene. Returns null and sets *error when the content cannot be
    // used (naming the file, the item and the field) or when the wiring misses a
    // node (naming its id).
    static std::unique_ptr<Game> Create(GameOptions options, std::string* error);
    virtual ~Game() = default;

    // Restores the save, if there is one, and starts the scene. Returns a plain
    // message for the player when a save was found unusable (empty otherwise).
    virtual std::string Begin() = 0;
    // A restored save replaces the game whole: a new game is built from this one's
    // options, takes over its save backend, text metrics, viewport and log sink, and
    // begins from the save exactly as a start with that save does (routines,
    // repeating calls, cooldowns and panels are a fresh start's). The caller then
    // drops this game for the one returned. Null when there was nothing usable to
    // restore: this game keeps everything and plays on as it was.
    //
    // From the backend's save (the simulator's `load`, a backup): *result says what
    // the load found, *message what the player is to be told (also on success).
    virtual std::unique_ptr<Game> Restore(host::SaveStore::LoadResult* result, std::string* message) = 0;
    // From a save text (the page's import): *error says why a text cannot be used.
    virtual std::unique_ptr<Game> RestoreFrom(const std::string& document, std::string* error,
                                              std::string* message) = 0;
    // One frame of 1/60 s.
    virtual void Frame() = 0;
    // Presses a button by id as a player would: empty when accepted, else why not.
    virtual std::string Press(const std::string& id) = 0;
    // Saves now (also used when the page is hidden or the simulator ends).
    virtual bool Save() = 0;
    virtual host::World& world() = 0;
    virtual bool developerMode() const = 0;
    // The members of a group that the game shows as one (`hunterHouseObjects` …),
    // by its field name; null when there is no such group.
    virtual const std::vector<host::Object*>* Group(const std::string& /*name*/) const { return nullptr; }
};

// Builds a game a piece at a time, for the page: between two pieces the browser
// draws and answers, so that a phone's first load is not one long block. The game
// is the one Game::Create builds from the same options.
class GameBuild {
public:
    explicit GameBuild(GameOptions options);
    ~GameBuild();
    // Builds the next piece: true while more are to come; false once all are
    // built or the build failed.
    bool Next();
    // Builds what is left and hands over the game; null and *error as Create's
    // when it cannot be built (or was taken already).
    std::unique_ptr<Game> Take(std::string* error);

private:
    GameOptions options_;
    std::unique_ptr<Game> game_;  // null once failed or taken
    int step_ = 0;
    std::string error_;
};

// The whole game's nodes, screen by screen, in the order on screen; `map` must
// outlive them. BuildScreensStep builds group `step` of kScreenSteps, in order.
struct Screens;
struct MapContent;
constexpr int kScreenSteps = 4;
Screens BuildScreens(host::World& world, bool developerMode, const MapContent& map);
void BuildScreensStep(int step, host::World& world, bool developerMode, const MapContent& map, Screens* s);

// Reads a whole file; false when it cannot be read.
bool ReadTextFile(const std::string& path, std::string* text);

}  // namespace scene
