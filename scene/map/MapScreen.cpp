#include "scene/map/MapScreen.h"

#include <cmath>
#include <string>

#include "game/Scripts/Items.h"
#include "game/Scripts/Player/Player.h"
#include "game/Scripts/SlectButtonClick.h"

namespace scene {
namespace {

// The rucksack panel, top to bottom: what is carried right now. "box" is the
// bare-hands row, shown while no weapon is carried.
constexpr const char* kRucksackOrder[] = {
    "wather",    "bacon",      "torch",      "drug",    "amulet",     "bullet",  "box",    "boneSpear",
    "ironSword", "steelSword", "alloySpear", "shotGun", "machineGun", "chopper", "lasso",  "fur",
    "meat",      "scale",      "sharpTeeth", "cloth",   "leather",    "coal",    "cutter", "steel",
    "sulfur",    "alloy",      "currency",   "gift",    "dataCore",
};

// What the scene says of a place when the walker's load or HP calls for it.
constexpr const char* kOverloadWarning = "负重过重，脚步变慢";
constexpr const char* kLowHpWarning = "伤势沉重，快找地方歇脚";
// The walker's target is marked faintly: the map stays readable through it.
constexpr float kTargetMarkAlpha = 0.4f;
// A loot place's buttons: on along its chain, and away with the loot.
constexpr const char* kContinueCaption = "继续";
constexpr const char* kCloseLootCaption = "收下";

std::string PlaceId(const std::string& id, const char* field = nullptr) {
    return field ? "place/" + id + "/" + field : "place/" + id;
}
std::string SiteId(const std::string& id, const char* field = nullptr) {
    return field ? "site/" + id + "/" + field : "site/" + id;
}

// "fog/<column>/<row>", appended in place: the map has some thousands of tiles.
std::string FogId(int col, int row) {
    std::string id = "fog/";
    id += std::to_string(col);
    id += '/';
    id += std::to_string(row);
    return id;
}

// The field names of a panel's nodes: its own, its title's, its text's, and its two
// buttons' with their labels'.
struct PanelNames {
    const char *plane, *title, *text, *button1, *label1, *button2, *label2;
};
constexpr PanelNames kEventPanel{"eventPlane",        "eventTextLabel", "descriptionTextLabel", "button01",
                                 "button01TextLabel", "button02",       "button02TextLabel"};
constexpr PanelNames kOverPanel{"overPlane",
                                "overPlaneEventTextLabel",
                                "overPlaneDescriptionTextLabel",
                                "overPlaneButton01",
                                "overPlaneButton01TextLabel",
                                "overPlaneButton02",
                                "overPlaneButton02TextLabel"};

class MapMaker {
public:
    MapMaker(host::World& world, MapHandles& handles, const MapContent& content)
        : world_(world), nodes_(world, handles.made), h_(handles), content_(content) {}

    // The view's nodes in two steps of about the same work: the map with its fog,
    // places, sites, walker, HUD and rucksack, then the places' and sites' panels.
    void Build(int step, host::Object* root) {
        if (step == 0) {
            OnTheMap(root);
            return;
        }
        for (PlaceNodes& p : h_.places)
            if (p.content->kind != PlaceKind::Home) PlacePanels(p);
        for (SiteNodes& s : h_.sites) SitePanels(s);
    }

private:
    void OnTheMap(host::Object* root) {
        h_.map = &Saved(nodes_.Group("map", root, "map", false));
        Fog();
        for (const MapPlace& p : content_.places)
            if (p.kind == PlaceKind::Home) PlaceOnMap(p, h_.map);
        for (const MapPlace& p : content_.places)
            if (p.kind != PlaceKind::Home && p.reveal.empty()) PlaceOnMap(p, h_.map);
        host::Object** groups[] = {&h_.map01, &h_.map02, &h_.map03};
        for (std::size_t g = 0; g < kRevealGroups.size(); ++g) {
            *groups[g] = &Saved(nodes_.Group(kRevealGroups[g], h_.map, "group", false));
            for (const MapPlace& p : content_.places)
                if (p.reveal == kRevealGroups[g]) PlaceOnMap(p, *groups[g]);
        }
        for (const MapSite& s : content_.sites) SiteOnMap(s);
        Walker();
        Hud();
        h_.rucksackButton = &nodes_.Button("ClickRucksacksButton", h_.map, "背包");
        h_.actions.emplace_back(h_.rucksackButton, &SlectButtonClick::ClickRucksacksButton);
        Rucksack();
    }

