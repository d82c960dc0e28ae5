/*
 * Checks that fog tiles are hidden once the sight circle touches them, and that tiles out of reach
 * or without the fog tag stay. Each test taps or resizes the circle on a FoggyMap, then runs
 * frames before it reads activeSelf.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Scripts/RemoveFog.h"
#include "tests/game/WalkerMap.h"

namespace {

struct FoggyMap : WalkerMap {
    host::Object& Tile(const std::string& name, float x, float y, const char* tag = "fog") {
        auto& tile = t.world.Create<host::Object>(name, &map, name);
        tile.tag = tag;
        tile.SetPosition({x, y, 0});
        tile.AddCollider(host::Collider2D::Box({1, 1}));
        return tile;
    }
    host::Object& near = Tile("fog/near", 3, 1);
    host::Object& far = Tile("fog/far", 9, 1);
    host::Object& rock = Tile("rock", 2.3f, 1, "");  // touched too, but no fog
    FoggyMap() { sight.AddBehaviour<RemoveFog>(); }
};

TEST(RemoveFog, HidesTheFogItsCircleTouchesForGood) {
    FoggyMap m;
    m.TapAt(1.6f, 1);  // the circle of radius 1 reaches the tile's edge at 2.5
    m.Frames(60);
    EXPECT_FALSE(m.near.activeSelf());
    EXPECT_TRUE(m.far.activeSelf());
    EXPECT_TRUE(m.rock.activeSelf());

    // Moves away and runs 300 more frames, so a tile that came back once out of sight would be
    // caught.
    m.TapAt(-5, 1);
    m.Frames(5 * 60);
    EXPECT_FALSE(m.near.activeSelf());
}

TEST(RemoveFog, ALargerCircleClearsFurther) {
    FoggyMap m;
    m.sightCircle.SetRadius(2.1f);
    m.Frames(1);
    EXPECT_TRUE(m.near.activeSelf());  // 3 - 0.5 - 2.1 leaves a gap of 0.4
    m.TapAt(0.5f, 1);
    m.Frames(60);
    EXPECT_FALSE(m.near.activeSelf());
}

}  // namespace
