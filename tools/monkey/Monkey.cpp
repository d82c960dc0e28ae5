/*
 * Plays games by sending random script lines through Do, which records each line before running
 * it, so the script always holds what led to the present state. Run loops over Step, Collect, Look
 * and Check until the hours are used up or a finding is set, and starts another game when one
 * quits. NewGame resets what belongs to a single game, while the random stream, the frame total
 * and the report carry on across games. Collect has to run before anything that uses the cached
 * buttons, panels or walker, because a load or a new game replaces the objects they point to.
 */
#include "tools/monkey/Monkey.h"

#include <cmath>
#include <string_view>

#include "host/FloatText.h"
#include "scene/WayOn.h"

namespace monkey {
namespace {

// A screen may offer nothing to press while every button on it cools down (the
// longest cooldown is ten seconds) or while an animation plays; for this long it
// may not.
constexpr long long kMostFramesStranded = 60 * 60;
// The walker is put back on the map's bounds within two frames of crossing them.
constexpr float kWalkerBoundX = 20.5f + 0.5f;
constexpr float kWalkerBoundY = 19.5f + 0.5f;
// Taps land anywhere on the map, or near the walker, so that it also walks into
// the places around it rather than only across the map.
constexpr float kMapHalfWidth = 21, kMapHalfHeight = 20, kNearby = 4;

// Compares whole space-separated words, so "modal" is not found in "modal-wide". The break at the
// last word matters: npos + 1 wraps to 0, which would remove nothing and loop for ever.
bool HasStyle(const host::Object& o, std::string_view style) {
    std::string_view styles = o.style;
    while (!styles.empty()) {
        const std::size_t space = styles.find(' ');
        if (styles.substr(0, space) == style) return true;
        if (space == std::string_view::npos) break;
        styles.remove_prefix(space + 1);
    }
    return false;
}

// Null counts as not shown, so the result of a Find can be passed straight in.
bool Shown(const host::Object* o) {
    return o && o->activeInHierarchy();
}

std::string Number(float v) {
    return host::FloatText(v);
}

}  // namespace

bool Monkey::Begin(const MonkeyOptions& options, std::string* error) {
    options_ = options;
    // The monkey draws from its own generator, seeded once here; later games continue the same
    // stream, so a whole run follows from the first seed.
    random_.Seed(options.seed * 2654435761u + 12345);
    return NewGame(options.seed, error);
}

bool Monkey::NewGame(std::uint64_t seed, std::string* error) {
    scene::GameOptions game;
    game.seed = seed;
    game.settingsJson = options_.settingsJson;
    game.mapJson = options_.mapJson;
    game.saveBackend = std::make_unique<host::MemorySaveBackend>();
    game_ = scene::Game::Create(std::move(game), error);
    if (!game_) return false;
    // The developer log (a line at every save) is no part of the monkey's report.
    game_->world().devLog().SetSink([](const std::string&) {});
    game_->Begin();
    commands_ = std::make_unique<sim::SimCommands>(game_, out_);
    report_.lastSeed = seed;
    // The script and its line count start afresh with the game, so that a finding's line number
    // points into the script that replays it.
    script_.clear();
    lineNumber_ = 0;
    strandedSince_ = -1;
    if (options_.rich) {
        for (const std::string& key : game_->world().saveStore().Keys()) {
            // Picks keys such as "goods.woodNumber" and passes over worker counts such as
            // "goods.hunterPeopleNumber". Leaving out the first letter of "eople" covers both
            // spellings.
            const bool stock = key.starts_with("goods.") && key.ends_with("Number") &&
                               key.find("eople") == std::string::npos;
            // Set through Do so that the lines enter the script; a replay then needs no rich
            // option.
            if (stock) Do("set " + key + " 300");
        }
        Do("set goods.compass 1");
    }
    return true;
}

// Clears out_ first, so afterwards it holds this line's answer alone, which Press reads. Only the
// first refused line becomes the finding.
bool Monkey::Do(const std::string& line) {
    script_ += line + '\n';
    out_.str("");
    const sim::Outcome outcome = commands_->RunLine(line, ++lineNumber_);
    if (outcome == sim::Outcome::Error && report_.finding.empty())
        report_.finding = "the simulator refused a line of ours: " + out_.str();
    return outcome == sim::Outcome::Continue;
}

void Monkey::Collect() {
    // The pointers stay good as long as game_ holds the same game, so the walk over all objects is
    // made once per game.
    if (collectedFor_ == game_.get()) return;
    collectedFor_ = game_.get();
    buttons_.clear();
    panels_.clear();
    host::World& world = game_->world();
    for (host::Object* o : world.objects()) {
        if (auto* button = host::As<host::ui::Button>(o)) buttons_.push_back(button);
        if (HasStyle(*o, "modal")) panels_.push_back(o);
    }
    root_ = world.Find("game");
    map_ = world.Find("map");
    walker_ = world.Find("player");
}

void Monkey::Press() {
    std::vector<host::ui::Button*> ready;
    for (host::ui::Button* b : buttons_)
        if (b->interactable() && b->activeInHierarchy()) ready.push_back(b);
    // With every button cooling down, waiting lets game time pass instead of losing the step.
    if (ready.empty()) return Wait();
    host::ui::Button* button =
        ready[static_cast<std::size_t>(random_.Range(0, static_cast<int>(ready.size())))];
    ++report_.presses;
    Do("press " + button->id());
    if (out_.str().starts_with("refused")) ++report_.refused;
}

void Monkey::Tap() {
    if (!Shown(map_)) return Press();
    float x = random_.Range(-kMapHalfWidth, kMapHalfWidth),
          y = random_.Range(-kMapHalfHeight, kMapHalfHeight);
    // Half of the taps drop the point drawn above and take one within 4 units of the walker on
    // each axis.
    if (random_.Range(0, 2) == 0) {
        const host::Vec3 at = walker_->worldPosition();
        x = at.x + random_.Range(-kNearby, kNearby);
        y = at.y + random_.Range(-kNearby, kNearby);
    }
    // Whole hundredths: the script reads them back as the same map point.
    ++report_.taps;
    Do("tap " + Number(std::round(x * 100) / 100) + " " + Number(std::round(y * 100) / 100));
}

void Monkey::Wait() {
    // Mostly short waits between presses, now and then minutes of letting it run.
    const int kind = random_.Range(0, 10);
    // Of ten kinds, 0 to 3 wait 1 to 30 frames, 4 to 7 wait 60 to 600, and 8 and 9 wait 600 to
    // 3600, which is up to a minute at 60 frames a second.
    const int frames = kind < 4   ? random_.Range(1, 31)
                       : kind < 8 ? random_.Range(60, 601)
                                  : random_.Range(600, 3601);
    // Only waits add to frames_, the clock that Run measures its hours by.
    frames_ += frames;
    Do("frames " + std::to_string(frames));
}

bool Monkey::Step() {
    Collect();
    // Out of 100 draws, about 55 press, 15 tap, 26 wait, 2 save and 2 load.
    const int pick = random_.Range(0, 100);
    if (pick < 55) {
        Press();
    } else if (pick < 70) {
        Tap();
    } else if (pick < 96) {
        Wait();
    } else if (pick < 98) {
        ++report_.saves;
        Do("save");
    } else {
        // A load builds the game anew from the last save, as a player's reload does.
        ++report_.loads;
        Do("load");
    }
    ++report_.steps;
    return !game_->world().quitRequested();
}

void Monkey::Look() {
    host::World& world = game_->world();
    // Counts the change from hidden to shown, so a fight that stays open over five steps counts
    // once. Screens are looked at between steps only.
    auto changed = [](bool now, bool& was, int& count) {
        if (now && !was) ++count;
        was = now;
    };
    changed(Shown(map_), onMap_, report_.departures);
    changed(Shown(world.Find("attackPlane")), inFight_, report_.fights);
    changed(Shown(world.Find("eventPlane")), inEvent_, report_.events);
    changed(Shown(world.Find("deadPlane")), dead_, report_.deaths);
}

std::string Monkey::Check() {
    host::World& world = game_->world();
    const std::vector<std::string> outside = world.saveStore().OutOfSense();
    if (!outside.empty()) {
        const std::string key = outside.front();
        return "outside its sense: " + key + " = " + world.saveStore().Get(key).value_or("?");
    }
    const host::Vec3 at = walker_->worldPosition();
    // Written as a negated "within bounds" so that a NaN position fails too.
    if (!(std::fabs(at.x) <= kWalkerBoundX && std::fabs(at.y) <= kWalkerBoundY))
        return "the walker left the map: " + Number(at.x) + " " + Number(at.y);

    const long long now = world.frameCount();
    std::string stranded;
    // An open modal panel must offer a way on by itself, whatever can be pressed elsewhere. The
    // whole screen is tested only while the map is hidden, since the map can be walked by tapping.
    for (const host::Object* panel : panels_)
        if (panel->activeInHierarchy() && !scene::CanPressSomething(*panel))
            stranded = "the panel " + panel->id() + " offers nothing to press";
    if (stranded.empty() && !Shown(map_) && !scene::CanPressSomething(*root_))
        stranded = "nothing on screen can be pressed";
    // If the stretch began at frame 5000 and a load put the count back to 40, it now begins at 40;
    // otherwise the difference would be negative and the limit would come far too late.
    if (stranded.empty() || strandedSince_ > now) {
        strandedSince_ = stranded.empty() ? -1 : now;  // (a load begins the game's frames anew)
    } else if (strandedSince_ < 0) {
        strandedSince_ = now;
    } else if (now - strandedSince_ > kMostFramesStranded) {
        // From frame 1000, a difference of 3600 at frame 4600 still passes; frame 4601 is reported
        // as 60 s.
        return stranded + " for " + std::to_string((now - strandedSince_) / 60) + " s";
    }
    return {};
}

std::string Monkey::CheckNow() {
    Collect();
    return Check();
}

MonkeyReport Monkey::Run(double hours) {
    // One hour is 216000 frames. The limit is tested between steps, so the last wait may run past
    // it.
    const long long until = static_cast<long long>(hours * 3600 * 60);
    while (frames_ < until && report_.finding.empty()) {
        const bool playing = Step();
        // Step may have loaded a save, so the pointers are renewed before Look and Check use them.
        Collect();
        Look();
        if (std::string finding = Check(); !finding.empty() && report_.finding.empty())
            report_.finding = finding;
        if (!report_.finding.empty()) {
            report_.finding = "seed " + std::to_string(report_.lastSeed) + ", line " +
                              std::to_string(lineNumber_) + ": " + report_.finding;
            break;
        }
        if (!playing) {
            // The game ended (an ending's quit): the next one begins.
            ++report_.games;
            std::string error;
            // With first seed 1, the second game has games == 2 and so seed 1 + 2 - 1 = 2.
            if (!NewGame(options_.seed + static_cast<std::uint64_t>(report_.games) - 1, &error)) {
                report_.finding = "a new game could not be built: " + error;
                break;
            }
        }
    }
    report_.gameHours = static_cast<double>(frames_) / (3600 * 60);
    report_.lastScript = script_;
    report_.lastState = game_->world().saveStore().StateJson();
    return report_;
}

// Sets the game up as NewGame does, with the same seed, content and an empty memory store, so that
// the same lines lead to the same state. Errors and the final state come back through the same
// string.
std::string Monkey::Replay(const MonkeyOptions& options, std::uint64_t seed, const std::string& script) {
    scene::GameOptions game;
    game.seed = seed;
    game.settingsJson = options.settingsJson;
    game.mapJson = options.mapJson;
    game.saveBackend = std::make_unique<host::MemorySaveBackend>();
    std::string error;
    std::unique_ptr<scene::Game> played = scene::Game::Create(std::move(game), &error);
    if (!played) return error;
    played->world().devLog().SetSink([](const std::string&) {});
    played->Begin();
    std::ostringstream out;
    sim::SimCommands commands(played, out);
    std::istringstream in(script);
    if (commands.RunScript(in) == 2) return out.str();
    return played->world().saveStore().StateJson();
}

}  // namespace monkey
