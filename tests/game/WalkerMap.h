#pragma once
// The walker on a map of its own: the store and the rucksack beside it, the panels
// that hold it still, its labels, a village view to come back to, and the home
// place below the point where a reset puts it.
#include <cmath>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/Player/Player.h"
#include "game/Scripts/goods.h"
#include "game/Scripts/place.h"
#include "host/Collider2D.h"
#include "tests/game/TestWorld.h"

struct WalkerMap {
    TestWorld t;
    ::goods store;
    Belongings rucksack;

    host::Object* village = t.Group("village", false);
    host::Object& map = *t.Group("map", true);
    host::Object& body = t.world.Create<host::Object>("player", &map, "player");
    host::Object& sight = t.world.Create<host::Object>("sight", &body, "sight");
    host::Collider2D& sightCircle = sight.AddCollider(host::Collider2D::Circle(1));
    host::Object& home = t.world.Create<host::Object>("home", &map, "home");

    host::Object* attackPlane = t.Group("attackPlane");
    host::Object* goodsPlane = t.Group("goodsPlane");
    host::Object* overload = t.Group("text");
    host::ui::Image& image = t.world.Create<host::ui::Image>("image", &t.root, "image");
    host::Object* imageObject = t.Group("imageObject", true);

    host::ui::Text* currentHpText = t.Label("Player/currentHpText");
    host::ui::Text* maxHpText = t.Label("Player/maxHpText");
    host::ui::Text* currentHpText02 = t.Label("Player/currentHpText02");
    host::ui::Text* maxHpText02 = t.Label("Player/maxHpText02");

    Player& walker = body.AddBehaviour<Player>();

    explicit WalkerMap(host::Vec3 start = Player::kHome) {
        body.tag = "Player";
        body.SetPosition(start);
        body.AddCollider(host::Collider2D::Box({0.5f, 0.5f}));
        // Home sits below the reset point, near enough to see, not touching.
        home.tag = "Mine";
        home.SetPosition({0, -1, 0});
        home.AddCollider(host::Collider2D::Box({0.5f, 0.5f}));
        home.AddBehaviour<place>().isHome = true;

        rucksack.goods = &store;
        rucksack.watherBelongingsTextR = t.Label("rucksack/watherBelongingsTextR");
        rucksack.baconBelongingsTextR = t.Label("rucksack/baconBelongingsTextR");
        rucksack.watherBelongings = 10;
        rucksack.baconBelongings = 10;

        walker.goods = &store;
        walker.belongings = &rucksack;
        walker.adventureHideObjs = {&map};
        walker.appearAdventureObjs = {village};
        walker.removeFog = &sightCircle;
        walker.image = &image;
        walker.imageObject = imageObject;
        walker.attackPlane = attackPlane;
        walker.goodsPlane = goodsPlane;
        walker.text = overload;
        walker.currentHpText = currentHpText;
        walker.maxHpText = maxHpText;
        walker.currentHpText02 = currentHpText02;
        walker.maxHpText02 = maxHpText02;

        t.world.StartScene();
        // The first frame fills the HP.
        t.world.Frame();
    }

    host::Vec3 position() const { return body.worldPosition(); }
    float DistanceFrom(host::Vec3 p) const {
        host::Vec3 q = position();
        return std::hypot(q.x - p.x, q.y - p.y);
    }
    // A press at a map point, seen by the next frame.
    void TapAt(float x, float y) {
        t.world.input().QueuePress(t.world.camera().WorldToScreenPoint({x, y, 0}));
    }
    void Frames(int n) { t.world.Frames(n); }
};
