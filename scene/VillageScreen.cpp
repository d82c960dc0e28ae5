/*
 * Builds the object tree of the whole game screen in a host world and collects, in one
 * VillageScreen, the pointers and lists needed to wire it up. Constant tables describe buttons and
 * rows by id, caption, handler and reveal group; ScreenMaker walks them panel by panel, creating
 * nodes under parents that earlier steps stored in the screen. While doing so it records which
 * objects have a visibility worth keeping, which belong to a reveal group, and which handler goes
 * with which button. No handler is called here: clicks, prices and reveals are left to whoever
 * reads the lists. A new entry in a table is normally enough to add a button or row.
 */
#include "scene/VillageScreen.h"

#include "game/Scripts/Belongings.h"
#include "game/Scripts/SlectButtonClick.h"
#include "game/Scripts/goods.h"
#include "scene/NodeBuilder.h"
#include "scene/PriceTags.h"

namespace scene {
namespace {

using ActionOp = VillageScreen::ActionOp;

// A button of the village action handler. `group`: the Unlock group that reveals
// it (none: shown from the start); `oneTime`: the game may disable it for good.
struct ActionEntry {
    // Names the button in the world and is also the key PriceOf looks up, so changing it can drop
    // the price tag.
    const char* id;
    const char* caption;
    ActionOp op;
    // Groups are matched by this text across all tables: "villageObjects" reveals the forest tab
    // and also the hunter and trap worker rows. A misspelled name silently starts a group of its
    // own.
    const char* group;
    bool oneTime;
};

// A row of a list: its id, its caption, the count label and, where the store
// shows one, the rate label. `group`: the Unlock group that reveals it.
struct RowEntry {
    const char* id;
    const char* caption;
    // Null for rows that are a bare name, such as the skills; Row then makes no count label.
    const char* count;
    const char* rate;
    const char* group;
};

// A job's row with its pair of step buttons. A null `add` means the job has no buttons at all, and
// then `reduce` and both handlers are not read either.
struct WorkerEntry {
    const char* row;
    const char* caption;
    const char* count;
    const char* add;
    VillageScreen::WorkerOp addOp;
    const char* reduce;
    VillageScreen::WorkerOp reduceOp;
    const char* group;
};

// A row of the packing list. Its handlers are members of Belongings, unlike the worker ones, which
// belong to goods, so the two kinds of step button are collected in separate lists.
struct PackEntry {
    const char* row;     // id of the packing row
    const char* leader;  // the stock list's row it appears with
    const char* caption;
    const char* count;
    const char* add;
    VillageScreen::PackOp addOp;
    const char* reduce;
    VillageScreen::PackOp reduceOp;
};

// The first tab has no group and is there from the start; the others wait for their group. The
// order must match kTabLabels, which is read with the same index: a tab added here needs an entry
// there too, or TabBar reads past its end.
const ActionEntry kTabs[] = {
    {"ClickRoomButton", "寒冷小黑屋", &SlectButtonClick::ClickRoomButton, nullptr, false},
    {"ClickPeopleButton", "静谧的森林", &SlectButtonClick::ClickPeopleButton, "villageObjects", false},
    {"ClickTradingButton", "贸易站", &SlectButtonClick::ClickTradingButton, "tradeListObjects", false},
    {"ClickAdventureButton", "探险", &SlectButtonClick::ClickAdventureButton, "adventureObjects", false},
};
// Tab captions the village clock rewrites have ids of their own.
const char* const kTabLabels[] = {"houseButtonText", "hamletsButtonText", "", ""};

// The fire button is not in this table because it needs a label id of its own; RoomPanel makes it
// separately, ahead of these.
const ActionEntry kRoomActions[] = {
    {"ClickCollectWoodButton", "收集木头", &SlectButtonClick::ClickCollectWoodButton, "woodObjects", false},
    {"ClickCollectTrapButton", "查看陷阱", &SlectButtonClick::ClickCollectTrapButton, "trapCheckObjects",
     false},
};

// All are one-time, including the trap and the hut: those two can be built repeatedly, but they
// stop at a limit, and their buttons may then be disabled like the rest.
const ActionEntry kBuildings[] = {
    {"ClickTrapButton", "陷阱", &SlectButtonClick::ClickTrapButton, "trapObjects", true},
    {"ClickSmallHandcartButton", "小推车", &SlectButtonClick::ClickSmallHandcartButton, "trapObjects", true},
    {"ClickframeHouseButton", "木屋", &SlectButtonClick::ClickframeHouseButton, "houseObjects", true},
    {"ClickHunterHouseButton", "猎人小屋", &SlectButtonClick::ClickHunterHouseButton, "hunterHouseObjects",
     true},
    {"ClickTanneryButton", "制革坊", &SlectButtonClick::ClickTanneryButton, "tanneryObjects", true},
    {"ClickBaconHouseButton", "熏肉坊", &SlectButtonClick::ClickBaconHouseButton, "baconObjects", true},
    {"ClickTradeStackButton", "贸易站", &SlectButtonClick::ClickTradeStackButton, "tradeStackObjects", true},
    {"ClickToolHouseButton", "工具房", &SlectButtonClick::ClickToolHouseButton, "toolObjects", true},
    {"ClickStellHouseButton", "炼钢炉", &SlectButtonClick::ClickStellHouseButton, "stellObjects", true},
    {"ClickOrdnanceHouseButton", "军械厂", &SlectButtonClick::ClickOrdnanceHouseButton, "ordnanceObjects",
     true},
};

// One list fed by several groups, so it fills in stages: the tool entries come with
// "toolListObjects", the steel ones with "stellListObjects", the shotgun with
// "ordnanceListObjects". Kettles, packs and armour are one-time; torches and weapons can be made
// again.
const ActionEntry kCrafts[] = {
    {"ClickTorchButton", "火把", &SlectButtonClick::ClickTorchButton, "toolListObjects", false},
    {"ClickSmallKettleButton", "水壶", &SlectButtonClick::ClickSmallKettleButton, "toolListObjects", true},
    {"ClickMediumKettleButton", "水桶", &SlectButtonClick::ClickMediumKettleButton, "toolListObjects", true},
    {"ClickBigKettleButton", "水箱", &SlectButtonClick::ClickBigKettleButton, "stellListObjects", true},
    {"ClickBoneSpearButton", "骨矛", &SlectButtonClick::ClickBoneSpearButton, "toolListObjects", false},
    {"ClickSmallBackpackButton", "背包", &SlectButtonClick::ClickSmallBackpackButton, "toolListObjects",
     true},
    {"ClickMediumBackpackButton", "货车", &SlectButtonClick::ClickMediumBackpackButton, "toolListObjects",
     true},
    {"ClickBigBackpackButton", "大货车", &SlectButtonClick::ClickBigBackpackButton, "stellListObjects", true},
    {"ClickLeatherArmorButton", "皮甲", &SlectButtonClick::ClickLeatherArmorButton, "toolListObjects", true},
    {"ClickArmorButton", "铁甲", &SlectButtonClick::ClickArmorButton, "toolListObjects", true},
    {"ClickSteelArmorButton", "钢甲", &SlectButtonClick::ClickSteelArmorButton, "stellListObjects", true},
    {"ClickIronSwordButton", "铁剑", &SlectButtonClick::ClickIronSwordButton, "toolListObjects", false},
    {"ClickSteelSworldButton", "钢剑", &SlectButtonClick::ClickSteelSworldButton, "stellListObjects", false},
    {"ClickShotGunButton", "猎枪", &SlectButtonClick::ClickShotGunButton, "ordnanceListObjects", false},
};

// No entry has a group because TradingPanel puts the whole list into "tradeListObjects", the group
// that also reveals the trading tab. The compass and the alloy armour are the one-time purchases.
const ActionEntry kTrades[] = {
    {"BuyScaleButton", "购买鳞片", &SlectButtonClick::BuyScaleButton, nullptr, false},
    {"BuySharpTeethButton", "购买利齿", &SlectButtonClick::BuySharpTeethButton, nullptr, false},
    {"BuyCompassButton", "购买罗盘", &SlectButtonClick::BuyCompassButton, nullptr, true},
    {"BuyBaconButton", "购买腊肉", &SlectButtonClick::BuyBaconButton, nullptr, false},
    {"BuyDrugButton", "购买药品", &SlectButtonClick::BuyDrugButton, nullptr, false},
    {"BuyLassoButton", "购买套索", &SlectButtonClick::BuyLassoButton, nullptr, false},
    {"BuyCutterButton", "购买铁锭", &SlectButtonClick::BuyCutterButton, nullptr, false},
    {"BuySteelButton", "购买钢锭", &SlectButtonClick::BuySteelButton, nullptr, false},
    {"BuySulfurButton", "购买硫磺", &SlectButtonClick::BuySulfurButton, nullptr, false},
    {"BuyChopperButton", "购买砍刀", &SlectButtonClick::BuyChopperButton, nullptr, false},
    {"BuyAlloyButton", "购买合金锭", &SlectButtonClick::BuyAlloyButton, nullptr, false},
    {"BuyAlloySpearButton", "购买合金长枪", &SlectButtonClick::BuyAlloySpearButton, nullptr, false},
    {"BuyAlloyArmorButton", "购买合金装甲", &SlectButtonClick::BuyAlloyArmorButton, nullptr, true},
    {"SellLeatherButton", "出售皮革", &SlectButtonClick::SellLeatherButton, nullptr, false},
    {"SellBaconButton", "出售熏肉", &SlectButtonClick::SellBaconButton, nullptr, false},
    {"SellIronSwordButton", "出售铁剑", &SlectButtonClick::SellIronSwordButton, nullptr, false},
    {"SellSteelSwordButton", "出售钢剑", &SlectButtonClick::SellSteelSwordButton, nullptr, false},
    {"SellShotGunButton", "出售猎枪", &SlectButtonClick::SellShotGunButton, nullptr, false},
};

// The overview's rows are shown by its controller; the population row has a
// second label, the capacity.
const RowEntry kOverview[] = {
    {"peopleObject", "人口", "peopleNumberText", nullptr, nullptr},
    {"trapBaitObject", "有饵的陷阱", "trapBaitText", nullptr, nullptr},
    {"smallHandcartObject", "小推车", "smallHandcartText", nullptr, nullptr},
    {"frameHouseObject", "木屋", "frameHouseText", nullptr, nullptr},
    {"hunterHouseObject", "猎人小屋", "hunterHouseText", nullptr, nullptr},
    {"tradeStackObject", "贸易站", "tradeStackText", nullptr, nullptr},
    {"tanneryObject", "制革坊", "tanneryText", nullptr, nullptr},
    {"baconHouseObject", "熏肉坊", "baconHouseText", nullptr, nullptr},
    {"toolHouseObject", "工具房", "toolHouseText", nullptr, nullptr},
    {"stellHouseObject", "炼钢炉", "stellHouseText", nullptr, nullptr},
    {"ordnanceHouseObject", "军械厂", "ordnanceHouseText", nullptr, nullptr},
    {"coalMineObject", "煤矿", "coalMineText", nullptr, nullptr},
    {"cutterMineObject", "铁矿", "cutterMineText", nullptr, nullptr},
    {"sulfurMineObject", "硫磺矿", "sulfurMineText", nullptr, nullptr},
    {"compassObject", "罗盘", "compassText", nullptr, nullptr},
};

// Spells a worker's ids and handlers from its stem in two cases. WORKER(hunter, Hunter, ...) gives
// the row "hunterPeopleRow", the label "hunterPeopleNumberText" and the buttons
// "AddHunterPeopleNumber" and "ReduceHunterPeopleNumber", bound to the goods members of the same
// names. A stem without such members does not compile.
#define WORKER(stem, Stem, caption, group)                                                \
    {                                                                                     \
#stem "PeopleRow", caption, #stem "PeopleNumberText", "Add" #Stem "PeopleNumber", \
            &goods::Add##Stem##PeopleNumber, "Reduce" #Stem "PeopleNumber",               \
            &goods::Reduce##Stem##PeopleNumber, group                                     \
    }
// In the order the jobs open up. Gatherers are whoever is left: no buttons.
const WorkerEntry kWorkers[] = {
    {"woodPeopleRow", "伐木工", "woodPeopleNumberText", nullptr, nullptr, nullptr, nullptr, nullptr},
    WORKER(hunter, Hunter, "猎人", "villageObjects"),
    WORKER(trap, Trap, "诱饵工", "villageObjects"),
    WORKER(leather, Leather, "制革工", "tanneryListObjects"),
    WORKER(bacon, Bacon, "熏肉工", "baconListObjects"),
    WORKER(miner, Miner, "煤矿工", "coalListObjects"),
    WORKER(blacksmith, Blacksmith, "铁矿工", "cutterListObjects"),
    WORKER(sulfur, Sulfur, "硫磺矿工", "sulfurListObjects"),
    WORKER(steel, Steel, "炼钢工", "stellListObjects"),
    WORKER(ordnance, Ordnance, "军械工", "ordnanceListObjects"),
};
#undef WORKER

// The stock list. Its rows are shown by the village lists' controller as items
// appear; wood has no such rule and comes with gathering.
const RowEntry kWoodRow{"woodObject", "木头", "woodText", "woodSpeedText", "woodObjects"};
// The plain ids here are what PackEntry::leader refers to, so renaming a row means renaming its
// packing stem as well. Goods down to the bullets have a rate label; from the torch on there is
// none.
const RowEntry kStock[] = {
    {"furObject", "毛皮", "furText", "furSpeedText", nullptr},
    {"meatObject", "鲜肉", "meatText", "meatSpeedText", nullptr},
    {"scaleObject", "鳞片", "scaleText", "scaleSpeedText", nullptr},
    {"sharpTeethObject", "利齿", "sharpTeethText", "sharpSpeedTeethText", nullptr},
    {"clothObject", "布料", "clothText", "clothSpeedText", nullptr},
    {"leatherObject", "皮革", "leatherText", "leatherSpeedText", nullptr},
    {"coalObject", "煤", "coalText", "coalSpeedText", nullptr},
    {"cutterObject", "铁", "cutterText", "cutterSpeedText", nullptr},
    {"steelObject", "钢", "steelText", "steelSpeedText", nullptr},
    {"sulfurObject", "硫磺", "sulfurText", "sulfurSpeedText", nullptr},
    {"baconObject", "熏肉", "baconText", "baconSpeedText", nullptr},
    {"baitObject", "诱饵", "baitText", "baitSpeedText", nullptr},
    {"bulletObject", "子弹", "bulletText", "bulletSpeedText", nullptr},
    {"torchObject", "火把", "torchText", nullptr, nullptr},
    {"drugObject", "药品", "drugText", nullptr, nullptr},
    {"alloyObject", "合金", "alloyText", nullptr, nullptr},
    {"amuletObject", "护身符", "amuletText", nullptr, nullptr},
    {"currencyObject", "瓶盖", "currencyText", nullptr, nullptr},
    {"boneSpearObject", "骨矛", "boneSpearText", nullptr, nullptr},
    {"ironSwordObject", "铁剑", "ironSwordText", nullptr, nullptr},
    {"steelSwordObject", "钢剑", "steelSwordText", nullptr, nullptr},
    {"alloySpearObject", "合金长枪", "alloySpearText", nullptr, nullptr},
    {"shotGunObject", "猎枪", "shotGunText", nullptr, nullptr},
    {"machineGunObject", "机关枪", "machineGunText", nullptr, nullptr},
    {"chopperObject", "砍刀", "chopperText", nullptr, nullptr},
    {"lassoObject", "套索", "lassoText", nullptr, nullptr},
    {"leatherArmorObject", "皮甲", "leatherArmorText", nullptr, nullptr},
    {"armorObject", "铁甲", "armorText", nullptr, nullptr},
    {"steelArmorObject", "钢甲", "steelArmorText", nullptr, nullptr},
    {"alloyArmorObject", "合金甲", "alloyArmorText", nullptr, nullptr},
    {"steelArmorgunObject", "防弹衣", "steelArmorgunText", nullptr, nullptr},
};

// Skills are held or not, so their rows carry a name and neither count nor rate.
const RowEntry kSkills[] = {
    {"littleGirlObject", "异形少女", nullptr, nullptr, nullptr},
    {"zhenCeObject", "侦察", nullptr, nullptr, nullptr},
    {"shanBiObject", "闪避", nullptr, nullptr, nullptr},
    {"shengCunObject", "生存", nullptr, nullptr, nullptr},
    {"huangYeDaShiObject", "荒野大师", nullptr, nullptr, nullptr},
};

// Derives both the packing row's id and its leader from one stem: PACK(torch, Torch, ...) gives
// "pack/torchObject" following "torchObject". The prefix keeps the two rows' ids apart. The count
// label is passed in full, since the chopper's does not follow the stem pattern.
#define PACK(stem, Stem, caption, count)                                                        \
    {                                                                                           \
        "pack/" #stem "Object", #stem "Object", caption, count, "Add" #Stem "BelongingsNumber", \
            &Belongings::Add##Stem##BelongingsNumber, "Reduce" #Stem "BelongingsNumber",        \
            &Belongings::Reduce##Stem##BelongingsNumber                                         \
    }
// Water is absent because it has no step buttons; AdventurePanel adds its row by hand above these.
const PackEntry kPacking[] = {
    PACK(bacon, Bacon, "熏肉", "baconBelongingsText"),
    PACK(torch, Torch, "火把", "torchBelongingsText"),
    PACK(amulet, Amulet, "护身符", "amuletBelongingsText"),
    PACK(drug, Drug, "药品", "drugBelongingsText"),
    PACK(bullet, Bullet, "子弹", "bulletBelongingsText"),
    PACK(boneSpear, BoneSpear, "骨矛", "boneSpearBelongingsText"),
    PACK(ironSword, IronSword, "铁剑", "ironSwordBelongingsText"),
    PACK(steelSword, SteelSword, "钢剑", "steelSwordBelongingsText"),
    PACK(alloySpear, AlloySpear, "合金长枪", "alloySpearBelongingsText"),
    PACK(shotGun, ShotGun, "猎枪", "shotGunBelongingsText"),
    PACK(machineGun, MachineGun, "机关枪", "machineGunBelongingsText"),
    PACK(chopper, Chopper, "砍刀", "chopperBelongingsBelongingsText"),
    PACK(lasso, Lasso, "套索", "lassoBelongingsText"),
    PACK(leatherArmor, LeatherArmor, "皮甲", "leatherArmorBelongingsText"),
    PACK(armor, Armor, "铁甲", "armorBelongingsText"),
    PACK(steelArmor, SteelArmor, "钢甲", "steelArmorBelongingsText"),
    PACK(alloyArmor, AlloyArmor, "合金甲", "alloyArmorBelongingsText"),
    PACK(steelArmorgun, SteelArmorgun, "防弹衣", "steelArmorgunBelongingsText"),
};
#undef PACK

// The rucksack panel on the map: what is carried right now.
const RowEntry kRucksack[] = {
    {"rucksack/watherObject", "水", "watherBelongingsTextR", nullptr, nullptr},
    {"rucksack/baconObject", "熏肉", "baconBelongingsTextR", nullptr, nullptr},
    {"rucksack/torchObject", "火把", "torchBelongingsTextR", nullptr, nullptr},
    {"rucksack/drugObject", "药品", "drugBelongingsTextR", nullptr, nullptr},
    {"rucksack/amuletObject", "护身符", "amuletBelongingsTextR", nullptr, nullptr},
    {"rucksack/bulletObject", "子弹", "bulletBelongingsTextR", nullptr, nullptr},
    {"rucksack/boxObject", "赤手空拳", nullptr, nullptr, nullptr},
    {"rucksack/boneSpearObject", "骨矛", "boneSpearBelongingsTextR", nullptr, nullptr},
    {"rucksack/ironSwordObject", "铁剑", "ironSwordBelongingsTextR", nullptr, nullptr},
    {"rucksack/steelSwordObject", "钢剑", "steelSwordBelongingsTextR", nullptr, nullptr},
    {"rucksack/alloySpearObject", "合金长枪", "alloySpearBelongingsTextR", nullptr, nullptr},
    {"rucksack/shotGunObject", "猎枪", "shotGunBelongingsTextR", nullptr, nullptr},
    {"rucksack/machineGunObject", "机关枪", "machineGunBelongingsTextR", nullptr, nullptr},
    {"rucksack/chopperObject", "砍刀", "chopperBelongingsBelongingsTextR", nullptr, nullptr},
    {"rucksack/lassoObject", "套索", "lassoBelongingsTextR", nullptr, nullptr},
    {"rucksack/furObject", "毛皮", "furBelongingsTextR", nullptr, nullptr},
    {"rucksack/meatObject", "鲜肉", "meatBelongingsTextR", nullptr, nullptr},
    {"rucksack/scaleObject", "鳞片", "scaleBelongingsTextR", nullptr, nullptr},
    {"rucksack/sharpTeethObject", "利齿", "sharpTeethBelongingsTextR", nullptr, nullptr},
    {"rucksack/clothObject", "布料", "clothBelongingsTextR", nullptr, nullptr},
    {"rucksack/leatherObject", "皮革", "leatherBelongingsTextR", nullptr, nullptr},
    {"rucksack/coalObject", "煤", "coalBelongingsTextR", nullptr, nullptr},
    {"rucksack/cutterObject", "铁", "cutterBelongingsTextR", nullptr, nullptr},
    {"rucksack/steelObject", "钢", "steelBelongingsTextR", nullptr, nullptr},
    {"rucksack/sulfurObject", "硫磺", "sulfurBelongingsTextR", nullptr, nullptr},
    {"rucksack/alloyObject", "合金", "alloyBelongingsTextR", nullptr, nullptr},
    {"rucksack/currencyObject", "瓶盖", "currencyNumberTextR", nullptr, nullptr},
    {"rucksack/giftObject", "纪念品", "giftBelongingsTextR", nullptr, nullptr},
    {"rucksack/dataCoreObject", "数据核心", "dataCoreBelongingsTextR", nullptr, nullptr},
};

// Does the building for VillageScreen::Build and is discarded afterwards. It writes straight into
// the screen it is given, so the screen must outlive it. Each panel method expects its parent
// pointer in the screen to be set already.
class ScreenMaker {
public:
    ScreenMaker(host::World& world, VillageScreen& screen) : nodes_(world), s_(screen) {}

