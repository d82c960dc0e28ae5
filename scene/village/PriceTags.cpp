#include "scene/village/PriceTags.h"

#include <cmath>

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

const PriceEntry kPrices[] = {
    {"ClickTrapButton", {.repeatable = &village::kTrap}},
    {"ClickSmallHandcartButton", {.recipe = &village::kSmallHandcart}},
    {"ClickframeHouseButton", {.repeatable = &village::kFrameHouse}},
    {"ClickHunterHouseButton", {.recipe = &village::kHunterHouse}},
    {"ClickTanneryButton", {.recipe = &village::kTannery}},
    {"ClickBaconHouseButton", {.recipe = &village::kBaconHouse}},
    {"ClickTradeStackButton", {.recipe = &village::kTradeStack}},
    {"ClickToolHouseButton", {.recipe = &village::kToolHouse}},
    {"ClickStellHouseButton", {.recipe = &village::kStellHouse}},
    {"ClickOrdnanceHouseButton", {.recipe = &village::kOrdnanceHouse}},

    {"ClickTorchButton", {.recipe = &village::kTorch}},
    {"ClickSmallKettleButton", {.recipe = &village::kSmallKettle}},
    {"ClickMediumKettleButton", {.recipe = &village::kMediumKettle}},
    {"ClickBigKettleButton", {.recipe = &village::kBigKettle}},
    {"ClickBoneSpearButton", {.recipe = &village::kBoneSpear}},
    {"ClickSmallBackpackButton", {.recipe = &village::kSmallBackpack}},
    {"ClickMediumBackpackButton", {.recipe = &village::kMediumBackpack}},
    {"ClickBigBackpackButton", {.recipe = &village::kBigBackpack}},
    {"ClickLeatherArmorButton", {.recipe = &village::kLeatherArmor}},
    {"ClickArmorButton", {.recipe = &village::kArmor}},
    {"ClickSteelArmorButton", {.recipe = &village::kSteelArmor}},
    {"ClickIronSwordButton", {.recipe = &village::kIronSword}},
    {"ClickSteelSworldButton", {.recipe = &village::kSteelSword}},
    {"ClickShotGunButton", {.recipe = &village::kShotGun}},

    {"BuyScaleButton", {.purchase = &village::kBuyScale}},
    {"BuySharpTeethButton", {.purchase = &village::kBuySharpTeeth}},
    {"BuyCompassButton", {.purchase = &village::kBuyCompass}},
    {"BuyBaconButton", {.purchase = &village::kBuyBacon}},
    {"BuyDrugButton", {.purchase = &village::kBuyDrug}},
    {"BuyLassoButton", {.purchase = &village::kBuyLasso}},
    {"BuyCutterButton", {.purchase = &village::kBuyCutter}},
    {"BuySteelButton", {.purchase = &village::kBuySteel}},
    {"BuySulfurButton", {.purchase = &village::kBuySulfur}},
    {"BuyChopperButton", {.purchase = &village::kBuyChopper}},
    {"BuyAlloyButton", {.purchase = &village::kBuyAlloy}},
    {"BuyAlloySpearButton", {.purchase = &village::kBuyAlloySpear}},
    {"BuyAlloyArmorButton", {.purchase = &village::kBuyAlloyArmor}},

    {"SellLeatherButton", {.sale = &village::kSellLeather}},
    {"SellBaconButton", {.sale = &village::kSellBacon}},
    {"SellIronSwordButton", {.sale = &village::kSellIronSword}},
    {"SellSteelSwordButton", {.sale = &village::kSellSteelSword}},
    {"SellShotGunButton", {.sale = &village::kSellShotGun}},
};

std::string Amount(float amount, const char* name) {
    return host::FloatText(amount) + name;
}

std::string RecipeText(const village::Recipe& recipe) {
    std::string text;
    for (const village::Cost& cost : recipe.costs) {
        if (!text.empty()) text += ' ';
        text += Amount(cost.amount, cost.name);
    }
    return text;
}

}  // namespace

const PriceSource* PriceOf(const std::string& buttonId) {
    for (const PriceEntry& entry : kPrices)
        if (buttonId == entry.button) return &entry.source;
    return nullptr;
}

std::string PriceText(const PriceSource& source, float built) {
    if (source.recipe) return RecipeText(*source.recipe);
    if (source.repeatable)
        return Amount(source.repeatable->baseWood + source.repeatable->woodPerBuilt * built, kWood);
    if (source.purchase) return Amount(source.purchase->price, source.purchase->currency);
    if (source.sale)
        return Amount(source.sale->amount, items::ByStore(source.sale->stock)->names[0]) + " → " +
               Amount(source.sale->caps, village::kCaps);
    return "";
}

void PriceTags::Follow(host::ui::Text* label, const PriceSource& source) {
    if (!source.repeatable) return;  // every other price is fixed
    // NaN compares unequal to every count: the first frame writes the loaded count's price.
    tags_.push_back({label, &source, std::nanf("")});
}

void PriceTags::Update() {
    for (Tag& tag : tags_) {
        const float built = goods->*tag.source->repeatable->count;
        if (built == tag.shownFor) continue;
        tag.shownFor = built;
        tag.label->SetText(PriceText(*tag.source, built));
    }
}

}  // namespace scene
