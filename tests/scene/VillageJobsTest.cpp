// The jobs never hold more villagers than there are: after deaths, the curers'
// shortcut or a save that says otherwise, workers leave their jobs, no gatherer is
// owed and no wood is burnt below zero.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "host/Crc32.h"

namespace {

using nlohmann::json;

const char* const kJobs[] = {"bacon",   "miner", "hunter",   "blacksmith", "steel",
                             "leather", "trap",  "ordnance", "sulfur"};

struct Village : GameUnderTest {
    Village() : GameUnderTest(StartGame()) { game->Frame(); }
    explicit Village(const std::string& save) : GameUnderTest(StartGame(1, false, save)) {}

    void Set(const std::string& key, const std::string& value) {
        std::string error;
        ASSERT_TRUE(world().saveStore().Set(key, value, &error)) << key << ": " << error;
    }
    float Number(const std::string& key) { return std::stof(Get(key)); }
    float Job(const std::string& job) { return Number("goods." + job + "PeopleNumber"); }
    float OnJobs() {
        float sum = 0;
        for (const char* job : kJobs) sum += Job(job);
        return sum;
    }
    // A village event raised as the clock raises it, answered with `choice`.
    void Answer(int eventId, const char* choice) {
        Set("CountdownTimerCheck.eventId", std::to_string(eventId));
        node("eventPlane")->SetActive(true);
        ASSERT_EQ(game->Press(choice), "");
        game->Frame();
    }
    // Nobody works who is not there, and the village's wood does not fall for it.
    void ExpectSound() {
        EXPECT_LE(OnJobs(), Number("goods.peopleNumber") + 2);
        EXPECT_GE(Number("goods.woodPeopleNumber"), 0);
        const float wood = Number("goods.woodNumber");
        Seconds(5);
        EXPECT_GE(Number("goods.woodNumber"), wood);
        EXPECT_EQ(TextOf("woodPeopleNumberText"), Get("goods.woodPeopleNumber"));
        for (const char* job : kJobs)
            EXPECT_EQ(TextOf(std::string(job) + "PeopleNumberText"),
                      Get(std::string("goods.") + job + "PeopleNumber"))
                << job;
    }
};

struct Case {
    const char* name;
    float people;
    std::vector<std::pair<const char*, float>> jobs;
    int eventId;
    const char* choice;
    float peopleAfter;
    std::vector<std::pair<const char*, float>> jobsAfter;  // every job that changes
};

TEST(VillageJobs, DeathsTakeFromTheOtherJobsWhenTheGatherersAndHuntersAreGone) {
    const Case cases[] = {
        // 30 less 6, less 12; neither 6 gatherers nor 6 hunters to lose.
        {"wolves",
         30,
         {{"bacon", 20}, {"steel", 10}, {"hunter", 2}},
         3,
         "ClickEventButton01",
         12,
         {{"hunter", 0}, {"steel", 0}, {"bacon", 14}}},
        {"wolves, hunters enough", 30, {{"hunter", 26}}, 3, "ClickEventButton01", 12, {{"hunter", 14}}},
        // 12 hunters leave with the 12 who go, and the last 2 of the others.
        {"the child left alone", 12, {{"hunter", 14}}, 5, "ClickEventButton02", 0, {{"hunter", 2}}},
        {"the child left alone, no hunters",
         12,
         {{"miner", 7}, {"trap", 7}},
         5,
         "ClickEventButton02",
         0,
         {{"miner", 0}, {"trap", 2}}},
        // Two of each job poisoned, then 12 more dead.
        {"the river ignored", 20, {{"sulfur", 22}}, 8, "ClickEventButton02", 8, {{"sulfur", 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Village v;
        v.Set("goods.peopleNumber", std::to_string(c.people));
        v.Set("goods.woodNumber", "100");
        for (const auto& [job, n] : c.jobs)
            v.Set(std::string("goods.") + job + "PeopleNumber", std::to_string(n));
        v.game->Frame();
        ASSERT_GE(v.Number("goods.woodPeopleNumber"), 0);
        std::vector<float> expected;
        for (const char* job : kJobs) expected.push_back(v.Job(job));
        for (const auto& [job, n] : c.jobsAfter)
            for (std::size_t i = 0; i < std::size(kJobs); ++i)
                if (std::string(kJobs[i]) == job) expected[i] = n;

        v.Answer(c.eventId, c.choice);
        EXPECT_EQ(v.Number("goods.peopleNumber"), c.peopleAfter);
        for (std::size_t i = 0; i < std::size(kJobs); ++i)
            EXPECT_EQ(v.Job(kJobs[i]), expected[i]) << kJobs[i];
        v.ExpectSound();
    }
}

// The shortcut adds a curer from another job when no gatherer is free; once all
// are curing it adds nobody.
TEST(VillageJobs, TheCurersShortcutNeverOwesAGatherer) {
    Village v;
    v.Set("goods.tannery", "1");
    v.Set("goods.hunterHouse", "1");
    v.Set("goods.peopleNumber", "2");
    v.Set("goods.hunterPeopleNumber", "4");
    v.game->Frame();
    ASSERT_EQ(v.game->Press("ClickPeopleButton"), "");
    v.game->Frame();
    ASSERT_TRUE(v.Shown("AddBaconPeople"));
    for (int press = 0; press < 6; ++press) {
        ASSERT_EQ(v.game->Press("AddBaconPeople"), "");
        v.game->Frame();
    }
    EXPECT_EQ(v.Job("bacon"), 4);
    EXPECT_EQ(v.Job("hunter"), 0);
    v.ExpectSound();
}

// Signs an edited save as the store does.
std::string Signed(json document) {
    document.erase("crc32");
    document["crc32"] = host::Crc32(document.dump(-1, ' ', false, json::error_handler_t::replace));
    return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

// A save from before: 98 curers for 82 people, gatherers owed and wood burnt far
// below zero. It loads with the workers let go and the wood at nothing, and says so.
TEST(VillageJobs, ASaveWhoseJobsOutnumberItsPeopleLoadsSound) {
    json save;
    {
        Village old;
        save = json::parse(old.world().saveStore().Export());
    }
    save["values"]["goods.peopleNumber"] = 82.0;
    save["values"]["goods.frameHouse"] = 20.0;
    save["values"]["goods.baconPeopleNumber"] = 98.0;
    save["values"]["goods.woodPeopleNumber"] = -14.0;
    save["values"]["goods.woodNumber"] = -1e9;
    Village v(Signed(save));
    EXPECT_NE(v.beginMessage, "");
    EXPECT_EQ(v.Job("bacon"), 84);
    EXPECT_EQ(v.Number("goods.woodNumber"), 0);
    v.game->Frame();
    EXPECT_EQ(v.TextOf("baconPeopleNumberText"), "84");
    EXPECT_EQ(v.TextOf("woodText"), "0");
    v.ExpectSound();
}

}  // namespace
