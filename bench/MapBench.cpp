// The real scene on the expedition map, with the full fog: a frame with the walker
// standing, walking and clearing fog, and in a fight; and how fast the simulator
// runs game time on the map.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "host/TriggerSystem.h"
#include "scene/Game.h"
#include "tools/sim/SimCommands.h"

namespace {

std::unique_ptr<scene::Game> NewGame(bool changeDriven) {
    scene::GameOptions options;
    options.seed = 42;
    options.changeDriven = changeDriven;
    std::string error;
    if (!scene::ReadTextFile(EMBERWASTE_CONTENT_DIR "/settings.json", &options.settingsJson) ||
        !scene::ReadTextFile(EMBERWASTE_CONTENT_DIR "/map.json", &options.mapJson))
        error = "no content";
    std::unique_ptr<scene::Game> game =
        error.empty() ? scene::Game::Create(std::move(options), &error) : nullptr;
    if (!game) {
        std::fprintf(stderr, "cannot build the game: %s\n", error.c_str());
        std::abort();
    }
    game->Begin();
    return game;
}

void Run(sim::SimCommands& commands, const std::string& script) {
    std::istringstream in(script);
    if (commands.RunScript(in) != 0) {
        std::fprintf(stderr, "the set-up script failed\n");
        std::abort();
    }
}

// Set out with plenty to eat and drink, no random encounters unless asked for, and
// the walker standing beside home under the full fog.
struct OnTheMap {
    std::unique_ptr<scene::Game> game;
    std::ostringstream ignored;
    sim::SimCommands commands;

    // `changeDriven`: the gates on, or every rule run every frame.
    explicit OnTheMap(int chance = 0, bool changeDriven = true)
        : game(NewGame(changeDriven)), commands(game, ignored) {
        Run(commands,
            "set goods.compass 1\nset goods.baconNumber 10\nwait 1\npress ClickAdventureButton\n"
            "press AddBaconBelongingsNumberPlus\npress ClickGoOnAdventureButton\n"
            "set EncountersEnemyManager.chanceMeetingEnemy " +
                std::to_string(chance) + "\nwait 1\n");
        Supplies();
    }
    // Never hungry nor thirsty, however long the benchmark walks.
    void Supplies() {
        Run(commands, "set Belongings.watherBelongings 1000000\nset Belongings.baconBelongings 9\n");
    }
    void Frame() {
        game->Frame();
        benchmark::DoNotOptimize(game->world().TakeChanges());
    }
};

int RealChance() {
    std::string text;
    scene::ReadTextFile(EMBERWASTE_CONTENT_DIR "/settings.json", &text);
    const std::size_t at = text.find("\"chanceMeetingEnemy\":");
    return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + 21);
}

void Counters(benchmark::State& state, scene::Game& game) {
    state.counters["colliders"] = static_cast<double>(game.world().triggers().colliderCount());
    state.counters["behaviours"] = static_cast<double>(game.world().behaviours().size());
}

// The page's frame on the map with nothing moving: the walker stands.
void BM_MapFrameWalkerStill(benchmark::State& state) {
    OnTheMap map;
    for (auto _ : state) map.Frame();
    if (!map.game->world().Find("map")->activeSelf()) state.SkipWithError("the walker left the map");
    Counters(state, *map.game);
}
BENCHMARK(BM_MapFrameWalkerStill);

// The walker walks to and fro along the open south of the map, its sight
// clearing the fog ahead (the fog comes back before each leg): a frame's cost
// while walking.
void BM_MapFrameWalkerWalking(benchmark::State& state) {
    OnTheMap map;
    std::ostringstream fog;
    sim::SimCommands ask(map.game, fog);
    ask.RunLine("get fog.shown", 1);
    const std::string fullFog = fog.str();
    Run(map.commands, "set Player.position -15 -17 0\nset Player.target -15 -17 0\n");
    const char* legs[] = {"tap 15 -17\n", "tap -15 -17\n"};
    long long frames = 0;
    int leg = 0;
    for (auto _ : state) {
        // A leg takes 15 s: turn round before its end. Nine cured meat last 10 map
        // units: feed the walker every 4 s.
        if (frames % 240 == 0) {
            state.PauseTiming();
            if (frames % 720 == 0)
                Run(map.commands, std::string("set fog.shown ") + fullFog + legs[leg++ % 2]);
            map.Supplies();
            state.ResumeTiming();
        }
        ++frames;
        map.Frame();
    }
    if (!map.game->world().Find("map")->activeSelf()) state.SkipWithError("the walker left the map");
    Counters(state, *map.game);
}
BENCHMARK(BM_MapFrameWalkerWalking);

// A fight that does not end: the enemy strikes on its timer, the panel's labels and
// buttons are kept.
void BM_MapFrameInAFight(benchmark::State& state) {
    OnTheMap map(99);
    Run(map.commands, "tap 0 6\nwait 1.1\nset EncountersEnemyManager.chanceMeetingEnemy 0\n");
    if (!map.game->world().Find("map")->activeSelf()) state.SkipWithError("the walker left the map");
    if (!map.game->world().Find("attackPlane")->activeSelf()) {
        std::fprintf(stderr, "no fight began\n");
        std::abort();
    }
    Run(map.commands, "set enemy.currentHp 1000000\nset enemy.maxHp 1000000\nset Player.currentHp 1000000\n");
    long long frames = 0;
    for (auto _ : state) {
        if (frames++ % 6000 == 0) {
            state.PauseTiming();
            Run(map.commands, "set Player.currentHp 1000000\n");
            state.ResumeTiming();
        }
        map.Frame();
    }
    Counters(state, *map.game);
}
BENCHMARK(BM_MapFrameInAFight);

// Game seconds the simulator runs per second of wall time, on an expedition: the
// walker walks out and back through the first two rings, meeting enemies at the
// settings' chance and fighting them with bare hands; between two seconds it is fed,
// healed, and sent out again after a death.
void BM_SimulatorGameSecondsPerSecondOnTheMap(benchmark::State& state) {
    OnTheMap map(RealChance(), state.range(0) != 0);
    int line = 0, second = 0;
    for (auto _ : state) {
        state.PauseTiming();
        map.Supplies();
        Run(map.commands, "set Player.currentHp 100\npress goodsPlaneHide\npress Leave\n");
        if (!map.game->world().Find("map")->activeSelf())
            Run(map.commands, "press ClickGoOnAdventureButton\n");
        Run(map.commands, ++second % 16 < 8 ? "tap 0 9\n" : "tap 0 2\n");
        state.ResumeTiming();
        for (int strike = 0; strike < 3; ++strike) {
            map.commands.RunLine("press BoxingAttack", ++line);
            map.commands.RunLine("frames 20", ++line);
        }
        map.ignored.str("");
    }
    state.counters["game_s_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatorGameSecondsPerSecondOnTheMap)->ArgName("gates")->Arg(1)->Arg(0);

}  // namespace