    // The order matters where one step uses another's pointer: the root comes before everything,
    // and the village before the tabs, panels, stock and skills that hang under it. Moving a panel
    // call above those assignments would hand it an unset parent.
    void Build(bool developerMode) {
        s_.root = &nodes_.Group("game", nullptr, "game");
        s_.backdrop = &nodes_.world().Create<host::ui::Image>("backdrop", s_.root, "backdrop");
        s_.backdrop->style = "backdrop";
        s_.village = &Saved(nodes_.Group("village", s_.root, "screen"));
        TabBar();
        RoomPanel();
        PeoplePanel();
        TradingPanel();
        AdventurePanel();
        StockList();
        SkillList();
        s_.log = &nodes_.world().Create<host::ui::ScrollLog>("log", s_.root, "log");
        s_.log->style = "log";
        ExpeditionView();
        EventPanel();
        // Made empty and hidden; nothing in this builder puts children in it.
        s_.attackPlane = &Saved(nodes_.Group("attackPlane", s_.root, "modal", false));
        DeveloperControls(developerMode);
    }

private:
    // Adds the object to shownState, the list of objects whose visibility can change and is to be
    // remembered. It returns the same object, so it can wrap a creation call. The list holds the
    // pointer and not the current state, so hiding the object afterwards is fine. Wrapping an
    // object twice would list it twice.
    host::Object& Saved(host::Object& o) {
        s_.shownState.push_back(&o);
        return o;
    }

