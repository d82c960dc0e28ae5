// The wiring takes what the builders made and nothing else: a node it needs and
// does not get stops the start with its id, in every build; and the behaviours
// are attached in the one frame order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "SceneFixture.h"
#include "scene/FrameOrder.h"
#include "scene/Wiring.h"

namespace {

// Each case builds a full set of screens, takes one thing away and expects the wiring to end not
// ok with an error naming exactly that thing. Nothing is thrown to the test: AttachInFrameOrder
// has to return even with a node gone, and the failure is read from ok() and error() afterwards.
TEST(Wiring, AMissingNodeStopsTheStartWithItsId) {
    struct Case {
        const char* what;
        // Takes one node or group out of the built screens: by erasing its key from a map, or by
        // nulling the pointer a screen holds.
        std::function<void(scene::Screens&)> lose;
        const char* error;
    };
    // For a map entry the id in the message is the erased key, prefix included, as in
    // rucksack/sulfurObject; for a nulled pointer it is the member's name. A lost group has its
    // own wording.
    const Case cases[] = {
        {"a stock label", [](scene::Screens& s) { s.village.made.erase("coalText"); },
         "scene: no node coalText was built for the wiring"},
        {"a rucksack row", [](scene::Screens& s) { s.map.made.erase("rucksack/sulfurObject"); },
         "scene: no node rucksack/sulfurObject was built for the wiring"},
        {"a packing row's leader", [](scene::Screens& s) { s.village.made.erase("lassoObject"); },
         "scene: no node lassoObject was built for the wiring"},
        {"the fire's caption", [](scene::Screens& s) { s.village.fireButtonText = nullptr; },
         "scene: no node fireButtonText was built for the wiring"},
        {"the battle panel", [](scene::Screens& s) { s.battle.attackPlane = nullptr; },
         "scene: no node attackPlane was built for the wiring"},
        {"an unlock group", [](scene::Screens& s) { s.village.groups.erase("skillObjects"); },
         "scene: no member of group skillObjects was built"},
    };
    const scene::Settings settings = RealSettingsParsed();
    const scene::MapContent map = TestMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world and new screens for each case, so one case's loss cannot show up in the next
        // one's error.
        host::World world;
        scene::Screens screens = scene::BuildScreens(world, false, map);
        // Must come before the wiring is made, so that both its constructor and the attaching meet
        // the gap.
        c.lose(screens);
        scene::Wiring wiring(world, settings, screens);
        scene::AttachInFrameOrder(wiring);
        EXPECT_FALSE(wiring.ok());
        EXPECT_EQ(wiring.error(), c.error);
    }
}

// The counterpart of the test above: with nothing taken away the same steps must succeed. On
// failure the error printed names what was not built.
TEST(Wiring, EveryNodeItNeedsIsBuilt) {
    host::World world;
    const scene::MapContent map = TestMap();
    scene::Screens screens = scene::BuildScreens(world, false, map);
    const scene::Settings settings = RealSettingsParsed();
    scene::Wiring wiring(world, settings, screens);
    scene::AttachInFrameOrder(wiring);
    EXPECT_TRUE(wiring.ok()) << wiring.error();
}

TEST(FrameOrder, BehavioursAreRegisteredSlotBySlotInTheListedOrder) {
    host::World world;
    const scene::MapContent map = TestMap();
    scene::Screens screens = scene::BuildScreens(world, true, map);
    const scene::Settings settings = RealSettingsParsed();
    scene::Wiring wiring(world, settings, screens);
    const std::vector<scene::SlotRun> ran = scene::AttachInFrameOrder(wiring);
    // Stops here on a failed wiring, whose slots would only add misleading order failures below.
    ASSERT_TRUE(wiring.ok()) << wiring.error();

    std::vector<std::string> order;
    for (const scene::SlotRun& slot : ran) order.push_back(slot.behaviour);
    // The whole list is compared, so adding, dropping or moving a slot in the frame order means
    // changing this list too.
    const std::vector<std::string> expected = {
        "ChatPanel",
        "goods",
        "SlectButtonClick",
        "PriceTags",
        "ButtonCooldown",
        "Unlock",
        "Overview",
        "BelongingsUnlockSetActive",
        "GoodsUnlockSetActive",
        "ShownLike",
        "RucksackLabels",
        "Belongings",
        "Player",
        "RemoveFog",
        "StopMove",
        "HpCheck",
        "ChainWay",
        "place",
        "UIicon",
        "otherGoods",
        "EncountersEnemyManager",
        "Player01",
        "enemy",
        "GameOverEvent",
        "LeaveButton",
        "ContinueButtons",
        "BattleButtons",
        "HudMirror",
        "StockBar",
        "TargetMark",
        "CameraFollow",
        "CountdownTimerCheck",
        "SlectEventButtonClick",
        "Save",
        "FPSDisplay",
        "debug",
        "Text",
        "LogHistory",
    };
    EXPECT_EQ(order, expected);

    // The world runs behaviours in the order they were registered: slot after slot,
    // each slot's behaviours of the class it names.
    const auto& registered = world.behaviours();
    // Index in the world's list where the next slot must begin. If the first slot holds 2
    // behaviours, next becomes 2 and the second slot's first must be 2: no gaps and no overlaps.
    std::size_t next = 0;
    for (const scene::SlotRun& slot : ran) {
        SCOPED_TRACE(slot.behaviour);
        EXPECT_EQ(slot.first, next);
        EXPECT_GT(slot.count, 0u);
        // Looks for the name inside the type's name, because typeid's text depends on the compiler
        // and can carry more than the bare class name.
        for (std::size_t i = slot.first; i < slot.first + slot.count; ++i)
            EXPECT_NE(std::string(typeid(*registered[i]).name()).find(slot.behaviour), std::string::npos)
                << typeid(*registered[i]).name();
        next = slot.first + slot.count;
    }
    // No behaviour may be left over after the last slot, so nothing is registered outside the
    // frame order.
    EXPECT_EQ(next, registered.size());
}

}  // namespace
