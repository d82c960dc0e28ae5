#include "scene/map/MapSave.h"

#include <string>

#include "game/Scripts/PlaceLoot.h"
#include "game/Scripts/Player/Player.h"
#include "game/Scripts/SlectButtonClick.h"
#include "game/Scripts/otherGoods.h"
#include "game/Scripts/place.h"
#include "scene/map/ChainWay.h"

namespace scene {
namespace {

using host::Persist;

void RegisterWalker(host::SaveStore& store, MapHandles& map, Player& p) {
    store.RegisterPosition("Player.position", map.player);
    store.Register("Player.target", &p.target);
    store.RegisterFloat("Player.currentHp", &p.currentHp);
    store.RegisterFloat("Player.maxHp", &p.maxHp);
    store.RegisterBool("Player.isResetHp", &p.isResetHp);
    store.RegisterBool("Player.isAttack", &p.isAttack);
    store.RegisterBool("Player.isMove", &p.isMove);
    // The sight keeps the radius the detection skill gave it in a fight.
    store.Register("Player.removeFog", p.removeFog);
    // The backdrop: the departure fades it, the return home gives it its village look.
    store.Register("Player.image", p.image);
    // Set again every frame from the load and the skills.
    store.RegisterFloat("Player.speed", &p.speed, Persist::No);
    store.RegisterFloat("Player.waterRemoveSpeed", &p.waterRemoveSpeed, Persist::No);
    store.RegisterFloat("Player.baconRemoveSpeed", &p.baconRemoveSpeed, Persist::No);
    store.RegisterFloat("Player.waterRemoveSpeedAdd", &p.waterRemoveSpeedAdd, Persist::No);
    store.RegisterFloat("Player.baconRemoveSpeedAdd", &p.baconRemoveSpeedAdd, Persist::No);
    store.RegisterBool("Player.isZhiZhenUI", &p.isZhiZhenUI, Persist::No);
    store.Register("fog.shown", &map.fogTiles);
}

struct SlotKeys {
    const char* name;
    std::string place::*text;
    const char* amountName;
    float place::*amount;
    const char* labelName;
    host::ui::Text* place::*label;
};
const SlotKeys kSlotKeys[] = {
    {"goodsText01", &place::goodsText01, "goodsNumber01", &place::goodsNumber01, "goodsDownText01",
     &place::goodsDownText01},
    {"goodsText02", &place::goodsText02, "goodsNumber02", &place::goodsNumber02, "goodsDownText02",
     &place::goodsDownText02},
    {"goodsText03", &place::goodsText03, "goodsNumber03", &place::goodsNumber03, "goodsDownText03",
     &place::goodsDownText03},
    {"goodsText04", &place::goodsText04, "goodsNumber04", &place::goodsNumber04, "goodsDownText04",
     &place::goodsDownText04},
};

// What a place's use changes: its mark, a won guard's `open`, its picture's look
// and its trigger, the names its random slots drew and the rows its loot wrote.
// What the scene gave it is readable by key, for tests and bots.
void RegisterPlace(host::SaveStore& store, const PlaceNodes& n, place& p) {
    const std::string key = "place[" + n.content->id + "].";
    store.RegisterBool(key + "isOpenThis", &p.isOpenThis);
    store.RegisterBool(key + "open", &p.open);
    store.Register(key + "mapSprite", n.sprite);
    store.Register(key + "triggerArea", n.trigger);
    for (const SlotKeys& slot : kSlotKeys) {
        // A random slot keeps the name it drew; the others keep the map's, also
        // when the map changes between two games.
        const bool drawn = p.*slot.text == placeloot::kRandomName;
        store.RegisterString(key + slot.name, &(p.*slot.text), drawn ? Persist::Yes : Persist::No);
        store.RegisterFloat(key + slot.amountName, &(p.*slot.amount), Persist::No);
        if (p.*slot.label) store.RegisterText(key + slot.labelName, p.*slot.label);
    }
    const std::pair<const char*, bool place::*> flags[] = {
        {"isCoalMine", &place::isCoalMine},       {"isCutterMine", &place::isCutterMine},
        {"isSulfurMine", &place::isSulfurMine},   {"isHome", &place::isHome},
        {"isSanctuaries", &place::isSanctuaries}, {"isGameOverEvent", &place::isGameOverEvent},
        {"isCondition", &place::isCondition},     {"isAdditional", &place::isAdditional},
    };
    for (const auto& [name, flag] : flags) store.RegisterBool(key + name, &(p.*flag), Persist::No);
    store.RegisterInt(key + "button01Type", &p.button01Type, Persist::No);
    store.RegisterString(key + "ConditionText", &p.ConditionText, Persist::No);
    store.RegisterFloat(key + "enemyHp", &p.enemyHp, Persist::No);
    store.RegisterFloat(key + "enemyAttack", &p.enemyAttack, Persist::No);
    store.RegisterFloat(key + "enemyDodge", &p.enemyDodge, Persist::No);
}

// A place's id in the map's content: its object's id without "place/".
std::string IdOf(const place& p) {
    return p.gameObject().id().substr(std::string("place/").size());
}

}  // namespace

void RegisterMapSave(host::SaveStore& store, MapHandles& map, const Behaviours& b) {
    store.RegisterBool("SlectButtonClick[ClickRucksacksButton].isRucksacksOpen",
                       &b.rucksackButton->isRucksacksOpen);
    RegisterWalker(store, map, *b.walker);
    for (std::size_t i = 0; i < map.places.size(); ++i) RegisterPlace(store, map.places[i], *b.places[i]);
    // How far each chain has come: what stands on the map is worked out from it.
    for (ChainWay::Stage& stage : b.chainWay->stages) {
        const std::string key = "ChainWay[" + *stage.id + "].";
        store.RegisterBool(key + "reached", &stage.reached);
        store.RegisterBool(key + "standing", &stage.standing);
    }
    for (otherGoods* companion : b.lootCompanions) {
        const std::string key = "otherGoods[" + IdOf(*companion->place) + "].";
        store.RegisterInt(key + "a", &companion->a);
        store.RegisterBool(key + "isGoodsOpen", &companion->isGoodsOpen, Persist::No);
    }
    for (host::Object* o : map.shownState) store.RegisterShown(o);
}

}  // namespace scene
