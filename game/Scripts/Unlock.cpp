/*
 * Checks the village's unlock rules on each update against the counts in goods and belongings.
 * Most rules pass their own flag, condition, group and message to Reveal, which acts the first
 * time the condition holds. The conditions do not read one another's flags, so a chain of
 * buildings advances through the store's counts alone. InventoryUnlock has no flag and follows the
 * walker instead, and the last three methods show their groups whenever they are called.
 */
#include "game/Scripts/Unlock.h"

#include <initializer_list>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/SlectButtonClick.h"
#include "game/Scripts/goods.h"

namespace {

// An empty list gives false. Braces do not allow narrowing, so the fields passed in must be
// floats, and callers test their pointer first because the values are read before the call.
bool AnyPositive(std::initializer_list<float> values) {
    for (float v : values)
        if (v > 0) return true;
    return false;
}

}  // namespace

// When one count satisfies two rules, this order is the order of their messages: a first coal mine
// announces the furnace before the coal.
void Unlock::Update() {
    trapCheckUnlock();
    hunterUnlock();
    villageUnlock();
    tradeUnlock();
    tradeListUnlock();
    tanneryUnlock();
    tanneryListUnlock();
    baconUnlock();
    baconListUnlock();
    toolUnlock();
    toolListUnlock();
    stellUnlock();
    stellListUnlock();
    ordnanceUnlock();
    ordnanceListUnlock();
    coalListUnlock();
    cutterListUnlock();
    sulfurListUnlock();
    InventoryUnlock();
    adventureUnlock();
    skillUnlock();
}

// Fires once: the group is shown, the flag set, and only then the message written.
void Unlock::Reveal(bool& fired, bool condition, const Group& group, const char* message) {
    // Once the flag is set the group is not shown again from here, even if something else hides
    // it.
    if (fired || !condition) return;
    host::SetActiveAll(group, true);
    fired = true;
    // Without a slectButtonClick the group still appears and the message is dropped for good, as
    // the flag is already set.
    if (message && slectButtonClick) slectButtonClick->Say(message);
}

void Unlock::trapCheckUnlock() {
    Reveal(isTrapCheckOpen, goods && goods->trap > 0, trapCheckObjects, nullptr);
}

void Unlock::hunterUnlock() {
    // The limits of 100 wood and 5 furs are half of the price in kHunterHouse, so the group can
    // appear before the house is affordable. At least one hut must stand too.
    bool ready = goods && goods->woodNumber >= 100 && goods->furNumber >= 5 && goods->frameHouse > 0;
    Reveal(isHunterHouse, ready, hunterHouseObjects, "<color=#FFEE66>如果有老猎人带头，村民也可以帮忙狩猎");
}

void Unlock::villageUnlock() {
    Reveal(isVillage, goods && goods->hunterHouse > 0, villageObjects,
           "<color=#FFEE66>我们可以分配人手去打猎了");
}

// Several buildings unlock on the first one only: a count that is already past one
// when first seen never fires its rule.
void Unlock::tradeUnlock() {
    Reveal(isTradeStack, goods && goods->baconHouse == 1.0f, tradeStackObjects,
           "<color=#FFEE66>贸易栈可以通过往来的商队买到一些我们没有的东西");
}

void Unlock::tradeListUnlock() {
    Reveal(isTradeList, goods && goods->tradeStack == 1.0f, tradeListObjects, nullptr);
}

void Unlock::tanneryUnlock() {
    // Shares its condition with villageUnlock, so both can fire in one update, the village message
    // first.
    Reveal(isTannery, goods && goods->hunterHouse > 0, tanneryObjects,
           "<color=#FFEE66>制革坊我们可以将毛皮制作成衣服、鞋帽");
}

void Unlock::tanneryListUnlock() {
    Reveal(isTanneryList, goods && goods->tannery == 1.0f, tanneryListObjects, nullptr);
}

