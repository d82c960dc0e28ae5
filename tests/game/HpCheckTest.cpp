/*
 * Runs a walker with 45 maximum HP on a map and checks, one frame after each change, whether the
 * low-HP warning shows.
 */
#include <gtest/gtest.h>

#include "game/HpCheck.h"
#include "tests/game/WalkerMap.h"

namespace {

struct LowHpWarning : WalkerMap {
    host::Object* warning = t.Group("HPChickImg");
    HpCheck& check = t.Attach<HpCheck>("HpCheck");
    LowHpWarning() {
        check.player = &walker;
        check.playerObj = &body;
        check.HPChickImg = warning;
        store.armor = 1;  // 45 HP from the next reset
        // The armor must be set before this call, since the reset is what works out the maximum.
        walker.Reset();
        map.SetActive(true);
        Frames(1);
    }
};

TEST(HpCheck, ShownBelowAThirdOfTheMaximum) {
    const struct {
        float hp;
        bool shown;
    } cases[] = {{14.9f, true}, {15, false}, {0.1f, true}, {45, false}, {-3, true}};
    // A third of 45 is 15, and the comparison is strict: 14.9 shows the warning, 15 does not.
    // Negative HP still counts as low.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hp);
        LowHpWarning m;
        ASSERT_EQ(m.walker.maxHp, 45);
        m.walker.currentHp = c.hp;
        m.Frames(1);
        EXPECT_EQ(m.warning->activeSelf(), c.shown);
    }
}

TEST(HpCheck, HiddenWhileTheWalkerIsNotOut) {
    LowHpWarning m;
    m.walker.currentHp = 1;
    m.Frames(1);
    ASSERT_TRUE(m.warning->activeSelf());
    m.map.SetActive(false);  // home: the map and the walker with it
    m.Frames(1);
    // HP is still 1 here, so hiding comes from the inactive map alone.
    EXPECT_FALSE(m.warning->activeSelf());
    m.map.SetActive(true);
    m.body.SetActive(false);
    m.Frames(1);
    EXPECT_FALSE(m.warning->activeSelf());
}

}  // namespace
