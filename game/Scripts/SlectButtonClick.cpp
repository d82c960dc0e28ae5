/*
 * Turns button clicks into changes of the goods store and a message in the log. Building,
 * crafting, buying and selling run through four shared routines that take a table entry for the
 * cost and the gain; their click methods only pick the entry. Those routines test the stock before
 * they take anything, so a refusal leaves the store as it was. The fire count, the rucksack flag
 * and the last message belong to the instance, while the stocks are reached through the goods
 * pointer. Start must have looked up the button before Update runs its check, which repeats until
 * the button is missing or closed.
 */
#include "game/Scripts/SlectButtonClick.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/ChatPanel.h"
#include "game/Scripts/EncountersEnemyManager.h"
#include "game/Scripts/VillageCosts.h"
#include "game/Scripts/goods.h"
#include "host/FloatText.h"
#include "host/World.h"

namespace {

constexpr const char* kFireLit = "火堆的光芒映过窗户射进了黑暗。";
constexpr const char* kAddFirewood = "增加木柴";
constexpr const char* kNoWood = "木头烧完了，去采集一些吧。";
constexpr const char* kGathering = "干枯的灌木和树枝把地面弄得一团糟。";
constexpr const char* kNoCuredMeat = "<color=#FF5858>人是铁饭是钢，请带上足够的熏肉吧。";

// Up to this level a log feeds a small fire; above it, a big one.
constexpr int kSmallFireLevel = 5;

// ClickFireButton picks from this table or kBigFire with one roll over 0 to 10, so the two tables
// and that range must change length together.
constexpr const char* kSmallFire[10] = {
    "火苗在夜风中摇曳，点亮了周围的一切。",
    "火苗跳跃着，仿佛在欢快地跳舞，驱散了黑暗。",
    "小火堆中的火苗在风中翩翩起舞，照亮了周围的一切。",
    "火苗随风摇曳，为寒冷的夜晚带来了温暖。",
    "火苗在夜风中轻轻摇曳，为黑暗的夜晚增添了一抹亮色。",
    "火苗在微风中摇曳，仿佛在向我们诉说着它的故事。",
    "小火堆中的火苗在风中摇曳，散发出温暖的光芒。",
    "火苗在夜风中摇曳，为黑暗的夜晚带来了一丝光明。",
    "火苗随风摆动，仿佛在向我们展示它的力量。",
    "火苗在夜风中摇曳，为黑暗的夜晚带来了一份宁静和祥和。",
};
constexpr const char* kBigFire[10] = {
    "柴火熊熊燃烧，炙热又爆裂。",
    "火焰熊熊燃烧，发出噼里啪啦的声响。",
    "烈火熊熊，照亮了整个夜空，仿佛是一颗巨大的火球。",
    "火焰在火堆中跳跃，像是在进行一场盛大的舞蹈。",
    "火堆中的火焰熊熊燃烧，释放出强烈的热量。",
    "烈火熊熊燃烧，将周围的空气都烤得滚烫。",
    "火焰在火堆中跳跃，就像在向我们展示它的威力。",
    "火堆中的火焰熊熊燃烧，将周围染成了一片火红。",
    "烈火熊熊燃烧，将周围的空气都烤得滚烫，仿佛置身于一个火炉之中。",
    "烈火熊熊燃烧，释放出强烈的热量和光芒。",
};

// Ten traps with a bait each give twenty finds. A count from a doctored save must
// not make one check roll for ever: a float count stops going down by 1 above 2^24.
constexpr float kMostTrapRolls = 1000;

// One roll for every whole or partial draw, as counting the draws down by 1 gives.
int TrapRolls(float draws) {
    // Written as a negation so that NaN gives no rolls, as zero and negative counts do. The cap
    // comes before the conversion to int, which keeps a huge float in range. 2.5 draws give 3
    // rolls, 5000 give 1000.
    if (!(draws > 0)) return 0;
    return static_cast<int>(std::ceil(std::min(draws, kMostTrapRolls)));
}

constexpr const char* kTrapFinds[2] = {
    "地面有些杂乱，陷阱周围散落了一些物品。",
    "沿着血迹寻找，找到了已经一动不动的猎物。",
};

// "N木头，M毛皮。": every cost, also those that are covered.
std::string ShortageMessage(const char* opening, const std::vector<village::Cost>& costs) {
    // The opening comes first, then each amount directly before its name. Costs of 100 木头 and 5 毛皮
    // read "100木头，5毛皮。" after it; the last cost gets the full stop instead of a comma.
    std::string text = opening;
    for (std::size_t i = 0; i < costs.size(); ++i) {
        text += host::FloatText(costs[i].amount);
        text += costs[i].name;
        text += i + 1 < costs.size() ? "，" : "。";
    }
    return text;
}

}  // namespace