void Unlock::baconUnlock() {
    Reveal(isBacon, goods && goods->tannery == 1.0f, baconObjects,
           "<color=#FFEE66>熏肉坊可以将鲜肉处理成肉干，避免鲜肉腐坏");
}

// The smokehouse's list comes with its building button, on the first tannery.
void Unlock::baconListUnlock() {
    Reveal(isBaconList, goods && goods->tannery == 1.0f, baconListObjects, nullptr);
}

void Unlock::toolUnlock() {
    Reveal(isTool, goods && goods->tradeStack == 1.0f, toolObjects,
           "<color=#FFEE66>工具坊可以制作一些称手的工具，让我们更轻松的工作生活");
}

void Unlock::toolListUnlock() {
    Reveal(isToolList, goods && goods->toolHouse == 1.0f, toolListObjects, nullptr);
}

void Unlock::stellUnlock() {
    // The flag of this rule is isTell; isStellList belongs to the furnace's list.
    Reveal(isTell, goods && goods->coalMine == 1.0f, stellObjects,
           "<color=#FFEE66>炼钢炉可以将铁锻造成更为坚韧的钢");
}

void Unlock::stellListUnlock() {
    Reveal(isStellList, goods && goods->stellHouse == 1.0f, stellListObjects, nullptr);
}

void Unlock::ordnanceUnlock() {
    Reveal(isOrdnance, goods && goods->stellHouse == 1.0f, ordnanceObjects,
           "<color=#FFEE66>军械厂可以生产猎枪以及子弹");
}

void Unlock::ordnanceListUnlock() {
    Reveal(isOrdnanceList, goods && goods->ordnanceHouse == 1.0f, ordnanceListObjects, nullptr);
}

void Unlock::coalListUnlock() {
    Reveal(isCoalList, goods && goods->coalMine == 1.0f, coalListObjects, "<color=#FFEE66>我们可以挖煤矿了");
}

void Unlock::cutterListUnlock() {
    Reveal(isCutterList, goods && goods->cutterMine == 1.0f, cutterListObjects, nullptr);
}

void Unlock::sulfurListUnlock() {
    Reveal(isSulfurList, goods && goods->sulfurMine == 1.0f, sulfurListObjects,
           "<color=#FFEE66>我们可以挖硫磺矿了");
}

// The inventory is put away while the walker is out, and comes back only once the
// store holds something to show in it.
void Unlock::InventoryUnlock() {
    // Runs on each update while the player object is active, so anything that shows the group
    // meanwhile is overruled.
    if (player && player->activeSelf()) {
        host::SetActiveAll(InventoryObjects, false);
        return;
    }
    // Wood is not among these stocks, so wood alone does not bring the group back. If all five
    // later fall to zero at home, the group stays as it is.
    if (goods && AnyPositive({goods->meatNumber, goods->furNumber, goods->scaleNumber,
                              goods->sharpTeethNumber, goods->clothNumber}))
        host::SetActiveAll(InventoryObjects, true);
}

void Unlock::adventureUnlock() {
    Reveal(isAdventure, goods && goods->compass == 1.0f, adventureObjects,
           "<color=#FFEE66>我们可以外出探险了");
}

void Unlock::skillUnlock() {
    // One positive value is enough. SlectEventButtonClick sets littleGirl when the girl is
    // forgiven, so that choice alone can open the group.
    bool learned = belongings && AnyPositive({belongings->zhenCe, belongings->littleGirl, belongings->shanBi,
                                              belongings->shengCun, belongings->huangYeDaShi});
    Reveal(isSkill, learned, skillObjects, nullptr);
}

void Unlock::woodUnlock() {
    host::SetActiveAll(woodObjects, true);
}
void Unlock::trapUnlock() {
    host::SetActiveAll(trapObjects, true);
}
void Unlock::houseUnlock() {
    host::SetActiveAll(houseObjects, true);
}
