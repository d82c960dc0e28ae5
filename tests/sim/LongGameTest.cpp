// A long scripted village game (the opening, builds, crafts, trades, events
// answered, packing, departure and the walk home, saves and loads) against the
// answers it gave when it was recorded: the whole state at several points, the
// log and every node id. A change of structure must leave every line as it was.
// It plays on the real settings and the tests' own map, whatever the real map
// holds. A change of behaviour on purpose records the answers anew, from a folder
// holding content/settings.json and tests/scene/data/map.json:
//   emberwaste-sim --seed N --content DIR tests/sim/data/long-game.sim > tests/sim/data/long-game.seedN.out
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/sim/SimProcess.h"

namespace {

const std::string kData = std::string(EMBERWASTE_SOURCE_DIR) + "/tests/sim/data/";

TEST(LongGame, GivesTheRecordedAnswersForTheSameSeed) {
    const std::string script = ReadFile(kData + "long-game.sim");
    ASSERT_FALSE(script.empty());
    const std::string content = TempPath("long-game-content");
    ASSERT_EQ(std::system(("mkdir -p '" + content + "'").c_str()), 0);
    WriteFile(content + "/settings.json",
              ReadFile(std::string(EMBERWASTE_SOURCE_DIR) + "/content/settings.json"));
    WriteFile(content + "/map.json",
              ReadFile(std::string(EMBERWASTE_SOURCE_DIR) + "/tests/scene/data/map.json"));
    for (const char* seed : {"1", "7"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        SimResult run = RunSim(script, {"--seed", seed, "--content", content});
        ASSERT_EQ(run.status, 0) << run.err;
        SimResult recorded;
        recorded.out = ReadFile(kData + "long-game.seed" + seed + ".out");
        const std::vector<std::string> got = run.Lines(), want = recorded.Lines();
        ASSERT_FALSE(want.empty());
        // Line by line, so that a difference is reported where it starts.
        for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i)
            ASSERT_EQ(got[i], want[i]) << "answer line " << i + 1;
        EXPECT_EQ(got.size(), want.size());
    }
}

}  // namespace