void SlectButtonClick::Start() {
    // A null result is allowed for here: StartUpCheck then ends at once.
    button = host::As<host::ui::Button>(&gameObject());
}

void SlectButtonClick::Update() {
    if (b == 0) StartUpCheck();
    // A finished check never runs again, and it is all this handler does each frame.
    if (b != 0) StopUpdating();
}

// While the button is open, b stays 0 and the check returns every frame. Once a click has closed
// the button, one check clears isButtonClick and the next sets b to 1. If isButtonClick is already
// false at the first check, the button is closed and the check ends in that same frame.
void SlectButtonClick::StartUpCheck() {
    if (!button) {
        b = 1;
        return;
    }
    if (!isButtonClick) {
        button->SetInteractable(false);
        b = 1;
    }
    if (!button->interactable()) isButtonClick = false;
}

// The text is kept in dialogue even when there is no chat panel, so FireEvent can add the latest
// message again.
void SlectButtonClick::Say(const std::string& text) {
    dialogue = text;
    if (chatPanel) chatPanel->AddBubble(dialogue);
}

// --- Fire and gathering -----------------------------------------------------

void SlectButtonClick::ClickFireButton() {
    if (goods->woodNumber <= 0) {
        Say(kNoWood);
        return;
    }
    goods->woodNumber -= 1;
    if (!isFire) {
        Say(kFireLit);
        isFire = true;
        if (FireButton) FireButton->SetText(kAddFirewood);
    } else {
        int n = world().random().Range(0, 10);
        // fireCount is raised only after the message, so this tests the logs fed before the
        // present one. Starting from 0, the first click lights the fire, clicks 2 to 6 give
        // small-fire lines and click 7, with a count of 6, the first big-fire line.
        Say(fireCount <= kSmallFireLevel ? kSmallFire[n] : kBigFire[n]);
    }
    fireCount += 1;
}

void SlectButtonClick::FireEvent() {
    if (chatPanel) chatPanel->AddBubble(dialogue);
}

void SlectButtonClick::ClickCollectWoodButton() {
    Say(kGathering);
    // Owning the handcart is enough: it is not used up, and a second one would add nothing.
    goods->woodNumber += goods->smallHandcart >= 1 ? 50 : 10;
}

// With 10 traps and 4 baits there are 14 draws and no bait is left; with 4 traps and 10 baits
// there are 8 draws and 6 baits remain. The traps themselves are not used up. Bait is settled from
// the full counts, before TrapRolls limits the number of rolls.
void SlectButtonClick::ClickCollectTrapButton() {
    const float traps = goods->trap;
    const float baits = goods->baitNumber;
    // A trap gives one find, two when it has a bait; each trap takes one bait.
    float draws;
    if (baits - traps < 0) {
        draws = traps + baits;
        goods->baitNumber = 0;
    } else {
        draws = 2 * traps;
        goods->baitNumber = baits - traps;
    }
    for (int roll = 0, rolls = TrapRolls(draws); roll < rolls; ++roll) {
        switch (world().random().Range(0, 5)) {
            case 0:
                goods->meatNumber += 3;
                break;
            case 1:
                goods->furNumber += 2;
                break;
            case 2:
                goods->scaleNumber += 1;
                break;
            case 3:
                goods->sharpTeethNumber += 1;
                break;
            default:
                goods->clothNumber += 1;
                break;
        }
    }
    // This line is rolled apart from the finds and appears even when there were no draws.
    Say(kTrapFinds[world().random().Range(0, 2)]);
}

// --- Construction and crafting ----------------------------------------------

void SlectButtonClick::BuildRepeatable(const village::Repeatable& what) {
    // The price grows with the number already built, so it has to be worked out before the add
    // below. With a base of 10, 5 more per piece and 2 built, the next costs 20.
    const float cost = what.baseWood + what.woodPerBuilt * (goods->*what.count);
    if (goods->woodNumber >= cost) {
        goods->woodNumber -= cost;
        (goods->*what.add)(1);
        Say(what.success);
    } else {
        Say(ShortageMessage(village::kWoodShortage, {{&::goods::woodNumber, cost, "木头"}}));
    }
    // Tested after a refused attempt too, so a click without enough wood can still close the
    // button. The comparison is strict: a limit of 9 closes it once the count reaches 10. After a
    // successful last build both messages appear, success first.
    if (goods->*what.count > what.closesAbove) {
        button->SetInteractable(false);
        Say(what.limitReached);
    }
}