    // Hidden at start when a group reveals it later.
    host::Object& InGroup(host::Object& o, const char* group) {
        // Without a group the object is returned as it came, neither hidden nor recorded. The fire
        // button takes this path.
        if (!group) return o;
        o.SetActive(false);
        s_.groups[group].push_back(&o);
        // Grouped objects are recorded here, so callers must not pass them through Saved again.
        return Saved(o);
    }

    // Makes a button and enters it in the lists that concern it. The entry is read only during the
    // call, which lets RoomPanel and others pass a temporary; what is kept is the button's address
    // and the handler.
    host::ui::Button& Action(const ActionEntry& entry, host::Object* parent,
                             const std::string& style = "button", const std::string& labelId = "") {
        auto& b = nodes_.Button(entry.id, parent, entry.caption, style, labelId);
        InGroup(b, entry.group);
        s_.actions.emplace_back(&b, entry.op);
        if (entry.oneTime) s_.oneTimeButtons.push_back(&b);
        // A null result means the button has no price, and it then gets no tag.
        if (const PriceSource* price = PriceOf(entry.id)) PriceTag(b, *price);
        return b;
    }

    // Under the caption: what the button costs, for a village with nothing built yet.
    void PriceTag(host::ui::Button& button, const PriceSource& price) {
        auto& label = nodes_.Label(button.id() + "/price", &button, PriceText(price), "price");
        // The tag keeps the address of the price source so that the text can be worked out again
        // later. What PriceOf points to must therefore stay in place as long as the screen is
        // used.
        s_.priceTags.emplace_back(&label, &price);
    }

