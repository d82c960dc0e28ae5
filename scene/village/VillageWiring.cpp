/*
 * Attaches the game's behaviours to nodes that are already built, and links those behaviours to
 * one another. The functions share one Wiring: they look nodes up through Need and Bind, fill the
 * new behaviour's fields, and leave pointers in w.b for functions that run later. Because those
 * pointers are copied when a function runs, order matters: chat panel and store before the action
 * handlers, the fire handler before the unlocks and the clock, clock and rucksack before the event
 * choices. The rucksack comes late and runs the other way, writing itself into the behaviours
 * attached before it. Button presses reach the behaviours through listeners that hold references
 * to them, so a behaviour has to live as long as its buttons can be pressed.
 */
#include "scene/village/VillageWiring.h"

#include "game/FPSDisplay.h"
#include "game/Save.h"
#include "game/Scripts/Belongings.h"
#include "game/Scripts/BelongingsUnlockSetActive.h"
#include "game/Scripts/ButtonCooldown.h"
#include "game/Scripts/ChatPanel.h"
#include "game/Scripts/CountdownTimerCheck.h"
#include "game/Scripts/GoodsUnlockSetActive.h"
#include "game/Scripts/Items.h"
#include "game/Scripts/Overview.h"
#include "game/Scripts/RucksackLabels.h"
#include "game/Scripts/SlectButtonClick.h"
#include "game/Scripts/SlectEventButtonClick.h"
#include "game/Scripts/Text.h"
#include "game/Scripts/Unlock.h"
#include "game/Scripts/debug.h"
#include "game/Scripts/goods.h"
#include "scene/Fields.h"
#include "scene/Wiring.h"
#include "scene/village/LogHistory.h"
#include "scene/village/PriceTags.h"
#include "scene/village/ShownLike.h"
#include "scene/village/StockBar.h"

