// The real map can be played through: a new game reaches each ending in turn.
#include <gtest/gtest.h>

#include <string>

#include "scene/Game.h"
#include "tools/bot/Campaign.h"

namespace {

bot::Content RealContent() {
    bot::Content content;
    const std::string dir = EMBERWASTE_CONTENT_DIR;
    // EXPECT rather than ASSERT, since ASSERT's bare return does not compile in a function that
    // returns a value. An unreadable file is reported here and the campaign still starts.
    EXPECT_TRUE(scene::ReadTextFile(dir + "/settings.json", &content.settingsJson));
    EXPECT_TRUE(scene::ReadTextFile(dir + "/map.json", &content.mapJson));
    return content;
}

TEST(Campaign, ANewGameReachesTheFourEndingsInTheOrderOfTheirCores) {
    bot::Campaign campaign(RealContent(), 4, nullptr);
    std::string error;
    ASSERT_TRUE(campaign.Play(12, &error)) << error;

    const bot::Journal& journal = campaign.journal();
    ASSERT_EQ(journal.endings.size(), static_cast<std::size_t>(bot::kEndingCount));
    // Starting at 0 and moving up to each ending's time, the check asks for strictly later
    // endings, so two reached at the same second fail.
    double before = 0;
    for (int i = 0; i < bot::kEndingCount; ++i) {
        EXPECT_EQ(journal.endings[i].flag, bot::kEndingGoals[i].flag);
        EXPECT_GT(journal.endings[i].seconds, before) << journal.endings[i].flag;
        before = journal.endings[i].seconds;
    }
    EXPECT_GT(journal.fights, 0);
}

}  // namespace