    // The table's length is deduced from the array, so adding an entry needs no count changed. The
    // list itself is neither hidden nor recorded; a caller that wants that wraps the result, as
    // TradingPanel does.
    template <std::size_t N>
    host::Object& ActionList(const std::string& id, host::Object* parent, const ActionEntry (&entries)[N]) {
        auto& list = nodes_.Group(id, parent, "list");
        for (const auto& entry : entries) Action(entry, &list);
        return list;
    }

    // A row: caption, then the count and rate labels where it has them.
    host::Object& Row(const RowEntry& entry, host::Object* parent, bool shown) {
        auto& row = nodes_.Group(entry.id, parent, "row", shown);
        nodes_.Label(std::string(entry.id) + "/name", &row, entry.caption);
        if (entry.count) nodes_.Label(entry.count, &row, "0", "count");
        if (entry.rate) nodes_.Label(entry.rate, &row, "", "rate");
        // Returning here keeps a grouped row from being recorded a second time by the next line.
        if (entry.group) return InGroup(row, entry.group);
        if (!shown) Saved(row);
        return row;
    }

    void TabBar() {
        auto& tabs = nodes_.Group("tabs", s_.village, "tabs");
        for (std::size_t i = 0; i < std::size(kTabs); ++i) Action(kTabs[i], &tabs, "tab", kTabLabels[i]);
    }

