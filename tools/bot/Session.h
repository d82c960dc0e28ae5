#pragma once
// The bot's hands and eyes on one running game: it presses buttons, taps the map,
// lets frames pass and reads what a player can see (labels, what is shown, the
// counts of the village and the rucksack). It never writes the game's state.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Math.h"
#include "scene/Game.h"

namespace bot {

struct Content {
    std::string settingsJson;
    std::string mapJson;
};

// How the bot plays: fast, with the map in its head, or as a person would, at a
// person's pace in fights and knowing only what the fog has shown.
enum class Mode { Fast, Human };

class Session {
public:
    // A new game, or the game a save document holds. Null with *error set when the
    // scene cannot be built.
    static std::unique_ptr<Session> Start(const Content& content, std::uint64_t seed, const std::string* save,
                                          Mode mode, std::string* error);

    // Game time in seconds since this playthrough began (kept across a reload).
    double seconds() const { return static_cast<double>(frames_) / 60.0; }
    long long frames() const { return frames_; }
    void Run(int frames);

    // A player's thumb: one press or tap at a time, five a second at most. A press
    // or tap while it is busy does not happen.
    static constexpr int kThumbFrames = 12;
    // In a fight a person reads the panel between presses: one every 0.6 s.
    static constexpr int kHumanFightFrames = 36;
    bool ThumbFree() const;
    // Frames between two presses while the battle panel is up.
    int FightFrames() const { return mode_ == Mode::Human ? kHumanFightFrames : kThumbFrames; }
    Mode mode() const { return mode_; }

    // True when the press was made and the game accepted it.
    bool Press(const std::string& id);
    bool CanPress(const std::string& id) const;
    // The button is interactable, wherever it is (a one-time build turns this off for good).
    bool Enabled(const std::string& id) const;
    // A press on the map point (x, y) in the next frame, as a finger on the screen.
    bool Tap(host::Vec2 mapPoint);

    bool Shown(const std::string& id) const;    // the object itself is shown
    bool Visible(const std::string& id) const;  // shown, and every parent too
    // Shown, and every parent below `root` too: a place is on the map even while
    // the map itself is put away in the village.
    bool ShownWithin(const std::string& id, const std::string& root) const;
    bool Exists(const std::string& id) const;
    std::string Text(const std::string& id) const;  // a label, or a button's caption
    float Number(const std::string& key) const;     // a state value by key (0 when missing)
    bool Flag(const std::string& key) const;
    host::Vec2 Position(const std::string& id) const;
    // Whether the fog still hides the map point (false past the fog's edge).
    bool Fogged(host::Vec2 mapPoint) const;
    // The fog's tiles: how many, where each one's centre is, whether it still hides.
    int FogTiles() const;
    host::Vec2 FogTileCentre(int tile) const;
    bool FogTileShown(int tile) const;
    // Half the height of what the camera shows, in map units: how far a tap reaches.
    float ViewReach() const;
    bool QuitRequested() const;

    // The whole game as a save document, and the frame count it was taken at.
    std::string Snapshot() const;
    void SetFrames(long long frames) { frames_ = frames; }

private:
    Session(std::unique_ptr<scene::Game> game, Mode mode);
    const host::Object* Find(const std::string& id) const;
    void IndexFog();

    std::unique_ptr<scene::Game> game_;
    Mode mode_;
    long long frames_ = 0;
    long long lastPress_ = -1000;
    // The fog's tiles in a grid, column by column, for a look at a point.
    std::vector<const host::Object*> fog_;
    int fogColumns_ = 0, fogRows_ = 0;
    float fogLeft_ = 0, fogBottom_ = 0, fogTile_ = 1;
};

}  // namespace bot
