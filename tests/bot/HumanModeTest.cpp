// The bot playing as a person: a person's pace in fights, and a climb that a new
// game makes in a few hours.
#include <gtest/gtest.h>

#include <string>

#include "scene/Game.h"
#include "tools/bot/Campaign.h"
#include "tools/bot/Session.h"

namespace {

bot::Content RealContent() {
    bot::Content content;
    const std::string dir = EMBERWASTE_CONTENT_DIR;
    EXPECT_TRUE(scene::ReadTextFile(dir + "/settings.json", &content.settingsJson));
    EXPECT_TRUE(scene::ReadTextFile(dir + "/map.json", &content.mapJson));
    return content;
}

TEST(Session, InAFightThePressesComeAtTheModesPace) {
    std::string save;
    ASSERT_TRUE(scene::ReadTextFile(
        std::string(EMBERWASTE_SOURCE_DIR) + "/tests/sim/data/saved-in-a-fight.seed7.save.json", &save));
    const struct {
        bot::Mode mode;
        int pace;  // frames from one press to the next
    } cases[] = {{bot::Mode::Fast, bot::Session::kThumbFrames}, {bot::Mode::Human, 36}};
    for (const auto& c : cases) {
        std::string error;
        auto session = bot::Session::Start(RealContent(), 7, &save, c.mode, &error);
        ASSERT_TRUE(session) << error;
        session->Run(1);
        ASSERT_TRUE(session->Shown("attackPlane"));
        ASSERT_TRUE(session->Press("BoxingAttack"));
        for (int frame = 1; frame < c.pace; ++frame) {
            session->Run(1);
            EXPECT_FALSE(session->ThumbFree()) << frame;
        }
        session->Run(1);
        EXPECT_TRUE(session->ThumbFree());
    }
}

TEST(Campaign, AsAPersonANewGameReachesTheFirstEndingWithinFiveHoursAndThreeDeaths) {
    bot::Campaign campaign(RealContent(), 3, nullptr, false, bot::Mode::Human);
    std::string error;
    ASSERT_TRUE(campaign.Play(2, &error)) << error;
    const bot::Journal& journal = campaign.journal();
    ASSERT_FALSE(journal.endings.empty());
    EXPECT_EQ(journal.endings.front().flag, bot::kEndingGoals[0].flag);
    EXPECT_LE(journal.endings.front().seconds, 5 * 3600);
    EXPECT_LE(journal.endings.front().deaths, 3);
    // The core came from a guarded place, whose enemy it met on the way.
    EXPECT_FALSE(journal.foesMet.empty());
}

}  // namespace