    void RoomPanel() {
        auto& room = Saved(nodes_.Group("roomListObj", s_.village, "panel"));
        // Built from a temporary entry because it needs the label id "fireButtonText", through
        // which its caption can be rewritten as the fire changes.
        Action({"ClickFireButton", "点火", &SlectButtonClick::ClickFireButton, nullptr, false}, &room,
               "button", "fireButtonText");
        for (const auto& entry : kRoomActions) Action(entry, &room);
        ActionList("buildList", &room, kBuildings);
        ActionList("craftList", &room, kCrafts);
    }

    void PeoplePanel() {
        // Starts hidden, as do the trading and adventure panels, so the room is the panel seen
        // first.
        auto& people = Saved(nodes_.Group("peopleListObj", s_.village, "panel", false));
        auto& overview = nodes_.Group("overview", &people, "list");
        for (const auto& entry : kOverview) {
            auto& row = Row(entry, &overview, false);
            // The text is compared through std::string because == on two char pointers would
            // compare addresses. The population row then continues after its own count with a
            // separator and the capacity, reading "0 / 0" at the start.
            if (std::string(entry.id) == "peopleObject") {
                nodes_.Label("peopleObject/of", &row, "/", "separator");
                nodes_.Label("peopleMaxNumberText", &row, "0", "count");
            }
        }
        auto& workers = nodes_.Group("workers", &people, "list");
        for (const auto& entry : kWorkers) WorkerRow(entry, &workers);
        // Hangs under the panel and not in the worker list, but shares "baconListObjects" with the
        // bacon worker's row, so both are revealed together. Its handler belongs to
        // SlectButtonClick, hence Action and not the worker list.
        Action({"AddBaconPeople", "加派熏肉工", &SlectButtonClick::AddBaconPeople, "baconListObjects", false},
               &people);
    }