// Two passes: every cost is tested before any is taken, so a recipe that fails on its last cost
// has used up nothing. Each cost is compared with its stock alone, so a recipe should name a stock
// only once.
void SlectButtonClick::Make(const village::Recipe& what) {
    for (const village::Cost& c : what.costs) {
        if (goods->*c.stock < c.amount) {
            Say(ShortageMessage(what.shortage, what.costs));
            return;
        }
    }
    for (const village::Cost& c : what.costs) goods->*c.stock -= c.amount;
    (goods->*what.add)(1);
    Say(what.success);
    if (what.once) button->SetInteractable(false);
    // Recipes that bring water raise the store first, then make the new total both the rucksack's
    // maximum and its present load. A store of 10 and a gain of 10 set both to 20. Without a
    // rucksack only the store grows.
    if (what.water > 0) {
        goods->watherNumber += what.water;
        if (belongings) {
            belongings->watherMaxBelongings = goods->watherNumber;
            belongings->watherBelongings = belongings->watherMaxBelongings;
        }
    }
}

// Traps and frame houses go through BuildRepeatable because their price rises with the count; the
// other buildings and the crafted items have fixed costs and use Make.
void SlectButtonClick::ClickTrapButton() {
    BuildRepeatable(village::kTrap);
}
void SlectButtonClick::ClickSmallHandcartButton() {
    Make(village::kSmallHandcart);
}
void SlectButtonClick::ClickframeHouseButton() {
    BuildRepeatable(village::kFrameHouse);
}
void SlectButtonClick::ClickHunterHouseButton() {
    Make(village::kHunterHouse);
}
void SlectButtonClick::ClickTradeStackButton() {
    Make(village::kTradeStack);
}
void SlectButtonClick::ClickTanneryButton() {
    Make(village::kTannery);
}
void SlectButtonClick::ClickBaconHouseButton() {
    Make(village::kBaconHouse);
}
void SlectButtonClick::ClickToolHouseButton() {
    Make(village::kToolHouse);
}
void SlectButtonClick::ClickStellHouseButton() {
    Make(village::kStellHouse);
}
void SlectButtonClick::ClickOrdnanceHouseButton() {
    Make(village::kOrdnanceHouse);
}

void SlectButtonClick::ClickTorchButton() {
    Make(village::kTorch);
}
void SlectButtonClick::ClickSmallKettleButton() {
    Make(village::kSmallKettle);
}
void SlectButtonClick::ClickMediumKettleButton() {
    Make(village::kMediumKettle);
}
void SlectButtonClick::ClickBigKettleButton() {
    Make(village::kBigKettle);
}
void SlectButtonClick::ClickBoneSpearButton() {
    Make(village::kBoneSpear);
}
void SlectButtonClick::ClickSmallBackpackButton() {
    Make(village::kSmallBackpack);
}
void SlectButtonClick::ClickMediumBackpackButton() {
    Make(village::kMediumBackpack);
}
void SlectButtonClick::ClickBigBackpackButton() {
    Make(village::kBigBackpack);
}
void SlectButtonClick::ClickLeatherArmorButton() {
    Make(village::kLeatherArmor);
}
void SlectButtonClick::ClickArmorButton() {
    Make(village::kArmor);
}
void SlectButtonClick::ClickSteelArmorButton() {
    Make(village::kSteelArmor);
}
void SlectButtonClick::ClickIronSwordButton() {
    Make(village::kIronSword);
}
void SlectButtonClick::ClickSteelSworldButton() {
    Make(village::kSteelSword);
}
void SlectButtonClick::ClickShotGunButton() {
    Make(village::kShotGun);
}

// --- Trading post -------------------------------------------------------------

void SlectButtonClick::Buy(const village::Purchase& what) {
    // A stock equal to the price is enough. The refusal names the full price, not the part that is
    // lacking.
    if (goods->*what.pay < what.price) {
        Say(std::string(village::kResourceShortage) + host::FloatText(what.price) + what.currency);
        return;
    }
    goods->*what.pay -= what.price;
    // An entry with gainThroughStore hands the amount to that method of goods; otherwise the
    // amount is added straight to the field that gain points to, so an entry must set one of the
    // two.
    if (what.gainThroughStore)
        (goods->*what.gainThroughStore)(what.amount);
    else
        goods->*what.gain += what.amount;
    Say(what.success);
    if (what.once) button->SetInteractable(false);
}