    host::Object& Saved(host::Object& o) {
        h_.shownState.push_back(&o);
        return o;
    }

    // Tiles over the whole map, column by column; together they cover its bounds.
    void Fog() {
        h_.fog = &nodes_.Group("fog", h_.map, "fog");
        const float tile = content_.fogTile;
        const int columns = static_cast<int>(std::ceil(2 * Player::kBoundX / tile));
        const int rows = static_cast<int>(std::ceil(2 * Player::kBoundY / tile));
        h_.fogTiles.objects.reserve(static_cast<std::size_t>(columns * rows));
        for (int col = 0; col < columns; ++col)
            for (int row = 0; row < rows; ++row) {
                const std::string id = FogId(col, row);
                host::Object& t = world_.Create<host::Object>(id, h_.fog, id);
                t.style = "fog";
                t.tag = "fog";
                t.SetPosition(
                    {-Player::kBoundX + tile * (col + 0.5f), -Player::kBoundY + tile * (row + 0.5f), 0});
                t.SetScale({tile, tile, 1});
                t.AddCollider(host::Collider2D::Box({tile, tile}));
                h_.fogTiles.objects.push_back(&t);
            }
    }

    // The place itself: tagged "Mine" for the walker, its trigger, its picture, its
    // icon and its caption. A place reached only through a chain is never walked
    // into: no trigger of its own and nothing to see on the map.
    void PlaceOnMap(const MapPlace& p, host::Object* parent) {
        PlaceNodes n;
        n.content = &p;
        n.object = &nodes_.Group(PlaceId(p.id), parent, "place", !p.hidden);
        if (p.hidden) Saved(*n.object);
        n.object->tag = "Mine";
        n.object->SetPosition({p.x, p.y, 0});
        n.trigger = &n.object->AddCollider(host::Collider2D::Box({p.width, p.height}));
        n.sprite = &Sprite(PlaceId(p.id, "sprite"), n.object, p.icon);
        n.sprite->SetScale({p.width, p.height, 1});
        if (p.kind != PlaceKind::Home) n.icon = &Sprite(PlaceId(p.id, "icon"), n.object, "icon");
        n.name = &nodes_.Label(PlaceId(p.id, "name"), n.object, p.name, "caption");
        if (content_.IsChainStage(p.id)) {
            n.trigger->SetEnabled(false);
            for (host::Object* seen :
                 {static_cast<host::Object*>(n.sprite), static_cast<host::Object*>(n.icon),
                  static_cast<host::Object*>(n.name)})
                seen->SetActive(false);
        }
        h_.places.push_back(n);
    }

    void SiteOnMap(const MapSite& s) {
        SiteNodes n;
        n.content = &s;
        n.object = &nodes_.Group(SiteId(s.id), h_.map, "site", !s.hidden);
        if (s.hidden) Saved(*n.object);
        n.object->SetPosition({s.x, s.y, 0});
        n.trigger = &n.object->AddCollider(host::Collider2D::Box({s.width, s.height}));
        n.sprite = &Sprite(SiteId(s.id, "sprite"), n.object, s.icon);
        n.sprite->SetScale({s.width, s.height, 1});
        n.name = &nodes_.Label(SiteId(s.id, "name"), n.object, s.name, "caption");
        h_.sites.push_back(n);
    }

    host::ui::Sprite& Sprite(const std::string& id, host::Object* parent, const std::string& style) {
        return nodes_.Sprite(id, parent, style);
    }

    // The walker at its reset point beside home, its sight and the mark of where it goes.
    void Walker() {
        h_.player = &Saved(nodes_.Group("player", h_.map, "walker", false));
        h_.player->tag = "Player";
        h_.player->SetPosition(Player::kHome);
        h_.body = &h_.player->AddCollider(host::Collider2D::Box({kWalkerSize, kWalkerSize}));
        h_.sight = &nodes_.Group("player/sight", h_.player, "sight");
        h_.sightCircle = &h_.sight->AddCollider(host::Collider2D::Circle(1));
        // Beside the walker rather than under it, so that it stays still while the
        // walker walks; its id is still the walker's, as saved games know it.
        h_.targetMark = &Sprite("player/target", h_.map, "mark");
        h_.targetMark->SetColor({1, 1, 1, kTargetMarkAlpha});
        Saved(*h_.targetMark).SetActive(false);
    }

