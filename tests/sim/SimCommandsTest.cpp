// The interpreter driven in-process against a small stand-in for the game, so that
// each command's answer and each kind of bad line can be pinned without the scene.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "host/FloatText.h"
#include "host/Ui.h"
#include "scene/Game.h"
#include "tools/sim/SimCommands.h"

namespace {

// Each node serves one kind of answer, and the tests' expected strings repeat the values set here,
// so a change in the constructor has to be carried over to them.
class FakeGame : public scene::Game {
public:
    FakeGame() {
        auto& root = world_.Create<host::Object>("root");
        auto& fire = world_.Create<host::ui::Button>("fire", &root, "ClickFireButton");
        // The caption hangs under the button: the text command is expected to answer 点火 when asked
        // for the button's id.
        world_.Create<host::ui::Text>("caption", &fire, "fireButtonText").SetText("点火");
        fire.AddListener([this] { ++fires; });
        world_.Create<host::ui::Button>("locked", &root, "locked").SetInteractable(false);
        world_.Create<host::ui::Button>("hiddenButton", &root, "hiddenButton").SetActive(false);
        world_.Create<host::ui::Button>("quit", &root, "quit").AddListener([this] { world_.RequestQuit(); });
        world_.Create<host::ui::Text>("woodText", &root, "woodText").SetText("12");
        auto& map = world_.Create<host::Object>("map", &root, "map");
        // A child's position is relative to its parent: the player at 0.5, -3 under a map at 1, 2
        // is reported by pos as 1.5 -1 0.
        map.SetPosition({1, 2, 0});
        world_.Create<host::Object>("player", &map, "player").SetPosition({0.5f, -3, 0});
        log = &world_.Create<host::ui::ScrollLog>("log", &root, "log");
        for (const char* m : {"一", "二", "<color=#FFEE66>三"}) log->AddBubble(m);
        world_.saveStore().RegisterFloat("goods.woodNumber", &wood);
        world_.saveStore().RegisterString("SlectButtonClick.dialogue", &dialogue);
        // The backend starts without a save, so load is refused until save has run, and nothing is
        // left on disk.
        world_.saveStore().SetBackend(std::make_unique<host::MemorySaveBackend>());
    }
    std::string Begin() override { return {}; }
    // A load builds a new stand-in and restores the save into it, as the game does.
    std::unique_ptr<scene::Game> Restore(host::SaveStore::LoadResult* result, std::string* message) override {
        auto game = std::make_unique<FakeGame>();
        // The backend moves to the new game before Load, which reads from it. When nothing is
        // loaded it moves back, so that the game that stays keeps its save, and the caller gets
        // null.
        game->world_.saveStore().SetBackend(world_.saveStore().TakeBackend());
        *result = game->world_.saveStore().Load(message);
        if (*result == host::SaveStore::LoadResult::Loaded) return game;
        world_.saveStore().SetBackend(game->world_.saveStore().TakeBackend());
        return nullptr;
    }
    std::unique_ptr<scene::Game> RestoreFrom(const std::string&, std::string* error, std::string*) override {
        *error = "not here";
        return nullptr;
    }
    void Frame() override { world_.Frame(); }
    // An empty string means the press was carried out; any other is the reason it was not, which
    // the press command prints after "refused: ".
    std::string Press(const std::string& id) override {
        auto* b = world_.FindAs<host::ui::Button>(id);
        if (!b) return "no such button";
        std::string why = b->RefusalReason();
        if (why.empty()) b->Press();
        return why;
    }
    bool Save() override { return world_.saveStore().Save(); }
    host::World& world() override { return world_; }
    bool developerMode() const override { return false; }

    host::World world_;
    host::ui::ScrollLog* log = nullptr;
    float wood = 2.5f;
    std::string dialogue;
    int fires = 0;
};

// SimCommands is handed held itself, so a load can put another game in its place; a reference
// taken from game() must not be used after that. The cast holds because Restore makes FakeGames
// too.
struct Session {
    std::unique_ptr<scene::Game> held = std::make_unique<FakeGame>();
    FakeGame& game() { return static_cast<FakeGame&>(*held); }
    std::ostringstream out;
    int status = -1;

