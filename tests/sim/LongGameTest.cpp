// A long scripted village game (the opening, builds, crafts, trades, events
// answered, packing, departure and the way back, saves and loads) against the
// answers it gave when it was recorded: the whole state at several points, the
// log and every node id. A change of structure must leave every line as it was.
// A change of behaviour on purpose records the answers anew:
//   emberwaste-sim --seed N tests/sim/data/long-game.sim > tests/sim/data/long-game.seedN.out
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/sim/SimProcess.h"

namespace {

const std::string kData = std::string(EMBERWASTE_SOURCE_DIR) + "/tests/sim/data/";

TEST(LongGame, GivesTheRecordedAnswersForTheSameSeed) {
    const std::string script = ReadFile(kData + "long-game.sim");
    ASSERT_FALSE(script.empty());
    for (const char* seed : {"1", "7"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        SimResult run = RunSim(script, {"--seed", seed});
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
