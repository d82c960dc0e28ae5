// A save restored into a game in play (the simulator's `load`, the page's import)
// gives the game that a fresh start with that save gives: the same state and the
// same messages, frame after frame, whatever the game in play was doing. A load
// applied in place would keep the running game's routines (the story stepping
// twice, the fire cooling twice as fast) or start none.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ExpeditionFixture.h"
#include "game/Scripts/CountdownTimerCheck.h"
#include "host/Crc32.h"

namespace {

std::vector<std::string> Texts(GameUnderTest& g) {
    std::vector<std::string> texts;
    for (const auto& bubble : g.Log()) texts.push_back(bubble.text);
    return texts;
}

void RaiseEvent(GameUnderTest& g) {
    g.node("game")->GetBehaviour<CountdownTimerCheck>()->RaiseEvent();
}

// The states a game can be in when a save is made or restored into it.
void NewGame(Expedition& g) {
    g.Seconds(3);
}
void FireLit(Expedition& g) {
    ASSERT_EQ(g.Press("ClickFireButton"), "");
    g.Seconds(95);
}
void EventOpen(Expedition& g) {
    FireLit(g);
    RaiseEvent(g);
    ASSERT_TRUE(g.Shown("eventPlane"));
}
void InAFight(Expedition& g) {
    ASSERT_EQ(g.Press("ClickFireButton"), "");
    g.Seconds(20);
    g.Depart();
    g.MeetAnEnemy();
    g.Seconds(2);
    ASSERT_TRUE(g.Shown("attackPlane"));
}
void OnTheMap(Expedition& g) {
    ASSERT_EQ(g.Press("ClickFireButton"), "");
    g.Depart();
    g.Walk(0, 4);
}

struct Case {
    const char* name;
    std::function<void(Expedition&)> saved, running;
};

const Case kCases[] = {
    {"SavedBeforeTheFireIntoALitGame", NewGame, FireLit},
    {"SavedWithTheClockRunningIntoAnUnlitGame", FireLit, NewGame},
    {"SavedMidFightIntoTheVillage", InAFight, FireLit},
    {"SavedMidEventIntoAnExpedition", EventOpen, OnTheMap},
    {"SavedOnTheMapIntoAFight", OnTheMap, InAFight},
};

// Plays both games side by side and checks them alike every few seconds.
void ExpectAlike(GameUnderTest& restored, GameUnderTest& fresh, const std::string& name) {
    for (int check = 0; check < 24; ++check) {
        ASSERT_EQ(restored.world().saveStore().StateJson(), fresh.world().saveStore().StateJson())
            << name << ", after " << check * 5 << " s";
        ASSERT_EQ(Texts(restored), Texts(fresh)) << name << ", after " << check * 5 << " s";
        restored.Seconds(5);
        fresh.Seconds(5);
    }
}

TEST(GameRestore, GivesTheGameAFreshStartWithTheSaveGives) {
    for (const Case& c : kCases) {
        Expedition saving;
        c.saved(saving);
        const std::string save = saving.world().saveStore().Export();

        Expedition running;
        c.running(running);
        running.backend->document = save;
        host::SaveStore::LoadResult result = host::SaveStore::LoadResult::NoSave;
        std::string message;
        std::unique_ptr<scene::Game> restored = running.game->Restore(&result, &message);
        ASSERT_TRUE(restored) << c.name << ": " << message;
        EXPECT_EQ(result, host::SaveStore::LoadResult::Loaded) << c.name;
        EXPECT_EQ(message, "") << c.name;
        GameUnderTest fromLoad{std::move(restored), running.backend, ""};

        GameUnderTest fresh = StartGame(1, false, save);
        ExpectAlike(fromLoad, fresh, c.name);

        // An import of the same text is the same restore.
        Expedition importing;
        c.running(importing);
        std::string error;
        GameUnderTest fromImport{importing.game->RestoreFrom(save, &error, &message), importing.backend, ""};
        ASSERT_TRUE(fromImport.game) << c.name << ": " << error;
        GameUnderTest freshAgain = StartGame(1, false, save);
        ExpectAlike(fromImport, freshAgain, std::string(c.name) + " (import)");
    }
}

TEST(GameRestore, KeepsTheGameInPlayWhenThereIsNothingToRestore) {
    struct Refused {
        const char* name;
        std::optional<std::string> document;
        host::SaveStore::LoadResult result;
    };
    const Refused kRefused[] = {
        {"NoSave", std::nullopt, host::SaveStore::LoadResult::NoSave},
        {"NotJson", std::string("{\"game\": "), host::SaveStore::LoadResult::Broken},
    };
    for (const Refused& r : kRefused) {
        Expedition g;
        FireLit(g);
        const std::string before = g.world().saveStore().StateJson();
        g.backend->document = r.document;
        host::SaveStore::LoadResult result = host::SaveStore::LoadResult::Loaded;
        std::string message;
        EXPECT_FALSE(g.game->Restore(&result, &message)) << r.name;
        EXPECT_EQ(result, r.result) << r.name;
        EXPECT_EQ(g.world().saveStore().StateJson(), before) << r.name;
        // The game in play still has its backend and its routines.
        EXPECT_TRUE(g.game->Save()) << r.name;
        g.Seconds(60);
        EXPECT_NE(g.world().saveStore().StateJson(), before) << r.name;
    }

    Expedition g;
    FireLit(g);
    const std::string before = g.world().saveStore().StateJson();
    std::string error, message;
    EXPECT_FALSE(g.game->RestoreFrom("{\"game\": \"something else\"}", &error, &message));
    EXPECT_EQ(error, "不是本游戏的存档");
    EXPECT_EQ(g.world().saveStore().StateJson(), before);
    EXPECT_TRUE(g.game->Save());
}

TEST(GameRestore, SaysWhatTheImportMended) {
    Expedition saving;
    FireLit(saving);
    nlohmann::json document = nlohmann::json::parse(saving.world().saveStore().Export());
    document["values"]["goods.furNumber"] = -5;
    document.erase("crc32");
    document["crc32"] = host::Crc32(document.dump());

    Expedition running;
    std::string error, message;
    GameUnderTest restored{running.game->RestoreFrom(document.dump(), &error, &message), running.backend, ""};
    ASSERT_TRUE(restored.game) << error;
    EXPECT_NE(message.find("goods.furNumber"), std::string::npos) << message;
    EXPECT_EQ(restored.Get("goods.furNumber"), "0");
}

}  // namespace