    void Hud() {
        h_.hud = &nodes_.Group("hud", h_.map, "hud");
        auto& hp = nodes_.Group("hud/hp", h_.hud, "row");
        nodes_.Label("hud/hp/name", &hp, "生命");
        h_.currentHpText = &nodes_.Label("Player/currentHpText", &hp, "0", "count");
        nodes_.Label("hud/hp/of", &hp, "/", "separator");
        h_.maxHpText = &nodes_.Label("Player/maxHpText", &hp, "0", "count");
        h_.water = &HudRow("hud/waterRow", "水", "hud/water");
        h_.bacon = &HudRow("hud/baconRow", "熏肉", "hud/bacon");
        auto& load = nodes_.Group("hud/carryRow", h_.hud, "row");
        nodes_.Label("hud/carryRow/name", &load, "负重");
        h_.carry = &nodes_.Label("hud/carry", &load, "0", "count");
        nodes_.Label("hud/carryRow/of", &load, "/", "separator");
        h_.carryMax = &nodes_.Label("hud/carryMax", &load, "10", "count");
        h_.overloadWarning = &nodes_.Label("Player/text", h_.hud, kOverloadWarning, "warning");
        Saved(*h_.overloadWarning).SetActive(false);
        // Worked out again in every frame on the map, so not kept in saved games.
        h_.supplyWarning = &nodes_.Label("hud/supplyWarning", h_.hud, "", "warning");
        h_.supplyWarning->SetActive(false);
        h_.lowHpWarning = &nodes_.Image("HPChickImg", h_.hud, "warning");
        Saved(*h_.lowHpWarning).SetActive(false);
        nodes_.Label("HPChickImg/label", h_.lowHpWarning, kLowHpWarning, "caption");
    }

    host::ui::Text& HudRow(const std::string& id, const char* caption, const std::string& countId) {
        auto& row = nodes_.Group(id, h_.hud, "row");
        nodes_.Label(id + "/name", &row, caption);
        return nodes_.Label(countId, &row, "0", "count");
    }

    void Rucksack() {
        h_.rucksack = &Saved(nodes_.Group("rucksack", h_.map, "panel", false));
        auto& hp = nodes_.Group("rucksack/hpObject", h_.rucksack, "row");
        nodes_.Label("rucksack/hpObject/name", &hp, "生命");
        h_.currentHpText02 = &nodes_.Label("Player/currentHpText02", &hp, "0", "count");
        nodes_.Label("rucksack/hpObject/of", &hp, "/", "separator");
        h_.maxHpText02 = &nodes_.Label("Player/maxHpText02", &hp, "0", "count");
        for (const char* stem : kRucksackOrder) RucksackRow(stem);
        nodes_.LoadRow("rucksack/carryObject", h_.rucksack, "carryTextR", "carryMaxTextR");
    }

    // The rucksack's rows keep the bare field name after the panel's: rucksack/furObject.
    void RucksackRow(const std::string& stem) {
        if (stem == "box") {
            Saved(nodes_.Row("rucksack/boxObject", h_.rucksack, "赤手空拳", nullptr, nullptr, false));
            return;
        }
        const items::Item& item = *items::ByStem(stem);
        Saved(nodes_.Row(std::string("rucksack/") + item.rucksackRow.name, h_.rucksack, items::Caption(item),
                         item.rucksackText.name, nullptr, false));
    }

    // A button whose caption is a label named for the field that holds it.
    host::ui::Button& Button(const std::string& id, host::Object* parent, const std::string& caption,
                             const std::string& labelId, host::ui::Text** label) {
        auto& button = nodes_.Button(id, parent, caption, "button", labelId);
        *label = host::As<host::ui::Text>(h_.made.at(labelId));
        return button;
    }

