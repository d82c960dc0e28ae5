/*
 * Builds the village's nodes from tables of buttons and rows, and records in VillageHandles what
 * the wiring needs: buttons with their operations, groups revealed together, nodes whose
 * visibility is saved, price tags, and nodes that follow or copy others. VillageMaker works
 * through the tables panel by panel. Priced buttons leave tags behind, and the stock bar is
 * derived from those tags, so it is filled after the panels. Nodes to be followed or copied are
 * named by id, since they may not be made yet. BuildVillage comes first: the event panel hangs
 * under the `ui` node it makes.
 */
#include "scene/village/VillageScreen.h"

#include "game/Scripts/Belongings.h"
#include "game/Scripts/Items.h"
#include "game/Scripts/Player/Player.h"
#include "game/Scripts/SlectButtonClick.h"
#include "game/Scripts/goods.h"
#include "host/FloatText.h"
#include "scene/battle/BattleActions.h"
#include "scene/village/PriceTags.h"
#include "scene/village/WorkerYield.h"

namespace scene {
namespace {

using ActionOp = VillageHandles::ActionOp;

// A button of the village action handler. `group`: the Unlock group that reveals
// it (none: shown from the start); `oneTime`: the game may disable it for good.
struct ActionEntry {
    // The node's id, and also the key by which PriceOf and CraftAbout find the button's price and
    // tip. A renamed id has to be renamed in those tables too.
    const char* id;
    const char* caption;
    // A pointer to a member of SlectButtonClick. It is only stored beside the button, so no
    // handler object is needed while the nodes are built.
    ActionOp op;
    const char* group;
    // Such buttons are collected in oneTimeButtons, and VillageSave registers whether each is
    // interactable, so a closed button stays closed after a restore.
    bool oneTime;
};

// A row of a list that no item of the catalogue stands for.
struct RowEntry {
    const char* id;
    const char* caption;
};

// A job in the workers list. `count` and `countField` stand for one label: the row makes it under
// the id, and workerLabels pairs that id with the member. When `add` is null the row gets no
// buttons and the other operation fields are not read.
struct WorkerEntry {
    const char* row;
    const char* caption;
    const char* count;
    host::ui::Text* goods::*countField;
    const char* add;
    VillageHandles::WorkerOp addOp;
    const char* reduce;
    VillageHandles::WorkerOp reduceOp;
    const char* group;
    const char* about;  // what the job does, read on a long press or a hover
    float goods::*job;  // what one of them makes and uses is added to `about`
};

// A row of the packing list: the item, and the operations its buttons are bound to.
struct PackEntry {
    // The item's key in the catalogue, which supplies the row's caption and count label. The row's
    // id and the id of the stock row it follows are built from it too.
    const char* stem;
    const char* add;
    VillageHandles::PackOp addOp;
    const char* reduce;
    VillageHandles::PackOp reduceOp;
};

// Entries line up by index with kTabLabels and kTabPanels, so a tab added or moved here must be
// added or moved in both. A tab shares its group with other nodes: tradeListObjects also holds the
// trade list, and villageObjects the hunter and bait rows, so they are revealed together.
const ActionEntry kTabs[] = {
    {"ClickRoomButton", "寒冷小黑屋", &SlectButtonClick::ClickRoomButton, nullptr, false},
    {"ClickPeopleButton", "静谧的森林", &SlectButtonClick::ClickPeopleButton, "villageObjects", false},
    {"ClickTradingButton", "贸易站", &SlectButtonClick::ClickTradingButton, "tradeListObjects", false},
    {"ClickAdventureButton", "探险", &SlectButtonClick::ClickAdventureButton, "adventureObjects", false},
};
// Tab captions the village clock rewrites have ids of their own.
const char* const kTabLabels[] = {"houseButtonText", "hamletsButtonText", "", ""};
// The panel each tab opens.
const char* const kTabPanels[] = {"roomListObj", "peopleListObj", "tradingObj", "adventureObj"};

const ActionEntry kRoomActions[] = {
    {"ClickCollectWoodButton", "收集木头", &SlectButtonClick::ClickCollectWoodButton, "woodObjects", false},
    {"ClickCollectTrapButton", "查看陷阱", &SlectButtonClick::ClickCollectTrapButton, "trapCheckObjects",
     false},
};

// All are marked oneTime, the repeatable ones too, because a trap or hut button closes once its
// limit stands.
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

// Torches, the spear, the swords and the gun can be made again, so they are not oneTime; water
// vessels, packs and armour are. The group follows the workshop that offers the craft, so
// revealing stellListObjects, for example, brings up the big kettle, the big pack, the steel
// armour and the steel sword at once.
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

// Crafts that make a weapon, with what its strike deals: their tip says so.
const std::pair<const char*, float> kWeaponCrafts[] = {
    {"ClickBoneSpearButton", Player01::kBoneSpearDamage},
    {"ClickIronSwordButton", Player01::kIronSwordDamage},
    {"ClickSteelSworldButton", Player01::kSteelSwordDamage},
    {"ClickShotGunButton", Player01::kShotGunDamage},
};

// Crafts of gear that serves a trip, with what it gives, from the walker's and the
// rucksack's own numbers: their tip says so.
struct GearCraft {
    const char* button;
    const char* gives;
    // Zero when there is no number to tell; the text then stands alone.
    float amount;
};
constexpr const char* kArmourGives = "留在村里时生命上限";
constexpr const char* kPackGives = "负重上限";
const GearCraft kGearCrafts[] = {
    {"ClickTorchButton", "进黑暗之处要用", 0},
    {"ClickSmallBackpackButton", kPackGives, Belongings::kSmallBackpackCarry},
    {"ClickMediumBackpackButton", kPackGives, Belongings::kMediumBackpackCarry},
    {"ClickBigBackpackButton", kPackGives, Belongings::kBigBackpackCarry},
    {"ClickLeatherArmorButton", kArmourGives, Player::kLeatherArmorHp},
    {"ClickArmorButton", kArmourGives, Player::kArmorHp},
    {"ClickSteelArmorButton", kArmourGives, Player::kSteelArmorHp},
};

// What a craft's weapon deals a strike or its gear gives, or "" when it says nothing.
std::string CraftAbout(const std::string& buttonId) {
    // Weapons are tried first, then gear. An id in neither table ends in an empty string, which
    // PriceTag takes to mean that no tip is made.
    for (const auto& [craft, damage] : kWeaponCrafts)
        if (buttonId == craft) return kDamageCaption + host::FloatText(damage);
    // The torch has amount 0, so its tip is just its text. A pack's tip is kPackGives with its
    // carrying limit written straight after it.
    for (const GearCraft& gear : kGearCrafts)
        if (buttonId == gear.button)
            return gear.gives + (gear.amount > 0 ? host::FloatText(gear.amount) : "");
    return "";
}

// No entry has a group of its own, since TradingPanel puts the whole list into tradeListObjects.
// The compass and the alloy armour are the ones that may close for good.
const ActionEntry kTrades[] = {
    {"BuyScaleButton", "购买鳞片", &SlectButtonClick::BuyScaleButton, nullptr, false},
    {"BuySharpTeethButton", "购买利齿", &SlectButtonClick::BuySharpTeethButton, nullptr, false},
    {"BuyCompassButton", "购买罗盘", &SlectButtonClick::BuyCompassButton, nullptr, true},
    {"BuyBaconButton", "购买熏肉", &SlectButtonClick::BuyBaconButton, nullptr, false},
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

// In the order the jobs open up. Gatherers are whoever is left: no buttons.
#define WORKER(stem, Stem, caption, group, about)                                                       \
    {                                                                                                   \
#stem "PeopleRow", caption, #stem "PeopleNumberText", &goods::stem##PeopleNumberText,           \
            "Add" #Stem "PeopleNumber", &goods::Add##Stem##PeopleNumber, "Reduce" #Stem "PeopleNumber", \
            &goods::Reduce##Stem##PeopleNumber, group, about, &goods::stem##PeopleNumber                \
    }
// WORKER(hunter, Hunter, ...) yields the row "hunterPeopleRow", the label
// "hunterPeopleNumberText", and the buttons "AddHunterPeopleNumber" and "ReduceHunterPeopleNumber"
// bound to the goods members of the same names. The gatherers' row is written out by hand because
// it has neither operations nor a group, so it is in the list from the start.
const WorkerEntry kWorkers[] = {
    {"woodPeopleRow", "伐木工", "woodPeopleNumberText", &goods::woodPeopleNumberText, nullptr, nullptr,
     nullptr, nullptr, nullptr, "没分到活的人都去砍柴", &goods::woodPeopleNumber},
    WORKER(hunter, Hunter, "猎人", "villageObjects", "进林子打猎"),
    WORKER(trap, Trap, "诱饵工", "villageObjects", "给陷阱做诱饵"),
    WORKER(leather, Leather, "制革工", "tanneryListObjects", "鞣制毛皮"),
    WORKER(bacon, Bacon, "熏肉工", "baconListObjects", "烧柴熏肉"),
    WORKER(miner, Miner, "煤矿工", "coalListObjects", "下井挖煤"),
    WORKER(blacksmith, Blacksmith, "铁矿工", "cutterListObjects", "下井采铁"),
    WORKER(sulfur, Sulfur, "硫磺矿工", "sulfurListObjects", "下井采硫磺"),
    WORKER(steel, Steel, "炼钢工", "stellListObjects", "炼钢"),
    WORKER(ordnance, Ordnance, "军械工", "ordnanceListObjects", "造子弹"),
};
#undef WORKER

// The stock list, top to bottom. Its rows are shown by the village lists'
// controller as items appear; wood's row comes with gathering.
constexpr const char* kStockOrder[] = {
    "fur",        "meat",       "scale",         "sharpTeeth", "cloth",     "leather",      "coal",
    "cutter",     "steel",      "sulfur",        "bacon",      "bait",      "bullet",       "torch",
    "drug",       "alloy",      "amulet",        "currency",   "boneSpear", "ironSword",    "steelSword",
    "alloySpear", "shotGun",    "machineGun",    "chopper",    "lasso",     "leatherArmor", "armor",
    "steelArmor", "alloyArmor", "steelArmorgun",
};

constexpr const char* kArmourNote = "护甲只在村里护身；带上会失去保护，死了就再也没有";

// These rows carry a caption and no count. They start hidden inside a list that is itself hidden
// until skillObjects is revealed, so a skill is seen only when both are shown.
const RowEntry kSkills[] = {
    {"littleGirlObject", "异形少女"}, {"zhenCeObject", "侦察"},           {"shanBiObject", "闪避"},
    {"shengCunObject", "生存"},       {"huangYeDaShiObject", "荒野大师"},
};

// The packing list, top to bottom, after the water.
#define PACK(stem, Stem)                                                                   \
    {                                                                                      \
#stem, "Add" #Stem "BelongingsNumber", &Belongings::Add##Stem##BelongingsNumber,   \
            "Reduce" #Stem "BelongingsNumber", &Belongings::Reduce##Stem##BelongingsNumber \
    }
// PACK(bacon, Bacon) yields the stem "bacon" and the buttons "AddBaconBelongingsNumber" and
// "ReduceBaconBelongingsNumber", bound to the Belongings members of the same names. Each stem must
// also be in kStockOrder, because the packing row follows that item's stock row.
const PackEntry kPacking[] = {
    PACK(bacon, Bacon),           PACK(torch, Torch),
    PACK(amulet, Amulet),         PACK(drug, Drug),
    PACK(bullet, Bullet),         PACK(boneSpear, BoneSpear),
    PACK(ironSword, IronSword),   PACK(steelSword, SteelSword),
    PACK(alloySpear, AlloySpear), PACK(shotGun, ShotGun),
    PACK(machineGun, MachineGun), PACK(chopper, Chopper),
    PACK(lasso, Lasso),           PACK(leatherArmor, LeatherArmor),
    PACK(armor, Armor),           PACK(steelArmor, SteelArmor),
    PACK(alloyArmor, AlloyArmor), PACK(steelArmorgun, SteelArmorgun),
};
#undef PACK

// The stock bar's cells of what the rucksack keeps through every death, with the
// rucksack panel's label and row that count and show it on the map.
struct Keepsake {
    // `cell` and `count` are ids of nodes made here, while `source` and `row` name nodes of the
    // rucksack panel, which this builder does not make.
    const char* caption;
    const char* cell;
    const char* count;
    const char* source;
    const char* row;
};
constexpr Keepsake kKeepsakes[] = {
    {items::Caption(items::Get("dataCore")), "stockBar/adventureObj/dataCore",
     "stockBar/adventureObj/dataCore/count", "dataCoreBelongingsTextR", "rucksack/dataCoreObject"},
    {items::Caption(items::Get("gift")), "stockBar/adventureObj/gift", "stockBar/adventureObj/gift/count",
     "giftBelongingsTextR", "rucksack/giftObject"},
};

std::string RowId(const char* stem) {
    // "fur" becomes "furObject". Packing rows put "pack/" in front, so that an item's two rows
    // keep different ids.
    return std::string(stem) + "Object";
}

// Makes the nodes and fills the handles as it goes. It keeps references to the handles it was
// given, so it must not outlive them; the functions at the end use it as a temporary for a single
// call.
class VillageMaker {
public:
    // nodes_ is initialised from the parameter and not from h_, because h_ is declared after it
    // and is not bound yet at that point. The builder records each node in `made`, where Caption
    // and StockCells look nodes up by id.
    VillageMaker(host::World& world, VillageHandles& handles) : nodes_(world, handles.made), h_(handles) {}

    void Build(host::Object* root) {
        h_.backdrop = &nodes_.Image("backdrop", root, "backdrop");
        h_.ui = &Saved(nodes_.Group("ui", root, "ui"));
        h_.village = &Saved(nodes_.Group("village", h_.ui, "screen"));
        TabBar();
        // The bar's node is made here, ahead of the panels, but stays empty until StockBar fills
        // it. Its cells come from the price tags that RoomPanel and TradingPanel add, so filling
        // it here would find none.
        auto& bar = nodes_.Group("stockBar", h_.village, "stockbar");
        RoomPanel();
        PeoplePanel();
        TradingPanel();
        AdventurePanel();
        StockList();
        StockBar(bar);
        SkillList();
        h_.log = &nodes_.Log("log", h_.ui, "log");
    }

    // Hidden until an event opens it. The plane has to be made first, since Choice hangs its
    // buttons under h_.eventPlane. The buttons get empty captions, and their labels are handed out
    // through the handles so that each event can write its own.
    void EventPanel(host::Object* root) {
        h_.eventPlane = &Saved(nodes_.Group("eventPlane", root, "modal", false));
        h_.eventPlaneText = &nodes_.Label("eventPlaneText", h_.eventPlane, "", "title");
        h_.eventDescriptiveText = &nodes_.Label("eventDescriptiveText", h_.eventPlane, "", "description");
        h_.eventButton01 = &Choice("ClickEventButton01", "eventButton01Text", &h_.eventButton01Text);
        h_.eventButton02 = &Choice("ClickEventButton02", "eventButton02Text", &h_.eventButton02Text);
        h_.closeEventButton = &Choice("CloseEventPlane", "eventButton03Text", &h_.eventButton03Text);
        // Of the three buttons only this one starts hidden. Choice has already listed it as saved,
        // so a restore brings back whether it was showing.
        h_.closeEventButton->SetActive(false);
    }

    void DeveloperControls(host::Object* root, bool developerMode) {
        // Both buttons are made even when developerMode is false; only the group is hidden. The
        // handles are therefore set in either case.
        h_.devTools = &nodes_.Group("devTools", root, "panel", developerMode);
        h_.goodsAdd = &nodes_.Button("goodsAdd", h_.devTools, "补满物资");
        h_.numberButton = &nodes_.Button("Asdquatr", h_.devTools, "写出数值");
    }

private:
    // Lists the node among those whose visibility VillageSave registers. It is for nodes that the
    // game shows or hides and does not derive again. Followers such as the stock bar's cells stay
    // out, because their visibility is worked out from other nodes.
    host::Object& Saved(host::Object& o) {
        h_.shownState.push_back(&o);
        return o;
    }

    // Hidden at start when a group reveals it later.
    host::Object& InGroup(host::Object& o, const char* group) {
        // Without a group the node is left as it is: shown, and not listed as saved here.
        if (!group) return o;
        o.SetActive(false);
        // A group may gather nodes from several panels: woodObjects gets both the gathering button
        // and the wood row of the stock list.
        h_.groups[group].push_back(&o);
        return Saved(o);
    }

    host::ui::Button& Action(const ActionEntry& entry, host::Object* parent,
                             const std::string& style = "button", const std::string& labelId = "") {
        // An id for the label is passed on only where the game rewrites the caption, so that
        // Caption can find the label afterwards.
        auto& b = nodes_.Button(entry.id, parent, entry.caption, style, labelId);
        InGroup(b, entry.group);
        h_.actions.emplace_back(&b, entry.op);
        if (entry.oneTime) h_.oneTimeButtons.push_back(&b);
        // The tags are added in the order the buttons are made. StockBar relies on this when it
        // takes a panel's tags as one unbroken range.
        if (const PriceSource* price = PriceOf(entry.id)) PriceTag(b, *price);
        return b;
    }

    // Under the caption: what the button costs, for a village with nothing built yet;
    // the mark of a price that cannot be paid, and how many of a repeatable stand.
    void PriceTag(host::ui::Button& button, const PriceSource& price) {
        auto& label = nodes_.Label(button.id() + "/price", &button, PriceText(price), "price");
        auto& shortMark = nodes_.Label(button.id() + "/short", &button, "（不足）", "short");
        shortMark.SetActive(false);
        host::ui::Text* built =
            price.repeatable ? &nodes_.Label(button.id() + "/built", &button, "", "built") : nullptr;
        // Read on a long press or a hover: what it is for.
        std::string about = AboutText(price);
        // The text about a build comes first; the weapon or gear tip is used only where that is
        // empty. With both empty no label is made, so a button without a tip has no "/about" node.
        if (about.empty()) about = CraftAbout(button.id());
        if (!about.empty()) nodes_.Label(button.id() + "/about", &button, about, "about");
        // The address of the price is kept, not a copy, so it must stay valid for as long as the
        // tags are used. `built` is null for anything that is not repeatable.
        h_.priceTags.push_back({&button, &label, &shortMark, built, &price});
    }

    template <std::size_t N>
    host::Object& ActionList(const std::string& id, host::Object* parent, const ActionEntry (&entries)[N]) {
        // The list is returned so that the caller can put it into a group as a whole, as
        // TradingPanel does.
        auto& list = nodes_.Group(id, parent, "list");
        for (const auto& entry : entries) Action(entry, &list);
        return list;
    }

    // A node made a moment ago, by id: a button's caption.
    host::ui::Text* Caption(const std::string& id) const {
        // Gives null when no node has the id, so it must be called after the node is made.
        auto it = h_.made.find(id);
        return it == h_.made.end() ? nullptr : host::As<host::ui::Text>(it->second);
    }

    // One of the event's buttons. It is listed as saved because an event can offer fewer choices
    // than there are buttons, and its label is found again by id and stored through `label`.
    host::ui::Button& Choice(const char* id, const char* labelId, host::ui::Text** label) {
        auto& button = nodes_.Button(id, h_.eventPlane, "", "button", labelId);
        Saved(button);
        *label = Caption(labelId);
        return button;
    }

    // A row that a controller shows later: kept in saved games.
    host::Object& LaterRow(const std::string& id, host::Object* parent, const char* caption,
                           const char* count, const char* rate = nullptr) {
        return Saved(nodes_.Row(id, parent, caption, count, rate, false));
    }

    void TabBar() {
        auto& tabs = nodes_.Group("tabs", h_.village, "tabs");
        // The three arrays are read with the same index, and only the length of kTabs is checked.
        for (std::size_t i = 0; i < std::size(kTabs); ++i) {
            auto& tab = Action(kTabs[i], &tabs, "tab", kTabLabels[i]);
            // Marks the tab whose panel is open.
            auto& selected = nodes_.Label(tab.id() + "/selected", &tab, "", "selected");
            selected.SetActive(false);
            // The panel is named by id because it does not exist yet: Build makes the tabs before
            // any panel. The mark is shown while that panel is.
            h_.followers.emplace_back(&selected, kTabPanels[i]);
        }
        h_.houseButtonText = Caption("houseButtonText");
        h_.hamletsButtonText = Caption("hamletsButtonText");
    }

    void RoomPanel() {
        h_.roomListObj = &Saved(nodes_.Group("roomListObj", h_.village, "panel"));
        h_.fireButton =
            &Action({"ClickFireButton", "点火", &SlectButtonClick::ClickFireButton, nullptr, false},
                    h_.roomListObj, "button", "fireButtonText");
        h_.fireButtonText = Caption("fireButtonText");
        for (const auto& entry : kRoomActions) Action(entry, h_.roomListObj);
        // The tags from here up to tradeTags_ feed the room's part of the stock bar. The fire
        // button and the room actions are made before this point, so a price on them would not get
        // a cell there.
        roomTags_ = h_.priceTags.size();
        ActionList("buildList", h_.roomListObj, kBuildings);
        ActionList("craftList", h_.roomListObj, kCrafts);
    }

    // The overview's rows are shown by its controller; the population row has a
    // second label, the capacity.
    void PeoplePanel() {
        // This panel and the two after it start hidden, and the room panel starts shown, so the
        // village opens on the room.
        h_.peopleListObj = &Saved(nodes_.Group("peopleListObj", h_.village, "panel", false));
        auto& overview = nodes_.Group("overview", h_.peopleListObj, "list");
        auto& people = LaterRow("peopleObject", &overview, "人口", "peopleNumberText");
        nodes_.Label("peopleObject/of", &people, "/", "separator");
        nodes_.Label("peopleMaxNumberText", &people, "0", "count");
        LaterRow("trapBaitObject", &overview, "有饵的陷阱", "trapBaitText");
        // The rows come in the catalogue's order, and only for items that name an overview row.
        for (const items::Item& item : items::kItems)
            if (item.overviewRow)
                LaterRow(item.overviewRow.name, &overview, items::Caption(item), item.overviewText.name);
        auto& workers = nodes_.Group("workers", h_.peopleListObj, "list");
        for (const auto& entry : kWorkers) WorkerRow(entry, &workers);
        // It shares baconListObjects with the bacon workers' row, so the two are revealed
        // together.
        Action({"AddBaconPeople", "加派熏肉工", &SlectButtonClick::AddBaconPeople, "baconListObjects", false},
               h_.peopleListObj);
    }

    void WorkerRow(const WorkerEntry& entry, host::Object* parent) {
        auto& row = InGroup(nodes_.Row(entry.row, parent, entry.caption, entry.count), entry.group);
        nodes_.Label(std::string(entry.row) + "/about", &row,
                     std::string(entry.about) + "，每人每5秒 " + WorkerYield(entry.job), "about");
        h_.workerLabels.emplace_back(entry.countField, entry.count);
        // The gatherers' row ends here, with its label and its count but no buttons.
        if (!entry.add) return;
        // The reducing button is made before the adding one, so "-" comes ahead of "+" in the row.
        h_.workers.emplace_back(&nodes_.Button(entry.reduce, &row, "-", "step"), entry.reduceOp);
        h_.workers.emplace_back(&nodes_.Button(entry.add, &row, "+", "step"), entry.addOp);
    }

    void TradingPanel() {
        h_.tradingObj = &Saved(nodes_.Group("tradingObj", h_.village, "panel", false));
        // This must be read before the trade buttons are made. It closes the room's range of tags
        // and opens the trading one; a priced button added to the people panel would still count
        // as the room's.
        tradeTags_ = h_.priceTags.size();
        InGroup(ActionList("tradeList", h_.tradingObj, kTrades), "tradeListObjects");
    }

    void AdventurePanel() {
        h_.adventureObj = &Saved(nodes_.Group("adventureObj", h_.village, "panel", false));
        auto& list = nodes_.Group("packList", h_.adventureObj, "list");
        // Water stands apart from kPacking because it has no buttons here: the row only shows how
        // much is carried.
        const items::Item& water = items::Get("wather");
        LaterRow(water.listRow.name, &list, items::Caption(water), water.packText.name);
        for (const auto& entry : kPacking) PackRow(entry, &list);
        // The stock bar repeats these two labels, naming them by id, so a changed id has to be
        // changed in StockBar as well.
        nodes_.LoadRow("carryObject", h_.adventureObj, "carryText", "carryMaxText");
        auto& armour = nodes_.Group("currentArmorObject", h_.adventureObj, "row");
        nodes_.Label("currentArmorObject/name", &armour, "护甲");
        nodes_.Label("CurrentArmorText", &armour, "无", "count");
        // Beside the armour that guards the walker: packing it is a loss, and a death
        // takes it for good.
        nodes_.Label("adventureObj/armourNote", h_.adventureObj, kArmourNote, "description");
        h_.departureButton = &Action(
            {"ClickGoOnAdventureButton", "出发", &SlectButtonClick::ClickGoOnAdventureButton, nullptr, false},
            h_.adventureObj);
    }

    // The packing row of an item appears with its stock row.
    void PackRow(const PackEntry& entry, host::Object* parent) {
        // The result is used without a check, so each stem in kPacking must be in the catalogue.
        const items::Item& item = *items::ByStem(entry.stem);
        auto& row = LaterRow("pack/" + RowId(entry.stem), parent, items::Caption(item), item.packText.name);
        // Bacon is recognised by its store member. Its row reads -10, -, +, +10, and every other
        // row has just - and +.
        const bool bulk = item.store == &goods::baconNumber;
        if (bulk)
            PackButton("ReduceBaconBelongingsNumberPlus", "-10", &Belongings::ReduceBaconBelongingsNumberPlus,
                       row);
        PackButton(entry.reduce, "-", entry.reduceOp, row);
        PackButton(entry.add, "+", entry.addOp, row);
        if (bulk)
            PackButton("AddBaconBelongingsNumberPlus", "+10", &Belongings::AddBaconBelongingsNumberPlus, row);
        // The stock row is looked for as RowId(stem), while StockList makes it under listRow.name,
        // so for packable items the two must be the same text. The row is named by id because
        // StockList runs after this panel.
        h_.followers.emplace_back(&row, RowId(entry.stem));
    }

    void PackButton(const char* id, const char* caption, VillageHandles::PackOp op, host::Object& row) {
        h_.packing.emplace_back(&nodes_.Button(id, &row, caption, "step"), op);
    }

    void StockList() {
        auto& stores = nodes_.Group("stores", h_.village, "panel");
        const items::Item& wood = items::Get("wood");
        // Wood's row is outside the inventory list, so it can appear with gathering while the
        // inventory is still hidden.
        InGroup(nodes_.Row(RowId(wood.stem), &stores, items::Caption(wood), wood.storeText.name,
                           wood.rateText.name),
                "woodObjects");
        // A stock row is seen only when this group has been revealed and the row itself is shown.
        auto& inventory = InGroup(nodes_.Group("inventory", &stores, "list"), "InventoryObjects");
        for (const char* stem : kStockOrder) {
            // As with the packing list, each stem here must be in the catalogue.
            const items::Item& item = *items::ByStem(stem);
            LaterRow(item.listRow.name, &inventory, items::Caption(item), item.storeText.name,
                     item.rateText.name);
        }
    }

    // The stocks the open panel's prices are paid from, in a bar that stays in sight
    // while the player scrolls through that panel's buttons. Each cell copies the
    // stock list's count and appears with its row there.
    void StockBar(host::Object& bar) {
        // The ranges meet at tradeTags_: the room's cells come from the tags before it and the
        // trading cells from those after. The second range runs to the end of the tags, so a
        // priced button on the adventure panel would be counted as a trade.
        StockCells(bar, "roomListObj", roomTags_, tradeTags_);
        StockCells(bar, "tradingObj", tradeTags_, h_.priceTags.size());
        // Packing has no prices, so this part is laid out by hand: water, the load and the
        // keepsakes. It is shown while the adventure panel is open.
        auto& packing = nodes_.Group("stockBar/adventureObj", &bar, "stocks", false);
        h_.followers.emplace_back(&packing, "adventureObj");
        const items::Item& water = items::Get("wather");
        auto& waterCell =
            StockCell(packing, "stockBar/adventureObj/wather", items::Caption(water), water.packText.name);
        h_.followers.emplace_back(&waterCell, water.listRow.name);
        auto& load = nodes_.LoadRow("stockBar/adventureObj/carry", &packing,
                                    "stockBar/adventureObj/carry/count", "stockBar/adventureObj/carry/max");
        load.style = "stock";
        h_.stockCopies.emplace_back("carryText", Caption("stockBar/adventureObj/carry/count"));
        h_.stockCopies.emplace_back("carryMaxText", Caption("stockBar/adventureObj/carry/max"));
        // What the rucksack keeps through every death, shown and counted as the
        // rucksack panel on the map shows and counts it.
        for (const Keepsake& k : kKeepsakes) {
            auto& cell = nodes_.Row(k.cell, &packing, k.caption, k.count, nullptr, false);
            cell.style = "stock";
            // The keepsakes' pairs go into lists of their own, because they name nodes of the
            // rucksack panel and not of the village.
            h_.rucksackCopies.emplace_back(k.source, Caption(k.count));
            h_.rucksackFollowers.emplace_back(&cell, k.row);
        }
    }

    // The cells for the price tags [first, last), each good once, with the buttons
    // that pay with it.
    void StockCells(host::Object& bar, const char* panel, std::size_t first, std::size_t last) {
        // The panel's name is part of every cell's id, so a good used by both panels gets one cell
        // in each, such as "stockBar/roomListObj/wood" and "stockBar/tradingObj/wood".
        const std::string id = std::string("stockBar/") + panel;
        auto& cells = nodes_.Group(id, &bar, "stocks", false);
        h_.followers.emplace_back(&cells, panel);
        for (std::size_t i = first; i < last; ++i)
            ForEachStockPaid(*h_.priceTags[i].source, [&](float goods::*stock) {
                // Each stock a price is paid from must belong to a catalogue item, because the
                // result is used without a check.
                const items::Item& item = *items::ByStore(stock);
                // A good that several buttons are paid with is met once per button. Only the first
                // meeting makes the cell, so the cells stand in the order in which the prices
                // first name their goods.
                if (!h_.made.count(id + "/" + item.stem))
                    StockCell(cells, id + "/" + item.stem, items::Caption(item), item.storeText.name);
            });
        // Each cell with the buttons that pay with its good, one after another.
        for (host::Object* cell : cells.children())
            for (std::size_t i = first; i < last; ++i)
                ForEachStockPaid(*h_.priceTags[i].source, [&](float goods::*stock) {
                    // The loop runs over cells first and tags second, which keeps all pairs of one
                    // cell together, as the behaviour that reads `payers` expects. If three
                    // buttons cost wood, the wood cell gives three pairs in a row.
                    if (cell->id() == id + "/" + items::ByStore(stock)->stem)
                        h_.stockPayers.emplace_back(cell, h_.priceTags[i].button);
                });
    }

    host::Object& StockCell(host::Object& parent, const std::string& id, const char* caption,
                            const char* source) {
        // The count's id is the cell's id with "/count" behind it, and the line that adds the copy
        // finds the label again by that id. The cell starts hidden and is not listed as saved.
        auto& cell = nodes_.Row(id, &parent, caption, (id + "/count").c_str(), nullptr, false);
        cell.style = "stock";
        h_.stockCopies.emplace_back(source, Caption(id + "/count"));
        return cell;
    }

    void SkillList() {
        auto& skills = InGroup(nodes_.Group("skills", h_.village, "list"), "skillObjects");
        for (const auto& entry : kSkills) LaterRow(entry.id, &skills, entry.caption, nullptr);
    }

    NodeBuilder nodes_;
    VillageHandles& h_;
    // Where the building tab's and the trading post's price tags begin.
    std::size_t roomTags_ = 0;
    // Both positions are set while the panels are built and read by StockBar, so they are
    // meaningful only within one Build call.
    std::size_t tradeTags_ = 0;
};

}  // namespace

// The handles are returned by value, with pointers to the nodes and the ids still to be looked up.
// The maker is gone by then.
VillageHandles BuildVillage(host::World& world, host::Object* root) {
    VillageHandles handles;
    VillageMaker(world, handles).Build(root);
    return handles;
}

void BuildEventPanel(host::World& world, VillageHandles& village) {
    // A new maker adds to the handles BuildVillage filled, so village.ui must already be set.
    VillageMaker(world, village).EventPanel(village.ui);
}

void BuildDeveloperControls(host::World& world, host::Object* root, bool developerMode,
                            VillageHandles& village) {
    // Hung under the root given by the caller and not under village.ui, so these controls do not
    // depend on the ui group being shown.
    VillageMaker(world, village).DeveloperControls(root, developerMode);
}

}  // namespace scene
