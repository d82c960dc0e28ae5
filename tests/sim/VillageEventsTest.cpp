// Random village events and their choices, driven in-process through the
// simulator's commands on the real scene, so that a test can react to what the
// game raises (close a panel as soon as it opens, or leave it open).
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "scene/Game.h"
#include "tools/sim/SimCommands.h"

namespace {

class LiveGame {
public:
    explicit LiveGame(std::uint64_t seed) {
        scene::GameOptions options;
        options.seed = seed;
        EXPECT_TRUE(scene::ReadTextFile(EMBERWASTE_CONTENT_DIR "/settings.json", &options.settingsJson));
        // The tests' own map: which places the events reveal is checked by group.
        EXPECT_TRUE(
            scene::ReadTextFile(EMBERWASTE_SOURCE_DIR "/tests/scene/data/map.json", &options.mapJson));
        std::string error;
        game_ = scene::Game::Create(std::move(options), &error);
        EXPECT_TRUE(game_) << error;
        game_->Begin();
        commands_ = std::make_unique<sim::SimCommands>(game_, out_);
    }

    // One command's answer, without its line end.
    std::string Ask(const std::string& line) {
        out_.str("");
        EXPECT_EQ(commands_->RunLine(line, 1), sim::Outcome::Continue) << line << ": " << out_.str();
        std::string answer = out_.str();
        if (!answer.empty() && answer.back() == '\n') answer.pop_back();
        return answer;
    }
    void Do(const std::string& line) { EXPECT_EQ(Ask(line), "ok") << line; }
    int Int(const std::string& key) { return std::stoi(Ask("get " + key)); }
    bool PanelOpen() { return Ask("shown eventPlane") == "true"; }
    double Now() const { return game_->world().time(); }

    // Runs frames until an event panel opens; false if none did within the time.
    bool RunUntilEvent(double seconds) {
        double end = Now() + seconds;
        while (Now() < end) {
            game_->Frame();
            if (game_->world().Find("eventPlane")->activeSelf()) return true;
        }
        return false;
    }
    void Answer() {
        Do("press ClickEventButton02");
        if (PanelOpen()) Do("press CloseEventPlane");
        ASSERT_FALSE(PanelOpen());
    }
    // A village with a hut and the fire lit, so that events come.
    void LightAndBuild() {
        Do("press ClickFireButton");
        Do("set goods.frameHouse 1");
    }

private:
    std::unique_ptr<scene::Game> game_;
    std::ostringstream out_;
    std::unique_ptr<sim::SimCommands> commands_;
};

TEST(VillageEvents, NoneWithoutAHut) {
    LiveGame g(3);
    g.Do("press ClickFireButton");
    EXPECT_FALSE(g.RunUntilEvent(1800));
    EXPECT_EQ(g.Int("CountdownTimerCheck.eventNumber"), 0);
}

TEST(VillageEvents, ComeEvery100To179SecondsEveryThirdTheTravellerOr14) {
    LiveGame g(5);
    g.LightAndBuild();
    double last = -1;
    int specialPicks = 0;
    for (int raised = 1; raised <= 24; ++raised) {
        ASSERT_TRUE(g.RunUntilEvent(180)) << "event " << raised;
        if (last >= 0) {
            EXPECT_GE(g.Now() - last, 100 - 1e-9) << "event " << raised;
            EXPECT_LE(g.Now() - last, 179 + 1.0 / 60 + 1e-9) << "event " << raised;
        }
        last = g.Now();
        EXPECT_EQ(g.Int("CountdownTimerCheck.eventNumber"), raised % 3) << "event " << raised;
        if (raised % 3 == 0) {
            int id = g.Int("CountdownTimerCheck.eventId");
            EXPECT_TRUE(id == 0 || id == 14) << "event " << raised << " was " << id;
            ++specialPicks;
        }
        g.Answer();
    }
    EXPECT_EQ(specialPicks, 8);
}

TEST(VillageEvents, NoneWhileThePanelIsOpen) {
    LiveGame g(6);
    g.LightAndBuild();
    ASSERT_TRUE(g.RunUntilEvent(180));
    std::string title = g.Ask("text eventPlaneText");
    int id = g.Int("CountdownTimerCheck.eventId");
    // Several waits end while the event stays unanswered: none of them raises one.
    g.Do("wait 600");
    EXPECT_TRUE(g.PanelOpen());
    EXPECT_EQ(g.Int("CountdownTimerCheck.eventNumber"), 1);
    EXPECT_EQ(g.Int("CountdownTimerCheck.eventId"), id);
    EXPECT_EQ(g.Ask("text eventPlaneText"), title);
    g.Answer();
    double closed = g.Now();
    ASSERT_TRUE(g.RunUntilEvent(180));
    EXPECT_LE(g.Now() - closed, 179 + 1.0 / 60 + 1e-9);
    EXPECT_EQ(g.Int("CountdownTimerCheck.eventNumber"), 2);
}

TEST(VillageEvents, AlienGirlFirstThenThePantryNoises) {
    LiveGame g(7);
    g.LightAndBuild();
    std::vector<std::string> titles;
    for (int raised = 0; raised < 60 && titles.size() < 2; ++raised) {
        ASSERT_TRUE(g.RunUntilEvent(180));
        if (g.Int("CountdownTimerCheck.eventId") == 14) titles.push_back(g.Ask("text eventPlaneText"));
        g.Answer();
    }
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0], "异形少女");
    EXPECT_EQ(titles[1], "窸窸窣窣");
    EXPECT_EQ(g.Int("CountdownTimerCheck.eventId14"), 2);
}