    void WorkerRow(const WorkerEntry& entry, host::Object* parent) {
        // Passes true because a worker row is hidden by its group alone; the gatherers, having
        // none, stay visible whenever the panel is.
        auto& row = Row({entry.row, entry.caption, entry.count, nullptr, entry.group}, parent, true);
        // Gatherers are derived from the other jobs, so their row ends with the count.
        if (!entry.add) return;
        // Minus is made before plus, and the two go into the workers list in that order, each with
        // its own handler.
        s_.workers.emplace_back(&nodes_.Button(entry.reduce, &row, "-", "step"), entry.reduceOp);
        s_.workers.emplace_back(&nodes_.Button(entry.add, &row, "+", "step"), entry.addOp);
    }

    void TradingPanel() {
        auto& trading = Saved(nodes_.Group("tradingObj", s_.village, "panel", false));
        // The list has its own switch besides the panel's: opening the panel does not reveal the
        // trades until the group is unlocked.
        InGroup(ActionList("tradeList", &trading, kTrades), "tradeListObjects");
    }

    void AdventurePanel() {
        auto& adventure = Saved(nodes_.Group("adventureObj", s_.village, "panel", false));
        auto& list = nodes_.Group("packList", &adventure, "list");
        // Hidden and recorded like the packing rows, but it gets no buttons and no leader to
        // follow.
        Row({"watherObject", "水", "watherBelongingsText", nullptr, nullptr}, &list, false);
        for (const auto& entry : kPacking) PackRow(entry, &list);
        CarryRow("carryObject", &adventure, "carryText", "carryMaxText");
        // Neither hidden nor recorded, so it shows whenever the panel does, with "无" (none) until
        // a worn armour is written in.
        auto& armour = nodes_.Group("currentArmorObject", &adventure, "row");
        nodes_.Label("currentArmorObject/name", &armour, "护甲");
        nodes_.Label("CurrentArmorText", &armour, "无", "count");
        Action(
            {"ClickGoOnAdventureButton", "出发", &SlectButtonClick::ClickGoOnAdventureButton, nullptr, false},
            &adventure);
    }