    // Each call empties the output but keeps the game, so a test can run some commands, look at
    // the world and run more.
    std::string operator()(const std::string& script) {
        out.str("");
        std::istringstream in(script);
        sim::SimCommands commands(held, out);
        status = commands.RunScript(in);
        return out.str();
    }
};

// Every case gets its own session, so no command sees what an earlier one changed. A refusal is an
// ordinary answer and leaves status 0. A log count above the three messages prints them all, and
// log 0 prints nothing, not even ok.
TEST(SimCommands, AnswersEachCommand) {
    struct Case {
        const char* line;
        const char* answer;
    } cases[] = {
        {"press ClickFireButton", "ok\n"},
        {"press locked", "refused: not interactable\n"},
        {"press hiddenButton", "refused: hidden\n"},
        {"press nowhere", "refused: no such button\n"},
        {"get goods.woodNumber", "2.5\n"},
        {"text woodText", "12\n"},
        {"text ClickFireButton", "点火\n"},
        {"shown hiddenButton", "false\n"},
        {"shown woodText", "true\n"},
        {"enabled locked", "false\n"},
        {"enabled ClickFireButton", "true\n"},
        {"pos player", "1.5 -1 0\n"},
        {"log", "<color=#FFEE66>三\n"},
        {"log 2", "二\n<color=#FFEE66>三\n"},
        {"log 99", "一\n二\n<color=#FFEE66>三\n"},
        {"log 0", ""},
        {"state", "{\"SlectButtonClick.dialogue\":\"\",\"goods.woodNumber\":2.5}\n"},
        {"save", "ok\n"},
        {"frames 3", "ok\n"},
        {"wait 0.5", "ok\n"},
    };
    for (const Case& c : cases) {
        Session run;
        EXPECT_EQ(run(c.line), c.answer) << c.line;
        EXPECT_EQ(run.status, 0) << c.line;
    }
}

TEST(SimCommands, IdsListsEveryNodeInOrder) {
    Session run;
    std::string out = run("ids");
    std::string expected;
    for (const host::Object* o : run.game().world().objects()) expected += o->id() + "\n";
    EXPECT_EQ(out, expected);
    // Two empty strings would also be equal above, so a known node is looked for. The line ends
    // around it keep a longer id from matching.
    EXPECT_NE(out.find("\nplayer\n"), std::string::npos);
}

TEST(SimCommands, PressRunsTheButtonOnce) {
    Session run;
    run("press ClickFireButton\npress locked\n");
    EXPECT_EQ(run.game().fires, 1);
}

// Seconds become frames at sixty a second, rounded to the nearest: 0.009 is 0.54 of a frame and
// runs one, 0.008 is 0.48 and runs none.
TEST(SimCommands, WaitRunsRoundedFrames) {
    struct Case {
        const char* line;
        long long frames;
    } cases[] = {{"wait 5", 300},   {"wait 0.5", 30}, {"wait 0.009", 1},
                 {"wait 0.008", 0}, {"frames 7", 7},  {"wait 0", 0}};
    for (const Case& c : cases) {
        Session run;
        run(c.line);
        EXPECT_EQ(run.game().world().frameCount(), c.frames) << c.line;
    }
}

// The # inside the colour tag belongs to the value, while the one after a space starts a comment
// and is cut off together with that space. The value runs over several words, so the blank between
// them is kept.
TEST(SimCommands, SetWritesValuesAndKeepsColourTags) {
    Session run;
    EXPECT_EQ(run("set goods.woodNumber 0.1\nget goods.woodNumber\n"
                  "set SlectButtonClick.dialogue <color=#FF5858>木头 不足 # a comment\n"
                  "get SlectButtonClick.dialogue\n"),
              "ok\n0.1\nok\n<color=#FF5858>木头 不足\n");
    EXPECT_EQ(run.game().dialogue, "<color=#FF5858>木头 不足");
}

// Were the carriage return not dropped, the last line would ask for an id that does not exist and
// end in an error.
TEST(SimCommands, SkipsCommentsAndBlankLines) {
    Session run;
    EXPECT_EQ(run("# opening\n\n   \nget goods.woodNumber # wood\n\t# indented\r\ntext woodText\r\n"),
              "2.5\n12\n");
    EXPECT_EQ(run.status, 0);
}

// Unlike a refusal, a bad line leaves status 2. The two limits agree: 86400 seconds at sixty
// frames each are 5184000 frames, and the cases go just past them.
TEST(SimCommands, BadLineStopsTheRunNamingTheLine) {
    struct Case {
        const char* line;
        const char* what;
    } cases[] = {
        {"dance", "unknown command: dance"},
        {"get goods.nothing", "unknown key: goods.nothing"},
        {"set goods.nothing 1", "unknown key: goods.nothing"},
        {"set goods.woodNumber lots", "not a number: lots"},
        {"text nowhere", "unknown id: nowhere"},
        {"shown nowhere", "unknown id: nowhere"},
        {"enabled nowhere", "unknown id: nowhere"},
        {"enabled woodText", "not a button: woodText"},
        {"pos nowhere", "unknown id: nowhere"},
        {"text map", "no text: map"},
        {"wait abc", "not a number of seconds: abc"},
        {"wait -1", "not a number of seconds: -1"},
        {"wait nan", "not a number of seconds: nan"},
        {"wait 0x10", "not a number of seconds: 0x10"},
        {"frames 1.5", "not a number of frames: 1.5"},
        {"frames -2", "not a number of frames: -2"},
        // Years of frames would never finish: a long run waits in steps of a game day.
        {"wait 1e13", "wait: at most 86400 seconds at a time, not 1e13"},
        {"wait 86400.01", "wait: at most 86400 seconds at a time, not 86400.01"},
        {"frames 5184001", "frames: at most 5184000 at a time, not 5184001"},
        {"frames 99999999999999999999", "not a number of frames: 99999999999999999999"},
        {"tap 1 x", "not a number: x"},
        {"log -1", "not a number of messages: -1"},
        {"press", "press: expected 1 argument(s), got 0"},
        {"wait 1 2", "wait: expected 1 argument(s), got 2"},
    };
    for (const Case& c : cases) {
        Session run;
        // The bad line comes third, behind a command and a comment, so the number shows that
        // comment lines are counted. The frames 5 after it would raise frameCount if the script
        // went on.
        std::string out = run(std::string("get goods.woodNumber\n# note\n") + c.line + "\nframes 5\n");
        EXPECT_EQ(out, std::string("2.5\nerror: line 3: ") + c.what + "\n") << c.line;
        EXPECT_EQ(run.status, 2) << c.line;
        EXPECT_EQ(run.game().world().frameCount(), 0) << "the run goes on after: " << c.line;
    }
}

// The press is answered first, then the run reports quit and drops the remaining lines; this
// counts as a normal end.
TEST(SimCommands, QuitEndsTheRun) {
    Session run;
    EXPECT_EQ(run("press quit\nframes 5\n"), "ok\nquit\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.game().world().frameCount(), 0);
}

// Tap only queues the press: it shows in the next frame and is gone in the one after. The world
// reference stays valid across the runs because none of them loads.
TEST(SimCommands, TapPressesThePointerAtTheMapPointInTheNextFrame) {
    Session run;
    host::World& world = run.game().world();
    world.camera().position = {3, -1, 0};
    EXPECT_EQ(run("tap 4.5 2"), "ok\n");
    EXPECT_FALSE(world.input().GetMouseButtonDown());
    run("frames 1");
    ASSERT_TRUE(world.input().GetMouseButtonDown());
    host::Vec3 p = world.camera().ScreenToWorldPoint(world.input().mousePosition());
    EXPECT_EQ(p.x, 4.5f);
    EXPECT_EQ(p.y, 2.0f);
    run("frames 1");
    EXPECT_FALSE(world.input().GetMouseButtonDown());
}

// The walker converts the press back through the camera it follows: the point it
// gets is the point tapped, exactly for the points scripts name, and within a float
// or two where the camera's rounding allows no better.
TEST(SimCommands, TapGivesBackTheMapPointWhereverTheCameraLooks) {
    struct Case {
        host::Vec3 camera;
        float x, y;
        bool exact;
    };
    const Case cases[] = {
        {{0, 1, 0}, 0, 5, true},
        {{0, 1, 0}, -20.5f, 19.5f, true},
        {{-7.25f, 3, 0}, 0, 0, true},
        {{0, 2.999998f, 0}, 0, 5, false},
        {{12.3f, -4.7f, 0}, 0.1f, -9.9f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.y));
        Session run;
        host::World& world = run.game().world();
        world.camera().position = c.camera;
        run("tap " + host::FloatText(c.x) + " " + host::FloatText(c.y) + "\nframes 1");
        host::Vec3 p = world.camera().ScreenToWorldPoint(world.input().mousePosition());
        if (c.exact) {
            EXPECT_EQ(p.x, c.x);
            EXPECT_EQ(p.y, c.y);
        } else {
            // Near 9.9 neighbouring floats are about 1e-6 apart, so 4e-6 leaves room for a few
            // steps.
            EXPECT_NEAR(p.x, c.x, 4e-6);
            EXPECT_NEAR(p.y, c.y, 4e-6);
        }
    }
}

// The get after load goes to the game Restore built, which took over the backend with the save;
// the 9 stays behind in the old game.
TEST(SimCommands, SaveThenLoadRestoresValues) {
    Session run;
    EXPECT_EQ(run("save\nset goods.woodNumber 9\nload\nget goods.woodNumber\n"), "ok\nok\nok\n2.5\n");
}

TEST(SimCommands, LoadWithoutASaveIsRefused) {
    Session run;
    EXPECT_EQ(run("load"), "refused: no save\n");
    EXPECT_EQ(run.status, 0);
}

}  // namespace
