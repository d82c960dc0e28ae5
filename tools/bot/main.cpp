// emberwaste-bot: plays new games through to the four endings and prints, for each
// ending, the game time at which it was reached and the deaths on the way.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "tools/bot/Campaign.h"

namespace {

// Reads the options, loads the two content files once, then plays one Campaign per seed in the
// order given, all from that same content. Results go to standard output as each game ends, while
// errors and the optional trip log go to standard error. The exit status is 0 when every game saw
// its endings and 1 when a game missed some, after the remaining seeds have still been played. Bad
// arguments, unreadable content or a game that fails to play end the program at once with 2.
constexpr const char* kUsage =
    "usage: emberwaste-bot [--seed N]... [--hours H] [--content DIR] [--log] [--explain]\n"
    "Plays one new game per seed (default: seed 1) until the four endings are seen or H\n"
    "hours of game time have passed (default 12). Exits 1 when a game misses an ending.\n"
    "--log writes every trip to standard error; --explain adds why the bot stays home.\n";

struct Options {
    std::vector<std::uint64_t> seeds;
    double hours = 12;
    std::string contentDir = EMBERWASTE_CONTENT_DIR;
    bool log = false;
    bool explain = false;
};

// The digits-only test comes first because strtoull itself skips leading spaces and accepts a
// sign, so "-1" would wrap to a huge seed. On overflow the result is false, but *value has already
// been written.
bool ParseWhole(const std::string& text, std::uint64_t* value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    *value = std::strtoull(text.c_str(), nullptr, 10);
    return errno != ERANGE;
}

bool ParseArgs(int argc, char** argv, Options* options, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool takesValue = arg == "--seed" || arg == "--hours" || arg == "--content";
        // Checked once here so that the branches below can use argv[++i] without a bounds test of
        // their own.
        if (takesValue && i + 1 >= argc) {
            *error = arg + " needs a value";
            return false;
        }
        if (arg == "--seed") {
            std::uint64_t seed = 0;
            if (!ParseWhole(argv[++i], &seed)) {
                *error = std::string("--seed takes a whole number, not ") + argv[i];
                return false;
            }
            options->seeds.push_back(seed);
        } else if (arg == "--hours") {
            char* end = nullptr;
            options->hours = std::strtod(argv[++i], &end);
            // "1.5h" fails because parsing stops at the h. The negated comparison also refuses
            // NaN, which `hours <= 0` would let through.
            if (*end != '\0' || !(options->hours > 0)) {
                *error = std::string("--hours takes a number above 0, not ") + argv[i];
                return false;
            }
        } else if (arg == "--content") {
            options->contentDir = argv[++i];
        } else if (arg == "--log") {
            options->log = true;
        } else if (arg == "--explain") {
            // Explaining turns the log on as well, because main passes the campaign a null stream
            // without it.
            options->log = options->explain = true;
        } else {
            *error = "unknown argument " + arg;
            return false;
        }
    }
    // The default is added only when no seed was given, so "--seed 7" plays game 7 alone and not
    // games 1 and 7.
    if (options->seeds.empty()) options->seeds.push_back(1);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!ParseArgs(argc, argv, &options, &error)) {
        std::cerr << "emberwaste-bot: " << error << '\n' << kUsage;
        return 2;
    }
    bot::Content content;
    for (auto [file, text] :
         {std::pair{"settings.json", &content.settingsJson}, {"map.json", &content.mapJson}}) {
        if (!scene::ReadTextFile(options.contentDir + "/" + file, text)) {
            std::cerr << "emberwaste-bot: cannot read " << options.contentDir << "/" << file << '\n';
            return 2;
        }
    }
    int status = 0;
    for (std::uint64_t seed : options.seeds) {
        bot::Campaign campaign(content, seed, options.log ? &std::cerr : nullptr, options.explain);
        if (!campaign.Play(options.hours, &error)) {
            std::cerr << "emberwaste-bot: " << error << '\n';
            return 2;
        }
        const bot::Journal& journal = campaign.journal();
        std::cout << "seed " << seed << ": " << journal.trips << " trips, " << journal.fights << " fights, "
                  << journal.deaths << " deaths in " << bot::HoursMinutesSeconds(campaign.seconds()) << '\n';
        for (const bot::EndingSeen& e : journal.endings)
            std::cout << "  " << e.flag << " (" << e.site << ") at " << bot::HoursMinutesSeconds(e.seconds)
                      << ", " << e.deaths << " deaths on the way\n";
        if (journal.endings.size() < bot::kEndingCount) {
            std::cout << "  missed " << bot::kEndingCount - journal.endings.size() << " endings\n";
            // The status stays 1 even if later seeds see all their endings.
            status = 1;
        }
    }
    return status;
}
