// The simulator as scripts and bots see it: a process with a command line, a
// script, its answers, its saves and its exit status.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/sim/SimProcess.h"

namespace {

using nlohmann::json;

// Ends every line with a newline, the last one too, so the result can be compared with a run's
// whole output.
std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

// The values a save holds, compared with a `state` line of another run.
void ExpectStateMatchesSave(const std::string& savePath, const std::string& stateLine) {
    // With exceptions off, bad JSON gives a discarded value that is not an object, so the checks
    // below report it instead of the parser throwing. The order in the first check matters:
    // "values" is looked up only once save is known to be an object.
    json save = json::parse(ReadFile(savePath), nullptr, false);
    json state = json::parse(stateLine, nullptr, false);
    ASSERT_TRUE(save.is_object() && save["values"].is_object()) << savePath;
    ASSERT_TRUE(state.is_object()) << stateLine;
    // Keeps an almost empty save from passing, since the loop below would then have little to
    // compare.
    EXPECT_GT(save["values"].size(), 50u);
    // Goes one way only: each saved value must be in the state, but keys found only in the state
    // are ignored. A key the state lacks reads as null and so differs from a saved number.
    for (const auto& [key, value] : save["values"].items()) EXPECT_EQ(state[key], value) << key;
}

TEST(Simulator, FireNeedsWoodAndTheTickBringsIt) {
    // A press without wood still answers "ok", because the button itself works; the refusal shows
    // only in the log. Five seconds then bring 3 wood, and lighting the fire takes 1, leaving 2.
    SimResult r = RunSim(
        "set goods.woodNumber 0\n"
        "press ClickFireButton\n"
        "log\n"
        "wait 5\n"
        "get goods.woodNumber\n"
        "text woodSpeedText\n"
        "press ClickFireButton\n"
        "log\n"
        "get SlectButtonClick.fireCount\n"
        "get goods.woodNumber\n"
        "text fireButtonText\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Join({"ok", "ok", "木头烧完了，去采集一些吧。", "ok", "3", "(3/5s)", "ok",
                           "火堆的光芒映过窗户射进了黑暗。", "1", "2", "增加木柴"}));
}

TEST(Simulator, AutosaveAfterTwoMinutesIsRestoredByLoad) {
    std::string path = TempPath("autosave.json");
    // The path given to --load does not exist yet, which starts a new game, and the autosave later
    // goes to that same path.
    SimResult early = RunSim("press ClickFireButton\nwait 119.9\n", {"--load", path});
    EXPECT_EQ(early.status, 0) << early.err;
    EXPECT_FALSE(FileExists(path)) << "nothing is saved before two minutes of play";

    // The state is printed at 119.99 seconds, and the single frame after it crosses the two
    // minutes and sets off the save. Printing it any earlier could let the values drift from those
    // saved.
    SimResult first = RunSim("press ClickFireButton\nwait 119.99\nstate\nframes 1\n", {"--load", path});
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_TRUE(FileExists(path));
    SimResult second =
        RunSim("state\nshown ClickCollectWoodButton\nget SlectButtonClick.isFire\n", {"--load", path});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.err, "");
    auto lines = second.Lines();
    ASSERT_EQ(lines.size(), 3u) << second.out;
    // Index 2 is the state line, after the answers to the press and the wait.
    ExpectStateMatchesSave(path, first.Lines().at(2));
    ExpectStateMatchesSave(path, lines[0]);
    EXPECT_EQ(lines[1], "true") << "shown states come back with the save";
    EXPECT_EQ(lines[2], "true");
}

TEST(Simulator, SaveOnExitIsWhatTheNextRunLoads) {
    std::string path = TempPath("exit-save.json");
    SimResult first =
        RunSim("press ClickFireButton\nwait 47\nset goods.furNumber 12.5\nstate\n", {"--save", path});
    ASSERT_EQ(first.status, 0) << first.err;
    // This run also saves on exit, so the file compared below is the second one. No time passes in
    // it, so it must still match the state the first run ended with.
    SimResult second = RunSim("state\nget goods.furNumber\n", {"--load", path, "--save", path});
    ASSERT_EQ(second.status, 0) << second.err;
    ExpectStateMatchesSave(path, first.Lines().back());
    ExpectStateMatchesSave(path, second.Lines().at(0));
    EXPECT_EQ(second.Lines().at(1), "12.5");
    EXPECT_TRUE(FileExists(path + ".bak")) << "the previous save is kept beside the new one";
}

TEST(Simulator, SaveThenLoadInOneRun) {
    std::string path = TempPath("in-run.json");
    // The file named by --save serves the script's own save and load commands as well. The stock
    // is changed to 1 in between, so the answer 77 can only come from the file.
    SimResult r =
        RunSim("set goods.woodNumber 77\nsave\nset goods.woodNumber 1\nload\nget goods.woodNumber\n",
               {"--save", path});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "ok\nok\nok\nok\n77\n");
}

TEST(Simulator, BrokenLoadFileStartsANewGameAndSaysSo) {
    std::string path = TempPath("broken.json");
    // The text breaks off after "values", so it is not valid JSON.
    WriteFile(path, "{\"game\": \"emberwaste\", \"values\": ");
    SimResult r = RunSim("get SlectButtonClick.fireCount\ntext fireButtonText\n", {"--load", path});
    // An unusable save is not an error of the run: the status stays 0 and the answers are those of
    // a new game.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "0\n点火\n");
    EXPECT_NE(r.err, "") << "the player is told that the save could not be used";
    EXPECT_TRUE(FileExists(path + ".broken")) << "the broken save is kept aside";
}

