/*
 * Makes the nodes of the battle panel and the battle-loot panel and gathers pointers to them in a
 * BattleHandles. BuildBattle creates the handles and lets a temporary BattleMaker fill them
 * through a reference, battle panel first. Panels, rows and buttons whose visibility can change go
 * through Saved, which fills the shownState list that the save code registers. The action, count,
 * damage and continue lists are what the wiring walks later to attach behaviour, so nothing here
 * reacts to a click yet.
 */
#include "scene/battle/BattleScreen.h"

#include "game/Scripts/Items.h"
#include "host/FloatText.h"

namespace scene {
namespace {

constexpr const char* kContinueCaption = "继续深入";
constexpr const char* kCloseLootCaption = "收下";

class BattleMaker {
public:
    BattleMaker(host::World& world, BattleHandles& handles) : nodes_(world, handles.made), h_(handles) {}

    void Build(host::Object* root, const MapContent& content) {
        BattlePanel(root);
        LootPanel(root, content);
    }

private:
    // Hands back the object it was given, so that a node can be made, noted for saving and stored
    // in one expression.
    host::Object& Saved(host::Object& o) {
        h_.shownState.push_back(&o);
        return o;
    }

    void BattlePanel(host::Object* root) {
        h_.attackPlane = &Saved(nodes_.Group("attackPlane", root, "modal", false));
        h_.placePointText = &nodes_.Label("placePointText", h_.attackPlane, "", "title");
        h_.descriptiveText = &nodes_.Label("descriptiveText", h_.attackPlane, "", "description");
        auto& fighters = nodes_.Group("attackPlane/fighters", h_.attackPlane, "row");
        h_.enemy = Fighter("enemy", &fighters, "fighter enemy");
        h_.EnemyNameText = &nodes_.Label("EnemyNameText", h_.enemy.object, "", "name");
        h_.player01 = Fighter("Player01", &fighters, "fighter player");
        nodes_.Label("Player01/name", h_.player01.object, "你", "name");
        auto& weapons = nodes_.Group("attackPlane/weapons", h_.attackPlane, "list");
        auto& supplies = nodes_.Group("attackPlane/supplies", h_.attackPlane, "list");
        for (const BattleAction& a : kBattleActions) {
            // An action without a stem has no item: it takes the bare-hands caption and, further
            // down, a button that is never hidden here.
            const items::Item* item = a.stem ? items::ByStem(a.stem) : nullptr;
            const char* caption = item ? items::Caption(*item) : kBareHandsCaption;
            auto& button = nodes_.Button(a.id, a.supply ? &supplies : &weapons, caption);
            // A weapon's button is shown while one is carried; bare hands always.
            button.SetActive(!item || a.supply);
            // Only buttons that start hidden are noted; supplies and bare hands start shown and
            // stay out of shownState.
            if (item && !a.supply) Saved(button);
            // The address is that of the table's own entry, because the loop binds by reference; a
            // loop variable held by value would leave dangling pointers in all three lists.
            h_.actions.emplace_back(&button, &a);
            if (a.supply)
                h_.counts.emplace_back(&nodes_.Label(std::string(a.id) + "/count", &button, "0", "count"),
                                       &a);
            else
                h_.damages.emplace_back(&nodes_.Label(std::string(a.id) + "/damage", &button,
                                                      kDamageCaption + host::FloatText(a.damage), "damage"),
                                        &a);
        }
    }

    // The picture, the HP "current / maximum" and the floating hit text.
    FighterNodes Fighter(const std::string& id, host::Object* parent, const std::string& style) {
        // Every id starts with the fighter's own, which keeps the two sets of nodes apart. Ids
        // need not follow the tree: "enemy/currentHpText" is a child of "enemy/hp".
        FighterNodes f;
        f.object = &nodes_.Group(id, parent, style);
        f.anim = &nodes_.Animator(id + "/anim", f.object, "fighter");
        auto& hp = nodes_.Group(id + "/hp", f.object, "row");
        f.currentHpText = &nodes_.Label(id + "/currentHpText", &hp, "0", "count");
        nodes_.Label(id + "/hp/of", &hp, "/", "separator");
        f.maxHpText = &nodes_.Label(id + "/maxHpText", &hp, "0", "count");
        f.hitText = &nodes_.Label(id + "/hitText", f.object, "", "hit");
        return f;
    }

    // Rows 1 and 2 are always shown; the loot's tier shows rows 3 and 4.
    void LootPanel(host::Object* root, const MapContent& content) {
        h_.goodsPlane = &Saved(nodes_.Group("goodsPlane", root, "modal", false));
        h_.goodsText = &nodes_.Label("goodsText", h_.goodsPlane, "", "title");
        h_.enemyDeadText = &nodes_.Label("enemyDeadText", h_.goodsPlane, "", "description");
        for (int i = 0; i < 4; ++i) {
            // Index 0 gives "01", shown from the start; index 2 gives "03", hidden and noted for
            // saving.
            const std::string number = "0" + std::to_string(i + 1);
            auto& row =
                nodes_.Group("EncountersEnemyManager/goodsDownTextObj" + number, h_.goodsPlane, "row", i < 2);
            if (i >= 2) Saved(row);
            h_.goodsDownTextObj[i] = &row;
            h_.goodsDownText[i] = &nodes_.Label("EncountersEnemyManager/goodsDownText" + number, &row, "");
        }
        h_.goodsPlaneHide = &nodes_.Button("goodsPlaneHide", h_.goodsPlane, kCloseLootCaption);
        h_.goodsPlaneButton01 = &Saved(nodes_.Group("goodsPlaneButton01", h_.goodsPlane, "group", false));
        for (const MapPlace& p : content.places) {
            // The last place of a chain has an empty next and counts only as a stage; the first
            // counts through its next. Either is still skipped when it has no fight.
            const bool chained = !p.next.empty() || content.IsChainStage(p.id);
            if (!chained || !p.fight) continue;
            ContinueNodes c;
            c.placeId = p.id;
            const std::string prefix = "place/" + p.id;
            // The wrapper, not the button, is what gets hidden and saved. It starts hidden inside
            // a group that is hidden too.
            c.obj = &Saved(
                nodes_.Group(prefix + "/additionalGoodsButtonObj", h_.goodsPlaneButton01, "group", false));
            c.button = &nodes_.Button(prefix + "/additionalGoodsButton", c.obj, kContinueCaption);
            h_.continues.push_back(c);
        }
    }

    NodeBuilder nodes_;
    BattleHandles& h_;
};

}  // namespace

// Returns null for a place that got no continue button. The pointer leads into the continues
// vector, so adding to that vector afterwards can invalidate it.
const ContinueNodes* BattleHandles::FindContinue(const std::string& placeId) const {
    for (const ContinueNodes& c : continues)
        if (c.placeId == placeId) return &c;
    return nullptr;
}

BattleHandles BuildBattle(host::World& world, host::Object* root, const MapContent& content) {
    BattleHandles handles;
    BattleMaker(world, handles).Build(root, content);
    return handles;
}

}  // namespace scene