// Opens an event panel, then makes it the event under test.
void OpenEvent(LiveGame& g, int id) {
    g.LightAndBuild();
    ASSERT_TRUE(g.RunUntilEvent(180));
    g.Do("set CountdownTimerCheck.eventId " + std::to_string(id));
}

TEST(EventChoices, PlagueWithoutMedicineLeavesSixteenOfForty) {
    LiveGame g(8);
    OpenEvent(g, 6);
    g.Do("set goods.drugNumber 3");
    g.Do("set goods.peopleNumber 40");
    const char* jobs[] = {"bacon",   "miner", "hunter",   "blacksmith", "steel",
                          "leather", "trap",  "ordnance", "sulfur"};
    for (const char* job : jobs) g.Do(std::string("set goods.") + job + "PeopleNumber 2");
    g.Do("press ClickEventButton01");
    EXPECT_EQ(g.Ask("log"), "<color=#FF0000>药品不足");
    EXPECT_EQ(g.Ask("text eventDescriptiveText"), "我们没有足够的药物，人都死光了。");
    EXPECT_EQ(g.Ask("get goods.peopleNumber"), "16");
    for (const char* job : jobs)
        EXPECT_EQ(g.Ask(std::string("get goods.") + job + "PeopleNumber"), "0") << job;
    EXPECT_EQ(g.Ask("get goods.drugNumber"), "3");
}

TEST(EventChoices, IgnoredRiverTakesTwoFromEachJobAboveTwo) {
    LiveGame g(9);
    OpenEvent(g, 8);
    g.Do("set goods.peopleNumber 30");
    g.Do("set goods.hunterPeopleNumber 3");
    g.Do("set goods.minerPeopleNumber 2");
    g.Do("press ClickEventButton02");
    EXPECT_EQ(g.Ask("get goods.hunterPeopleNumber"), "1");
    EXPECT_EQ(g.Ask("get goods.minerPeopleNumber"), "2");
    EXPECT_EQ(g.Ask("get goods.peopleNumber"), "18");
    EXPECT_EQ(g.Ask("text eventPlaneText"), "小河污染");
    EXPECT_EQ(g.Ask("shown CloseEventPlane"), "true");
    g.Do("press CloseEventPlane");
    EXPECT_FALSE(g.PanelOpen());
}

TEST(EventChoices, EachEventRevealsOnlyItsOwnPlace) {
    // The cave where the child was found, the spot on the relic's map, the ruins
    // behind the steel gate; no other event leads anywhere.
    const std::map<int, std::string> reveals = {{5, "map01"}, {10, "map02"}, {12, "map03"}};
    for (int id = 0; id <= 17; ++id) {
        SCOPED_TRACE("event " + std::to_string(id));
        LiveGame g(10);
        OpenEvent(g, id);
        g.Do("press ClickEventButton01");
        for (const char* place : {"map01", "map02", "map03"}) {
            const bool own = reveals.count(id) && reveals.at(id) == place;
            EXPECT_EQ(g.Ask(std::string("shown ") + place), own ? "true" : "false") << place;
        }
    }
}

}  // namespace
