/*
 * Runs the simulator through the shell and collects its exit status, output and errors from files
 * in one temporary folder, under a new number for each run. A SimScript gathers commands with
 * their expected answers; Check then runs them all in one process and deals the output lines back
 * to the steps in order, as many as each answer has. An answer of the wrong length would therefore
 * shift all later ones.
 */
#include "tests/sim/SimProcess.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

// The shell takes everything between single quotes literally except a quote, so that one is
// closed, escaped and reopened: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Made on first use and kept for the whole process, so all paths share one folder.
const std::string& TempDir() {
    static const std::string dir = [] {
        std::string pattern = "/tmp/emberwaste-sim-test-XXXXXX";
        char* made = mkdtemp(pattern.data());
        return std::string(made ? made : "/tmp");
    }();
    return dir;
}

}  // namespace

std::vector<std::string> SimResult::Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string TempPath(const std::string& name) {
    return TempDir() + "/" + name;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, closed at the end of the statement, so the text is written out before
// a command reads it.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

SimResult RunSim(const std::string& script, const std::vector<std::string>& args, ScriptVia via) {
    static int runs = 0;
    std::string base = TempPath("run" + std::to_string(++runs));
    WriteFile(base + ".script", script);
    std::string command = Quote(EMBERWASTE_SIM);
    for (const std::string& a : args) command += " " + Quote(a);
    command += (via == ScriptVia::File ? " " : " < ") + Quote(base + ".script") + " > " +
               Quote(base + ".out") + " 2> " + Quote(base + ".err");
    int raw = std::system(command.c_str());
    SimResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = ReadFile(base + ".out");
    result.err = ReadFile(base + ".err");
    return result;
}

const std::string& TestContentDir() {
    static const std::string dir = [] {
        const std::string made = TempPath("test-content");
        mkdir(made.c_str(), 0755);
        WriteFile(made + "/settings.json", ReadFile(EMBERWASTE_SOURCE_DIR "/content/settings.json"));
        WriteFile(made + "/map.json", ReadFile(EMBERWASTE_SOURCE_DIR "/tests/scene/data/map.json"));
        return made;
    }();
    return dir;
}

double SettingSeconds(const std::string& name) {
    auto settings =
        nlohmann::json::parse(ReadFile(EMBERWASTE_SOURCE_DIR "/content/settings.json"), nullptr, false);
    // A failed parse does not throw here but gives a value that is no object, so it too ends in
    // -1.
    if (!settings.is_object() || !settings.contains(name) || !settings[name].is_number()) return -1;
    return settings[name].get<double>();
}

SimScript& SimScript::ExpectLines(const std::string& command, const std::vector<std::string>& answer) {
    steps_.push_back({command, answer});
    return *this;
}

SimScript& SimScript::WaitUntil(double seconds) {
    // Frames are whole sixtieths: keep the clock on them so that waits add up.
    long long frames = std::llround(seconds * 60) - std::llround(time_ * 60);
    if (frames > 0) Do("frames " + std::to_string(frames));
    time_ = std::max(time_, seconds);
    return *this;
}

std::string SimScript::Text() const {
    std::string text;
    for (const Step& s : steps_) text += s.command + "\n";
    if (!tail_.empty()) text += tail_ + "\n";
    return text;
}

std::vector<std::string> SimScript::Check(const std::vector<std::string>& args) const {
    SimResult r = RunSim(Text(), args);
    EXPECT_EQ(r.status, 0) << r.err << r.out;
    std::vector<std::string> lines = r.Lines();
    std::size_t at = 0;
    for (const Step& s : steps_) {
        std::vector<std::string> got;
        for (std::size_t i = 0; i < s.answer.size() && at < lines.size(); ++i) got.push_back(lines[at++]);
        EXPECT_EQ(got, s.answer) << "answer to: " << s.command;
        // After a wrong answer the later lines can no longer be matched to their commands, so
        // checking stops.
        if (got != s.answer) return {};
    }
    return {lines.begin() + static_cast<std::ptrdiff_t>(at), lines.end()};
}
