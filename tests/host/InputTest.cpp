/*
 * Runs a press through a world's frames and points through a camera. PressWatcher notes the frame
 * count and mouse position in Update when the button reads as down, so the test can tell which
 * frame saw the queued press and how often.
 */
#include <gtest/gtest.h>

#include "host/Input.h"
#include "host/World.h"

namespace {

struct PressWatcher : host::Behaviour {
    std::vector<long long> pressedIn;
    host::Vec2 where{};
    void Update() override {
        if (!world().input().GetMouseButtonDown()) return;
        pressedIn.push_back(world().frameCount());
        where = world().input().mousePosition();
    }
};

}  // namespace

TEST(Input, APressIsSeenInTheNextFrameOnly) {
    host::World world;
    PressWatcher& watcher = world.Create<host::Object>("w").AddBehaviour<PressWatcher>();
    world.StartScene();
    world.Frame();
    world.input().QueuePress({12, 34});
    // Frame count 2 belongs to the first frame after the press; the later ones must add nothing to
    // pressedIn.
    world.Frames(3);
    EXPECT_EQ(watcher.pressedIn, std::vector<long long>{2});
    EXPECT_EQ(watcher.where.x, 12);
    EXPECT_EQ(watcher.where.y, 34);
}

TEST(Camera, ScreenAndMapPointsConvertBothWays) {
    host::Camera camera;
    camera.position = {10, -4, -10};
    camera.orthographicSize = 5;
    camera.viewport = {360, 740};
    host::Vec3 centre = camera.ScreenToWorldPoint({180, 370});
    EXPECT_EQ(centre.x, 10);
    EXPECT_EQ(centre.y, -4);
    // The view is 10 units high over 740 pixels, so 370 pixels above the centre is 5 units: -4 + 5
    // = 1.
    host::Vec3 top = camera.ScreenToWorldPoint({180, 740});
    EXPECT_FLOAT_EQ(top.y, 1) << "half the view's height above the centre";
    host::Vec2 back = camera.WorldToScreenPoint({12.5f, -3, 0});
    host::Vec3 again = camera.ScreenToWorldPoint(back);
    EXPECT_FLOAT_EQ(again.x, 12.5f);
    EXPECT_FLOAT_EQ(again.y, -3);
}
