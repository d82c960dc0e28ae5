/*
 * Turns the built tree of nodes into a working village by attaching the game's behaviours, filling
 * in their references and binding the buttons. A short-lived Wiring object does this in one pass
 * of Run, and its steps hand the behaviours they make to later steps through the caller's
 * VillageBehaviours and a few members of its own. Most steps therefore depend on earlier ones and
 * can't be moved freely. Fields that refer to a node of the same name are filled from tables of
 * names and member pointers. Node ids fixed in the code are asserted, while a bad cooldown id from
 * the settings is reported as an error.
 */
#include "scene/VillageWiring.h"

#include <cassert>

#include "game/FPSDisplay.h"
#include "game/Save.h"
#include "game/Scripts/Belongings.h"
#include "game/Scripts/BelongingsUnlockSetActive.h"
#include "game/Scripts/ButtonCooldown.h"
#include "game/Scripts/ChatPanel.h"
#include "game/Scripts/CountdownTimerCheck.h"
#include "game/Scripts/EncountersEnemyManager.h"
#include "game/Scripts/GoodsUnlockSetActive.h"
#include "game/Scripts/Overview.h"
#include "game/Scripts/SlectButtonClick.h"
#include "game/Scripts/SlectEventButtonClick.h"
#include "game/Scripts/Text.h"
#include "game/Scripts/Unlock.h"
#include "game/Scripts/debug.h"
#include "game/Scripts/goods.h"
#include "scene/Fields.h"
#include "scene/PriceTags.h"
#include "scene/ShownLike.h"
#include "scene/WayHome.h"

