// Costs of one frame of the host layer in the shapes the game gives it: a map
// covered by fog tiles with the walker moving over it, a village screen whose
// labels are rewritten every frame, and many routines waiting at once.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "host/Collider2D.h"
#include "host/FloatText.h"
#include "host/TriggerSystem.h"
#include "host/Ui.h"
#include "host/World.h"

namespace {

constexpr int kFogSide = 45;  // 45 x 45 = 2,025 tiles

// Walks a wide circle over the map; optionally clears the fog it touches.
struct Walker : host::Behaviour {
    float speed = 0;
    bool clearsFog = false;
    void Update() override {
        double t = world().time() * speed;
        float r = kFogSide * 0.4f;
        gameObject().SetPosition({kFogSide / 2.0f + r * static_cast<float>(std::cos(t)),
                                  kFogSide / 2.0f + r * static_cast<float>(std::sin(t)), 0});
    }
    void OnTriggerEnter2D(host::Collider2D& other) override {
        if (clearsFog && other.gameObject().tag == "fog") other.gameObject().SetActive(false);
    }
};

void BuildFogMap(host::World& world, float walkerSpeed, bool clearsFog) {
    host::Object& map = world.Create<host::Object>("map");
    for (int x = 0; x < kFogSide; ++x)
        for (int y = 0; y < kFogSide; ++y) {
            host::Object& tile = world.Create<host::Object>("fog", &map);
            tile.tag = "fog";
            tile.SetPosition({static_cast<float>(x), static_cast<float>(y), 0});
            tile.AddCollider(host::Collider2D::Box({1, 1}));
        }
    host::Object& player = world.Create<host::Object>("player", &map, "player");
    player.AddCollider(host::Collider2D::Circle(1.5f));
    Walker& walker = player.AddBehaviour<Walker>();
    walker.speed = walkerSpeed;
    walker.clearsFog = clearsFog;
    world.StartScene();
}

void BM_FrameFogMapStillWalker(benchmark::State& state) {
    host::World world;
    BuildFogMap(world, 0, false);
    world.Frame();
    for (auto _ : state) world.Frame();
    state.counters["colliders"] = static_cast<double>(world.triggers().colliderCount());
}
BENCHMARK(BM_FrameFogMapStillWalker);

void BM_FrameFogMapMovingWalker(benchmark::State& state) {
    host::World world;
    BuildFogMap(world, 0.5f, false);
    world.Frame();
    for (auto _ : state) world.Frame();
    state.counters["colliders"] = static_cast<double>(world.triggers().colliderCount());
}
BENCHMARK(BM_FrameFogMapMovingWalker);

void BM_FrameFogMapWalkerClearingFog(benchmark::State& state) {
    host::World world;
    BuildFogMap(world, 0.5f, true);
    world.Frame();
    for (auto _ : state) world.Frame();
    state.counters["colliders"] = static_cast<double>(world.triggers().colliderCount());
}
BENCHMARK(BM_FrameFogMapWalkerClearingFog);

// Sixty village labels rewritten each frame, and the changes taken as the renderer does.
struct LabelWriter : host::Behaviour {
    std::vector<host::ui::Text*> labels;
    float stock = 0;
    void Update() override {
        stock += 1;  // counts, as most village labels show
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i]->SetText("木头 " + host::FloatText(stock + static_cast<float>(i)));
    }
};

void BM_FrameSixtyLabelsRewritten(benchmark::State& state) {
    host::World world;
    host::Object& screen = world.Create<host::Object>("village");
    LabelWriter& writer = screen.AddBehaviour<LabelWriter>();
    for (int i = 0; i < 60; ++i)
        writer.labels.push_back(&world.Create<host::ui::Text>("label" + std::to_string(i), &screen));
    world.StartScene();
    std::size_t changed = 0;
    for (auto _ : state) {
        world.Frame();
        changed = world.TakeChanges().size();
        benchmark::DoNotOptimize(changed);
    }
    state.counters["changed"] = static_cast<double>(changed);
}
BENCHMARK(BM_FrameSixtyLabelsRewritten);

// The same labels on most village frames: numbers written again that have not changed.
struct NumberWriter : host::Behaviour {
    std::vector<host::ui::Text*> labels;
    void Update() override {
        for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->SetNumber(12.5f + static_cast<float>(i));
    }
};

void BM_FrameSixtyNumberLabelsSteady(benchmark::State& state) {
    host::World world;
    host::Object& screen = world.Create<host::Object>("village");
    NumberWriter& writer = screen.AddBehaviour<NumberWriter>();
    for (int i = 0; i < 60; ++i)
        writer.labels.push_back(&world.Create<host::ui::Text>("label" + std::to_string(i), &screen));
    world.StartScene();
    world.Frame();
    std::size_t changed = world.TakeChanges().size();
    for (auto _ : state) {
        world.Frame();
        changed = world.TakeChanges().size();
        benchmark::DoNotOptimize(changed);
    }
    state.counters["changed"] = static_cast<double>(changed);
}
BENCHMARK(BM_FrameSixtyNumberLabelsSteady);

// Routines that wait, wake and wait again, spread over a few seconds.
struct Sleeper : host::Behaviour {
    long long wakes = 0;
    host::Routine Loop(double period) {
        for (;;) {
            co_await host::Wait(period);
            ++wakes;
        }
    }
};

void BM_FrameWaitingRoutines(benchmark::State& state) {
    host::World world;
    Sleeper& sleeper = world.Create<host::Object>("sleeper").AddBehaviour<Sleeper>();
    world.StartScene();
    for (int i = 0; i < state.range(0); ++i) sleeper.StartCoroutine(sleeper.Loop(0.5 + (i % 90) * 0.05));
    for (auto _ : state) world.Frame();
    state.counters["routines"] = static_cast<double>(world.scheduler().routineCount());
    state.counters["wakes/frame"] =
        static_cast<double>(sleeper.wakes) / static_cast<double>(std::max<long long>(1, world.frameCount()));
}
BENCHMARK(BM_FrameWaitingRoutines)->Arg(100)->Arg(300)->Arg(1000);

}  // namespace

namespace {

// The labels' number text: whole numbers, one decimal, and floats that need all digits.
void BM_FloatText(benchmark::State& state) {
    const float values[] = {200, 35, 1234567, 2.5f, 0.1f, 17.3f, 0.70000005f, 3.14159274f};
    const float* begin = values + state.range(0) * 2;
    for (auto _ : state)
        for (const float* v = begin; v != begin + 2; ++v) benchmark::DoNotOptimize(host::FloatText(*v));
}
BENCHMARK(BM_FloatText)->ArgName("kind")->Arg(0)->Arg(1)->Arg(2)->Arg(3);

}  // namespace
