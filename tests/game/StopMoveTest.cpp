#include <gtest/gtest.h>

#include "game/StopMove.h"
#include "tests/game/WalkerMap.h"

namespace {

struct HeldByAPanel : WalkerMap {
    host::Object* panel = t.Group("eventPlane");
    StopMove& stop = panel->AddBehaviour<StopMove>();
    HeldByAPanel() { stop.player = &walker; }
};

TEST(StopMove, AShownPanelHoldsTheWalkerWhereItStands) {
    HeldByAPanel m;
    m.TapAt(8, 1);
    m.Frames(30);
    m.panel->SetActive(true);
    m.Frames(1);  // the walker's own step of this frame comes first
    host::Vec3 here = m.position();
    float water = m.rucksack.watherBelongings;
    m.Frames(60);
    EXPECT_EQ(m.position(), here);
    EXPECT_EQ(m.walker.target, here);
    EXPECT_EQ(m.rucksack.watherBelongings, water);
    EXPECT_FALSE(m.walker.isMove);

    // Closing the panel does not bring the old target back.
    m.panel->SetActive(false);
    m.Frames(30);
    EXPECT_EQ(m.position(), here);
}

TEST(StopMove, AHiddenPanelLeavesTheTargetAlone) {
    HeldByAPanel m;
    m.TapAt(8, 1);
    m.Frames(30);
    EXPECT_NEAR(m.walker.target.x, 8, 1e-4);
    EXPECT_TRUE(m.walker.isMove);
}

}  // namespace
