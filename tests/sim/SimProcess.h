#pragma once
// Runs the built simulator as a separate process, the way scripts and bots use it.
#include <string>
#include <vector>

struct SimResult {
    std::string out, err;
    int status = -1;
    // Standard output split into lines.
    std::vector<std::string> Lines() const;
};

// Runs emberwaste-sim with the script (written to a file of its own) and the
// command-line arguments given; the script is named on the command line, or fed
// to standard input.
enum class ScriptVia { File, Stdin };
SimResult RunSim(const std::string& script, const std::vector<std::string>& args = {},
                 ScriptVia via = ScriptVia::File);

// A path in a fresh folder of this test run, for saves and scripts.
std::string TempPath(const std::string& name);

bool FileExists(const std::string& path);
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);

// A value of content/settings.json by its top-level name (fireTime, eventTime, ...).
double SettingSeconds(const std::string& name);

// A content folder for --content: the real settings and the tests' own map
// (tests/scene/data/map.json), so that a run does not depend on the real map.
const std::string& TestContentDir();

// A script together with the answer expected for each of its commands, so that a
// wrong answer is reported next to the command that gave it.
class SimScript {
public:
    // A command whose answer is "ok".
    SimScript& Do(const std::string& command) { return Expect(command, std::string("ok")); }
    SimScript& Expect(const std::string& command, const std::string& answer) {
        return ExpectLines(command, {answer});
    }
    SimScript& ExpectLines(const std::string& command, const std::vector<std::string>& answer);
    // Runs frames until the given number of seconds since the start of the run.
    SimScript& WaitUntil(double seconds);
    SimScript& Wait(double seconds) { return WaitUntil(time_ + seconds); }
    // A closing command whose answer Check returns instead of comparing it.
    SimScript& Finally(const std::string& command) {
        tail_ = command;
        return *this;
    }
    // Runs the simulator and checks every answer; returns the closing command's.
    std::vector<std::string> Check(const std::vector<std::string>& args = {}) const;

    std::string Text() const;
    double time() const { return time_; }

private:
    struct Step {
        std::string command;
        std::vector<std::string> answer;
    };
    std::vector<Step> steps_;
    std::string tail_;
    double time_ = 0;
};
