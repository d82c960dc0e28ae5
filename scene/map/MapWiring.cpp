/*
 * Attaches the game's behaviours to the nodes that the map and battle screens built, and fills
 * their fields from the map content and the settings. Each Attach function reads handles from
 * `w.screens` and leaves what later steps need in `w.b`. The walker has to exist before the
 * places, the stop-move, the HP check and the target mark, which all take `w.b.walker`. The places
 * have to exist before the icons and loot companions, which find their place by its index in
 * `w.b.places`.
 */
#include "scene/map/MapWiring.h"

#include "game/HpCheck.h"
#include "game/Scripts/Belongings.h"
#include "game/Scripts/GoodsUnlockSetActive.h"
#include "game/Scripts/Items.h"
#include "game/Scripts/Player/Player.h"
#include "game/Scripts/RemoveFog.h"
#include "game/Scripts/otherGoods.h"
#include "game/Scripts/place.h"
#include "game/StopMove.h"
#include "game/UIicon.h"
#include "scene/Wiring.h"
#include "scene/map/CameraFollow.h"
#include "scene/map/ChainWay.h"
#include "scene/map/HudMirror.h"
#include "scene/map/TargetMark.h"

namespace scene {
namespace {

constexpr const char* kTorchCondition = "火把";
// Places nearer than this draw their pictures over each other.
constexpr float kOverlapping = 1;

// The loot slots' fields of a place, slot by slot.
struct SlotFields {
    std::string place::*name;
    float place::*amount;
    host::ui::Text* place::*label;
    host::Object* place::*row;
};
// The order matches the `goodsDownText` and `goodsDownTextObj` arrays of PlaceNodes and the loot's
// slots in the content: index 0 is the 01 field, index 3 the 04 field.
constexpr SlotFields kSlots[] = {
    {&place::goodsText01, &place::goodsNumber01, &place::goodsDownText01, &place::goodsDownTextObj01},
    {&place::goodsText02, &place::goodsNumber02, &place::goodsDownText02, &place::goodsDownTextObj02},
    {&place::goodsText03, &place::goodsNumber03, &place::goodsDownText03, &place::goodsDownTextObj03},
    {&place::goodsText04, &place::goodsNumber04, &place::goodsDownText04, &place::goodsDownTextObj04},
};

// What a place is, from its kind.
void SetKind(place& p, PlaceKind kind) {
    // Each flag is assigned, not just set, so at most one of the six is true afterwards. A kind
    // not named here leaves all of them false.
    p.isHome = kind == PlaceKind::Home;
    p.isSanctuaries = kind == PlaceKind::Refuge;
    p.isCoalMine = kind == PlaceKind::CoalMine;
    p.isCutterMine = kind == PlaceKind::CutterMine;
    p.isSulfurMine = kind == PlaceKind::SulfurMine;
    p.isGameOverEvent = kind == PlaceKind::Guard;
}

// The object that takes a used place's spot: a hidden place or an ending site.
host::Object* ObjectOf(const Screens& s, const std::string& id) {
    if (id.empty()) return nullptr;
    // Places are searched before sites, so a place wins if both carry the same id.
    if (const PlaceNodes* p = s.map.FindPlace(id)) return p->object;
    for (const SiteNodes& site : s.map.sites)
        if (site.content->id == id) return site.object;
    return nullptr;
}

// The texts, the enemy, the loot and the chain of a place other than home, and
// the nodes of its panels.
void SetUpPlace(Wiring& w, place& p, const PlaceNodes& n) {
    const MapPlace& c = *n.content;
    const Screens& s = w.screens;
    p.eventPlane = n.eventPlane;
    p.eventTextLabel = n.eventTextLabel;
    p.descriptionTextLabel = n.descriptionTextLabel;
    p.button01TextLabel = n.button01TextLabel;
    p.button02TextLabel = n.button02TextLabel;
    p.button01 = n.button01;
    p.button02 = n.button02;
    p.button03 = n.button03;
    // The event is read without a test, so every place other than home needs one in the content.
    // The act caption may be absent: it becomes an empty string.
    p.eventText = c.event->title;
    p.descriptionText = c.event->text;
    p.button01Text = c.event->act.value_or("");
    p.button02Text = c.event->leave;

    p.goodsPlane = n.goodsPlane;
    // This panel belongs to the battle screen, so every place gets the same one, unlike
    // `goodsPlane`, which is its own.
    p.goodsPlane02 = s.battle.goodsPlane;
    p.goodsEventTextLabel = n.goodsEventTextLabel;
    p.goodsDescriptionTextLabel = n.goodsDescriptionTextLabel;
    p.goodsPlaneButtonObj = n.goodsPlaneButtonObj;
    p.goodsPlaneButton = n.goodsPlaneButton;
    for (std::size_t i = 0; i < std::size(kSlots); ++i) {
        p.*kSlots[i].label = n.goodsDownText[i];
        p.*kSlots[i].row = n.goodsDownTextObj[i];
    }

    if (c.torch) {
        p.isCondition = true;
        p.ConditionText = kTorchCondition;
    }
    if (c.fight) {
        // The type tells what the first button does: 1 starts from a fight, 2 from loot.
        // PlacePanels shows that button only if the place has one of the two.
        p.button01Type = 1;
        p.attackPlpaneEventText = c.fight->title;
        p.attackPlpaneEnemyNameText = c.fight->name;
        p.attackPlpaneDescriptionText = c.fight->text;
        p.attackPlpaneEnemyDeadText = c.fight->dead;
        p.enemyHp = c.fight->hp;
        p.enemyAttack = c.fight->attack;
        p.enemyDodge = c.fight->dodge;
    }
    if (c.loot) {
        // This test comes second, so a place with both a fight and loot ends with type 2 while its
        // enemy fields stay filled.
        p.button01Type = 2;
        p.goodsDescriptionText = c.loot->text;
        for (std::size_t i = 0; i < std::size(kSlots); ++i) {
            // The name may be `placeloot::kRandomName`. RegisterPlace compares against it to
            // decide whether the slot's name is kept in saved games, so the names must be set here
            // before the save is registered, and registered before a draw replaces them.
            p.*kSlots[i].name = c.loot->slots[i].name;
            p.*kSlots[i].amount = c.loot->slots[i].amount;
        }
    }
    if (const ContinueNodes* next = s.battle.FindContinue(c.id)) {
        p.additionalGoodsButtonObj = next->obj;
        p.additionalGoodsButton = next->button;
    }
    p.isAdditional = !c.next.empty();
    // The next stop may be a hidden place or an ending site, so both go through ObjectOf. An empty
    // id gives null.
    p.placeObj = ObjectOf(s, c.next);
    p.SanctuariesObj = ObjectOf(s, c.replacement);
}

}  // namespace

// The rucksack panel's rows are `rucksack/<field>`: the village lists' rows keep
// the bare field name.
void AttachRucksackPanel(Wiring& w) {
    const NodeIndex& made = w.screens.map.made;
    auto& rows = w.screens.root->AddBehaviour<GoodsUnlockSetActive>();
    // Only items with a rucksack row are bound. The id is put together exactly as
    // MapMaker::RucksackRow does it, so a change to one needs the same change in the other.
    for (const items::Item& item : items::kItems)
        if (item.rucksackRow)
            rows.*item.rucksackRow.field = w.Need(made, std::string("rucksack/") + item.rucksackRow.name);
    // The bare-hands row stands for no item, so the loop above can't reach it.
    rows.boxObject = w.Need(made, "rucksack/boxObject");
    w.b.rucksackRows = &rows;
}

// The return home undoes the departure: the village view comes back, the map and
// the walker go, and the backdrop the departure faded takes its village look.
void AttachWalker(Wiring& w) {
    const MapHandles& m = w.screens.map;
    host::Object* body = w.Need(m.player, "player");
    host::Object* village = w.Need(w.screens.village.village, "village");
    host::ui::Image* backdrop = w.Need(w.screens.village.backdrop, "backdrop");
    host::Collider2D* sight = w.Need(m.sightCircle, "player/sight");
    // All four nodes are checked before the behaviour is added, so there is never a half-wired
    // walker. On this return `w.b.walker` is not set, though AttachPlaces dereferences it.
    if (!body || !village || !backdrop || !sight) return;
    auto& walker = body->AddBehaviour<Player>();
    walker.goods = w.b.store;
    walker.belongings = w.b.belongings;
    // The walker's object is a child of the map but is built hidden with a shown state of its own,
    // so it is listed beside the map.
    walker.adventureHideObjs = {m.map, m.player};
    walker.appearAdventureObjs = {village};
    // Replaces the radius of 1 that the sight circle was built with.
    sight->SetRadius(w.settings.sightRadius);
    walker.removeFog = sight;
    walker.image = backdrop;
    walker.imageObject = backdrop;
    walker.attackPlane = w.Need(w.screens.battle.attackPlane, "attackPlane");
    // The battle loot holds the walker still; a place's loot panel does so through StopMove.
    walker.goodsPlane = w.Need(w.screens.battle.goodsPlane, "goodsPlane");
    walker.text = w.Need(m.overloadWarning, "Player/text");
    walker.currentHpText = w.Need(m.currentHpText, "Player/currentHpText");
    walker.maxHpText = w.Need(m.maxHpText, "Player/maxHpText");
    walker.currentHpText02 = w.Need(m.currentHpText02, "Player/currentHpText02");
    walker.maxHpText02 = w.Need(m.maxHpText02, "Player/maxHpText02");
    w.b.walker = &walker;
}

void AttachRemoveFog(Wiring& w) {
    if (host::Object* sight = w.Need(w.screens.map.sight, "player/sight")) sight->AddBehaviour<RemoveFog>();
}

// Every place's and site's panel holds the walker still while it is shown.
void AttachStopMove(Wiring& w) {
    auto hold = [&w](host::Object* panel) { panel->AddBehaviour<StopMove>().player = w.b.walker; };
    for (const PlaceNodes& p : w.screens.map.places) {
        // Home has no panels, so its `eventPlane` is null and there is nothing to hold.
        if (!p.eventPlane) continue;
        hold(p.eventPlane);
        hold(p.goodsPlane);
    }
    for (const SiteNodes& s : w.screens.map.sites) {
        hold(s.eventPlane);
        hold(s.overPlane);
    }
}

void AttachHpCheck(Wiring& w) {
    const MapHandles& m = w.screens.map;
    host::Object* hud = w.Need(m.hud, "hud");
    host::ui::Image* warning = w.Need(m.lowHpWarning, "HPChickImg");
    if (!hud || !warning) return;
    auto& check = hud->AddBehaviour<HpCheck>();
    check.player = w.b.walker;
    check.playerObj = m.player;
    check.HPChickImg = warning;
}

// One way over every chain: each stage with the place that leads into it.
void AttachChainWays(Wiring& w) {
    const MapHandles& m = w.screens.map;
    auto& way = m.map->AddBehaviour<ChainWay>();
    way.walker = m.player;
    for (const PlaceNodes& before : m.places) {
        const PlaceNodes* stage = m.FindPlace(before.content->next);
        // Skips places that lead nowhere and those whose next stop is an ending site, since
        // FindPlace knows places only.
        if (!stage) continue;
        // Compares squared distances, which needs no root. Offsets of 0.6 and 0.7 give 0.36 + 0.49
        // = 0.85, below 1, so the two overlap; offsets of 1 and 0 give exactly 1 and do not.
        const float dx = stage->content->x - before.content->x, dy = stage->content->y - before.content->y;
        // The stage keeps a pointer to the id inside the map content, so the content must outlive
        // the behaviour. RegisterMapSave hands out the addresses of stage fields, so no stage may
        // be added after it has run.
        way.stages.push_back({&stage->content->id, stage->object, before.object,
                              dx * dx + dy * dy < kOverlapping * kOverlapping});
    }
    w.b.chainWay = &way;
}

// The encounter manager is attached after the places, in the frame order: it is
// handed to them then.
void AttachPlaces(Wiring& w) {
    for (const PlaceNodes& n : w.screens.map.places) {
        auto& p = n.object->AddBehaviour<place>();
        SetKind(p, n.content->kind);
        p.goods = w.b.store;
        p.playerobj = w.screens.map.player;
        if (!p.isHome) SetUpPlace(w, p, n);
        // Pushed for every place, home included, so that `w.b.places[i]` belongs to
        // `map.places[i]`. The icons, the loot companions and RegisterMapSave rely on this;
        // skipping one would shift all that follow.
        w.b.places.push_back(&p);
    }
    // Needs the finished list, hence after the loop.
    w.b.walker->placeList = w.b.places;
}

// Home is the one place without an icon, so its entry is passed over while the index still
// advances.
void AttachIcons(Wiring& w) {
    const auto& nodes = w.screens.map.places;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].icon) nodes[i].icon->AddBehaviour<UIicon>().place = w.b.places[i];
}