namespace scene {
namespace {

// Every node the wiring asks for is made by the screen builder: a miss is our bug.
template <class T = host::Object>
T* Node(host::World& world, const std::string& id) {
    T* node = world.FindAs<T>(id);
    // The string literal is never null, so it doesn't affect the condition and only adds its words
    // to the assertion's message.
    assert(node && "the screen builder makes every node the wiring names");
    return node;
}

// Spells the member's name once for both halves of an entry: FIELD(Unlock, woodObjects) becomes {
// "woodObjects", &Unlock::woodObjects }. Renaming a member therefore also changes the node id or
// group name looked up for it.
#define FIELD(Class, name) \
    { #name, &Class::name }

// The names here are keys of VillageScreen::groups rather than node ids, and a group the screen
// doesn't have is tolerated.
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

// Each name must also be the id of a text node, because Progress looks the label up by it.
const Field<host::ui::Text * Overview::*> kOverviewLabels[] = {
    FIELD(Overview, peopleNumberText), FIELD(Overview, peopleMaxNumberText),
    FIELD(Overview, trapBaitText),     FIELD(Overview, smallHandcartText),
    FIELD(Overview, frameHouseText),   FIELD(Overview, hunterHouseText),
    FIELD(Overview, tradeStackText),   FIELD(Overview, tanneryText),
    FIELD(Overview, baconHouseText),   FIELD(Overview, toolHouseText),
    FIELD(Overview, stellHouseText),   FIELD(Overview, ordnanceHouseText),
    FIELD(Overview, coalMineText),     FIELD(Overview, cutterMineText),
    FIELD(Overview, sulfurMineText),   FIELD(Overview, compassText),
};

// Rows are looked up as plain objects, so a node of another type than a label will do here.
const Field<host::Object * Overview::*> kOverviewRows[] = {
    FIELD(Overview, peopleObject),        FIELD(Overview, trapBaitObject),
    FIELD(Overview, smallHandcartObject), FIELD(Overview, frameHouseObject),
    FIELD(Overview, hunterHouseObject),   FIELD(Overview, tradeStackObject),
    FIELD(Overview, tanneryObject),       FIELD(Overview, baconHouseObject),
    FIELD(Overview, toolHouseObject),     FIELD(Overview, stellHouseObject),
    FIELD(Overview, ordnanceHouseObject), FIELD(Overview, coalMineObject),
    FIELD(Overview, cutterMineObject),    FIELD(Overview, sulfurMineObject),
    FIELD(Overview, compassObject),
};

using Lists = BelongingsUnlockSetActive;
// These names are used unchanged as node ids, which is why the rucksack's rows of the same names
// need a prefix.
const Field<host::Object * Lists::*> kListRows[] = {
    FIELD(Lists, watherObject),        FIELD(Lists, furObject),        FIELD(Lists, meatObject),
    FIELD(Lists, scaleObject),         FIELD(Lists, sharpTeethObject), FIELD(Lists, clothObject),
    FIELD(Lists, leatherObject),       FIELD(Lists, coalObject),       FIELD(Lists, cutterObject),
    FIELD(Lists, steelObject),         FIELD(Lists, baconObject),      FIELD(Lists, bulletObject),
    FIELD(Lists, sulfurObject),        FIELD(Lists, torchObject),      FIELD(Lists, drugObject),
    FIELD(Lists, alloyObject),         FIELD(Lists, amuletObject),     FIELD(Lists, currencyObject),
    FIELD(Lists, boneSpearObject),     FIELD(Lists, ironSwordObject),  FIELD(Lists, steelSwordObject),
    FIELD(Lists, alloySpearObject),    FIELD(Lists, shotGunObject),    FIELD(Lists, machineGunObject),
    FIELD(Lists, chopperObject),       FIELD(Lists, lassoObject),      FIELD(Lists, leatherArmorObject),
    FIELD(Lists, armorObject),         FIELD(Lists, steelArmorObject), FIELD(Lists, alloyArmorObject),
    FIELD(Lists, steelArmorgunObject), FIELD(Lists, baitObject),       FIELD(Lists, littleGirlObject),
    FIELD(Lists, zhenCeObject),        FIELD(Lists, shanBiObject),     FIELD(Lists, shengCunObject),
    FIELD(Lists, huangYeDaShiObject),
};

using Rucksack = GoodsUnlockSetActive;
// Many names repeat those of kListRows, so Progress puts "rucksack/" before them: furObject in the
// stock list is the node "furObject", and here it is "rucksack/furObject".
const Field<host::Object * Rucksack::*> kRucksackRows[] = {
    FIELD(Rucksack, watherObject),     FIELD(Rucksack, furObject),        FIELD(Rucksack, meatObject),
    FIELD(Rucksack, scaleObject),      FIELD(Rucksack, sharpTeethObject), FIELD(Rucksack, clothObject),
    FIELD(Rucksack, leatherObject),    FIELD(Rucksack, coalObject),       FIELD(Rucksack, cutterObject),
    FIELD(Rucksack, steelObject),      FIELD(Rucksack, baconObject),      FIELD(Rucksack, bulletObject),
    FIELD(Rucksack, sulfurObject),     FIELD(Rucksack, torchObject),      FIELD(Rucksack, drugObject),
    FIELD(Rucksack, alloyObject),      FIELD(Rucksack, amuletObject),     FIELD(Rucksack, currencyObject),
    FIELD(Rucksack, boneSpearObject),  FIELD(Rucksack, ironSwordObject),  FIELD(Rucksack, steelSwordObject),
    FIELD(Rucksack, alloySpearObject), FIELD(Rucksack, shotGunObject),    FIELD(Rucksack, machineGunObject),
    FIELD(Rucksack, chopperObject),    FIELD(Rucksack, lassoObject),      FIELD(Rucksack, giftObject),
    FIELD(Rucksack, dataCoreObject),   FIELD(Rucksack, boxObject),
};

#undef FIELD

// Lives only for the length of one WireVillage call. The listeners it leaves on the buttons
// therefore capture behaviours, which stay attached to their nodes, and never the Wiring object
// itself.
class Wiring {
public:
    Wiring(host::World& world, const VillageScreen& screen, const Settings& settings, VillageBehaviours& out)
        : world_(world), screen_(screen), settings_(settings), b_(out) {}

    // Stops at the first cooldown without a button. By then the log, store, action handlers and
    // price tags are already attached and are not taken off again, so after a failure the result
    // is only partly filled.
    bool Run(std::string* error) {
        Log();
        Store();
        // The handlers copy the chat panel and store pointers, so Log and Store must have run. The
        // rucksack and the encounters manager don't exist yet and are handed to the handlers
        // later, through handlers_.
        ActionHandlers();
        PriceTags();
        Workers();
        if (!Cooldowns(error)) return false;
        Progress();
        Rucksack();
        // Only the departure's encounters switch is used until the map has its walker and
        // fighters: the manager waits, unwired, on a holder that is never shown.
        auto& encountersHolder =
            world_.Create<host::Object>("encounters", screen_.root, "EncountersEnemyManager");
        encountersHolder.style = "holder";
        encountersHolder.SetActive(false);
        b_.encounters = &encountersHolder.AddBehaviour<EncountersEnemyManager>();
        // The handlers were made before the manager, so they get it here. WayBack reads
        // b_.encounters as well and has to follow.
        for (auto& [button, handler] : handlers_) handler->encountersEnemyManager = b_.encounters;
        WayBack();
        Clock();
        Events();
        Housekeeping();
        return true;
    }

private:
    // The log starts first, so that its opening line comes before any other message.
    void Log() {
        const LogLook& look = settings_.log;
        host::ui::ScrollLog* log = screen_.log;
        log->fontSize = look.fontSize;
        log->lineHeight = look.lineHeight;
        log->paddingX = look.paddingX;
        log->paddingY = look.paddingY;
        log->minSize = {look.minWidth, look.minHeight};
        auto& chat = log->AddBehaviour<ChatPanel>();
        // One log node plays all four parts that the chat panel refers to separately.
        chat.leftBubbleTemplate = chat.scrollRect = chat.scrollbar = chat.content = log;
        chat.stepVertical = look.stepVertical;
        chat.stepHorizontal = look.stepHorizontal;
        chat.maxTextWidth = look.maxTextWidth;
        b_.chatPanel = &chat;
    }

    void Store() {
        auto& store = screen_.root->AddBehaviour<goods>();
        // Every label must have its node, whereas the starting numbers below are optional.
        for (const auto& f : kGoodsLabels) store.*f.member = Node<host::ui::Text>(world_, f.name);
        for (const auto& f : kGoodsNumbers) {
            auto it = settings_.start.find(f.name);
            // A number the settings don't mention keeps the value the store gave it on
            // construction.
            if (it != settings_.start.end()) store.*f.member = it->second;
        }
        b_.store = &store;
    }

    void PriceTags() {
        // Inside this class the bare name PriceTags means the method, so the behaviour's type
        // needs its namespace in front.
        auto& tags = screen_.root->AddBehaviour<scene::PriceTags>();
        tags.goods = b_.store;
        // The price is dereferenced here, so each pair on the screen must carry a source that
        // isn't null.
        for (const auto& [label, price] : screen_.priceTags) tags.Follow(label, *price);
    }

    void ActionHandlers() {
        // Attaches one handler to each action button, so the handlers differ in their button and
        // operation but share the references that Refer sets.
        for (const auto& [button, op] : screen_.actions) {
            auto& h = button->AddBehaviour<SlectButtonClick>();
            Refer(h);
            // Known from the start: a button revealed and pressed before the next
            // frame (before the handler's own start-up) must still disable itself.
            h.button = button;
            // The operation is copied under its own name because C++17 doesn't let a lambda
            // capture a structured binding directly. The handler is captured by reference and must
            // live as long as its button can be pressed.
            button->AddListener([&h, op = op] { (h.*op)(); });
            handlers_.emplace_back(button, &h);
        }
        // Finds the handler the loop above attached, so the fire button must be among the screen's
        // actions. The same holds for the rucksack button below and for the departure button in
        // WayBack.
        b_.fire = Node<host::ui::Button>(world_, "ClickFireButton")->GetBehaviour<SlectButtonClick>();
        b_.fire->FireButton = Node<host::ui::Text>(world_, "fireButtonText");
        // Closes a circle of references: the handlers need the store when they are set up, so the
        // store can learn of the fire handler only now.
        b_.store->slectButtonClick = b_.fire;
        b_.rucksackButton =
            Node<host::ui::Button>(world_, "ClickRucksacksButton")->GetBehaviour<SlectButtonClick>();
    }

    // Sets what is already known when the handlers are made. It reads b_.chatPanel and b_.store,
    // which must not be null by then.
    void Refer(SlectButtonClick& h) const {
        h.chatPanel = b_.chatPanel;
        h.goods = b_.store;
        h.image = screen_.backdrop;
        h.imageObject = screen_.backdrop;
        h.roomListObj = Node(world_, "roomListObj");
        h.peopleListObj = Node(world_, "peopleListObj");
        h.tradingObj = Node(world_, "tradingObj");
        h.adventureObj = Node(world_, "adventureObj");
        // WayHome::Return reads this list and the next from the departure handler and reverses
        // them: it hides the map and the walker and shows the village. An object added to either
        // list is thus covered on the way back too.
        h.appearAdventureObjs = {screen_.map, screen_.player};
        h.adventureHideObjs = {screen_.village};
        h.rucksacksObjs = {screen_.rucksack};
    }

    void Workers() {
        // All worker buttons act on the one store. Its pointer is copied into the listener, since
        // b_ can't be reached once the wiring is done.
        for (const auto& [button, op] : screen_.workers)
            button->AddListener([store = b_.store, op = op] { (store->*op)(); });
    }

    // The ids come from the settings, so an unknown one is an error to report and not an
    // assertion. An id "Foo" without a button gives the settings file's name followed by ":
    // cooldowns.Foo: no such button". Buttons handled before the failing one keep their cooldowns.
    bool Cooldowns(std::string* error) {
        for (const auto& [id, seconds] : settings_.cooldowns) {
            auto* button = world_.FindAs<host::ui::Button>(id);
            if (!button) {
                if (error) *error = std::string(kSettingsFile) + ": cooldowns." + id + ": no such button";
                return false;
            }
            // The overlay is a child of its button and takes its id from it, for example
            // "ClickFireButton/cooldown", so the ids stay distinct.
            auto& overlay = world_.Create<host::ui::Image>("cooldown", button, id + "/cooldown");
            overlay.style = "cooldown";
            // Starts unfilled, as no cooldown is running before the first press.
            overlay.SetFillAmount(0);
            auto& cd = button->AddBehaviour<ButtonCooldown>();
            cd.maxCD = seconds;
            cd.imageCD = &overlay;
            // On an action or worker button this is a second listener, added after the one that
            // runs the operation.
            button->AddListener([&cd] { cd.StartCooldown(); });
        }
        return true;
    }

    // Attaches the behaviours that follow the game's progress. The store and the fire handler must
    // exist; the rucksack is still missing here, and Rucksack() hands it over afterwards.
    void Progress() {
        auto& unlock = screen_.root->AddBehaviour<Unlock>();
        unlock.goods = b_.store;
        unlock.player = screen_.player;
        unlock.slectButtonClick = b_.fire;
        for (const auto& f : kUnlockGroups) {
            auto it = screen_.groups.find(f.name);
            // A group missing from the screen leaves its member as it was, without an error.
            if (it != screen_.groups.end()) unlock.*f.member = it->second;
        }
        b_.unlock = &unlock;

        auto& overview = screen_.root->AddBehaviour<Overview>();
        overview.goods = b_.store;
        for (const auto& f : kOverviewLabels) overview.*f.member = Node<host::ui::Text>(world_, f.name);
        for (const auto& f : kOverviewRows) overview.*f.member = Node(world_, f.name);

        // Kept in a member, like rucksackRows_ below, only so that Rucksack() can set its
        // reference to the rucksack.
        lists_ = &screen_.root->AddBehaviour<BelongingsUnlockSetActive>();
        lists_->goods = b_.store;
        for (const auto& f : kListRows) lists_->*f.member = Node(world_, f.name);

        rucksackRows_ = &screen_.root->AddBehaviour<GoodsUnlockSetActive>();
        for (const auto& f : kRucksackRows)
            rucksackRows_->*f.member = Node(world_, std::string("rucksack/") + f.name);

        // Pairs each packing row with the stock row named by its id. The leader is looked up here,
        // so the stock rows must already be built.
        auto& packing = screen_.root->AddBehaviour<ShownLike>();
        for (const auto& [row, leader] : screen_.followers)
            packing.pairs.emplace_back(row, Node(world_, leader));
    }

    // The rucksack updates after the row controllers, so it is attached after them
    // and handed to everyone who refers to it.
    void Rucksack() {
        Belongings& rucksack = screen_.root->AddBehaviour<Belongings>();
        b_.belongings = &rucksack;
        rucksack.goods = b_.store;
        // Fills the gap left by ActionHandlers and Progress. Both must have run, because
        // b_.unlock, lists_ and rucksackRows_ are dereferenced just below.
        for (auto& [button, handler] : handlers_) handler->belongings = &rucksack;
        b_.unlock->belongings = &rucksack;
        lists_->belongings = &rucksack;
        rucksackRows_->belongings = &rucksack;
        for (const auto& f : kBelongingsLabels) rucksack.*f.member = Node<host::ui::Text>(world_, f.name);
        for (const auto& [button, op] : screen_.packing)
            button->AddListener([&rucksack, op = op] { (rucksack.*op)(); });
    }

    // Needs the store, the fire handler and the unlock behaviour from earlier steps, and must
    // itself precede Events, which refers to the clock.
    void Clock() {
        auto& clock = screen_.root->AddBehaviour<CountdownTimerCheck>();
        clock.goods = b_.store;
        clock.fireTime = settings_.fireTime;
        clock.eventTime = settings_.eventTime;
        clock.slectButtonClick = b_.fire;
        clock.houseButtonText = Node<host::ui::Text>(world_, "houseButtonText");
        // The same node that the fire handler holds as FireButton, so both behaviours work on one
        // label.
        clock.fireButtonText = Node<host::ui::Text>(world_, "fireButtonText");
        clock.hamletsButtonText = Node<host::ui::Text>(world_, "hamletsButtonText");
        clock.unlock = b_.unlock;
        clock.eventObj = screen_.eventPlane;
        clock.attackObj = screen_.attackPlane;
        // This label and the descriptive text below are shared with the event handler, which looks
        // up the same two ids in Events.
        clock.eventPlaneText = Node<host::ui::Text>(world_, "eventPlaneText");
        clock.eventDescriptiveText = Node<host::ui::Text>(world_, "eventDescriptiveText");
        clock.eventButton01Text = Node<host::ui::Text>(world_, "eventButton01Text");
        clock.eventButton02Text = Node<host::ui::Text>(world_, "eventButton02Text");
        b_.clock = &clock;
    }

    // Sits on the event panel itself and not on the root. The clock and the rucksack must be
    // attached before it.
    void Events() {
        auto& events = screen_.eventPlane->AddBehaviour<SlectEventButtonClick>();
        events.countdownTimerCheck = b_.clock;
        events.eventPlaneText = Node<host::ui::Text>(world_, "eventPlaneText");
        events.eventDescriptiveText = Node<host::ui::Text>(world_, "eventDescriptiveText");
        events.eventButton03Text = Node<host::ui::Text>(world_, "eventButton03Text");
        events.eventButton01Obj = Node(world_, "ClickEventButton01");
        events.eventButton02Obj = Node(world_, "ClickEventButton02");
        // The third button goes by the id "CloseEventPlane" and not by a numbered one like the
        // first two.
        events.eventButton03Obj = Node(world_, "CloseEventPlane");
        events.map01 = Node(world_, "map01");
        events.map02 = Node(world_, "map02");
        events.map03 = Node(world_, "map03");
        events.goods = b_.store;
        events.slectButtonClick = b_.fire;
        events.belongings = b_.belongings;
        Node<host::ui::Button>(world_, "ClickEventButton01")->AddListener([&events] {
            events.ClickEventButton01();
        });
        Node<host::ui::Button>(world_, "ClickEventButton02")->AddListener([&events] {
            events.ClickEventButton02();
        });
        Node<host::ui::Button>(world_, "CloseEventPlane")->AddListener([&events] {
            events.CloseEventPlane();
        });
        b_.events = &events;
    }

    void WayBack() {
        auto& way = screen_.wayHome->AddBehaviour<WayHome>();
        // Return works on the object lists of this very handler, so the way back always matches
        // the departure.
        way.departure = Node<host::ui::Button>(world_, "ClickGoOnAdventureButton")->GetBehaviour<SlectButtonClick>();
        way.encountersEnemyManager = b_.encounters;
        way.backdrop = screen_.backdrop;
        // Read while wiring, before any departure can fade the backdrop. Read later, it could be a
        // half-faded colour, and Return would bring that back.
        way.villageColor = screen_.backdrop->color();
        screen_.wayHome->AddListener([&way] { way.Return(); });
    }

    void Housekeeping() {
        screen_.root->AddBehaviour<Save>();
        screen_.root->AddBehaviour<FPSDisplay>();
        // Bound whether or not developer mode is on: the screen's builder decides if the controls
        // are shown.
        auto& dev = screen_.devTools->AddBehaviour<debug>();
        dev.goods = b_.store;
        screen_.goodsAdd->AddListener([&dev] { dev.goodsAdd(); });
        // The number button binds itself when it starts.
        screen_.numberButton->AddBehaviour<Text>().a = settings_.developerNumber;
    }

    host::World& world_;
    const VillageScreen& screen_;
    const Settings& settings_;
    VillageBehaviours& b_;
    // Filled by ActionHandlers so that later steps can give the handlers what didn't exist yet.
    // The pointers don't own anything.
    std::vector<std::pair<host::ui::Button*, SlectButtonClick*>> handlers_;
    // Null until Progress sets it and read only by Rucksack(), as is rucksackRows_.
    BelongingsUnlockSetActive* lists_ = nullptr;
    GoodsUnlockSetActive* rucksackRows_ = nullptr;
};

}  // namespace

// The result is dereferenced at once and must not be null, whereas the error may be null if the
// caller doesn't want the text.
bool WireVillage(host::World& world, const VillageScreen& screen, const Settings& settings,
                 VillageBehaviours* out, std::string* error) {
    return Wiring(world, screen, settings, *out).Run(error);
}

}  // namespace scene
