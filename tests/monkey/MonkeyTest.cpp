// The monkey's game is the simulator's: the script it writes down replays to the
// same state byte for byte, and the same seed plays the same game again. Ten game
// hours begun with stocks to spend take the walker out onto the map and into fights.
#include <gtest/gtest.h>

#include <string>

#include "host/World.h"
#include "scene/Game.h"
#include "tools/monkey/Monkey.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

monkey::MonkeyOptions RichOptions(std::uint64_t seed) {
    monkey::MonkeyOptions options;
    options.seed = seed;
    options.rich = true;
    EXPECT_TRUE(scene::ReadTextFile(EMBERWASTE_CONTENT_DIR "/settings.json", &options.settingsJson));
    EXPECT_TRUE(scene::ReadTextFile(EMBERWASTE_CONTENT_DIR "/map.json", &options.mapJson));
    return options;
}

monkey::MonkeyReport Play(const monkey::MonkeyOptions& options, double hours) {
    monkey::Monkey m;
    std::string error;
    EXPECT_TRUE(m.Begin(options, &error)) << error;
    return m.Run(hours);
}

TEST(Monkey, SameSeedAndScriptGiveTheSameStateAfterTenGameHours) {
    // Determinism needs no sanitizer, and the soak runs the monkey under them.
    if (kSanitized) GTEST_SKIP() << "played in the plain builds";
    const monkey::MonkeyOptions options = RichOptions(3);
    const monkey::MonkeyReport played = Play(options, 10);
    ASSERT_EQ(played.finding, "");
    EXPECT_GE(played.gameHours, 10);
    EXPECT_GT(played.departures, 0);
    EXPECT_GT(played.fights, 0);
    EXPECT_GT(played.loads, 0);
    ASSERT_FALSE(played.lastState.empty());
    EXPECT_EQ(monkey::Monkey::Replay(options, played.lastSeed, played.lastScript), played.lastState);
}

TEST(Monkey, SameSeedPlaysTheSameGame) {
    const monkey::MonkeyOptions options = RichOptions(8);
    const monkey::MonkeyReport first = Play(options, 0.5), second = Play(options, 0.5);
    ASSERT_EQ(first.finding, "");
    EXPECT_EQ(first.lastScript, second.lastScript);
    EXPECT_EQ(first.lastState, second.lastState);
    monkey::MonkeyOptions other = options;
    other.seed = 9;
    EXPECT_NE(Play(other, 0.5).lastScript, first.lastScript);
}

// The checks catch what they are there for: a panel that offers nothing to press
// for longer than a cooldown lasts, and a walker off the map.
TEST(Monkey, ChecksFindAStrandedPanelAndAWalkerOffTheMap) {
    monkey::Monkey m;
    std::string error;
    ASSERT_TRUE(m.Begin(RichOptions(1), &error)) << error;
    host::World& world = m.game().world();
    ASSERT_EQ(m.CheckNow(), "");

    // The event panel shown with every choice hidden.
    host::Object* panel = world.Find("eventPlane");
    panel->SetActive(true);
    for (const char* id : {"ClickEventButton01", "ClickEventButton02", "CloseEventPlane"})
        world.Find(id)->SetActive(false);
    EXPECT_EQ(m.CheckNow(), "");
    for (int i = 0; i < 30 * 60; ++i) m.game().Frame();
    EXPECT_EQ(m.CheckNow(), "") << "a panel may wait out a cooldown";
    for (int i = 0; i < 31 * 60; ++i) m.game().Frame();
    EXPECT_EQ(m.CheckNow(), "the panel eventPlane offers nothing to press for 61 s");
    world.Find("CloseEventPlane")->SetActive(true);
    EXPECT_EQ(m.CheckNow(), "");

    world.Find("player")->SetPosition({0, 25, 0});
    EXPECT_EQ(m.CheckNow().rfind("outside its sense: Player.position", 0), 0u) << m.CheckNow();
}

}  // namespace
