// The page builds the game a piece at a time; what it gets must be the game that
// Game::Create builds at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scene/Game.h"
#include "tests/scene/SceneFixture.h"

namespace {

scene::GameOptions Options(std::string settingsJson = RealSettings()) {
    scene::GameOptions options;
    options.seed = 7;
    options.settingsJson = std::move(settingsJson);
    options.mapJson = TestMapJson();
    return options;
}

std::vector<std::string> Ids(host::World& world) {
    std::vector<std::string> ids;
    for (const host::Object* o : world.objects()) ids.push_back(o->id());
    return ids;
}

// A few minutes of play, then the save: the same text means the same game.
std::string PlayedSave(scene::Game& game) {
    game.Begin();
    for (const char* button : {"ClickFireButton", "ClickFireButton", "ClickFireButton"}) {
        EXPECT_EQ(game.Press(button), "") << button;
        for (int frame = 0; frame < 60 * 40; ++frame) game.Frame();
    }
    return game.world().saveStore().Export();
}

TEST(GameBuild, PieceByPieceBuildsTheGameCreateBuilds) {
    std::string error;
    std::unique_ptr<scene::Game> whole = scene::Game::Create(Options(), &error);
    ASSERT_TRUE(whole) << error;

    scene::GameBuild build(Options());
    int pieces = 1;
    while (build.Next()) ++pieces;
    EXPECT_GT(pieces, 2);
    std::unique_ptr<scene::Game> stepped = build.Take(&error);
    ASSERT_TRUE(stepped) << error;

    EXPECT_EQ(Ids(stepped->world()), Ids(whole->world()));
    EXPECT_EQ(PlayedSave(*stepped), PlayedSave(*whole));
    EXPECT_EQ(build.Take(&error), nullptr);  // handed over once
}

TEST(GameBuild, BrokenContentStopsAtItsPieceWithCreatesError) {
    const std::string broken = "{\"fireTime\": 30,";
    std::string createError;
    EXPECT_EQ(scene::Game::Create(Options(broken), &createError), nullptr);

    scene::GameBuild build(Options(broken));
    EXPECT_FALSE(build.Next());
    std::string error;
    EXPECT_EQ(build.Take(&error), nullptr);
    EXPECT_EQ(error, createError);
    EXPECT_FALSE(error.empty());
}

// The map is read in two pieces, its text and then its content: either one's fault
// stops the build with the error Create gives.
TEST(GameBuild, BrokenMapStopsTheBuildWithCreatesError) {
    const char* broken[] = {
        "{\"places\": [",                            // not JSON
        "{\"fog\": {\"tile\": 1}, \"places\": []}",  // JSON, but no map
    };
    for (const char* map : broken) {
        scene::GameOptions whole = Options();
        whole.mapJson = map;
        std::string createError;
        EXPECT_EQ(scene::Game::Create(std::move(whole), &createError), nullptr) << map;

        scene::GameOptions stepped = Options();
        stepped.mapJson = map;
        scene::GameBuild build(std::move(stepped));
        while (build.Next()) {
        }
        std::string error;
        EXPECT_EQ(build.Take(&error), nullptr) << map;
        EXPECT_EQ(error, createError) << map;
        EXPECT_NE(error.find("content/map.json"), std::string::npos) << error;
    }
}

TEST(GameBuild, TakeBuildsWhatIsLeft) {
    scene::GameBuild build(Options());
    ASSERT_TRUE(build.Next());
    std::string error;
    std::unique_ptr<scene::Game> game = build.Take(&error);
    ASSERT_TRUE(game) << error;
    EXPECT_TRUE(game->world().Find("ClickFireButton"));
}

}  // namespace
