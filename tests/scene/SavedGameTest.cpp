#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "game/Scripts/ChatPanel.h"
#include "game/Scripts/CountdownTimerCheck.h"

namespace {

using nlohmann::json;

// What a save holds, without its checksum.
json Saved(GameUnderTest& g) {
    json doc = json::parse(g.world().saveStore().Export());
    return {{"values", doc["values"]}, {"shown", doc["shown"]}, {"interactable", doc["interactable"]}};
}

// What is on screen: every node's shown state, and whether each button without a
// cooldown can be pressed.
json Screen(GameUnderTest& g) {
    json shown, enabled;
    for (host::Object* o : g.world().objects()) {
        shown[o->id()] = o->activeSelf();
        auto* button = host::As<host::ui::Button>(o);
        if (button && !g.node(o->id() + "/cooldown")) enabled[o->id()] = button->interactable();
    }
    return {{"shown", shown}, {"enabled", enabled}};
}

// The texts of the bubbles from `first` on.
std::vector<std::string> Texts(const std::vector<host::ui::Bubble>& log, std::size_t first) {
    std::vector<std::string> texts;
    for (std::size_t i = first; i < log.size(); ++i) texts.push_back(log[i].text);
    return texts;
}

GameUnderTest Reload(GameUnderTest& g, std::uint64_t seed, bool developerMode) {
    EXPECT_TRUE(g.game->Save());
    return StartGame(seed, developerMode, g.backend->document);
}

// A player who tries a bit of everything; refused presses are part of play.
const char* const kPlayerPresses[] = {
    "ClickFireButton",
    "ClickCollectWoodButton",
    "ClickCollectTrapButton",
    "ClickTrapButton",
    "ClickSmallHandcartButton",
    "ClickframeHouseButton",
    "ClickHunterHouseButton",
    "ClickTanneryButton",
    "ClickBaconHouseButton",
    "ClickTradeStackButton",
    "ClickToolHouseButton",
    "ClickTorchButton",
    "ClickSmallKettleButton",
    "ClickBoneSpearButton",
    "AddHunterPeopleNumber",
    "AddLeatherPeopleNumber",
    "AddBaconPeopleNumber",
    "ReduceHunterPeopleNumber",
    "AddBaconPeople",
    "ClickTradingButton",
    "BuyCompassButton",
    "SellLeatherButton",
    "ClickPeopleButton",
    "ClickAdventureButton",
    "AddBaconBelongingsNumberPlus",
    "AddTorchBelongingsNumber",
    "ClickRoomButton",
};

void PlayAWhile(GameUnderTest& g, int round) {
    for (const char* id : kPlayerPresses) g.game->Press(id);
    // Leave every other event open across a save, answered or not.
    if (round % 2 == 0) g.game->Press("ClickEventButton01");
    if (round % 4 == 0) g.game->Press("CloseEventPlane");
    if (round == 10) g.game->Press("goodsAdd");
    // Set out late in the game, so that the last saves are made on the map.
    if (round == 25) {
        g.game->Press("ClickAdventureButton");
        g.game->Press("AddBaconBelongingsNumberPlus");
        EXPECT_EQ(g.game->Press("ClickGoOnAdventureButton"), "");
        g.game->Press("ClickRucksacksButton");
    }
}

// Presses that both games accept, in the same order: cooldowns running in the
// original and not in the copy are skipped on both.
void PressInBoth(GameUnderTest& a, GameUnderTest& b) {
    for (const char* id : kPlayerPresses) {
        auto* ba = a.world().FindAs<host::ui::Button>(id);
        auto* bb = b.world().FindAs<host::ui::Button>(id);
        if (ba->RefusalReason().empty() && bb->RefusalReason().empty()) {
            a.game->Press(id);
            b.game->Press(id);
        }
    }
}

TEST(SavedGame, RoundTripsThroughoutAGame) {
    const std::uint64_t seed = 7;
    GameUnderTest a = StartGame(seed, true);
    int savedWithEventOpen = 0, savedOnTheMap = 0;
    for (int round = 0; round < 30; ++round) {
        PlayAWhile(a, round);
        a.Seconds(30);
        SCOPED_TRACE("after " + std::to_string((round + 1) * 30) + " s");

        GameUnderTest b = Reload(a, seed, true);
        ASSERT_EQ(b.beginMessage, "");
        ASSERT_EQ(Saved(b), Saved(a));
        ASSERT_EQ(Screen(b), Screen(a));
        if (a.Shown("eventPlane")) ++savedWithEventOpen;
        if (a.Shown("map")) {
            ++savedOnTheMap;
            EXPECT_EQ(b.node("backdrop")->scale(), a.node("backdrop")->scale());
            EXPECT_EQ(b.world().FindAs<host::ui::Image>("backdrop")->color(),
                      a.world().FindAs<host::ui::Image>("backdrop")->color());
        }
        EXPECT_EQ(b.TextOf("fireButtonText"), a.TextOf("fireButtonText"));
        EXPECT_EQ(b.TextOf("houseButtonText"), a.TextOf("houseButtonText"));

        // Nothing that happened once happens again: no rule fires anew on loading. The
        // log holds its opening line and the last messages the save brought, no more.
        b.game->Frame();
        std::vector<std::string> restored = {ChatPanel::kOpeningLine};
        const std::size_t kept = std::min<std::size_t>(a.Log().size(), 100);
        for (const std::string& text : Texts(a.Log(), a.Log().size() - kept)) restored.push_back(text);
        EXPECT_EQ(Texts(b.Log(), 0), restored);

        // From the same draws on, both games answer the player alike.
        a.world().random().Seed(100 + round);
        b.world().random().Seed(100 + round);
        const std::size_t logA = a.Log().size(), logB = b.Log().size();
        PressInBoth(a, b);
        EXPECT_EQ(Saved(b), Saved(a));
        EXPECT_EQ(Texts(b.Log(), logB), Texts(a.Log(), logA));
    }
    // The game went far enough for the save to have covered something.
    EXPECT_EQ(a.Get("Unlock.isTannery"), "true");
    EXPECT_EQ(a.Get("CountdownTimerCheck.isStart"), "true");
    EXPECT_GT(savedWithEventOpen, 0);
    EXPECT_GT(savedOnTheMap, 0);
    EXPECT_TRUE(a.Shown("rucksack"));
}

CountdownTimerCheck& Clock(GameUnderTest& g) {
    return *g.node("game")->GetBehaviour<CountdownTimerCheck>();
}

TEST(SavedGame, OpenEventCanBeAnsweredAndClosedAfterLoading) {
    GameUnderTest a = StartGame();
    a.game->Frame();
    Clock(a).RaiseEvent();
    ASSERT_TRUE(a.Shown("eventPlane"));
    const std::string title = a.TextOf("eventPlaneText");
    ASSERT_FALSE(title.empty());

    GameUnderTest b = Reload(a, 1, false);
    EXPECT_TRUE(b.Shown("eventPlane"));
    EXPECT_EQ(b.TextOf("eventPlaneText"), title);
    EXPECT_EQ(b.TextOf("eventDescriptiveText"), a.TextOf("eventDescriptiveText"));
    EXPECT_EQ(b.TextOf("eventButton01Text"), a.TextOf("eventButton01Text"));
    EXPECT_EQ(b.TextOf("eventButton02Text"), a.TextOf("eventButton02Text"));
    EXPECT_FALSE(b.Shown("CloseEventPlane"));

    ASSERT_EQ(b.game->Press("ClickEventButton01"), "");
    EXPECT_TRUE(b.Shown("CloseEventPlane"));
    EXPECT_FALSE(b.Shown("ClickEventButton01"));

    // Answered before the save: only closing is left, under its own caption.
    GameUnderTest c = Reload(b, 1, false);
    EXPECT_TRUE(c.Shown("eventPlane"));
    EXPECT_FALSE(c.Shown("ClickEventButton01"));
    EXPECT_EQ(c.TextOf("eventButton03Text"), b.TextOf("eventButton03Text"));
    EXPECT_EQ(c.TextOf("eventDescriptiveText"), b.TextOf("eventDescriptiveText"));
    ASSERT_EQ(c.game->Press("CloseEventPlane"), "");
    EXPECT_FALSE(c.Shown("eventPlane"));
}

TEST(SavedGame, ButtonInItsCooldownIsReadyAfterLoading) {
    GameUnderTest a = StartGame();
    a.game->Frame();
    ASSERT_EQ(a.game->Press("ClickFireButton"), "");
    a.Seconds(0.5);  // long enough for the button's own start-up check to see it disabled
    ASSERT_EQ(a.game->Press("ClickFireButton"), "not interactable");

    GameUnderTest b = Reload(a, 1, false);
    EXPECT_EQ(b.game->Press("ClickFireButton"), "");
    EXPECT_EQ(b.Get("SlectButtonClick.fireCount"), "2");
    EXPECT_EQ(b.TextOf("fireButtonText"), "增加木柴");
}

TEST(SavedGame, BrokenSaveStartsANewGameAndSaysSo) {
    const std::vector<std::string> broken = {"not a save", "{\"game\": \"emberwaste\", \"version\": 1}", ""};
    const json fresh = Saved(*std::make_unique<GameUnderTest>(StartGame()));
    for (const std::string& document : broken) {
        GameUnderTest g = StartGame(1, false, document);
        EXPECT_FALSE(g.beginMessage.empty()) << document;
        EXPECT_EQ(Saved(g), fresh) << document;
        ASSERT_EQ(g.backend->keptAside.size(), 1u) << document;
        EXPECT_EQ(g.backend->keptAside[0], document);
        g.game->Frame();
        EXPECT_TRUE(g.Logged("天气阴沉，寒风不断，只有潮湿的地板上有一些碎纸和打火石"));
    }
}

TEST(SavedGame, NoSaveStartsANewGameQuietly) {
    GameUnderTest g = StartGame();
    EXPECT_EQ(g.beginMessage, "");
    EXPECT_EQ(g.Get("goods.woodNumber"), "5");
}

}  // namespace
