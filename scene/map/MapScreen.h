#pragma once
// The expedition view: the map with its fog, the home place and every place and
// ending site of content/map.json, the walker with its sight and its target mark,
// the HUD and its warnings, the rucksack button and panel, and the places' and
// sites' panels. Building makes nodes only and hands them over as handles;
// MapWiring (and EndingWiring for the sites) attaches the game's behaviours.
#include <array>
#include <utility>
#include <vector>

#include "host/Collider2D.h"
#include "host/SaveStore.h"
#include "host/Ui.h"
#include "host/World.h"
#include "scene/MapContent.h"
#include "scene/NodeBuilder.h"

class SlectButtonClick;

namespace scene {

// A place's nodes: its object on the map and, but for home, its two panels.
struct PlaceNodes {
    const MapPlace* content = nullptr;
    host::Object* object = nullptr;  // place/<id>, tagged "Mine"
    host::Collider2D* trigger = nullptr;
    host::ui::Sprite* sprite = nullptr;
    host::ui::Sprite* icon = nullptr;  // faded while the place is marked as used
    host::ui::Text* name = nullptr;

    host::Object* eventPlane = nullptr;
    host::ui::Text* eventTextLabel = nullptr;
    host::ui::Text* descriptionTextLabel = nullptr;
    host::ui::Button* button01 = nullptr;
    host::ui::Text* button01TextLabel = nullptr;
    host::ui::Button* button02 = nullptr;
    host::ui::Text* button02TextLabel = nullptr;

    host::Object* goodsPlane = nullptr;
    host::ui::Text* goodsEventTextLabel = nullptr;
    host::ui::Text* goodsDescriptionTextLabel = nullptr;
    std::array<host::Object*, 4> goodsDownTextObj{};
    std::array<host::ui::Text*, 4> goodsDownText{};
    host::Object* goodsPlaneButtonObj = nullptr;
    host::ui::Button* goodsPlaneButton = nullptr;
    host::ui::Button* button03 = nullptr;
};

// An ending site's nodes on the map: its object and its two panels.
struct SiteNodes {
    const MapSite* content = nullptr;
    host::Object* object = nullptr;  // site/<id>
    host::Collider2D* trigger = nullptr;
    host::ui::Sprite* sprite = nullptr;
    host::ui::Text* name = nullptr;

    host::Object* eventPlane = nullptr;
    host::ui::Text* eventTextLabel = nullptr;
    host::ui::Text* descriptionTextLabel = nullptr;
    host::ui::Button* button01 = nullptr;
    host::ui::Text* button01TextLabel = nullptr;
    host::ui::Button* button02 = nullptr;
    host::ui::Text* button02TextLabel = nullptr;

    host::Object* overPlane = nullptr;
    host::ui::Text* overPlaneEventTextLabel = nullptr;
    host::ui::Text* overPlaneDescriptionTextLabel = nullptr;
    host::ui::Button* overPlaneButton01 = nullptr;
    host::ui::Text* overPlaneButton01TextLabel = nullptr;
    host::ui::Button* overPlaneButton02 = nullptr;
    host::ui::Text* overPlaneButton02TextLabel = nullptr;
};

struct MapHandles {
    using ActionOp = void (SlectButtonClick::*)();

    host::Object* map = nullptr;  // the expedition view, shown at departure
    host::Object* fog = nullptr;
    host::ShownList fogTiles;       // every tile, column by column
    host::Object* map01 = nullptr;  // groups revealed by event choices, one place each
    host::Object* map02 = nullptr;
    host::Object* map03 = nullptr;
    std::vector<PlaceNodes> places;  // home first, then as content/map.json lists them
    std::vector<SiteNodes> sites;

    host::Object* player = nullptr;  // the walker's object
    host::Collider2D* body = nullptr;
    host::Object* sight = nullptr;
    host::Collider2D* sightCircle = nullptr;  // clears the fog it touches
    host::ui::Sprite* targetMark = nullptr;

    host::Object* hud = nullptr;
    host::ui::Text* currentHpText = nullptr;
    host::ui::Text* maxHpText = nullptr;
    host::ui::Text* water = nullptr;  // mirrors of the rucksack panel's labels
    host::ui::Text* bacon = nullptr;
    host::ui::Text* carry = nullptr;
    host::ui::Text* carryMax = nullptr;
    host::ui::Text* overloadWarning = nullptr;
    host::ui::Text* supplyWarning = nullptr;  // water or cured meat short of the way home, or gone
    host::ui::Image* lowHpWarning = nullptr;

    host::ui::Button* rucksackButton = nullptr;
    host::Object* rucksack = nullptr;
    host::ui::Text* currentHpText02 = nullptr;
    host::ui::Text* maxHpText02 = nullptr;

    // Buttons of the village action handler on the map, with their operations.
    std::vector<std::pair<host::ui::Button*, ActionOp>> actions;
    // Objects whose shown state the game changes: kept in saved games.
    std::vector<host::Object*> shownState;
    // Every node made, for the label and row fields bound by name.
    NodeIndex made;

    const PlaceNodes* FindPlace(const std::string& id) const;
};

// The walker's body, a little smaller than a place, so that at the reset point just
// above home it stands beside home without touching it.
inline constexpr float kWalkerSize = 0.4f;

// Builds the expedition view under `root`, hidden, with the places and sites of
// `content`, in two steps of about the same work (the page's start draws between
// them): step 0, the map with all on it, then step 1, the places' and sites' panels,
// into the same handles.
void BuildMapStep(int step, host::World& world, host::Object* root, const MapContent& content,
                  MapHandles* handles);

}  // namespace scene
