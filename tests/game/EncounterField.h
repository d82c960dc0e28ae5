/*
 * Builds the whole encounter scene in one object and offers short steps for driving it. The
 * constructor links the walker, the manager and both fighters to each other and to one shared
 * store and rucksack, so a change made by one is seen by the others. A test adjusts that state,
 * calls Begin once, and then moves the walker or forces an encounter, scripting random draws and
 * running frames in between.
 */
#pragma once
// A map with the walker, the encounter manager and the two fighters, wired as the
// scene wires them: the walker and the manager on the shown map, the fighters on
// the battle panel, the walker's reset showing the village and hiding the map.
#include <initializer_list>
#include <vector>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/EncountersEnemyManager.h"
#include "game/Scripts/Player/Player.h"
#include "game/Scripts/Player01.h"
#include "game/Scripts/enemy.h"
#include "game/Scripts/goods.h"
#include "host/Collider2D.h"
#include "tests/game/TestWorld.h"

// Members are initialised in declaration order, and that order is relied on: the world comes
// first, and each parent object stands before the children created under it. The behaviours keep
// pointers into this object, such as those to the store and the rucksack, so it must not be copied
// or moved.
struct EncounterField {
    TestWorld tw;
    goods store;
    Belongings rucksack;

    // Hidden while the map is shown, the state of a walker who is out; the walker's reset is
    // expected to swap the two.
    host::Object* village = tw.Group("village", false);
    host::Object* map = tw.Group("map", true);
    host::Object* attackPlane = tw.Group("attackPlane");
    host::Object* goodsPlane = tw.Group("goodsPlane");
    host::Object* goodsPlaneButton01 = tw.Group("goodsPlaneButton01");
    host::Object* eventPlane = tw.Group("eventPlane");
    host::Object* deadPlane = tw.Group("deadPlane");
    host::Object* overloadWarning = tw.Group("text");
    host::ui::Image& image = tw.world.Create<host::ui::Image>("image", &tw.root, "image");
    // Kept in order, so rows[0] to rows[3] are the manager's four loot rows, and a test can loop
    // over them.
    std::vector<host::Object*> rows{
        tw.Group("goodsDownTextObj01", true), tw.Group("goodsDownTextObj02", true),
        tw.Group("goodsDownTextObj03", true), tw.Group("goodsDownTextObj04", true)};

    host::Object& walkerObject = tw.world.Create<host::Object>("player", map, "player");
    Player& walker = walkerObject.AddBehaviour<Player>();
    // A child of the walker, so the sight circle attached to it in the constructor travels along.
    host::Object& sightObject = tw.world.Create<host::Object>("removeFog", &walkerObject, "removeFog");
    EncountersEnemyManager& manager = map->AddBehaviour<EncountersEnemyManager>();
    // Both fighters sit under the battle panel, so whether they are active in the scene depends on
    // the panel being shown.
    host::Object& fighterObject = tw.world.Create<host::Object>("Player01", attackPlane, "Player01");
    Player01& fighter = fighterObject.AddBehaviour<Player01>();
    host::Object& enemyObject = tw.world.Create<host::Object>("enemy", attackPlane, "enemy");
    enemy& foe = enemyObject.AddBehaviour<enemy>();