// Only places with `autoLoot` get a companion, so this list is shorter than the places and its
// indices do not match theirs. Each companion therefore carries its place, from which the save
// takes its key.
void AttachLootCompanions(Wiring& w) {
    const auto& nodes = w.screens.map.places;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i].content->autoLoot) continue;
        auto& companion = nodes[i].object->AddBehaviour<otherGoods>();
        companion.place = w.b.places[i];
        // Registered with Persist::No, so this value comes from the wiring and not from a saved
        // game.
        companion.isGoodsOpen = true;
        w.b.lootCompanions.push_back(&companion);
    }
}

// Pairs each rucksack label with its HUD counterpart, source first. The labels are read from
// Belongings here, so its fields must be bound before this runs.
void AttachHudMirror(Wiring& w) {
    const MapHandles& m = w.screens.map;
    Belongings& r = *w.b.belongings;
    host::Object* hud = w.Need(m.hud, "hud");
    if (!hud) return;
    auto& mirror = hud->AddBehaviour<HudMirror>();
    mirror.copies = {{r.watherBelongingsTextR, m.water},
                     {r.baconBelongingsTextR, m.bacon},
                     {r.carryTextR, m.carry},
                     {r.carryMaxTextR, m.carryMax}};
}

void AttachTargetMark(Wiring& w) {
    host::Object* map = w.Need(w.screens.map.map, "map");
    host::ui::Sprite* sprite = w.Need(w.screens.map.targetMark, "player/target");
    if (!map || !sprite) return;
    // The behaviour sits on the map rather than on the mark, which is built hidden.
    auto& mark = map->AddBehaviour<TargetMark>();
    mark.walker = w.b.walker;
    mark.mark = sprite;
}

void AttachCameraFollow(Wiring& w) {
    host::Object* map = w.Need(w.screens.map.map, "map");
    if (!map) return;
    // An orthographic size is half the height of the view, in world units.
    w.world.camera().orthographicSize = w.settings.cameraHalfHeight;
    map->AddBehaviour<CameraFollow>().target = w.screens.map.player;
}

}  // namespace scene
