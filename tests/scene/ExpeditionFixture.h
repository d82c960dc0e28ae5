#pragma once
// A game set out on the tests' map: the compass bought, ten cured meat packed, the
// walker on the map. The walker is steered by its target (the simulator's tests
// cover the taps) and moved by its saved position; state is set through its keys,
// as bots do.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SceneFixture.h"
#include "game/Scripts/EncountersEnemyManager.h"
#include "host/Math.h"

struct Expedition : GameUnderTest {
    explicit Expedition(std::uint64_t seed = 1, std::optional<std::string> save = std::nullopt,
                        std::string mapJson = TestMapJson())
        : GameUnderTest(StartGame(seed, false, std::move(save), std::move(mapJson))) {}

    void Set(const std::string& key, const std::string& value) {
        std::string error;
        ASSERT_TRUE(world().saveStore().Set(key, value, &error)) << key << ": " << error;
    }
    float Number(const std::string& key) { return std::stof(Get(key)); }
    std::string Press(const std::string& id) { return game->Press(id); }

    // Sets out with ten cured meat, no random encounters unless a test asks for them.
    void Depart(int chance = 0) {
        Set("goods.compass", "1");
        Set("goods.baconNumber", "10");
        game->Frame();
        ASSERT_EQ(Press("ClickAdventureButton"), "");
        ASSERT_EQ(Press("AddBaconBelongingsNumberPlus"), "");
        ASSERT_EQ(Press("ClickGoOnAdventureButton"), "");
        Set("EncountersEnemyManager.chanceMeetingEnemy", std::to_string(chance));
        game->Frame();
        ASSERT_TRUE(Shown("map"));
    }

    host::Vec3 Position() { return node("player")->worldPosition(); }
    // Puts the walker at (x, y), standing.
    void Teleport(float x, float y) {
        Set("Player.position", Point(x, y));
        Set("Player.target", Point(x, y));
    }
    void WalkTo(float x, float y) { Set("Player.target", Point(x, y)); }
    // Runs frames until the walker stands still or `seconds` have passed.
    void Walk(float x, float y, double seconds = 30) {
        WalkTo(x, y);
        for (long long i = 0, n = std::llround(seconds * 60); i < n; ++i) {
            game->Frame();
            if (Get("Player.isMove") == "false") return;
        }
    }
    // Runs frames until the node is shown; false if it was not within `seconds`.
    bool FramesUntilShown(const std::string& id, double seconds) {
        for (long long i = 0, n = std::llround(seconds * 60); i < n; ++i) {
            if (node(id)->activeSelf()) return true;
            game->Frame();
        }
        return node(id)->activeSelf();
    }

    // Starts a random encounter where the walker stands, at the next check.
    void MeetAnEnemy() {
        Set("EncountersEnemyManager.chanceMeetingEnemy", "99");
        const host::Vec3 at = Position();
        WalkTo(at.x, at.y + 3);
        ASSERT_TRUE(FramesUntilShown("attackPlane", 1.1));
        Set("EncountersEnemyManager.chanceMeetingEnemy", "0");
    }
    // A random enemy met where the walker stands, as the once-a-second check would
    // meet it (which waits while a place holds the walker's attention), and beaten:
    // the battle-loot panel shows, as after any fight won.
    void BeatAnEnemyHere() {
        Set("EncountersEnemyManager.chanceMeetingEnemy", "99");
        node("map")->GetBehaviour<EncountersEnemyManager>()->EncountersEnemy();
        Set("EncountersEnemyManager.chanceMeetingEnemy", "0");
        ASSERT_TRUE(Shown("attackPlane"));
        BeatTheEnemy();
        ASSERT_TRUE(Shown("goodsPlane"));
    }
    // Strikes with bare hands until the enemy falls; the walker cannot die meanwhile.
    void BeatTheEnemy() {
        Set("Player.currentHp", "1000");
        for (int i = 0; i < 60 * 120 && Shown("attackPlane"); ++i) {
            Press("BoxingAttack");
            game->Frame();
        }
        ASSERT_FALSE(Shown("attackPlane"));
    }

    // Steps into a place or site of the tests' map (its trigger reacts in that frame),
    // and out again onto the open way north of home.
    void Enter(const std::string& id) {
        const host::Vec3 at = node(id)->worldPosition();
        Teleport(at.x, at.y);
        game->Frame();
    }
    void StepOut() {
        Teleport(0, 3);
        game->Frame();
    }
    // Wins the fight that is running, with bare hands.
    void WinTheFight() {
        Set("enemy.currentHp", "2");
        BeatTheEnemy();
    }

    static std::string Point(float x, float y) { return std::to_string(x) + " " + std::to_string(y) + " 0"; }
};
