// The save a scripted game writes, byte for byte against the one it wrote when it
// was recorded: a grown village back from an expedition, and a game saved in the
// middle of a fight on the map. A change of how saves are written must leave every
// byte as it was; a change of the game on purpose records them anew, from a
// folder holding content/settings.json and tests/scene/data/map.json:
//   emberwaste-sim --seed N --content DIR --save tests/sim/data/NAME.seedN.save.json tests/sim/data/NAME.sim
#include <gtest/gtest.h>

#include <string>

#include "tests/sim/SimProcess.h"

namespace {

const std::string kData = std::string(EMBERWASTE_SOURCE_DIR) + "/tests/sim/data/";

TEST(SaveBytes, AreTheRecordedOnesForTheSameGame) {
    struct Case {
        const char* script;
        const char* seed;
    };
    const Case cases[] = {{"long-game", "1"}, {"saved-in-a-fight", "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.script) + " seed " + c.seed);
        const std::string recorded = ReadFile(kData + c.script + ".seed" + c.seed + ".save.json");
        ASSERT_FALSE(recorded.empty());
        const std::string save = TempPath(std::string(c.script) + ".save.json");
        SimResult run = RunSim(ReadFile(kData + c.script + ".sim"),
                               {"--seed", c.seed, "--content", TestContentDir(), "--save", save});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ReadFile(save), recorded);
    }
}

}  // namespace