    // "负重 load / limit".
    void CarryRow(const std::string& id, host::Object* parent, const char* load, const char* limit) {
        auto& row = nodes_.Group(id, parent, "row");
        nodes_.Label(id + "/name", &row, "负重");
        nodes_.Label(load, &row, "0", "count");
        nodes_.Label(id + "/of", &row, "/", "separator");
        nodes_.Label(limit, &row, "10", "count");
    }

    // Starts hidden, since its appearance depends on the stock row named as leader.
    void PackRow(const PackEntry& entry, host::Object* parent) {
        auto& row = Saved(nodes_.Group(entry.row, parent, "row", false));
        nodes_.Label(std::string(entry.row) + "/name", &row, entry.caption);
        nodes_.Label(entry.count, &row, "0", "count");
        // Bacon is carried in quantity and gets steps of ten as well. The test is on the add
        // button's id, so renaming the bacon stem in the table would lose them. The order of
        // creation gives -10, -, +, +10.
        const bool bulk = std::string(entry.add) == "AddBaconBelongingsNumber";
        if (bulk)
            PackButton("ReduceBaconBelongingsNumberPlus", "-10", &Belongings::ReduceBaconBelongingsNumberPlus,
                       row);
        PackButton(entry.reduce, "-", entry.reduceOp, row);
        PackButton(entry.add, "+", entry.addOp, row);
        if (bulk)
            PackButton("AddBaconBelongingsNumberPlus", "+10", &Belongings::AddBaconBelongingsNumberPlus, row);
        // The leader is stored by id and not by pointer because StockList runs after
        // AdventurePanel: the stock row does not exist yet at this point and has to be looked up
        // once the build is done.
        s_.followers.emplace_back(&row, entry.leader);
    }

