/*
 * Puts a small screen tree into a chosen state, lets scene::KeepAWayOn repair it, and checks what
 * is shown afterwards. Screens holds the tree and supplies the hooks the repair calls: one to go
 * home and one to close the event panel. The repair's answer is empty when nothing on screen had
 * to change.
 */
#include <gtest/gtest.h>

#include "host/Ui.h"
#include "host/World.h"
#include "scene/WayOn.h"

namespace {

// Two views and two panels over them, as the game has: a button in each.
struct Screens {
    // Members are built in the order they are declared, and each Create takes its parent's
    // address, so the world and the parents must stay above their children.
    host::World world;
    host::Object& root = world.Create<host::Object>("game");
    host::Object& village = world.Create<host::Object>("village", &root, "village");
    host::ui::Button& fire = world.Create<host::ui::Button>("fire", &village, "fire");
    host::Object& map = world.Create<host::Object>("map", &root, "map");
    host::ui::Button& rucksack = world.Create<host::ui::Button>("rucksack", &map, "rucksack");
    host::Object& eventPanel = world.Create<host::Object>("eventPlane", &root, "eventPlane");
    host::ui::Button& choice = world.Create<host::ui::Button>("choice", &eventPanel, "choice");
    host::Object& battlePanel = world.Create<host::Object>("attackPlane", &root, "attackPlane");
    int wentHome = 0;

    Screens() {
        eventPanel.style = "modal";
        battlePanel.style = "panel modal";
        map.SetActive(false);
        eventPanel.SetActive(false);
        battlePanel.SetActive(false);
    }
    // The event panel closes as the game closes it: its choice back for the next event.
    std::string Keep() {
        // Only the event panel gets a closer. The battle panel has none, yet the cases expect it
        // to be hidden all the same.
        scene::WaysOn ways;
        ways.goHome = [this] {
            ++wentHome;
            village.SetActive(true);
            map.SetActive(false);
        };
        ways.closers["eventPlane"] = [this] {
            choice.SetActive(true);
            eventPanel.SetActive(false);
        };
        return scene::KeepAWayOn(world, ways);
    }
};

}  // namespace

TEST(KeepAWayOn, RepairsOnlyScreensThatLeaveNothingToPress) {
    struct Case {
        const char* what;
        bool village, map, eventPanel, choice, battlePanel;
        // After the repair:
        bool eventShown, battleShown;
        int wentHome;
    };
    // In "an event over no view" the choice can be pressed, so the event stays, but both views are
    // off and goHome must run once.
    const Case cases[] = {
        {"the village", true, false, false, true, false, false, false, 0},
        {"the map", false, true, false, true, false, false, false, 0},
        {"both views", true, true, false, true, false, false, false, 0},
        {"an event to answer", true, false, true, true, false, true, false, 0},
        // The event can be answered, but nothing would be left after it.
        {"an event over no view", false, false, true, true, false, true, false, 1},
        {"an empty battle panel", false, true, false, true, true, false, false, 0},
        {"an event without its button", true, false, true, false, false, false, false, 0},
        {"no event, its button hidden", true, false, false, false, false, false, false, 0},
        {"a hidden view's event without its button", false, true, false, false, false, false, false, 0},
        {"nothing shown", false, false, false, true, false, false, false, 1},
        {"only panels with nothing in them", false, false, true, false, true, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new tree for each case keeps wentHome and the shown flags from carrying over.
        Screens s;
        s.village.SetActive(c.village);
        s.map.SetActive(c.map);
        s.eventPanel.SetActive(c.eventPanel);
        s.choice.SetActive(c.choice);
        s.battlePanel.SetActive(c.battlePanel);
        // Closing a hidden panel again is no change on screen.
        const bool needed = (c.eventPanel && !c.choice) || c.battlePanel || c.wentHome;
        // The battle panel has no button in this tree, so showing it always calls for a repair. A
        // hidden event panel whose choice is off gets the choice back, but the answer stays empty.
        EXPECT_EQ(s.Keep().empty(), !needed);
        EXPECT_EQ(s.eventPanel.activeSelf(), c.eventShown);
        EXPECT_EQ(s.battlePanel.activeSelf(), c.battleShown);
        EXPECT_EQ(s.wentHome, c.wentHome);
        EXPECT_TRUE(s.choice.activeSelf()) << "the event panel is left closed as the game closes it";
        EXPECT_TRUE(scene::CanPressSomething(s.root));
    }
}

TEST(KeepAWayOn, AButtonThatCannotBePressedIsNoWayOn) {
    Screens s;
    // The button stays visible and is only disabled, so a repair that looked at visibility alone
    // would leave the player stuck.
    s.fire.SetInteractable(false);
    s.eventPanel.SetActive(true);
    s.choice.SetInteractable(false);
    EXPECT_FALSE(s.Keep().empty());
    EXPECT_FALSE(s.eventPanel.activeSelf());
    // goHome runs although the village is already shown, because what counts is a button that can
    // be pressed.
    EXPECT_EQ(s.wentHome, 1) << "a village with only a disabled button is no way on either";
}
