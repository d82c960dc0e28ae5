// The real village scene under load: one frame of a grown village (also as the
// page's module runs it, with what changed written for the page), a message
// added to a long log, saving and loading it, and how fast the simulator runs game
// time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "game/Scripts/ChatPanel.h"
#include "host/UiFrame.h"
#include "scene/Game.h"
#include "tools/sim/SimCommands.h"

namespace {

std::unique_ptr<scene::Game> NewGame(bool changeDriven = true) {
    scene::GameOptions options;
    options.seed = 42;
    options.changeDriven = changeDriven;
    std::string error;
    if (!scene::ReadTextFile(EMBERWASTE_CONTENT_DIR "/settings.json", &options.settingsJson))
        error = "no settings";
    if (!scene::ReadTextFile(EMBERWASTE_CONTENT_DIR "/map.json", &options.mapJson)) error = "no map";
    std::unique_ptr<scene::Game> game =
        error.empty() ? scene::Game::Create(std::move(options), &error) : nullptr;
    if (!game) {
        std::fprintf(stderr, "cannot build the game: %s\n", error.c_str());
        std::abort();
    }
    game->Begin();
    return game;
}

ChatPanel& LogOf(scene::Game& game) {
    for (host::Object* o : game.world().objects())
        if (auto* panel = o->GetBehaviour<ChatPanel>()) return *panel;
    std::fprintf(stderr, "the scene has no message log\n");
    std::abort();
}

void Run(sim::SimCommands& commands, const std::string& script) {
    std::istringstream in(script);
    if (commands.RunScript(in) != 0) {
        std::fprintf(stderr, "the set-up script failed\n");
        std::abort();
    }
}

// A village well into the game: the fire fed, the story told, huts full of
// workers on every job, the workshops built and a few hundred messages written.
std::unique_ptr<scene::Game> GrownVillage(bool changeDriven = true) {
    std::unique_ptr<scene::Game> game = NewGame(changeDriven);
    std::ostringstream ignored;
    sim::SimCommands commands(game, ignored);
    std::string script = "set goods.woodNumber 100000\nset goods.furNumber 5000\nset goods.meatNumber 5000\n";
    for (int i = 0; i < 6; ++i) script += "press ClickFireButton\nwait 2.5\n";
    script += "wait 150\nset goods.tradeStack 1\nwait 30\n";
    for (const char* stock : {"scaleNumber", "leatherNumber", "coalNumber", "cutterNumber", "steelNumber",
                              "sulfurNumber", "baconNumber", "baitNumber", "currencyNumber"})
        script += std::string("set goods.") + stock + " 2000\n";
    for (const char* building :
         {"frameHouse 12", "trap 6", "smallHandcart 1", "hunterHouse 1", "tannery 1", "baconHouse 1",
          "toolHouse 1", "stellHouse 1", "ordnanceHouse 1", "coalMine 1", "cutterMine 1", "sulfurMine 1",
          "compass 1", "peopleNumber 50"})
        script += std::string("set goods.") + building + "\n";
    for (const char* job :
         {"hunter", "miner", "blacksmith", "steel", "leather", "trap", "bacon", "ordnance", "sulfur"})
        script += std::string("set goods.") + job + "PeopleNumber 4\n";
    script += "wait 60\n";
    Run(commands, script);
    ChatPanel& log = LogOf(*game);
    for (int i = 0; i < 300; ++i) log.AddBubble("火堆燃烧中。");
    return game;
}

// One frame of the grown village as the page runs it: the frame, then the UI
// changes handed to the renderer.
// The argument: 1 with the gates on, 0 with every rule run every frame.
void BM_VillageFrame(benchmark::State& state) {
    std::unique_ptr<scene::Game> game = GrownVillage(state.range(0) != 0);
    for (auto _ : state) {
        game->Frame();
        benchmark::DoNotOptimize(game->world().TakeChanges());
    }
}
BENCHMARK(BM_VillageFrame)->ArgName("gates")->Arg(1)->Arg(0);

// The same frame with its changes written as the page reads them (host::UiFrame),
// as the page's module runs it; and the whole tree so written, as at the page's start.
void BM_VillageFrameForThePage(benchmark::State& state) {
    std::unique_ptr<scene::Game> game = GrownVillage();
    host::World& world = game->world();
    host::UiFrame ui;
    ui.Tree(world, {.camera = &world.camera()});
    world.TakeChanges();
    for (auto _ : state) {
        game->Frame();
        benchmark::DoNotOptimize(ui.Changes(world.TakeChanges(), {.camera = &world.camera()}).data());
    }
}
BENCHMARK(BM_VillageFrameForThePage);

void BM_VillageTreeForThePage(benchmark::State& state) {
    std::unique_ptr<scene::Game> game = GrownVillage();
    host::World& world = game->world();
    host::UiFrame ui;
    for (auto _ : state) benchmark::DoNotOptimize(ui.Tree(world, {.camera = &world.camera()}).data());
}
BENCHMARK(BM_VillageTreeForThePage);

void BM_VillageMessageAfter10000(benchmark::State& state) {
    std::unique_ptr<scene::Game> game = NewGame();
    ChatPanel& log = LogOf(*game);
    for (int i = 0; i < 10000; ++i)
        log.AddBubble(i % 2 ? "火堆燃烧中。" : "干枯的灌木和树枝把地面弄得一团糟。");
    for (auto _ : state) log.AddBubble("<color=#FFEE66>苏禾说建造木屋的话就会有更多人加入我们。");
}
BENCHMARK(BM_VillageMessageAfter10000)->Iterations(5000);

// The grown village written as a save document (what the autosave does), and
// such a document read back.
void BM_VillageSaveExport(benchmark::State& state) {
    std::unique_ptr<scene::Game> game = GrownVillage();
    for (auto _ : state) benchmark::DoNotOptimize(game->world().saveStore().Export());
}
BENCHMARK(BM_VillageSaveExport);

void BM_VillageSaveImport(benchmark::State& state) {
    std::unique_ptr<scene::Game> game = GrownVillage();
    const std::string document = game->world().saveStore().Export();
    for (auto _ : state) {
        if (!game->world().saveStore().Import(document)) state.SkipWithError("the save does not load");
    }
}
BENCHMARK(BM_VillageSaveImport);

// Game seconds the simulator runs per second of wall time, through its own
// command, in the grown village.
void BM_SimulatorGameSecondsPerSecond(benchmark::State& state) {
    std::unique_ptr<scene::Game> game = GrownVillage(state.range(0) != 0);
    std::ostringstream out;
    sim::SimCommands commands(game, out);
    int line = 0;
    for (auto _ : state) {
        commands.RunLine("wait 1", ++line);
        out.str("");
    }
    state.counters["game_s_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatorGameSecondsPerSecond)->ArgName("gates")->Arg(1)->Arg(0);

}  // namespace