namespace scene {
namespace {

// Pairs a member pointer with its own spelling: FIELD(Unlock, woodObjects) gives { "woodObjects",
// &Unlock::woodObjects }. The text is the key used for lookup, so renaming a field also changes
// the node or group name it is matched with.
#define FIELD(Class, name) \
    { #name, &Class::name }

// The names are keys into VillageHandles::groups, and AttachUnlock fails on the first one that has
// no entry there. A field added here therefore needs a group of the same name built.
const Field<Unlock::Group Unlock::*> kUnlockGroups[] = {
    FIELD(Unlock, woodObjects),         FIELD(Unlock, trapObjects),        FIELD(Unlock, trapCheckObjects),
    FIELD(Unlock, InventoryObjects),    FIELD(Unlock, houseObjects),       FIELD(Unlock, hunterHouseObjects),
    FIELD(Unlock, villageObjects),      FIELD(Unlock, tradeStackObjects),  FIELD(Unlock, tradeListObjects),
    FIELD(Unlock, tanneryObjects),      FIELD(Unlock, tanneryListObjects), FIELD(Unlock, baconObjects),
    FIELD(Unlock, baconListObjects),    FIELD(Unlock, toolObjects),        FIELD(Unlock, toolListObjects),
    FIELD(Unlock, stellObjects),        FIELD(Unlock, stellListObjects),   FIELD(Unlock, ordnanceObjects),
    FIELD(Unlock, ordnanceListObjects), FIELD(Unlock, coalListObjects),    FIELD(Unlock, cutterListObjects),
    FIELD(Unlock, sulfurListObjects),   FIELD(Unlock, adventureObjects),   FIELD(Unlock, skillObjects),
};

// The overview's rows and labels that no item stands for.
const Field<host::Object * Overview::*> kOverviewRows[] = {
    FIELD(Overview, peopleObject),
    FIELD(Overview, trapBaitObject),
};
// Bound in the same way as the rows above, but kept in a table of their own because the member
// type differs: text labels here, plain objects there.
const Field<host::ui::Text * Overview::*> kOverviewLabels[] = {
    FIELD(Overview, peopleNumberText),
    FIELD(Overview, peopleMaxNumberText),
    FIELD(Overview, trapBaitText),
};

// The rows of the rucksack's lasting marks.
const Field<host::Object * BelongingsUnlockSetActive::*> kMarkRows[] = {
    FIELD(BelongingsUnlockSetActive, littleGirlObject),   FIELD(BelongingsUnlockSetActive, zhenCeObject),
    FIELD(BelongingsUnlockSetActive, shanBiObject),       FIELD(BelongingsUnlockSetActive, shengCunObject),
    FIELD(BelongingsUnlockSetActive, huangYeDaShiObject),
};

#undef FIELD

// Sets an item's field to the node of its name, if the item has one.
template <class Owner, class Node>
void BindItem(Wiring& w, Owner& owner, const items::NodeField<Owner, Node>& node, const NodeIndex& made) {
    // An empty entry is passed over without a failure, so callers can run the whole item table
    // through every kind of field. An entry with a name goes through Bind like any other.
    if (node) w.Bind(owner, node.field, node.name, made);
}

// The array's length is deduced, so a new table row is bound with no other change. Node is deduced
// as well, which lets the same code serve rows and labels.
template <class Owner, class Node, std::size_t N>
void BindAll(Wiring& w, Owner& owner, const Field<Node * Owner::*> (&fields)[N], const NodeIndex& made) {
    for (const auto& f : fields) w.Bind(owner, f.member, f.name, made);
}

}  // namespace

// The log starts first, so that its opening line comes before any other message.
void AttachChatPanel(Wiring& w) {
    // The look is copied into the log and the chat panel here; changing the settings afterwards
    // does not reach them.
    const LogLook& look = w.settings.log;
    host::ui::ScrollLog* log = w.Need(w.screens.village.log, "log");
    if (!log) return;
    log->fontSize = look.fontSize;
    log->lineHeight = look.lineHeight;
    log->paddingX = look.paddingX;
    log->paddingY = look.paddingY;
    log->minSize = {look.minWidth, look.minHeight};
    auto& chat = log->AddBehaviour<ChatPanel>();
    // One log node plays all four parts the chat panel refers to, so the four fields hold the same
    // pointer.
    chat.leftBubbleTemplate = chat.scrollRect = chat.scrollbar = chat.content = log;
    chat.stepVertical = look.stepVertical;
    chat.stepHorizontal = look.stepHorizontal;
    chat.maxTextWidth = look.maxTextWidth;
    // Stays unset when the log is missing, which AttachLogHistory tests for.
    w.b.chatPanel = &chat;
}

// Has to run after AttachChatPanel, since it copies the chat panel's pointer.
void AttachLogHistory(Wiring& w) {
    host::ui::ScrollLog* log = w.Need(w.screens.village.log, "log");
    if (!log || !w.b.chatPanel) return;
    auto& history = log->AddBehaviour<LogHistory>();
    history.log = log;
    history.chatPanel = w.b.chatPanel;
    w.b.logHistory = &history;
}

// Runs before the functions that copy w.b.store, among them the action handlers, unlocks, lists,
// rucksack and clock.
void AttachStore(Wiring& w) {
    const VillageHandles& v = w.screens.village;
    auto& store = w.screens.root->AddBehaviour<goods>();
    for (const items::Item& item : items::kItems) {
        BindItem(w, store, item.storeText, v.made);
        BindItem(w, store, item.rateText, v.made);
    }
    for (const auto& [field, id] : v.workerLabels) w.Bind(store, field, id, v.made);
    // Settings override starting numbers by field name. A number the settings do not mention keeps
    // the value the store was constructed with.
    for (const auto& f : GoodsNumbers()) {
        auto it = w.settings.start.find(f.name);
        if (it != w.settings.start.end()) store.*f.member = it->second;
    }
    // The listener refers to the store itself and keeps its own copy of op, because the loop's
    // variable is gone by the time the button is pressed.
    for (const auto& [button, op] : v.workers) button->AddListener([&store, op = op] { (store.*op)(); });
    w.b.store = &store;
}

// Gives every action button, in the village and on the map, a handler of its own with the same
// links; what differs is the button and the operation. The chat panel and store must be attached
// already, while the rucksack is filled in later by AttachRucksack.
void AttachActionHandlers(Wiring& w) {
    const VillageHandles& v = w.screens.village;
    const MapHandles& m = w.screens.map;
    // Used for both lists of buttons below, so a link added here reaches the village's handlers
    // and the map's alike.
    auto attach = [&w, &v, &m](host::ui::Button* button, VillageHandles::ActionOp op) {
        auto& h = button->AddBehaviour<SlectButtonClick>();
        h.chatPanel = w.b.chatPanel;
        h.goods = w.b.store;
        // Both fields refer to the same backdrop node.
        h.image = v.backdrop;
        h.imageObject = v.backdrop;
        h.roomListObj = w.Need(v.roomListObj, "roomListObj");
        h.peopleListObj = w.Need(v.peopleListObj, "peopleListObj");
        h.tradingObj = w.Need(v.tradingObj, "tradingObj");
        h.adventureObj = w.Need(v.adventureObj, "adventureObj");
        h.appearAdventureObjs = {w.Need(m.map, "map"), w.Need(m.player, "player")};
        h.adventureHideObjs = {w.Need(v.village, "village")};
        h.rucksacksObjs = {w.Need(m.rucksack, "rucksack")};
        // Known from the start: a button revealed and pressed before the next
        // frame (before the handler's own start-up) must still disable itself.
        h.button = button;
        // h is a reference to the behaviour, so the capture remains good after this lambda
        // returns. op is a parameter and has to be copied.
        button->AddListener([&h, op] { (h.*op)(); });
        // The list AttachRucksack walks to hand over the rucksack; a handler left out of it would
        // keep no link to it.
        w.b.handlers.push_back(&h);
        return &h;
    };
    for (const auto& [button, op] : v.actions) {
        SlectButtonClick* h = attach(button, op);
        // Three handlers are picked out by comparing buttons, because other behaviours need them
        // by role. The fire handler is the one passed on to the store, the unlocks, the clock and
        // the event choices.
        if (button == v.fireButton) w.b.fire = h;
        if (button == v.departureButton) w.b.departure = h;
    }
    for (const auto& [button, op] : m.actions) {
        SlectButtonClick* h = attach(button, op);
        if (button == m.rucksackButton) w.b.rucksackButton = h;
    }
    // The check stops at the first of the three that is missing, and then neither the fire label
    // nor the store's link below is set.
    if (!w.Need(w.b.fire, "ClickFireButton") || !w.Need(w.b.departure, "ClickGoOnAdventureButton") ||
        !w.Need(w.b.rucksackButton, "ClickRucksacksButton"))
        return;
    w.b.fire->FireButton = w.Need(v.fireButtonText, "fireButtonText");
    // Closes a circle: the handler got the store above, and the store can get its handler only now
    // that one exists.
    w.b.store->slectButtonClick = w.b.fire;
}

// The source is dereferenced, so each tag must have one. The label of how many stand may be null,
// as it is for buttons other than traps and huts.
void AttachPriceTags(Wiring& w) {
    auto& tags = w.screens.root->AddBehaviour<scene::PriceTags>();
    tags.goods = w.b.store;
    for (const auto& tag : w.screens.village.priceTags)
        tags.Follow(tag.button, {tag.price, tag.shortMark, tag.built}, *tag.source);
}

// Twice: the counts, copied whenever one changes (the load's, at every few steps of
// a march), apart from the cells, which follow the buttons.
void AttachStockBar(Wiring& w) {
    const VillageHandles& v = w.screens.village;
    // The two are filled differently: this one gets copies and no payers, the other payers and no
    // copies. A count whose source label is not found is left out, and the rest still work.
    auto& counts = w.screens.root->AddBehaviour<StockBar>();
    auto& cells = w.screens.root->AddBehaviour<StockBar>();
    for (const auto& [source, copy] : v.stockCopies)
        if (auto* count = w.Need<host::ui::Text>(v.made, source)) counts.copies.emplace_back(count, copy);
    // The cores and souvenirs carried, as the rucksack panel on the map counts them.
    for (const auto& [source, copy] : v.rucksackCopies)
        if (auto* count = w.Need<host::ui::Text>(w.screens.map.made, source))
            counts.copies.emplace_back(count, copy);
    // Handed over in the order built, which keeps a cell's buttons next to each other.
    cells.payers = v.stockPayers;
}

// Driven by the settings rather than by the screens: a button has a cooldown if its id is listed
// there, whichever screen it is found on.
void AttachCooldowns(Wiring& w) {
    for (const auto& [id, seconds] : w.settings.cooldowns) {
        auto* button = host::As<host::ui::Button>(w.screens.Find(id));
        // Covers both an unknown id and a node that is not a button. The first bad id ends the
        // loop: cooldowns before it are in place, those after it are not attached.
        if (!button) return w.Fail(std::string(kSettingsFile) + ": cooldowns." + id + ": no such button");
        // The overlay is a child of the button and named after it, so an id "x" gives
        // "x/cooldown". It starts with a fill of 0, as no cooldown is running yet.
        auto& overlay = w.world.Create<host::ui::Image>("cooldown", button, id + "/cooldown");
        overlay.style = "cooldown";
        overlay.SetFillAmount(0);
        auto& cd = button->AddBehaviour<ButtonCooldown>();
        cd.maxCD = seconds;
        cd.imageCD = &overlay;
        // A further listener on the button, separate from the one that performs its action.
        button->AddListener([&cd] { cd.StartCooldown(); });
        // The id is kept beside the behaviour so that a cooldown can still be told apart by its
        // button's name.
        w.b.cooldowns.emplace_back(id, &cd);
    }
}

// Needs the store and the fire handler in place. The rucksack is handed over later, through
// w.b.unlock.
void AttachUnlock(Wiring& w) {
    auto& unlock = w.screens.root->AddBehaviour<Unlock>();
    unlock.goods = w.b.store;
    unlock.player = w.Need(w.screens.map.player, "player");
    unlock.slectButtonClick = w.b.fire;
    const auto& groups = w.screens.village.groups;
    for (const auto& f : kUnlockGroups) {
        auto it = groups.find(f.name);
        // Only a missing name fails; a group that is present but empty is accepted. On failure the
        // later groups stay unfilled and w.b.unlock is not set.
        if (it == groups.end())
            return w.Fail(std::string("scene: no member of group ") + f.name + " was built");
        unlock.*f.member = it->second;
    }
    w.b.unlock = &unlock;
}

// Gathers labels from two places: the tables above for what is no item, and the item table for the
// rest. An item may have a row, a text, both or neither.
void AttachOverview(Wiring& w) {
    const NodeIndex& made = w.screens.village.made;
    auto& overview = w.screens.root->AddBehaviour<Overview>();
    overview.goods = w.b.store;
    BindAll(w, overview, kOverviewRows, made);
    BindAll(w, overview, kOverviewLabels, made);
    for (const items::Item& item : items::kItems) {
        BindItem(w, overview, item.overviewRow, made);
        BindItem(w, overview, item.overviewText, made);
    }
}

// The link to the rucksack is still open when this returns; AttachRucksack fills it through
// w.b.lists.
void AttachVillageLists(Wiring& w) {
    const NodeIndex& made = w.screens.village.made;
    auto& lists = w.screens.root->AddBehaviour<BelongingsUnlockSetActive>();
    lists.goods = w.b.store;
    for (const items::Item& item : items::kItems) BindItem(w, lists, item.listRow, made);
    BindAll(w, lists, kMarkRows, made);
    w.b.lists = &lists;
}

// In each pair the follower comes first and the row it appears with second. Both lists share one
// behaviour, but their leaders are looked up in different indexes: the village's for the first,
// the map's for the second.
void AttachPackingRows(Wiring& w) {
    auto& packing = w.screens.root->AddBehaviour<ShownLike>();
    for (const auto& [row, leader] : w.screens.village.followers)
        packing.pairs.emplace_back(row, w.Need(w.screens.village.made, leader));
    // The bar's cells of the cores and souvenirs carried, with the rucksack panel's rows.
    for (const auto& [cell, row] : w.screens.village.rucksackFollowers)
        packing.pairs.emplace_back(cell, w.Need(w.screens.map.made, row));
}

// The rucksack's labels are handed the rucksack once it is attached.
void AttachRucksackLabels(Wiring& w) {
    // Must come before AttachRucksack, which writes through this pointer without testing it.
    w.b.rucksackLabels = &w.screens.root->AddBehaviour<RucksackLabels>();
}

// The rucksack updates after the row controllers, so it is attached after them
// and handed to everyone who refers to it.
void AttachRucksack(Wiring& w) {
    // Two indexes are needed because the rucksack is shown twice: while packing in the village and
    // in the panel on the map.
    const NodeIndex& village = w.screens.village.made;
    const NodeIndex& map = w.screens.map.made;
    Belongings& rucksack = w.screens.root->AddBehaviour<Belongings>();
    w.b.rucksackLabels->belongings = &rucksack;
    w.b.belongings = &rucksack;
    rucksack.goods = w.b.store;
    // Fills the links left open earlier. Handlers, unlocks, lists, rucksack rows and labels must
    // all exist by now, since the pointers are used untested.
    for (SlectButtonClick* handler : w.b.handlers) handler->belongings = &rucksack;
    w.b.unlock->belongings = &rucksack;
    w.b.lists->belongings = &rucksack;
    w.b.rucksackRows->belongings = &rucksack;
    for (const items::Item& item : items::kItems) {
        BindItem(w, rucksack, item.packText, village);
        BindItem(w, rucksack, item.rucksackText, map);
    }
    // The load and armour labels belong to no single item, so they are bound one by one. Names
    // ending in R are looked up on the map, the others in the village.
    w.Bind(rucksack, &Belongings::carryText, "carryText", village);
    w.Bind(rucksack, &Belongings::carryMaxText, "carryMaxText", village);
    w.Bind(rucksack, &Belongings::CurrentArmorText, "CurrentArmorText", village);
    w.Bind(rucksack, &Belongings::carryTextR, "carryTextR", map);
    w.Bind(rucksack, &Belongings::carryMaxTextR, "carryMaxTextR", map);
    for (const auto& [button, op] : w.screens.village.packing)
        button->AddListener([&rucksack, op = op] { (rucksack.*op)(); });
}

// Needs the store, the fire handler and the unlocks first; AttachEventChoices in turn needs the
// clock.
void AttachClock(Wiring& w) {
    const VillageHandles& v = w.screens.village;
    auto& clock = w.screens.root->AddBehaviour<CountdownTimerCheck>();
    clock.goods = w.b.store;
    clock.fireTime = w.settings.fireTime;
    clock.eventTime = w.settings.eventTime;
    clock.slectButtonClick = w.b.fire;
    clock.houseButtonText = w.Need(v.houseButtonText, "houseButtonText");
    // The same label the fire handler was given, so two behaviours refer to it.
    clock.fireButtonText = w.Need(v.fireButtonText, "fireButtonText");
    clock.hamletsButtonText = w.Need(v.hamletsButtonText, "hamletsButtonText");
    clock.unlock = w.b.unlock;
    clock.eventObj = w.Need(v.eventPlane, "eventPlane");
    // The one node here that comes from the battle screen.
    clock.attackObj = w.Need(w.screens.battle.attackPlane, "attackPlane");
    clock.eventPlaneText = w.Need(v.eventPlaneText, "eventPlaneText");
    clock.eventDescriptiveText = w.Need(v.eventDescriptiveText, "eventDescriptiveText");
    clock.eventButton01Text = w.Need(v.eventButton01Text, "eventButton01Text");
    clock.eventButton02Text = w.Need(v.eventButton02Text, "eventButton02Text");
    w.b.clock = &clock;
}

void AttachEventChoices(Wiring& w) {
    const VillageHandles& v = w.screens.village;
    const MapHandles& m = w.screens.map;
    host::Object* panel = w.Need(v.eventPlane, "eventPlane");
    host::ui::Button* first = w.Need(v.eventButton01, "ClickEventButton01");
    host::ui::Button* second = w.Need(v.eventButton02, "ClickEventButton02");
    host::ui::Button* close = w.Need(v.closeEventButton, "CloseEventPlane");
    // The panel carries the behaviour and the three buttons get listeners, so all four must exist.
    // Otherwise nothing is attached and w.b.events stays unset.
    if (!panel || !first || !second || !close) return;
    auto& events = panel->AddBehaviour<SlectEventButtonClick>();
    events.countdownTimerCheck = w.b.clock;
    // The title and description are the labels the clock also holds; the third button's label is
    // given to this behaviour alone.
    events.eventPlaneText = w.Need(v.eventPlaneText, "eventPlaneText");
    events.eventDescriptiveText = w.Need(v.eventDescriptiveText, "eventDescriptiveText");
    events.eventButton03Text = w.Need(v.eventButton03Text, "eventButton03Text");
    events.eventButton01Obj = first;
    events.eventButton02Obj = second;
    // The panel's third button is the one that closes it, which is why it is bound to
    // CloseEventPlane and not to a numbered operation.
    events.eventButton03Obj = close;
    events.map01 = w.Need(m.map01, "map01");
    events.map02 = w.Need(m.map02, "map02");
    events.map03 = w.Need(m.map03, "map03");
    events.goods = w.b.store;
    events.slectButtonClick = w.b.fire;
    events.belongings = w.b.belongings;
    first->AddListener([&events] { events.ClickEventButton01(); });
    second->AddListener([&events] { events.ClickEventButton02(); });
    close->AddListener([&events] { events.CloseEventPlane(); });
    w.b.events = &events;
}

void AttachAutosave(Wiring& w) {
    w.screens.root->AddBehaviour<Save>();
}

void AttachFrameRate(Wiring& w) {
    w.screens.root->AddBehaviour<FPSDisplay>();
}

// The behaviour sits on the tools' node and not on the button, so both are required before
// anything is attached.
void AttachGoodsAdd(Wiring& w) {
    host::Object* tools = w.Need(w.screens.village.devTools, "devTools");
    host::ui::Button* button = w.Need(w.screens.village.goodsAdd, "goodsAdd");
    if (!tools || !button) return;
    auto& dev = tools->AddBehaviour<debug>();
    dev.goods = w.b.store;
    button->AddListener([&dev] { dev.goodsAdd(); });
}

// The number button binds itself when it starts.
void AttachNumberButton(Wiring& w) {
    // Text is the game's own behaviour from game/Scripts/Text.h, not the label class
    // host::ui::Text.
    if (host::ui::Button* button = w.Need(w.screens.village.numberButton, "Asdquatr"))
        button->AddBehaviour<Text>().a = w.settings.developerNumber;
}

}  // namespace scene
