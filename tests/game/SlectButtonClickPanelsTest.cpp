/*
 * Drives the village's button handler by calling its click methods directly, then reads back the
 * panels, the store and the messages it changed. The start-up check is the exception: it works in
 * frames, so its tests step the world and watch the flag `isButtonClick`, the step `b` and whether
 * the handler still updates. The departure tests share a fixture that adds the objects switched
 * when the player sets out.
 */
#include <gtest/gtest.h>

#include "game/Scripts/EncountersEnemyManager.h"
#include "tests/game/SlectButtonClickTestVillage.h"

namespace {

using Strings = std::vector<std::string>;
using Op = void (SlectButtonClick::*)();

// A false flag set before the first frame is enough: that frame disables the button, moves `b` to
// 1 and stops the handler's updates.
TEST(SlectButtonClick, StartUpCheckDisablesAButtonMeantToStartDisabled) {
    TestVillage v;
    v.handler.isButtonClick = false;
    v.tw.world.Frame();
    EXPECT_FALSE(v.button.interactable());
    EXPECT_EQ(v.handler.b, 1);
    EXPECT_FALSE(v.handler.updating()) << "a finished check leaves the frame";
}

// With the flag true and the button enabled the check never finishes, so `b` stays 0 even after a
// second of frames.
TEST(SlectButtonClick, StartUpCheckLeavesAnOrdinaryButtonAlone) {
    TestVillage v;
    v.tw.Seconds(1);
    EXPECT_TRUE(v.button.interactable());
    EXPECT_TRUE(v.handler.isButtonClick);
    EXPECT_EQ(v.handler.b, 0);
    EXPECT_TRUE(v.handler.updating()) << "the check goes on while it may still disable the button";
}

// This takes two frames. The first one after the button is disabled only clears the flag; the next
// acts on the cleared flag and ends the check. Enabling the button earlier than that would be
// undone.
TEST(SlectButtonClick, StartUpCheckEndsTheFrameAfterTheButtonIsSeenDisabled) {
    TestVillage v;
    v.tw.world.Frame();
    v.button.SetInteractable(false);
    v.tw.world.Frame();
    EXPECT_FALSE(v.handler.isButtonClick);
    EXPECT_EQ(v.handler.b, 0);
    v.tw.world.Frame();
    EXPECT_EQ(v.handler.b, 1);
    EXPECT_FALSE(v.button.interactable());

    // Once finished, the check no longer touches the button.
    v.button.SetInteractable(true);
    v.tw.Seconds(1);
    EXPECT_TRUE(v.button.interactable());
}

// With no button on the object `button` stays null, and the check must finish without touching it.
TEST(SlectButtonClick, StartUpCheckFinishesAtOnceOffAButton) {
    TestWorld tw;
    auto& handler = tw.Attach<SlectButtonClick>("notAButton");
    handler.isButtonClick = false;
    tw.world.StartScene();
    tw.world.Frame();
    EXPECT_EQ(handler.button, nullptr);
    EXPECT_EQ(handler.b, 1);
}

// All four panels start shown, so the first press must already hide three. Tabs and panels are
// matched by index, so the two arrays must keep the same order.
TEST(SlectButtonClick, EachTabShowsItsPanelAndHidesTheOthers) {
    // In the order of the panels below.
    const Op tabs[] = {&SlectButtonClick::ClickRoomButton, &SlectButtonClick::ClickPeopleButton,
                       &SlectButtonClick::ClickTradingButton, &SlectButtonClick::ClickAdventureButton};
    TestVillage v;
    host::Object* panels[] = {v.tw.Group("roomListObj", true), v.tw.Group("peopleListObj", true),
                              v.tw.Group("tradingObj", true), v.tw.Group("adventureObj", true)};
    v.handler.roomListObj = panels[0];
    v.handler.peopleListObj = panels[1];
    v.handler.tradingObj = panels[2];
    v.handler.adventureObj = panels[3];
    // Pressed in an order where each tab follows a different one.
    const int order[] = {3, 0, 2, 1, 0, 3};
    for (int i : order) {
        const Op tab = tabs[i];
        (v.handler.*tab)();
        for (int p = 0; p < 4; ++p) EXPECT_EQ(panels[p]->activeSelf(), p == i) << i << " " << p;
    }
}

// The flag alone decides what a press does; the panel's own state is not consulted. The null entry
// in the list must be skipped without stopping the objects after it.
TEST(SlectButtonClick, RucksackButtonTogglesThePanelByItsOwnFlag) {
    TestVillage v;
    host::Object* panel = v.tw.Group("rucksackPlane");
    host::Object* title = v.tw.Group("rucksackTitle");
    v.handler.rucksacksObjs = {panel, nullptr, title};

    v.handler.ClickRucksacksButton();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(title->activeSelf());
    EXPECT_TRUE(v.handler.isRucksacksOpen);

    v.handler.ClickRucksacksButton();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(v.handler.isRucksacksOpen);

    // Shown by something else, the panel is shown again by the next press, as the flag says.
    panel->SetActive(true);
    v.handler.ClickRucksacksButton();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(v.handler.isRucksacksOpen);
}

TEST(SlectButtonClick, HideButtonSwapsTheTwoGroups) {
    TestVillage v;
    host::Object* before = v.tw.Group("before", true);
    host::Object* after = v.tw.Group("after", false);
    v.handler.hideObjs = {before, nullptr};
    v.handler.displayObjs = {nullptr, after};
    v.handler.ClickHideButton();
    EXPECT_FALSE(before->activeSelf());
    EXPECT_TRUE(after->activeSelf());
}

// With no gatherer free the shortcut still adds a curer, who comes from another
// job; with everyone curing already, nobody is left to add.
TEST(SlectButtonClick, AddBaconPeopleWithNoGathererTakesAWorkerFromAnotherJob) {
    // One villager allows 1 + 2 = 3 workers, and three hunters fill that. The shortcut makes it
    // four at once, and the next frame sends one hunter away. With three curers and no other job,
    // the count is back at 3 after the frame.
    TestVillage v;
    v.store.peopleNumber = 1;
    v.store.hunterPeopleNumber = 3;
    v.tw.world.Frame();
    ASSERT_EQ(v.store.woodPeopleNumber, 0);

    v.handler.AddBaconPeople();
    EXPECT_EQ(v.store.baconPeopleNumber, 1);
    v.tw.world.Frame();
    EXPECT_EQ(v.store.baconPeopleNumber, 1);
    EXPECT_EQ(v.store.hunterPeopleNumber, 2);
    EXPECT_EQ(v.store.woodPeopleNumber, 0);
    EXPECT_EQ(v.store.peopleNumber, 1);

    v.store.hunterPeopleNumber = 0;
    v.store.baconPeopleNumber = 3;
    v.tw.world.Frame();
    v.handler.AddBaconPeople();
    v.tw.world.Frame();
    EXPECT_EQ(v.store.baconPeopleNumber, 3);
    EXPECT_EQ(v.store.woodPeopleNumber, 0);
}

// The map starts hidden and the village shown, the reverse of the state after departure, so each
// switch is visible. Both lists hold a null entry that must be skipped. The image's three colour
// parts differ, so the tests can tell a change of alpha from a change of colour.
struct Departure : TestVillage {
    EncountersEnemyManager& encounters = tw.Attach<EncountersEnemyManager>("EncountersEnemyManager");
    host::ui::Image& image = tw.world.Create<host::ui::Image>("image", &tw.root, "image");
    host::Object* map = tw.Group("map", false);
    host::Object* village = tw.Group("village", true);

