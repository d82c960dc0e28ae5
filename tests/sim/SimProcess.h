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
