#include "tools/bot/Steward.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "tools/bot/Prices.h"

namespace bot {
namespace {

constexpr const char* kRoomTab = "ClickRoomButton";
constexpr const char* kPeopleTab = "ClickPeopleButton";
constexpr const char* kTradeTab = "ClickTradingButton";

// Ticks of the miners' cured meat the store keeps back from expeditions.
constexpr float kMinersTicks = 5;
// A plan entry starts saving (holding back what it costs) once the village has
// this share of a cost: close enough that waiting is better than spending.
constexpr float kSaveFromShare = 0.5f;

}  // namespace

// One thing the village should have, in the order the bot wants them: the button
// that makes it, the tab it sits on, and how many the store (and the rucksack,
// for what can be packed) should hold; an entry that only serves another item
// (by its stem: goods.<stem>, Belongings.<stem>Belongings) is dropped once the
// village has that item.
struct PlanEntry {
    const char* button;
    const char* tab;
    const char* storeKey;
    const char* carriedKey;
    float want;
    const char* serves = nullptr;
};

// Buildings first while the village is small, then the gear each ring of the map
// asks for; the same button appears again with a higher count once the rest of a
// stage is done.
namespace {

const PlanEntry kPlan[] = {
    {"ClickSmallHandcartButton", kRoomTab, "goods.smallHandcart", nullptr, 1},
    {"ClickTrapButton", kRoomTab, "goods.trap", nullptr, 3},
    {"ClickframeHouseButton", kRoomTab, "goods.frameHouse", nullptr, 2},
    {"ClickHunterHouseButton", kRoomTab, "goods.hunterHouse", nullptr, 1},
    {"ClickTanneryButton", kRoomTab, "goods.tannery", nullptr, 1},
    {"ClickBaconHouseButton", kRoomTab, "goods.baconHouse", nullptr, 1},
    {"ClickTradeStackButton", kRoomTab, "goods.tradeStack", nullptr, 1},
    {"BuyCompassButton", kTradeTab, "goods.compass", nullptr, 1},
    {"ClickToolHouseButton", kRoomTab, "goods.toolHouse", nullptr, 1},
    {"BuyDrugButton", kTradeTab, "goods.drugNumber", "Belongings.drugBelongings", 4},  // the plague
    {"ClickframeHouseButton", kRoomTab, "goods.frameHouse", nullptr, 8},
    {"ClickTrapButton", kRoomTab, "goods.trap", nullptr, 10},
    {"ClickBoneSpearButton", kRoomTab, "goods.boneSpear", "Belongings.boneSpearBelongings", 1},
    {"ClickSmallKettleButton", kRoomTab, "goods.smallKettle", nullptr, 1},
    {"ClickTorchButton", kRoomTab, "goods.torchNumber", "Belongings.torchBelongings", 3},
    {"ClickLeatherArmorButton", kRoomTab, "goods.leatherArmor", nullptr, 1},
    {"ClickSmallBackpackButton", kRoomTab, "goods.smallBackpack", nullptr, 1},
    {"BuyDrugButton", kTradeTab, "goods.drugNumber", "Belongings.drugBelongings", 6},
    {"ClickframeHouseButton", kRoomTab, "goods.frameHouse", nullptr, 20},
    {"ClickIronSwordButton", kRoomTab, "goods.ironSword", "Belongings.ironSwordBelongings", 1},
    {"ClickMediumKettleButton", kRoomTab, "goods.mediumKettle", nullptr, 1},
    {"ClickMediumBackpackButton", kRoomTab, "goods.mediumBackpack", nullptr, 1},
    {"ClickArmorButton", kRoomTab, "goods.armor", nullptr, 1},
    {"BuyLassoButton", kTradeTab, "goods.lasso", "Belongings.lassoBelongings", 1},
    {"ClickStellHouseButton", kRoomTab, "goods.stellHouse", nullptr, 1},
    {"ClickSteelSworldButton", kRoomTab, "goods.steelSword", "Belongings.steelSwordBelongings", 1},
    {"ClickSteelArmorButton", kRoomTab, "goods.steelArmor", nullptr, 1},
    {"ClickBigKettleButton", kRoomTab, "goods.bigKettle", nullptr, 1},
    {"ClickBigBackpackButton", kRoomTab, "goods.bigBackpack", nullptr, 1},
    // Medicine is what carries a fight against the guards: the caps go there first.
    {"BuyDrugButton", kTradeTab, "goods.drugNumber", "Belongings.drugBelongings", 8},
    {"BuyAlloyButton", kTradeTab, "goods.alloyNumber", nullptr, 20, "alloySpear"},
    {"BuyAlloySpearButton", kTradeTab, "goods.alloySpear", "Belongings.alloySpearBelongings", 1},
    {"ClickOrdnanceHouseButton", kRoomTab, "goods.ordnanceHouse", nullptr, 1},
    {"ClickShotGunButton", kRoomTab, "goods.shotGun", "Belongings.shotGunBelongings", 1},
    {"BuyDrugButton", kTradeTab, "goods.drugNumber", "Belongings.drugBelongings", 12},
    {"BuyAlloyButton", kTradeTab, "goods.alloyNumber", nullptr, 60, "alloyArmor"},
    {"BuyAlloyArmorButton", kTradeTab, "goods.alloyArmor", nullptr, 1},
    {"BuyLassoButton", kTradeTab, "goods.lasso", "Belongings.lassoBelongings", 2},
    {"BuyDrugButton", kTradeTab, "goods.drugNumber", "Belongings.drugBelongings", 16},
    {"ClickTorchButton", kRoomTab, "goods.torchNumber", "Belongings.torchBelongings", 6},
    // With nothing else left to make, leather keeps buying medicine.
    {"BuyDrugButton", kTradeTab, "goods.drugNumber", "Belongings.drugBelongings", 40},
};

// How the bot answers each village event, by the title a player reads. The
// choices that can only cost villagers are refused; the gambles are taken when
// the village can bear the loss.
enum class Answer { First, Second, RelicOnce, RefugeesIfFed, HuntersIfRich };
struct EventAnswer {
    const char* title;
    Answer answer;
};
constexpr EventAnswer kAnswers[] = {
    {"路过的旅人", Answer::First},   {"巨大脚印", Answer::First},         {"奇怪的声音", Answer::First},
    {"野狼接近", Answer::Second},    {"神秘植物", Answer::First},         {"孩童失踪", Answer::First},
    {"不明疾病传播", Answer::First}, {"外地商人来访", Answer::First},     {"小河污染", Answer::First},
    {"神秘的陌生人", Answer::First}, {"古老的文物", Answer::RelicOnce},   {"难民涌入", Answer::RefugeesIfFed},
    {"遗迹", Answer::First},         {"宝藏猎人", Answer::HuntersIfRich}, {"异形少女", Answer::First},
    {"窸窸窣窣", Answer::First},
};

}  // namespace

// One tap a look: the first thing worth doing. A button on another tab takes the
// tab first; with nothing to do elsewhere the bot goes back to the room, where
// the fire and the gathering are (a button's cooldown only runs while it is shown).
void Steward::Tend() {
    if (AnswerEventIfOpen()) return;
    reserved_.clear();
    for (std::optional<Task> task : {FireTask(), GatherTask(), PlanTask(), SaleTask(), WorkerTask()}) {
        if (!task) continue;
        s_.Press(s_.Visible(task->button) ? task->button : task->tab);
        return;
    }
    if (!s_.Visible("ClickFireButton")) s_.Press(kRoomTab);
}

bool Steward::CanSetOut() const {
    return s_.Shown("ClickAdventureButton");
}

float Steward::BaconToSpare() const {
    const float miners = s_.Number("goods.minerPeopleNumber") + s_.Number("goods.blacksmithPeopleNumber") +
                         s_.Number("goods.sulfurPeopleNumber");
    return std::max(0.0f, s_.Number("goods.baconNumber") - kMinersTicks * miners);
}

bool Steward::AnswerEventIfOpen() {
    if (!s_.Shown("eventPlane")) return false;
    if (s_.Shown("CloseEventPlane")) {
        s_.Press("CloseEventPlane");
        return true;
    }
    const std::string title = s_.Text("eventPlaneText");
    Answer answer = Answer::First;
    for (const EventAnswer& a : kAnswers)
        if (title == a.title) answer = a.answer;
    bool first = true;
    switch (answer) {
        case Answer::First:
            break;
        case Answer::Second:
            first = false;
            break;
        case Answer::RelicOnce:  // the map first; later the alloy
            first = !s_.Shown("map02");
            break;
        case Answer::RefugeesIfFed:  // they leave a machete when fed, take meat otherwise
            first = s_.Number("goods.baconNumber") >= 200 && s_.Number("goods.chopper") < 1 &&
                    s_.Number("Belongings.chopperBelongings") < 1;
            break;
        case Answer::HuntersIfRich:
            first = s_.Number("goods.currencyNumber") >= 2500;
            break;
    }
    s_.Press(first ? "ClickEventButton01" : "ClickEventButton02");
    return true;
}

// A cooldown button is ready when it is on screen and its cooldown has run out.
bool Steward::Ready(const std::string& id) const {
    return s_.Visible(id) && s_.Enabled(id);
}

std::optional<Steward::Task> Steward::FireTask() const {
    if (s_.Number("SlectButtonClick.fireCount") < 3 && s_.Number("goods.woodNumber") >= 1 &&
        Ready("ClickFireButton"))
        return Task{kRoomTab, "ClickFireButton"};
    return std::nullopt;
}

std::optional<Steward::Task> Steward::GatherTask() const {
    for (const char* id : {"ClickCollectWoodButton", "ClickCollectTrapButton"})
        if (Ready(id)) return Task{kRoomTab, id};
    return std::nullopt;
}

bool Steward::Served(const PlanEntry& entry) const {
    if (!entry.serves) return false;
    const std::string stem = entry.serves;
    return s_.Number("goods." + stem) + s_.Number("Belongings." + stem + "Belongings") >= 1;
}

bool Steward::Wanted(const PlanEntry& entry) const {
    if (Served(entry)) return false;
    float have = s_.Number(entry.storeKey) + (entry.carriedKey ? s_.Number(entry.carriedKey) : 0);
    return have < entry.want;
}

bool Steward::Unlocked(const PlanEntry& entry) const {
    return s_.Shown(entry.button) && s_.Shown(entry.tab);
}

float Steward::Free(const std::string& stockKey) const {
    auto it = reserved_.find(stockKey);
    return s_.Number(stockKey) - (it == reserved_.end() ? 0 : it->second);
}

bool Steward::Affordable(const std::string& buttonId) const {
    std::vector<Price> prices = ParsePriceTag(s_.Text(buttonId + "/price"));
    if (prices.empty()) return false;
    return std::all_of(prices.begin(), prices.end(),
                       [&](const Price& p) { return !p.stockKey.empty() && Free(p.stockKey) >= p.amount; });
}

void Steward::Reserve(const std::string& buttonId) {
    for (const Price& p : ParsePriceTag(s_.Text(buttonId + "/price")))
        if (!p.stockKey.empty() && s_.Number(p.stockKey) >= kSaveFromShare * p.amount)
            reserved_[p.stockKey] += p.amount;
}

// The first build, craft or purchase the village can pay for; what earlier
// entries are saving for is not spent on later ones.
std::optional<Steward::Task> Steward::PlanTask() {
    for (const PlanEntry& entry : kPlan) {
        if (!Wanted(entry) || !Unlocked(entry) || !s_.Enabled(entry.button)) continue;
        if (Affordable(entry.button)) return Task{entry.tab, entry.button};
        Reserve(entry.button);
    }
    return std::nullopt;
}

std::map<std::string, float> Steward::StillNeeded() const {
    std::map<std::string, float> need;
    std::map<std::string, float> counted;  // a button listed twice is paid once per missing unit
    for (const PlanEntry& entry : kPlan) {
        if (Served(entry)) continue;
        float have = s_.Number(entry.storeKey) + (entry.carriedKey ? s_.Number(entry.carriedKey) : 0);
        float missing = std::max(0.0f, entry.want - std::max(have, counted[entry.button]));
        counted[entry.button] = std::max(counted[entry.button], entry.want);
        if (missing <= 0 || !s_.Exists(std::string(entry.button) + "/price")) continue;
        for (const Price& p : ParsePriceTag(s_.Text(std::string(entry.button) + "/price")))
            if (!p.stockKey.empty()) need[p.stockKey] += missing * p.amount;
    }
    return need;
}

// Leather is the village's currency until the caravans come: sold only when a
// purchase waits for caps and the crafts ahead of it leave leather over.
std::optional<Steward::Task> Steward::SaleTask() const {
    if (!s_.Shown("SellLeatherButton") || !s_.Shown(kTradeTab)) return std::nullopt;
    bool capsWanted = false;
    for (const PlanEntry& entry : kPlan) {
        if (!Wanted(entry) || !Unlocked(entry) || std::string(entry.tab) != kTradeTab) continue;
        capsWanted = !Affordable(entry.button);
        break;
    }
    if (!capsWanted) return std::nullopt;
    const float leather = s_.Number("goods.leatherNumber");
    const bool beforeCompass = s_.Number("goods.compass") < 1;
    if (leather >= 50 && (beforeCompass || leather - 50 >= StillNeeded()["goods.leatherNumber"]))
        return Task{kTradeTab, "SellLeatherButton"};
    return std::nullopt;
}

// How many villagers each job should have: hunters feed the tanners and curers,
// gatherers keep the curers in wood, and the miners work while the plan still
// needs what they dig and the curers keep up with what they eat.
std::optional<Steward::Task> Steward::WorkerTask() const {
    if (!s_.Shown(kPeopleTab)) return std::nullopt;
    const float people = s_.Number("goods.peopleNumber");
    auto open = [&](const char* row) { return s_.Shown(row); };
    std::map<std::string, float> need = StillNeeded();
    // A job runs only while its inputs exceed what its workers take, so the miners
    // keep a little over what the plan asks for.
    constexpr float kBuffer = 20;
    auto shortOf = [&](const char* key, float extra) { return need[key] + extra + kBuffer - s_.Number(key); };
    const float steelShort = need["goods.steelNumber"] - s_.Number("goods.steelNumber");
    const float extraForSteel = std::max(0.0f, steelShort);
    int steelworkers = open("steelPeopleRow") && steelShort > 0 ? 3 : 0;
    int coal = open("minerPeopleRow") && shortOf("goods.coalNumber", extraForSteel) > 0 ? 3 : 0;
    int iron = open("blacksmithPeopleRow") && shortOf("goods.cutterNumber", extraForSteel) > 0 ? 4 : 0;
    int sulfur = open("sulfurPeopleRow") && shortOf("goods.sulfurNumber", 0) > 0 ? 2 : 0;

    int hunters = open("hunterPeopleRow") ? static_cast<int>(people * 0.5f) : 0;
    int tanners = open("leatherPeopleRow") ? hunters / 2 : 0;
    // Each curer takes five meat and five wood a tick; the gathering button keeps a
    // stock of wood, and only without one do the gatherers bound the curers.
    const int free = static_cast<int>(people) + 2 - hunters - tanners - coal - iron - sulfur - steelworkers;
    int curers = hunters / 5;
    if (s_.Number("goods.woodNumber") < 500) curers = std::min(curers, free / 7);
    curers = open("baconPeopleRow") ? std::max(1, curers) : 0;
    // Miners eat cured meat every tick: with little in store they may not outrun the curers.
    if (s_.Number("goods.baconNumber") < 100) {
        while (coal + iron + sulfur > curers && (coal || iron || sulfur)) {
            if (sulfur)
                --sulfur;
            else if (coal > 1)
                --coal;
            else if (iron > 1)
                --iron;
            else if (coal)
                --coal;
            else
                --iron;
        }
    }
    const std::pair<Job, int> jobs[] = {
        {{"hunter", "Hunter"}, hunters},      {{"leather", "Leather"}, tanners},
        {{"bacon", "Bacon"}, curers},         {{"miner", "Miner"}, coal},
        {{"blacksmith", "Blacksmith"}, iron}, {{"sulfur", "Sulfur"}, sulfur},
        {{"steel", "Steel"}, steelworkers}};
    // Reductions first, so that the additions find free hands.
    for (const auto& [job, target] : jobs)
        if (open((job.stem + "PeopleRow").c_str()) && s_.Number(job.CountKey()) > target)
            return Task{kPeopleTab, "Reduce" + job.Stem + "PeopleNumber"};
    if (s_.Number("goods.woodPeopleNumber") <= 0) return std::nullopt;
    for (const auto& [job, target] : jobs)
        if (open((job.stem + "PeopleRow").c_str()) && s_.Number(job.CountKey()) < target)
            return Task{kPeopleTab, "Add" + job.Stem + "PeopleNumber"};
    return std::nullopt;
}

}  // namespace bot
