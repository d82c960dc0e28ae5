// emberwaste-monkey: plays the game at random for a number of game hours and checks
// what must always hold after every step. Exit status 1 with a finding, whose game
// replays with `emberwaste-sim --seed N SCRIPT` from the script it writes.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "scene/Game.h"
#include "tools/monkey/Monkey.h"

namespace {

// Reads the options and content, builds a Monkey, lets it run for the hours asked and prints one
// line of totals. Begin must succeed before Run, since it builds the first game. The exit status
// is 0 for a run without a finding, 1 with one, and 2 when the arguments or content cannot be
// used.
constexpr const char* kUsage =
    "usage: emberwaste-monkey [--hours H] [--seed N] [--rich] [--content DIR] [--script PATH]\n"
    "Plays H game hours (default 1) at random; --rich begins each game with stocks to spend;\n"
    "--script writes the script of the game in play at the end, to replay a finding.\n";

// Stops at the first argument it cannot take. Values are written as they are read, and options not
// given keep the defaults main has set.
bool ParseArgs(int argc, char** argv, double* hours, monkey::MonkeyOptions* options, std::string* contentDir,
               std::string* scriptPath) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool takesValue =
            arg == "--hours" || arg == "--seed" || arg == "--content" || arg == "--script";
        if (takesValue && i + 1 >= argc) return false;
        char* end = nullptr;
        // Cleared for each argument, because the number parsers set errno on a range error but
        // leave it alone on success.
        errno = 0;
        if (arg == "--hours") {
            *hours = std::strtod(argv[++i], &end);
            // The ceiling keeps the frame count well within a long long: 100000 hours are 21.6
            // billion frames. NaN fails the negated test.
            if (*end != '\0' || errno == ERANGE || !(*hours > 0 && *hours <= 100000)) return false;
        } else if (arg == "--seed") {
            options->seed = std::strtoull(argv[++i], &end, 10);
            // strtoull accepts "-5" and wraps it to a huge number, hence the look at the first
            // character; i already points to the value here.
            if (*end != '\0' || errno == ERANGE || argv[i][0] == '-') return false;
        } else if (arg == "--content") {
            *contentDir = argv[++i];
        } else if (arg == "--script") {
            *scriptPath = argv[++i];
        } else if (arg == "--rich") {
            options->rich = true;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    double hours = 1;
    monkey::MonkeyOptions options;
    std::string contentDir = EMBERWASTE_CONTENT_DIR, scriptPath;
    if (!ParseArgs(argc, argv, &hours, &options, &contentDir, &scriptPath)) {
        std::cerr << kUsage;
        return 2;
    }
    if (!scene::ReadTextFile(contentDir + "/settings.json", &options.settingsJson) ||
        !scene::ReadTextFile(contentDir + "/map.json", &options.mapJson)) {
        std::cerr << "emberwaste-monkey: cannot read the content in " << contentDir << '\n';
        return 2;
    }
    monkey::Monkey monkey;
    std::string error;
    if (!monkey.Begin(options, &error)) {
        std::cerr << error << '\n';
        return 2;
    }
    const monkey::MonkeyReport r = monkey.Run(hours);
    // The seed printed here is the first game's. A finding names the seed of the game it happened
    // in, which is the one to replay with.
    std::printf(
        "monkey: seed %llu%s, %.1f game hours, %lld steps (%lld presses, %lld refused, %lld taps, %lld "
        "saves, "
        "%lld loads), %d games, %d departures, %d fights, %d events, %d deaths\n",
        static_cast<unsigned long long>(options.seed), options.rich ? " rich" : "", r.gameHours, r.steps,
        r.presses, r.refused, r.taps, r.saves, r.loads, r.games, r.departures, r.fights, r.events, r.deaths);
    // Written before the finding is handled, so the script is there for either exit status.
    if (!scriptPath.empty()) std::ofstream(scriptPath) << r.lastScript;
    if (!r.finding.empty()) {
        std::printf("monkey: finding: %s\n", r.finding.c_str());
        return 1;
    }
    return 0;
}