void SlectButtonClick::Sell(const village::Sale& what) {
    const float stock = goods->*what.stock;
    // With needsWholeAmount the stock must cover the amount, and an equal stock will do; without
    // it, anything above zero is accepted.
    const bool enough = what.needsWholeAmount ? stock >= what.amount : stock > 0;
    if (!enough) {
        Say(what.shortage);
        return;
    }
    goods->currencyNumber += what.caps;
    goods->*what.stock -= what.amount;
    Say(std::string(what.successOpening) + host::FloatText(what.caps) + village::kCaps + "。");
}

void SlectButtonClick::BuyScaleButton() {
    Buy(village::kBuyScale);
}
void SlectButtonClick::BuySharpTeethButton() {
    Buy(village::kBuySharpTeeth);
}
void SlectButtonClick::BuyCompassButton() {
    Buy(village::kBuyCompass);
}
void SlectButtonClick::BuyBaconButton() {
    Buy(village::kBuyBacon);
}
void SlectButtonClick::BuyDrugButton() {
    Buy(village::kBuyDrug);
}
void SlectButtonClick::BuyLassoButton() {
    Buy(village::kBuyLasso);
}
void SlectButtonClick::BuyCutterButton() {
    Buy(village::kBuyCutter);
}
void SlectButtonClick::BuySteelButton() {
    Buy(village::kBuySteel);
}
void SlectButtonClick::BuySulfurButton() {
    Buy(village::kBuySulfur);
}
void SlectButtonClick::BuyChopperButton() {
    Buy(village::kBuyChopper);
}
void SlectButtonClick::BuyAlloyButton() {
    Buy(village::kBuyAlloy);
}
void SlectButtonClick::BuyAlloySpearButton() {
    Buy(village::kBuyAlloySpear);
}
void SlectButtonClick::BuyAlloyArmorButton() {
    Buy(village::kBuyAlloyArmor);
}
void SlectButtonClick::SellLeatherButton() {
    Sell(village::kSellLeather);
}
void SlectButtonClick::SellBaconButton() {
    Sell(village::kSellBacon);
}
void SlectButtonClick::SellIronSwordButton() {
    Sell(village::kSellIronSword);
}
void SlectButtonClick::SellSteelSwordButton() {
    Sell(village::kSellSteelSword);
}
void SlectButtonClick::SellShotGunButton() {
    Sell(village::kSellShotGun);
}

// --- Panels and departure -----------------------------------------------------

void SlectButtonClick::ShowTab(const host::Object* tab) {
    roomListObj->SetActive(roomListObj == tab);
    peopleListObj->SetActive(peopleListObj == tab);
    tradingObj->SetActive(tradingObj == tab);
    adventureObj->SetActive(adventureObj == tab);
}

void SlectButtonClick::ClickRoomButton() {
    ShowTab(roomListObj);
}
void SlectButtonClick::ClickPeopleButton() {
    ShowTab(peopleListObj);
}
void SlectButtonClick::ClickTradingButton() {
    ShowTab(tradingObj);
}
void SlectButtonClick::ClickAdventureButton() {
    ShowTab(adventureObj);
}

void SlectButtonClick::ClickRucksacksButton() {
    // The instance's own flag decides, not the state of the objects; it starts false, so the first
    // click opens them.
    isRucksacksOpen = !isRucksacksOpen;
    host::SetActiveAll(rucksacksObjs, isRucksacksOpen);
}

void SlectButtonClick::ClickHideButton() {
    // Hiding comes first, so an object in both lists ends up shown.
    host::SetActiveAll(hideObjs, false);
    host::SetActiveAll(displayObjs, true);
}

// Unlike the job row's plus button this does not ask for a free gatherer; the
// gatherer count is derived again on the next frame anyway.
void SlectButtonClick::AddBaconPeople() {
    goods->baconPeopleNumber += 1;
    goods->woodPeopleNumber -= 1;
}

void SlectButtonClick::ClickGoOnAdventureButton() {
    // Counts the meat packed in the rucksack, not the village store. A refusal returns before any
    // object is switched, so the village screen stays as it is.
    if (!(belongings->baconBelongings > 0)) {
        Say(kNoCuredMeat);
        return;
    }
    host::SetActiveAll(appearAdventureObjs, true);
    host::SetActiveAll(adventureHideObjs, false);
    if (encountersEnemyManager) encountersEnemyManager->isEncountersEnemy = true;
    if (imageObject) imageObject->SetScale({0.01f, 0.01f, 0.01f});
    if (image) {
        // Only the alpha is changed; the colour is read back first so that its other channels
        // survive.
        host::Color c = image->color();
        c.a = 0;
        image->SetColor(c);
    }
}