    void PackButton(const char* id, const char* caption, VillageScreen::PackOp op, host::Object& row) {
        s_.packing.emplace_back(&nodes_.Button(id, &row, caption, "step"), op);
    }

    void StockList() {
        auto& stores = nodes_.Group("stores", s_.village, "panel");
        // Kept outside the inventory list so that wood can show while that list is still locked.
        Row(kWoodRow, &stores, true);
        // Two switches apply to a stock row: the list's, turned by "InventoryObjects", and the
        // row's own, which starts off. Both are recorded separately.
        auto& inventory = InGroup(nodes_.Group("inventory", &stores, "list"), "InventoryObjects");
        for (const auto& entry : kStock) Row(entry, &inventory, false);
    }

    void SkillList() {
        // Same scheme as the inventory: the group reveals the list, and the individual skills are
        // shown one by one.
        auto& skills = InGroup(nodes_.Group("skills", s_.village, "list"), "skillObjects");
        for (const auto& entry : kSkills) Row(entry, &skills, false);
    }

    void ExpeditionView() {
        // Must be assigned first, as the player, the places, the rucksack and the buttons below
        // all take it as their parent.
        s_.map = &Saved(nodes_.Group("map", s_.root, "map", false));
        s_.player = &Saved(nodes_.Group("player", s_.map, "walker", false));
        s_.player->tag = "Player";
        // The places get no pointer of their own in the screen; they are reached by id, or through
        // shownState.
        for (const char* place : {"map01", "map02", "map03"})
            Saved(nodes_.Group(place, s_.map, "place", false));
        Action({"ClickRucksacksButton", "背包", &SlectButtonClick::ClickRucksacksButton, nullptr, false},
               s_.map);
        s_.rucksack = &Saved(nodes_.Group("rucksack", s_.map, "panel", false));
        for (const auto& entry : kRucksack) Row(entry, s_.rucksack, false);
        CarryRow("rucksack/carryObject", s_.rucksack, "carryTextR", "carryMaxTextR");
        // Has no handler attached here and is not in the actions list, so the user of the screen
        // must wire it through this pointer.
        s_.wayHome = &nodes_.Button("ReturnToVillage", s_.map, "返回村庄");
    }

    void EventPanel() {
        s_.eventPlane = &Saved(nodes_.Group("eventPlane", s_.root, "modal", false));
        nodes_.Label("eventPlaneText", s_.eventPlane, "", "title");
        nodes_.Label("eventDescriptiveText", s_.eventPlane, "", "description");
        // The captions are empty because they change with the event; the label ids let them be
        // written later. These buttons are recorded for their visibility but not entered as
        // actions.
        Saved(nodes_.Button("ClickEventButton01", s_.eventPlane, "", "button", "eventButton01Text"));
        Saved(nodes_.Button("ClickEventButton02", s_.eventPlane, "", "button", "eventButton02Text"));
        // The third button alone starts hidden. Saved returns the button, which allows the call to
        // be chained.
        Saved(nodes_.Button("CloseEventPlane", s_.eventPlane, "", "button", "eventButton03Text"))
            .SetActive(false);
    }

    // The controls are created in both modes and merely hidden outside developer mode, so the two
    // button pointers are valid either way. The panel is not recorded in shownState: its
    // visibility comes from the flag given at each start and not from a save.
    void DeveloperControls(bool developerMode) {
        s_.devTools = &nodes_.Group("devTools", s_.root, "panel", developerMode);
        s_.goodsAdd = &nodes_.Button("goodsAdd", s_.devTools, "补满物资");
        s_.numberButton = &nodes_.Button("Asdquatr", s_.devTools, "写出数值");
    }

    NodeBuilder nodes_;
    VillageScreen& s_;
};

}  // namespace

// The maker is a temporary that fills the local screen and is gone before it is returned. The
// screen holds plain pointers to objects created in `world`, so it must not be used after those
// objects are destroyed.
VillageScreen VillageScreen::Build(host::World& world, bool developerMode) {
    VillageScreen screen;
    ScreenMaker(world, screen).Build(developerMode);
    return screen;
}

}  // namespace scene
