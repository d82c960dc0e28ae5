/*
 * Plays one GameOverEvent through a small scene: the walker steps onto the site, the site panel
 * opens, its first button leads to a second panel, and that one leads to the final screen. Each
 * test builds its own Site, so flags, cores and open panels do not carry over. Flags and core
 * counts are written directly, and a frame then brings the caption up to date. Progress is read
 * from the activeSelf of the panels and from isSpecialEnemy on the manager, which is set on
 * arrival and stays set after leaving.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/EncountersEnemyManager.h"
#include "game/Scripts/GameOverEvent.h"
#include "host/Collider2D.h"
#include "tests/game/TestWorld.h"

namespace {

// An ending site on the map; the rucksack and the encounter manager are data on a
// hidden object. The final screen stands outside the map and the interface that it
// hides, with its quit button on it.
struct Site {
    // Members initialise in the order they are declared, and those below build on earlier ones:
    // data comes before its two behaviours, mapObj before the site and the walker. The world has
    // to stay first.
    TestWorld tw;
    host::Object* data = tw.Group("data");
    Belongings& rucksack = data->AddBehaviour<Belongings>();
    EncountersEnemyManager& manager = data->AddBehaviour<EncountersEnemyManager>();
    host::Object* mapObj = tw.Group("map", true);
    host::Object* uiObj = tw.Group("ui", true);
    host::Object* overPlane02 = tw.Group("overPlane02");
    host::Object& object = tw.world.Create<host::Object>("site", mapObj, "site");
    GameOverEvent& site = object.AddBehaviour<GameOverEvent>();
    host::Object& walker = tw.world.Create<host::Object>("walker", mapObj, "walker");

    Site() {
        object.AddCollider(host::Collider2D::Box({1, 1}));
        walker.tag = "Player";
        walker.SetPosition({-10, 0, 0});
        walker.AddCollider(host::Collider2D::Circle(0.2f));
        site.belongings = &rucksack;
        site.EncountersEnemyManager = &manager;
        // Both panels start hidden, so a test that finds one shown knows that the site opened it.
        site.eventPlane = Node<host::Object>("eventPlane", uiObj, false);
        site.overPlane = Node<host::Object>("overPlane", uiObj, false);
        site.overPlane02 = overPlane02;
        site.mapObj = mapObj;
        site.uiObj = uiObj;
        site.button01TextLabel = Node<host::ui::Text>("button01TextLabel", site.eventPlane);
        site.button02TextLabel = Node<host::ui::Text>("button02TextLabel", site.eventPlane);
        site.descriptionTextLabel = Node<host::ui::Text>("descriptionTextLabel", site.eventPlane);
        site.eventTextLabel = Node<host::ui::Text>("eventTextLabel", site.eventPlane);
        site.button01 = Node<host::ui::Button>("button01", site.eventPlane);
        site.button02 = Node<host::ui::Button>("button02", site.eventPlane);
        site.overPlaneButton01TextLabel = Node<host::ui::Text>("overPlaneButton01TextLabel", site.overPlane);
        site.overPlaneButton02TextLabel = Node<host::ui::Text>("overPlaneButton02TextLabel", site.overPlane);
        site.overPlaneDescriptionTextLabel =
            Node<host::ui::Text>("overPlaneDescriptionTextLabel", site.overPlane);
        site.overPlaneEventTextLabel = Node<host::ui::Text>("overPlaneEventTextLabel", site.overPlane);
        site.overPlaneButton01 = Node<host::ui::Button>("overPlaneButton01", site.overPlane);
        site.overPlaneButton02 = Node<host::ui::Button>("overPlaneButton02", site.overPlane);
        site.overButton = Node<host::ui::Button>("overButton", overPlane02);
        site.button01Text = "进去看看";
    }

    template <class T>
    T* Node(const std::string& id, host::Object* parent, bool shown = true) {
        T& node = tw.world.Create<T>(id, parent, id);
        node.SetActive(shown);
        return &node;
    }

    // Puts the walker on the site and runs the frame in which the site notices it. The walker
    // should have been elsewhere in the frame before, so that this is an arrival.
    void Enter() {
        walker.SetPosition({});
        tw.world.Frame();
    }
    // The site panel is open and the player has the cores for its ending.
    void ReadyToEnter() {
        // This flag asks for one core, the lowest price of the four. The frame before Enter lets
        // the site start and see both values while the walker is still outside.
        site.feiChuan = true;
        rucksack.dataCoreBelongings = 1;
        tw.world.Frame();
        Enter();
    }
};

// The strings are set before the first frame because the site copies them to the labels when it
// starts. All eight differ, so a text on the wrong label fails.
TEST(GameOverEvent, StartWritesTheEightTexts) {
    Site s;
    s.site.button02Text = "离开";
    s.site.descriptionText = "锈蚀的发射架";
    s.site.eventText = "舱门还亮着灯";
    s.site.overPlaneButton01Text = "登船";
    s.site.overPlaneButton02Text = "再想想";
    s.site.overPlaneDescriptionText = "引擎在脚下轰鸣";
    s.site.overPlaneEventText = "飞船";
    s.site.isOpenThis = true;  // keeps the first caption as the scene wrote it
    s.tw.world.Frame();

    EXPECT_EQ(s.site.button01TextLabel->text(), "进去看看");
    EXPECT_EQ(s.site.button02TextLabel->text(), "离开");
    EXPECT_EQ(s.site.descriptionTextLabel->text(), "锈蚀的发射架");
    EXPECT_EQ(s.site.eventTextLabel->text(), "舱门还亮着灯");
    EXPECT_EQ(s.site.overPlaneButton01TextLabel->text(), "登船");
    EXPECT_EQ(s.site.overPlaneButton02TextLabel->text(), "再想想");
    EXPECT_EQ(s.site.overPlaneDescriptionTextLabel->text(), "引擎在脚下轰鸣");
    EXPECT_EQ(s.site.overPlaneEventTextLabel->text(), "飞船");
}

TEST(GameOverEvent, CaptionSaysHowManyCoresAreNeeded) {
    struct Case {
        const char* name;
        bool GameOverEvent::*flag;
        float tooFew;
        const char* tooFewCaption;
    };
    // tooFew is one below the price, so tooFew + 1 is the exact price and must already pass: the
    // virus bomb asks for 3 at 2 cores and shows 进入 at 3.
    const Case cases[] = {
        {"spaceship", &GameOverEvent::feiChuan, 0, "需要1个核心"},
        {"virus bomb", &GameOverEvent::bingDuZhaDan, 2, "需要3个核心"},
        {"angel of ease", &GameOverEvent::anLeTianShi, 4, "需要5个核心"},
        {"control centre", &GameOverEvent::kongZhiZhongShu, 5, "需要6个核心"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Site s;
        s.site.*c.flag = true;
        s.rucksack.dataCoreBelongings = c.tooFew;
        s.tw.world.Frame();
        EXPECT_EQ(s.site.button01TextLabel->text(), c.tooFewCaption);
        s.rucksack.dataCoreBelongings = c.tooFew + 1;
        s.tw.world.Frame();
        EXPECT_EQ(s.site.button01TextLabel->text(), "进入");
    }
}

// One core is enough for feiChuan and would give 进入, but kongZhiZhongShu asks for 6 and its
// caption replaces that one.
TEST(GameOverEvent, LastSetFlagWritesTheCaption) {
    Site s;
    s.site.feiChuan = true;
    s.site.kongZhiZhongShu = true;
    s.rucksack.dataCoreBelongings = 1;
    s.tw.world.Frame();
    EXPECT_EQ(s.site.button01TextLabel->text(), "需要6个核心");
}

TEST(GameOverEvent, SiteWithoutAFlagKeepsItsCaption) {
    Site s;
    s.rucksack.dataCoreBelongings = 9;
    s.tw.world.Frame();
    EXPECT_EQ(s.site.button01TextLabel->text(), "进去看看");
}

TEST(GameOverEvent, EnteringTheSiteOpensItsPanelAndHoldsOffEncounters) {
    Site s;
    s.tw.world.Frame();
    s.walker.tag = "fog";
    s.Enter();
    EXPECT_FALSE(s.site.eventPlane->activeSelf());
    EXPECT_FALSE(s.manager.isSpecialEnemy);

    s.walker.tag = "Player";
    // The walker must be seen outside for a frame; otherwise it would still be in contact and the
    // next Enter would not be a new arrival.
    s.walker.SetPosition({-10, 0, 0});
    s.tw.world.Frame();
    s.Enter();
    EXPECT_TRUE(s.site.eventPlane->activeSelf());
    EXPECT_TRUE(s.manager.isSpecialEnemy);
}

TEST(GameOverEvent, EnterNeedsTheCoresAndKeepsThem) {
    Site s;
    s.site.anLeTianShi = true;
    s.rucksack.dataCoreBelongings = 4;
    s.tw.world.Frame();
    s.Enter();
    s.site.button01->Press();
    EXPECT_FALSE(s.site.overPlane->activeSelf());
    EXPECT_TRUE(s.site.eventPlane->activeSelf());

    // No frame runs between this write and the press, so the button has to read the current count
    // rather than rely on the caption. Exactly 5 is enough, and the count stays at 5 because
    // entering spends nothing.
    s.rucksack.dataCoreBelongings = 5;
    s.site.button01->Press();
    EXPECT_TRUE(s.site.overPlane->activeSelf());
    EXPECT_FALSE(s.site.eventPlane->activeSelf());
    EXPECT_EQ(s.rucksack.dataCoreBelongings, 5);
}

TEST(GameOverEvent, LeavingClosesThePanelsButKeepsEncountersOff) {
    Site s;
    s.ReadyToEnter();
    s.site.button02->Press();
    EXPECT_FALSE(s.site.eventPlane->activeSelf());
    EXPECT_TRUE(s.manager.isSpecialEnemy);

    // The walker never left the site, so the panel is shown by hand to reach the second way out.
    s.site.eventPlane->SetActive(true);  // back in the site panel
    s.site.button01->Press();
    // Stops here if the second panel did not open, since finding it closed after the next press
    // would then prove nothing.
    ASSERT_TRUE(s.site.overPlane->activeSelf());
    s.site.overPlaneButton02->Press();
    EXPECT_FALSE(s.site.overPlane->activeSelf());
    EXPECT_FALSE(s.site.overPlane02->activeSelf());
    EXPECT_FALSE(s.site.eventPlane->activeSelf());
    EXPECT_TRUE(s.manager.isSpecialEnemy);
}

TEST(GameOverEvent, FinalScreenHidesTheMapAndTheInterfaceAndQuits) {
    Site s;
    s.ReadyToEnter();
    s.site.button01->Press();
    s.site.overPlaneButton01->Press();
    EXPECT_TRUE(s.site.overPlane02->activeSelf());
    EXPECT_FALSE(s.site.overPlane->activeSelf());
    EXPECT_FALSE(s.site.eventPlane->activeSelf());
    EXPECT_FALSE(s.mapObj->activeSelf());
    EXPECT_FALSE(s.uiObj->activeSelf());
    EXPECT_FALSE(s.tw.world.quitRequested());

    // The press must be accepted with the map and the interface already hidden. That depends on
    // overPlane02 hanging under neither of them.
    EXPECT_TRUE(s.site.overButton->Press());
    EXPECT_TRUE(s.tw.world.quitRequested());
}

}  // namespace
