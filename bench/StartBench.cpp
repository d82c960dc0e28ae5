// What the page's start costs: the whole game built from the real content, and
// built then begun (no save: a new game), as the page does before its first frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "scene/Game.h"

namespace {

struct Content {
    std::string settings, map;
};

// Both files are read on the first call only. Later calls return the same strings, so repeated
// builds time no file access.
const Content& RealContent() {
    static const Content content = [] {
        Content c;
        if (!scene::ReadTextFile(EMBERWASTE_CONTENT_DIR "/settings.json", &c.settings) ||
            !scene::ReadTextFile(EMBERWASTE_CONTENT_DIR "/map.json", &c.map)) {
            std::fprintf(stderr, "cannot read the content\n");
            std::abort();
        }
        return c;
    }();
    return content;
}

// Each call copies both texts into fresh options, because the options are moved into the game and
// the shared content must survive for the next build. These copies count in the measured time.
std::unique_ptr<scene::Game> Create() {
    scene::GameOptions options;
    options.seed = 42;
    options.settingsJson = RealContent().settings;
    options.mapJson = RealContent().map;
    std::string error;
    std::unique_ptr<scene::Game> game = scene::Game::Create(std::move(options), &error);
    if (!game) {
        std::fprintf(stderr, "cannot build the game: %s\n", error.c_str());
        std::abort();
    }
    return game;
}

void BM_GameCreate(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<scene::Game> game = Create();
        benchmark::DoNotOptimize(game.get());
        // Tearing the game down is left out of the timing. Without the explicit reset, the
        // destructor would run at the end of the iteration, after the clock resumes, and be
        // counted.
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameCreate)->Unit(benchmark::kMillisecond);

void BM_GameCreateAndBegin(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<scene::Game> game = Create();
        // Begin runs while the clock does, so this result less that of BM_GameCreate is roughly
        // the cost of beginning.
        benchmark::DoNotOptimize(game->Begin());
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameCreateAndBegin)->Unit(benchmark::kMillisecond);

}  // namespace
