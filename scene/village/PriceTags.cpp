/*
 * Turns the village's price tables into button texts and keeps those texts current. PriceOf finds
 * a button's entry in a constant table; PriceTags::Update derives from it, on each frame, the
 * count built, the bits of the short stocks and whether the button is done. A change in one of
 * these leads to Write, which builds the text anew. MissingNow sets the bits and PriceText reads
 * them, so both must walk a recipe's costs in the same order.
 */
#include "scene/village/PriceTags.h"

#include <cmath>
#include <string_view>

#include "game/Scripts/Items.h"
#include "game/Scripts/goods.h"
#include "host/FloatText.h"

namespace scene {
namespace {

// Traps and huts are paid in wood alone, named as their shortage message names it.
constexpr const char* kWood = "木头";

struct PriceEntry {
    const char* button;
    PriceSource source;
};

// A recipe or purchase whose `once` is set needs a `done` text here, because Write and AboutText
// use that pointer without a test. Tags keep pointers into this table, which lives as long as the
// program.
const PriceEntry kPrices[] = {
    {"ClickTrapButton", {.repeatable = &village::kTrap}},
    {"ClickSmallHandcartButton", {.recipe = &village::kSmallHandcart, .done = "已建成"}},
    {"ClickframeHouseButton", {.repeatable = &village::kFrameHouse}},
    {"ClickHunterHouseButton", {.recipe = &village::kHunterHouse, .done = "已建成"}},
    {"ClickTanneryButton", {.recipe = &village::kTannery, .done = "已建成"}},
    {"ClickBaconHouseButton", {.recipe = &village::kBaconHouse, .done = "已建成"}},
    {"ClickTradeStackButton", {.recipe = &village::kTradeStack, .done = "已建成"}},
    {"ClickToolHouseButton", {.recipe = &village::kToolHouse, .done = "已建成"}},
    {"ClickStellHouseButton", {.recipe = &village::kStellHouse, .done = "已建成"}},
    {"ClickOrdnanceHouseButton", {.recipe = &village::kOrdnanceHouse, .done = "已建成"}},

    {"ClickTorchButton", {.recipe = &village::kTorch}},
    {"ClickSmallKettleButton", {.recipe = &village::kSmallKettle, .done = "已制成"}},
    {"ClickMediumKettleButton", {.recipe = &village::kMediumKettle, .done = "已制成"}},
    {"ClickBigKettleButton", {.recipe = &village::kBigKettle, .done = "已制成"}},
    {"ClickBoneSpearButton", {.recipe = &village::kBoneSpear}},
    {"ClickSmallBackpackButton", {.recipe = &village::kSmallBackpack, .done = "已制成"}},
    {"ClickMediumBackpackButton", {.recipe = &village::kMediumBackpack, .done = "已制成"}},
    {"ClickBigBackpackButton", {.recipe = &village::kBigBackpack, .done = "已制成"}},
    {"ClickLeatherArmorButton", {.recipe = &village::kLeatherArmor, .done = "已制成"}},
    {"ClickArmorButton", {.recipe = &village::kArmor, .done = "已制成"}},
    {"ClickSteelArmorButton", {.recipe = &village::kSteelArmor, .done = "已制成"}},
    {"ClickIronSwordButton", {.recipe = &village::kIronSword}},
    {"ClickSteelSworldButton", {.recipe = &village::kSteelSword}},
    {"ClickShotGunButton", {.recipe = &village::kShotGun}},

    {"BuyScaleButton", {.purchase = &village::kBuyScale}},
    {"BuySharpTeethButton", {.purchase = &village::kBuySharpTeeth}},
    {"BuyCompassButton", {.purchase = &village::kBuyCompass, .done = "已购得"}},
    {"BuyBaconButton", {.purchase = &village::kBuyBacon}},
    {"BuyDrugButton", {.purchase = &village::kBuyDrug}},
    {"BuyLassoButton", {.purchase = &village::kBuyLasso}},
    {"BuyCutterButton", {.purchase = &village::kBuyCutter}},
    {"BuySteelButton", {.purchase = &village::kBuySteel}},
    {"BuySulfurButton", {.purchase = &village::kBuySulfur}},
    {"BuyChopperButton", {.purchase = &village::kBuyChopper}},
    {"BuyAlloyButton", {.purchase = &village::kBuyAlloy}},
    {"BuyAlloySpearButton", {.purchase = &village::kBuyAlloySpear}},
    {"BuyAlloyArmorButton", {.purchase = &village::kBuyAlloyArmor, .done = "已购得"}},

    {"SellLeatherButton", {.sale = &village::kSellLeather}},
    {"SellBaconButton", {.sale = &village::kSellBacon}},
    {"SellIronSwordButton", {.sale = &village::kSellIronSword}},
    {"SellSteelSwordButton", {.sale = &village::kSellSteelSword}},
    {"SellShotGunButton", {.sale = &village::kSellShotGun}},
};

// The shortage messages' colour marks what is short.
constexpr const char* kShortOpen = "<color=#FF5858>";
constexpr const char* kShortClose = "</color>";
constexpr const char* kFull = "已满";

// The colour goes round number and name together, so a short price stands out as one piece.
std::string Amount(float amount, const char* name, bool short_ = false) {
    std::string text = host::FloatText(amount) + name;
    return short_ ? kShortOpen + text + kShortClose : text;
}

// `i` must stay below 32, the width of the mask.
bool Bit(std::uint32_t bits, std::size_t i) {
    return (bits >> i) & 1u;
}

// The goods member is the key into the catalogue, and the result is used at once: a stock without
// an item there cannot be priced.
const char* StockName(float goods::*stock) {
    return items::ByStore(stock)->names[0];
}

// Each one standing raises the next price: a base of 10 and 5 per built would ask 10 for the first
// and 10 + 5 * 3 = 25 for the fourth.
float RepeatableCost(const village::Repeatable& what, float built) {
    return what.baseWood + what.woodPerBuilt * built;
}

}  // namespace

const PriceSource* PriceOf(const std::string& buttonId) {
    for (const PriceEntry& entry : kPrices)
        if (buttonId == entry.button) return &entry.source;
    return nullptr;
}

std::string PriceText(const PriceSource& source, float built, std::uint32_t missing) {
    if (source.recipe) {
        std::string text;
        const auto& costs = source.recipe->costs;
        // Cost i takes bit i, as MissingNow numbers them.
        for (std::size_t i = 0; i < costs.size(); ++i) {
            if (!text.empty()) text += ' ';
            text += Amount(costs[i].amount, costs[i].name, Bit(missing, i));
        }
        return text;
    }
    if (source.repeatable) return Amount(RepeatableCost(*source.repeatable, built), kWood, Bit(missing, 0));
    if (source.purchase) {
        const village::Purchase& p = *source.purchase;
        // What is paid stands on the right here, so the short mark goes to the currency, not to
        // the goods gained.
        return Amount(p.amount, StockName(p.gain)) + " ← " + Amount(p.price, p.currency, Bit(missing, 0));
    }
    // In a sale the stock on the left is what is paid, so that side takes the mark.
    if (source.sale)
        return Amount(source.sale->amount, StockName(source.sale->stock), Bit(missing, 0)) + " → " +
               Amount(source.sale->caps, village::kCaps);
    return "";
}

std::string AboutText(const PriceSource& source) {
    if (source.repeatable) return source.repeatable->success;
    const village::Recipe* r = source.recipe;
    // Tested before the one-off rule, so a recipe that adds water gives the amount instead of its
    // success message: 20 reads 探险多带20水.
    if (r && r->water > 0) return "探险多带" + host::FloatText(r->water) + "水";
    // Buildings say what they are for when they stand; crafts only that one was made.
    if (r && r->once && std::string_view(source.done) == "已建成") return r->success;
    return "";
}

// The same tests the handlers make before they take anything.
std::uint32_t MissingNow(const PriceSource& source, const ::goods& store) {
    std::uint32_t missing = 0;
    if (source.recipe) {
        const auto& costs = source.recipe->costs;
        // With the first and third costs short the mask is 1 + 4 = 5.
        for (std::size_t i = 0; i < costs.size(); ++i)
            if (store.*costs[i].stock < costs[i].amount) missing |= 1u << i;
    }
    // The price is worked out from the count in the store, by the same formula the tag's text
    // uses.
    if (const village::Repeatable* r = source.repeatable)
        if (store.woodNumber < RepeatableCost(*r, store.*r->count)) missing = 1;
    if (const village::Purchase* p = source.purchase)
        if (store.*p->pay < p->price) missing = 1;
    if (const village::Sale* s = source.sale) {
        const float stock = store.*s->stock;
        // A sale that does not need the whole amount counts as payable while anything is left:
        // with an amount of 50, a stock of 3 is enough.
        if (s->needsWholeAmount ? stock < s->amount : stock <= 0) missing = 1;
    }
    return missing;
}

// The button closes once the count is above closesAbove, so the limit is the first whole number
// past it: 19 and 19.5 both give 20.
int RepeatableLimit(const village::Repeatable& what) {
    return static_cast<int>(std::floor(what.closesAbove)) + 1;
}

// Only the address of `source` is kept, so it must outlive the tags. `price` and `shortMark` must
// be set; `built` may be null.
void PriceTags::Follow(host::ui::Button* button, const Marks& marks, const PriceSource& source) {
    tags_.push_back({button, marks, &source, std::nanf(""), 0, false});
}

void PriceTags::Update() {
    for (Tag& tag : tags_) {
        const PriceSource& source = *tag.source;
        // Stays 0 for all but repeatables, so their tags change only through the other two values.
        const float built = source.repeatable ? goods->*source.repeatable->count : 0;
        const bool once =
            (source.recipe && source.recipe->once) || (source.purchase && source.purchase->once);
        // A repeatable is judged by its count, a one-off by its button having been disabled.
        // Anything else is never done.
        const bool done =
            source.repeatable ? built > source.repeatable->closesAbove : once && !tag.button->interactable();
        // A closed button has nothing left to pay, so its short mark goes out with the price.
        const std::uint32_t missing = done ? 0 : MissingNow(source, *goods);
        if (built == tag.shownFor && missing == tag.shownMissing && done == tag.shownDone) continue;
        Write(tag, built, missing, done);
    }
}

void PriceTags::Write(Tag& tag, float built, std::uint32_t missing, bool done) {
    // Noted before the texts are set, so that the next frame's compare finds nothing new.
    tag.shownFor = built;
    tag.shownMissing = missing;
    tag.shownDone = done;
    const PriceSource& source = *tag.source;
    if (!done)
        tag.marks.price->SetText(PriceText(source, built, missing));
    else
        tag.marks.price->SetText(source.repeatable ? kFull : source.done);
    tag.marks.shortMark->SetActive(missing != 0);
    // The limit comes from the repeatable, so only a repeatable's tag may carry this label. Three
    // of twenty read 已建3/20.
    if (tag.marks.built)
        tag.marks.built->SetText("已建" + host::FloatText(built) + "/" +
                                 host::FloatText(static_cast<float>(RepeatableLimit(*source.repeatable))));
}

}  // namespace scene
