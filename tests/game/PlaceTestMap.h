#pragma once
// A bit of expedition map for testing places. The walker, the enemy, the encounter
// manager, the store and the rucksack sit on a hidden object: they are only the data
// that places read and write, and their own frames take no part. The walker's body,
// tagged "Player", is a bare object with a collider that the tests move around.
// Every place's buttons stand outside its panels, so that a press reaches whatever
// is bound to it whether or not the panel is shown.
#include <string>
#include <vector>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/EncountersEnemyManager.h"
#include "game/Scripts/Player/Player.h"
#include "game/Scripts/enemy.h"
#include "game/Scripts/goods.h"
#include "game/Scripts/place.h"
#include "host/Collider2D.h"
#include "tests/game/TestWorld.h"

struct PlaceTestMap {
    // A sprite colour that is not white, so that a lost colour shows.
    static constexpr host::Color kSpriteColor{0.8f, 0.6f, 0.4f, 1};

    TestWorld tw;
    host::World& world = tw.world;
    host::Object* data = tw.Group("data");
    ::goods& store = data->AddBehaviour<::goods>();
    Belongings& rucksack = data->AddBehaviour<Belongings>();
    host::Object& walkerObject = world.Create<host::Object>("walker", data, "walker");
    Player& walker = walkerObject.AddBehaviour<Player>();
    enemy& foe = world.Create<host::Object>("enemy", data, "enemy").AddBehaviour<enemy>();
    EncountersEnemyManager& manager =
        world.Create<host::Object>("manager", data, "manager").AddBehaviour<EncountersEnemyManager>();
    // The map is offset, so that a place's own position is not its world position.
    host::Object& map = world.Create<host::Object>("map", &tw.root, "map");
    host::Object& body = world.Create<host::Object>("body", &tw.root, "body");

    PlaceTestMap() {
        world.devLog().SetSink([](const std::string&) {});
        map.SetPosition({2, 0, 0});
        body.tag = "Player";
        body.SetPosition({-10, -10, 0});
        body.AddCollider(host::Collider2D::Circle(0.2f));
        walkerObject.SetPosition({5, -2, 0});
        manager.belongings = &rucksack;
        manager.player = &walker;
        manager.enemy = &foe;
        manager.attackPlane = tw.Group("attackPlane");
        manager.goodsPlane = tw.Group("goodsPlane");
        manager.placePointText = tw.Label("placePointText");
        manager.descriptiveText = tw.Label("descriptiveText");
        manager.enemyDeadText = tw.Label("enemyDeadText");
        foe.EnemyNameText = tw.Label("EnemyNameText");
    }

    // A place at `at` on the map, with its own panels, labels and buttons; its sprite
    // and trigger area are found by the place at its start (the first frame).
    place& Place(const std::string& id, host::Vec3 at = {}) {
        const std::string prefix = "place/" + id;
        host::Object& object = world.Create<host::Object>(id, &map, prefix);
        object.tag = "Mine";
        object.SetPosition(at);
        object.AddCollider(host::Collider2D::Box({1, 1}));
        world.Create<host::ui::Sprite>("sprite", &object).SetColor(kSpriteColor);

        place& p = object.AddBehaviour<place>();
        p.goods = &store;
        p.EncountersEnemyManager = &manager;
        p.playerobj = &body;
        p.eventPlane = Node<host::Object>(prefix + "/eventPlane", false);
        p.goodsPlane = Node<host::Object>(prefix + "/goodsPlane", false);
        p.goodsPlane02 = Node<host::Object>(prefix + "/goodsPlane02", true);
        p.goodsPlaneButton = Node<host::ui::Button>(prefix + "/goodsPlaneButton", false);
        p.goodsPlaneButtonObj = p.goodsPlaneButton;
        p.additionalGoodsButton = Node<host::ui::Button>(prefix + "/additionalGoodsButton", false);
        p.additionalGoodsButtonObj = p.additionalGoodsButton;
        p.goodsDescriptionTextLabel = Node<host::ui::Text>(prefix + "/goodsDescriptionTextLabel");
        p.button01TextLabel = Node<host::ui::Text>(prefix + "/button01TextLabel");
        p.button02TextLabel = Node<host::ui::Text>(prefix + "/button02TextLabel");
        p.descriptionTextLabel = Node<host::ui::Text>(prefix + "/descriptionTextLabel");
        p.eventTextLabel = Node<host::ui::Text>(prefix + "/eventTextLabel");
        p.goodsDownText01 = Node<host::ui::Text>(prefix + "/goodsDownText01");
        p.goodsDownText02 = Node<host::ui::Text>(prefix + "/goodsDownText02");
        p.goodsDownText03 = Node<host::ui::Text>(prefix + "/goodsDownText03");
        p.goodsDownText04 = Node<host::ui::Text>(prefix + "/goodsDownText04");
        p.goodsDownTextObj01 = Node<host::Object>(prefix + "/goodsDownTextObj01", false);
        p.goodsDownTextObj02 = Node<host::Object>(prefix + "/goodsDownTextObj02", false);
        p.goodsDownTextObj03 = Node<host::Object>(prefix + "/goodsDownTextObj03", false);
        p.goodsDownTextObj04 = Node<host::Object>(prefix + "/goodsDownTextObj04", false);
        p.button01 = Node<host::ui::Button>(prefix + "/button01");
        p.button02 = Node<host::ui::Button>(prefix + "/button02");
        p.button03 = Node<host::ui::Button>(prefix + "/button03");
        return p;
    }

    template <class T>
    T* Node(const std::string& id, bool shown = true) {
        T& node = world.Create<T>(id, &tw.root, id);
        node.SetActive(shown);
        return &node;
    }

    // The walker's body steps onto a point of the world; contacts come in that frame.
    void Walk(host::Vec3 to) {
        body.SetWorldPosition(to);
        world.Frame();
    }
    void WalkInto(const place& p) { Walk(p.gameObject().worldPosition()); }
    void WalkAway() { Walk({-10, -10, 0}); }

    void Frame() { world.Frame(); }
    const std::vector<std::string>& Log() const { return world.devLog().lines(); }
    static float Alpha(const place& p) { return p.mapSprite->color().a; }
};
