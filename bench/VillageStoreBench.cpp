// The village store's frame refresh and the message log's append, the two pieces of
// village work that run most often.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>
#include <vector>

#include "game/Scripts/ChatPanel.h"
#include "game/Scripts/Items.h"
#include "game/Scripts/goods.h"
#include "host/Ui.h"
#include "host/World.h"

namespace {

using Label = host::ui::Text* ::goods::*;

// The labels of the store that are not an item's.
const Label kJobLabels[] = {
    &goods::woodPeopleNumberText,    &goods::baconPeopleNumberText,      &goods::minerPeopleNumberText,
    &goods::hunterPeopleNumberText,  &goods::blacksmithPeopleNumberText, &goods::steelPeopleNumberText,
    &goods::leatherPeopleNumberText, &goods::trapPeopleNumberText,       &goods::ordnancePeopleNumberText,
    &goods::sulfurPeopleNumberText,
};

struct Village {
    host::World world;
    host::Object& root = world.Create<host::Object>("root");
    ::goods& store = world.Create<host::Object>("goods", &root).AddBehaviour<::goods>();

    Village() {
        // Every label the store writes: the items' from the catalogue, and the jobs'.
        std::vector<Label> labels(std::begin(kJobLabels), std::end(kJobLabels));
        for (const items::Item& item : items::kItems)
            for (const auto& label : {item.storeText, item.rateText})
                if (label) labels.push_back(label.field);
        int n = 0;
        for (Label label : labels)
            store.*label = &world.Create<host::ui::Text>("label" + std::to_string(n++), &root);
        // A grown village: every job staffed, fractional cured meat.
        store.peopleNumber = 40;
        store.frameHouse = 10;
        for (float* job :
             {&store.baconPeopleNumber, &store.minerPeopleNumber, &store.hunterPeopleNumber,
              &store.blacksmithPeopleNumber, &store.steelPeopleNumber, &store.leatherPeopleNumber,
              &store.trapPeopleNumber, &store.ordnancePeopleNumber, &store.sulfurPeopleNumber})
            *job = 3;
        store.woodNumber = 12345;
        store.baconNumber = 321.7f;
    }
};

// The usual frame: nothing changed since the last one.
void BM_GoodsUpdateSteady(benchmark::State& state) {
    Village v;
    v.store.Update();
    for (auto _ : state) v.store.Update();
}
BENCHMARK(BM_GoodsUpdateSteady);

// A tick frame: stocks moved, so the stock labels are rewritten.
void BM_GoodsUpdateAfterTick(benchmark::State& state) {
    Village v;
    for (auto _ : state) {
        v.store.Produce();
        v.store.Update();
        benchmark::DoNotOptimize(v.world.TakeChanges());
    }
}
BENCHMARK(BM_GoodsUpdateAfterTick);

// One more message in a long game's log.
void BM_ChatPanelAddBubbleToLongLog(benchmark::State& state) {
    host::World world;
    auto& view = world.Create<host::ui::ScrollLog>("ChatPanel");
    ChatPanel& chat = view.AddBehaviour<ChatPanel>();
    chat.stepVertical = 30;
    chat.stepHorizontal = 40;
    chat.maxTextWidth = 560;
    chat.Init();
    const std::string line = "<color=#FFEE66>一个衣衫褴褛的陌生人步履蹒跚地穿过门，倒在了角落里。";
    for (int i = 0; i < 10000; ++i) chat.AddBubble(line);
    for (auto _ : state) chat.AddBubble(line);
}
// Bounded so that the log the benchmark grows stays the size of a long game.
BENCHMARK(BM_ChatPanelAddBubbleToLongLog)->Iterations(20000);

// What a page left open for a long game holds of its log: the heap the log's
// messages take after 100,000 of them, beside what its first few hundred took.
void BM_LogHeapAfterManyMessages(benchmark::State& state) {
    for (auto _ : state) {
        const std::size_t fresh = mallinfo2().uordblks;
        host::World world;
        auto& view = world.Create<host::ui::ScrollLog>("ChatPanel");
        ChatPanel& chat = view.AddBehaviour<ChatPanel>();
        chat.maxTextWidth = 560;
        chat.Init();
        const std::string line = "<color=#FFEE66>一个衣衫褴褛的陌生人步履蹒跚地穿过门，倒在了角落里。";
        for (std::size_t i = 0; i < host::ui::ScrollLog::kKept; ++i) chat.AddBubble(line);
        const std::size_t full = mallinfo2().uordblks;
        for (int i = 0; i < 100000; ++i) chat.AddBubble(line);
        const std::size_t after = mallinfo2().uordblks;
        state.counters["heap_full_log_bytes"] = static_cast<double>(full - fresh);
        state.counters["heap_after_100k_bytes"] = static_cast<double>(after - fresh);
    }
}
BENCHMARK(BM_LogHeapAfterManyMessages)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