TEST(Simulator, BadLineEndsTheRunWithStatusTwo) {
    struct Case {
        const char* line;
        const char* what;
    } cases[] = {
        {"jump 3", "unknown command: jump"},
        {"get goods.noSuchStock", "unknown key: goods.noSuchStock"},
        {"text noSuchLabel", "unknown id: noSuchLabel"},
        {"wait soon", "not a number of seconds: soon"},
    };
    for (const Case& c : cases) {
        SimResult r = RunSim(std::string("text houseButtonText\n\n") + c.line + "\ntext houseButtonText\n");
        EXPECT_EQ(r.status, 2) << c.line;
        EXPECT_EQ(r.out, std::string("寒冷小黑屋\nerror: line 3: ") + c.what + "\n") << c.line;
    }
}

TEST(Simulator, CommandLineErrorsExitWithStatusTwo) {
    // Each folder has one fault: this one has a good map beside a setting of the wrong type, the
    // next has good settings and no map. The messages checked at the end can then be tied to one
    // file.
    std::string brokenContent = TempPath("content-broken");
    ASSERT_EQ(std::system(("mkdir -p '" + brokenContent + "'").c_str()), 0);
    WriteFile(brokenContent + "/settings.json", "{\"fireTime\": \"soon\"}");
    WriteFile(brokenContent + "/map.json", ReadFile(EMBERWASTE_SOURCE_DIR "/content/map.json"));
    std::string noMap = TempPath("content-without-map");
    ASSERT_EQ(std::system(("mkdir -p '" + noMap + "'").c_str()), 0);
    WriteFile(noMap + "/settings.json", ReadFile(EMBERWASTE_SOURCE_DIR "/content/settings.json"));
    const std::vector<std::vector<std::string>> cases = {
        {"--seed", "many"},           {"--bogus"},
        {TempPath("no-such-script")}, {"--content", TempPath("no-such-dir")},
        {"--content", brokenContent}, {"--content", noMap},
    };
    for (const auto& args : cases) {
        SimResult r = RunSim("get goods.woodNumber\n", args);
        EXPECT_EQ(r.status, 2) << args[0];
        // No answer at all may appear: the command line and the content are checked before the
        // script's first line is run.
        EXPECT_EQ(r.out, "") << args[0];
        EXPECT_NE(r.err, "") << args[0];
    }
    // --load has to be the last argument to lack its value. The script goes through standard
    // input, as a script path after it could be taken for that value.
    SimResult noValue = RunSim("get goods.woodNumber\n", {"--load"}, ScriptVia::Stdin);
    EXPECT_EQ(noValue.status, 2);
    EXPECT_NE(noValue.err.find("--load"), std::string::npos) << noValue.err;
    SimResult broken = RunSim("", {"--content", brokenContent});
    EXPECT_NE(broken.err.find("settings.json"), std::string::npos) << broken.err;
    SimResult withoutMap = RunSim("", {"--content", noMap});
    EXPECT_NE(withoutMap.err.find("map.json: cannot be read"), std::string::npos) << withoutMap.err;
}

// No arguments are passed at all, so the script can only arrive through the input stream.
TEST(Simulator, ReadsStandardInputWithoutAScript) {
    SimResult r = RunSim("get SlectButtonClick.fireCount\ntext houseButtonText\n", {}, ScriptVia::Stdin);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "0\n寒冷小黑屋\n");
}

TEST(Simulator, DeveloperModeShowsTheDeveloperControls) {
    SimResult dev = RunSim("shown devTools\npress goodsAdd\nget goods.woodNumber\n", {"--dev"});
    EXPECT_EQ(dev.status, 0) << dev.err;
    EXPECT_EQ(dev.out, "true\nok\n99999\n");
    // The controls exist in a normal game too but are not shown, so the press is refused as hidden
    // and not as an unknown button.
    SimResult player = RunSim("shown devTools\npress goodsAdd\n");
    EXPECT_EQ(player.out, "false\nrefused: hidden\n");
}

TEST(Simulator, SameSeedSameRun) {
    // Feeding the fire, arrivals and village events all draw random numbers.
    std::string script =
        "set goods.woodNumber 5000\n"
        "press ClickFireButton\n";
    // The large stock keeps the fire fed through twelve rounds, so every press can draw its random
    // numbers.
    for (int i = 0; i < 12; ++i) script += "wait 2.5\npress ClickFireButton\n";
    // The huts make room for arrivals, and the long wait gives village events time to happen
    // before the log and the state are printed.
    script += "set goods.frameHouse 3\nwait 900\nlog 60\nstate\n";
    SimResult a = RunSim(script, {"--seed", "11"});
    SimResult b = RunSim(script, {"--seed", "11"});
    EXPECT_EQ(a.status, 0) << a.err;
    // The commands and the state line account for 29 answers, so at least 12 log lines are needed
    // to pass. Two runs in which hardly anything happened would be equal without proving much.
    EXPECT_GT(a.Lines().size(), 40u);
    EXPECT_EQ(a.out, b.out);
}

}  // namespace