    // The event panel (title, text, act and leave) and the loot panel (title, text,
    // four rows, the continue and close buttons). A place without an action shows
    // no first button.
    void PlacePanels(PlaceNodes& n) {
        const std::string& id = n.content->id;
        Panel(PlaceId(id) + "/", kEventPanel,
              {&n.eventPlane, &n.eventTextLabel, &n.descriptionTextLabel, &n.button01, &n.button01TextLabel,
               &n.button02, &n.button02TextLabel});
        n.button01->SetActive(n.content->fight || n.content->loot);

        n.goodsPlane = &Saved(nodes_.Group(PlaceId(id, "goodsPlane"), h_.map, "modal", false));
        n.goodsEventTextLabel = &nodes_.Label(PlaceId(id, "goodsEventTextLabel"), n.goodsPlane, "", "title");
        n.goodsDescriptionTextLabel =
            &nodes_.Label(PlaceId(id, "goodsDescriptionTextLabel"), n.goodsPlane, "", "description");
        for (int i = 0; i < 4; ++i) {
            const std::string number = "0" + std::to_string(i + 1);
            const std::string row = PlaceId(id, "goodsDownTextObj") + number;
            n.goodsDownTextObj[i] = &Saved(nodes_.Group(row, n.goodsPlane, "row", false));
            n.goodsDownText[i] =
                &nodes_.Label(PlaceId(id, "goodsDownText") + number, n.goodsDownTextObj[i], "");
        }
        n.goodsPlaneButtonObj =
            &Saved(nodes_.Group(PlaceId(id, "goodsPlaneButtonObj"), n.goodsPlane, "group", false));
        n.goodsPlaneButton =
            &nodes_.Button(PlaceId(id, "goodsPlaneButton"), n.goodsPlaneButtonObj, kContinueCaption);
        n.button03 = &nodes_.Button(PlaceId(id, "button03"), n.goodsPlane, kCloseLootCaption);
    }

    // The site's panel (title, text, enter and leave) and its ending panel (title,
    // text, go on and leave). The game writes every caption but the enter button's
    // at the site's start, and that one every frame.
    void SitePanels(SiteNodes& n) {
        const std::string stem = SiteId(n.content->id) + "/";
        Panel(stem, kEventPanel,
              {&n.eventPlane, &n.eventTextLabel, &n.descriptionTextLabel, &n.button01, &n.button01TextLabel,
               &n.button02, &n.button02TextLabel});
        Panel(
            stem, kOverPanel,
            {&n.overPlane, &n.overPlaneEventTextLabel, &n.overPlaneDescriptionTextLabel, &n.overPlaneButton01,
             &n.overPlaneButton01TextLabel, &n.overPlaneButton02, &n.overPlaneButton02TextLabel});
    }

    // Where a panel's nodes go in a place's or a site's handles.
    struct PanelSlots {
        host::Object** plane;
        host::ui::Text** title;
        host::ui::Text** text;
        host::ui::Button** button1;
        host::ui::Text** label1;
        host::ui::Button** button2;
        host::ui::Text** label2;
    };

    // A panel over the map, hidden: its title, its text and two buttons, each
    // captioned by a label of its own; each node's id is `stem` and its field's name.
    void Panel(const std::string& stem, const PanelNames& names, const PanelSlots& slots) {
        host::Object& plane = Saved(nodes_.Group(stem + names.plane, h_.map, "modal", false));
        *slots.plane = &plane;
        *slots.title = &nodes_.Label(stem + names.title, &plane, "", "title");
        *slots.text = &nodes_.Label(stem + names.text, &plane, "", "description");
        *slots.button1 = &Button(stem + names.button1, &plane, "", stem + names.label1, slots.label1);
        *slots.button2 = &Button(stem + names.button2, &plane, "", stem + names.label2, slots.label2);
    }

    host::World& world_;
    NodeBuilder nodes_;
    MapHandles& h_;
    const MapContent& content_;
};

}  // namespace

const PlaceNodes* MapHandles::FindPlace(const std::string& id) const {
    for (const PlaceNodes& p : places)
        if (p.content->id == id) return &p;
    return nullptr;
}

void BuildMapStep(int step, host::World& world, host::Object* root, const MapContent& content,
                  MapHandles* handles) {
    MapMaker(world, *handles, content).Build(step, root);
}

}  // namespace scene
