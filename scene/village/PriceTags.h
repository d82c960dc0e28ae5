#pragma once
// The price under each builder's, craftsman's and trader's button. The texts are
// read from the village's own price tables, so a changed price shows on its
// button without a second edit. Each tag also says whether the price can be paid
// now: the goods that are short are marked in its text, and a mark beside it
// lets the page set the whole button apart. A one-off that is done and a trap or
// hut button at its limit read as done or full instead of a price that can never
// be paid; traps and huts show how many stand.
#include <cstdint>
#include <string>
#include <vector>

#include "game/Scripts/VillageCosts.h"
#include "host/Behaviour.h"
#include "host/Ui.h"

class goods;

namespace scene {

// What a button's price is read from: one of the tables, nothing else set.
struct PriceSource {
    const village::Recipe* recipe = nullptr;
    const village::Repeatable* repeatable = nullptr;
    const village::Purchase* purchase = nullptr;
    const village::Sale* sale = nullptr;  // named as the catalogue names its stock
    const char* done = nullptr;           // what a one-off reads once it is had
};

// The price of a button, or null when it has none.
const PriceSource* PriceOf(const std::string& buttonId);

// Calls `visit` with each stock a price is paid from, in the order it names them.
template <class Visit>
void ForEachStockPaid(const PriceSource& source, Visit visit) {
    if (source.recipe)
        for (const village::Cost& cost : source.recipe->costs) visit(cost.stock);
    if (source.repeatable) visit(&goods::woodNumber);
    if (source.purchase) visit(source.purchase->pay);
    if (source.sale) visit(source.sale->stock);
}

// "400木头 50毛皮", "10鳞片 ← 1000瓶盖", "50皮革 → 200瓶盖"; `built`: how many of a
// repeatable stand already. Bit i of `missing` marks the i-th stock paid as short.
std::string PriceText(const PriceSource& source, float built = 0, std::uint32_t missing = 0);

// In one line, what a build does, from the message its success writes; empty for
// what the price tag says enough about.
std::string AboutText(const PriceSource& source);

// Which of the stocks paid are short now, bit by bit in StocksPaid's order.
std::uint32_t MissingNow(const PriceSource& source, const ::goods& store);

// How many of a repeatable may stand: past this its button closes.
int RepeatableLimit(const village::Repeatable& what);

// Rewrites the tags whenever what they say changes. It runs every frame, so the
// unchanged path is a few compares per tag.
class PriceTags : public host::Behaviour {
public:
    ::goods* goods = nullptr;

    struct Marks {
        host::ui::Text* price = nullptr;
        host::Object* shortMark = nullptr;  // shown while the price cannot be paid
        host::ui::Text* built = nullptr;    // traps and huts: how many stand
    };
    void Follow(host::ui::Button* button, const Marks& marks, const PriceSource& source);
    // Derived before the first frame too, so that a restored game shows them at once.
    void Start() override { Update(); }
    void Update() override;

private:
    struct Tag {
        host::ui::Button* button;
        Marks marks;
        const PriceSource* source;
        // What the texts were written for; NaN compares unequal to every count, so
        // the first frame writes them.
        float shownFor;
        std::uint32_t shownMissing;
        bool shownDone;
    };
    void Write(Tag& tag, float built, std::uint32_t missing, bool done);
    std::vector<Tag> tags_;
};

}  // namespace scene