    Departure() {
        handler.encountersEnemyManager = &encounters;
        handler.image = &image;
        handler.imageObject = &image;
        handler.appearAdventureObjs = {map, nullptr};
        handler.adventureHideObjs = {nullptr, village};
        image.SetColor({0.2f, 0.4f, 0.6f, 1});
    }
};

// Half a piece of cured meat is enough, as the condition is having some, not a whole one. The
// image shrinks to 0.01 and turns transparent but keeps its colour.
TEST(SlectButtonClick, DepartureWithSomeCuredMeatSetsOut) {
    Departure d;
    d.rucksack.baconBelongings = 0.5f;
    d.handler.ClickGoOnAdventureButton();
    EXPECT_TRUE(d.map->activeSelf());
    EXPECT_FALSE(d.village->activeSelf());
    EXPECT_TRUE(d.encounters.isEncountersEnemy);
    EXPECT_EQ(d.image.scale(), (host::Vec3{0.01f, 0.01f, 0.01f}));
    EXPECT_EQ(d.image.color(), (host::Color{0.2f, 0.4f, 0.6f, 0}));
    EXPECT_TRUE(d.Messages().empty());
}

// The rucksack starts without cured meat. The refusal must come before any switching, so the map,
// the village, the encounter flag and the image are all checked for their starting state.
TEST(SlectButtonClick, DepartureWithoutCuredMeatOnlySaysSo) {
    Departure d;
    d.handler.ClickGoOnAdventureButton();
    EXPECT_EQ(d.Messages(), Strings{"<color=#FF5858>人是铁饭是钢，请带上足够的熏肉吧。"});
    EXPECT_FALSE(d.map->activeSelf());
    EXPECT_TRUE(d.village->activeSelf());
    EXPECT_FALSE(d.encounters.isEncountersEnemy);
    EXPECT_EQ(d.image.scale(), (host::Vec3{1, 1, 1}));
    EXPECT_EQ(d.image.color().a, 1);
}

// The cured meat is needed here too; without it the refusal would end the click before the missing
// manager mattered.
TEST(SlectButtonClick, DepartureWorksWithoutAnEncounterManager) {
    Departure d;
    d.handler.encountersEnemyManager = nullptr;
    d.rucksack.baconBelongings = 1;
    d.handler.ClickGoOnAdventureButton();
    EXPECT_TRUE(d.map->activeSelf());
}

}  // namespace