    EncounterField() {
        rucksack.goods = &store;
        rucksack.watherBelongingsTextR = tw.Label("watherBelongingsTextR");
        rucksack.baconBelongingsTextR = tw.Label("baconBelongingsTextR");
        // Written straight into the fields, so both supplies start at 50 whatever the store holds.
        rucksack.watherBelongings = 50;
        rucksack.baconBelongings = 50;

        walkerObject.tag = "Player";
        walkerObject.SetWorldPosition(Player::kHome);
        walker.removeFog = &sightObject.AddCollider(host::Collider2D::Circle(1.5f));
        walker.goods = &store;
        walker.belongings = &rucksack;
        walker.attackPlane = attackPlane;
        walker.goodsPlane = goodsPlane;
        walker.text = overloadWarning;
        walker.image = &image;
        // One image serves both fields, so hiding the object and changing the picture act on the
        // same thing.
        walker.imageObject = &image;
        walker.appearAdventureObjs = {village};
        walker.adventureHideObjs = {map};
        walker.encountersEnemyManager = &manager;

        fighter.belongings = &rucksack;
        fighter.player = &walker;
        // The fighters point at each other, and neither owns the other; the world holds both
        // objects.
        fighter.enemy = &foe;
        fighter.anim = &tw.world.Create<host::ui::Animator>("anim", &fighterObject, "Player01/anim");
        fighter.currentHpText = tw.Label("Player01/currentHpText");
        fighter.maxHpText = tw.Label("Player01/maxHpText");
        fighter.hitText = tw.Label("Player01/hitText");

        foe.player01 = &fighter;
        foe.player = &walker;
        foe.anim = &tw.world.Create<host::ui::Animator>("anim", &enemyObject, "enemy/anim");
        foe.currentHpText = tw.Label("enemy/currentHpText");
        foe.maxHpText = tw.Label("enemy/maxHpText");
        foe.hitText = tw.Label("enemy/hitText");
        foe.EnemyNameText = tw.Label("EnemyNameText");

        manager.playerObject = &walkerObject;
        manager.belongings = &rucksack;
        manager.attackPlane = attackPlane;
        manager.goodsPlaneButton01 = goodsPlaneButton01;
        manager.goodsPlane = goodsPlane;
        manager.eventPlane = eventPlane;
        manager.deadPlane = deadPlane;
        manager.player = &walker;
        manager.player01 = &fighter;
        manager.enemy = &foe;
        manager.goodsDownText01 = tw.Label("EncountersEnemyManager/goodsDownText01");
        manager.goodsDownText02 = tw.Label("EncountersEnemyManager/goodsDownText02");
        manager.goodsDownText03 = tw.Label("EncountersEnemyManager/goodsDownText03");
        manager.goodsDownText04 = tw.Label("EncountersEnemyManager/goodsDownText04");
        manager.goodsDownTextObj01 = rows[0];
        manager.goodsDownTextObj02 = rows[1];
        manager.goodsDownTextObj03 = rows[2];
        manager.goodsDownTextObj04 = rows[3];
        manager.placePointText = tw.Label("placePointText");
        manager.descriptiveText = tw.Label("descriptiveText");
        manager.enemyDeadText = tw.Label("enemyDeadText");
        manager.goodsText = tw.Label("goodsText");
        manager.deadPlaneDescriptiveText01 = tw.Label("deadPlaneDescriptiveText01");
        manager.deadPlaneNameText01 = tw.Label("deadPlaneNameText01");
    }

    // The first frame: the walker fills its HP, the manager starts its checks. As after
    // the departure, encounters are allowed and the enemy is idle.
    void Begin(int chance = 0) {
        // Set before the scene starts, so the first check already sees these values. With the
        // default chance of 0 a test can walk about and ask for its encounters through Meet.
        manager.chanceMeetingEnemy = chance;
        manager.isEncountersEnemy = true;
        foe.currentHp = 1;
        tw.world.StartScene();
        tw.world.Frame();
    }
    void Frames(long long n) { tw.world.Frames(n); }
    void Script(std::initializer_list<double> draws) { tw.world.random().Script(draws); }
    // Shows whether code took a random draw: the count stays the same if it did not.
    std::size_t DrawsLeft() { return tw.world.random().scriptedLeft(); }

    // Puts the walker at a point where it stands still.
    void Stand(host::Vec3 p) {
        walkerObject.SetWorldPosition(p);
        // The target has to move along with the position; otherwise the walker would set off for
        // its old target on the next frames.
        walker.target = p;
    }
    // Sets only the goal. The walker covers the distance in the frames that follow, so run Frames
    // before reading WalkerAt.
    void WalkTo(host::Vec3 p) { walker.target = p; }
    host::Vec3 WalkerAt() const { return walkerObject.worldPosition(); }

    // An encounter with enemy `index` of the walker's zone; its first strike comes
    // `firstStrike` seconds later.
    void Meet(int index, double firstStrike = 2.5) {
        // Stays at 99 afterwards, so a test that runs on past the fight should lower it if it
        // wants no further encounter.
        manager.chanceMeetingEnemy = 99;
        // In the order they are drawn: the roll against the chance, the enemy's index, the delay
        // of its first strike. Meet(2) scripts 1, 2 and 2.5, and the roll of 1 is well within 99.
        Script({1, static_cast<double>(index), firstStrike});
        // Called directly, so the encounter does not wait for the manager's own next check.
        manager.EncountersEnemy();
    }
};
