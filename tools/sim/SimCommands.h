#pragma once
// The simulator's command interpreter: one command a line, each answered on the
// output stream. Kept apart from main so that tests can drive a game in-process.
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace scene {
class Game;
}

namespace sim {

// What a line did to the run.
enum class Outcome {
    Continue,  // go on with the next line
    Quit,      // the game asked to quit: the run ends normally
    Error,     // a bad line: the run ends with exit status 2
};

class SimCommands {
public:
    // `game` is the game the commands play; `load` replaces it with one built anew
    // from the save, so it is held by the caller's pointer.
    SimCommands(std::unique_ptr<scene::Game>& game, std::ostream& out);

    // Runs one script line (line numbers count from 1 and include blank lines and
    // comments, so that errors point at the script as written).
    Outcome RunLine(const std::string& line, int lineNumber);
    // Runs every line of a script; the exit status: 0, or 2 after an error.
    int RunScript(std::istream& in);

private:
    // A command either answers with lines of output or fails with a reason.
    struct Reply {
        std::vector<std::string> lines;
        std::string error;  // non-empty: the line was bad
    };
    using Handler = Reply (SimCommands::*)(const std::vector<std::string>& args, const std::string& rest);
    struct Command {
        Handler handler;
        std::size_t minArgs, maxArgs;
    };

    Reply Press(const std::vector<std::string>& args, const std::string& rest);
    Reply Tap(const std::vector<std::string>& args, const std::string& rest);
    Reply Wait(const std::vector<std::string>& args, const std::string& rest);
    Reply Frames(const std::vector<std::string>& args, const std::string& rest);
    Reply Get(const std::vector<std::string>& args, const std::string& rest);
    Reply Set(const std::vector<std::string>& args, const std::string& rest);
    Reply Text(const std::vector<std::string>& args, const std::string& rest);
    Reply Shown(const std::vector<std::string>& args, const std::string& rest);
    Reply Enabled(const std::vector<std::string>& args, const std::string& rest);
    Reply Pos(const std::vector<std::string>& args, const std::string& rest);
    Reply Log(const std::vector<std::string>& args, const std::string& rest);
    Reply State(const std::vector<std::string>& args, const std::string& rest);
    Reply SaveNow(const std::vector<std::string>& args, const std::string& rest);
    Reply LoadNow(const std::vector<std::string>& args, const std::string& rest);
    Reply Ids(const std::vector<std::string>& args, const std::string& rest);

    // Runs n frames, stopping early when the game asks to quit.
    void RunFrames(long long n);

    scene::Game& game() { return *game_; }

    std::unique_ptr<scene::Game>& game_;
    std::ostream& out_;
    std::map<std::string, Command> commands_;
};

}  // namespace sim
