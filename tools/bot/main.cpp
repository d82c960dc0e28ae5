// emberwaste-bot: plays new games through to the four endings and prints, for each
// ending, the game time at which it was reached and the deaths on the way.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "tools/bot/Campaign.h"

namespace {

constexpr const char* kUsage =
    "usage: emberwaste-bot [--seed N]... [--seeds A-B] [--hours H] [--content DIR] [--human] [--log]\n"
    "                      [--explain]\n"
    "Plays one new game per seed (default: seed 1) until the four endings are seen or H\n"
    "hours of game time have passed (default 12). Exits 1 when a game misses an ending.\n"
    "With more than one seed, ends with the median and the worst of the games.\n"
    "--human plays as a person: one press every 0.6 s in fights, and only the places the\n"
    "fog has shown. --log writes every trip to standard error; --explain adds why the bot\n"
    "stays home.\n";

struct Options {
    // Stays empty while parsing so that the default seed is added only when no option named one.
    std::vector<std::uint64_t> seeds;
    double hours = 12;
    std::string contentDir = EMBERWASTE_CONTENT_DIR;
    bool log = false;
    bool explain = false;
    bot::Mode mode = bot::Mode::Fast;
};

// Accepts plain decimal digits only. The character test comes first because strtoull by itself
// would take leading spaces, a sign or trailing text.
bool ParseWhole(const std::string& text, std::uint64_t* value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull sets errno on overflow but does not clear it on success, so an older ERANGE would
    // otherwise reject a good number.
    errno = 0;
    *value = std::strtoull(text.c_str(), nullptr, 10);
    return errno != ERANGE;
}

// Fills options from left to right and stops at the first bad argument with *error set; options
// may then be half filled. Seeds from repeated --seed and --seeds add up in the order given,
// duplicates included, while the other options keep their last value.
bool ParseArgs(int argc, char** argv, Options* options, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool takesValue = arg == "--seed" || arg == "--seeds" || arg == "--hours" || arg == "--content";
        // Checked once here, so that each argv[++i] below has a value to read.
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
        } else if (arg == "--seeds") {
            const std::string range = argv[++i];
            const std::size_t dash = range.find('-');
            std::uint64_t first = 0, last = 0;
            // The order of the tests matters: last < first is ruled out before the unsigned
            // subtraction, which would otherwise wrap. The split is at the first dash, so "1-2-3"
            // fails on "2-3" and "5-" fails on its empty end. A difference of 10000 is still
            // allowed, which makes 10001 seeds.
            if (dash == std::string::npos || !ParseWhole(range.substr(0, dash), &first) ||
                !ParseWhole(range.substr(dash + 1), &last) || last < first || last - first > 10000) {
                *error = "--seeds takes a range such as 1-20, not " + range;
                return false;
            }
            for (std::uint64_t seed = first; seed <= last; ++seed) options->seeds.push_back(seed);
        } else if (arg == "--hours") {
            char* end = nullptr;
            options->hours = std::strtod(argv[++i], &end);
            // Written as a negated comparison so that NaN is refused as well. Empty text parses as
            // 0 and fails the same test; "3h" fails because the parse stops at the h.
            if (*end != '\0' || !(options->hours > 0)) {
                *error = std::string("--hours takes a number above 0, not ") + argv[i];
                return false;
            }
        } else if (arg == "--content") {
            options->contentDir = argv[++i];
        } else if (arg == "--human") {
            options->mode = bot::Mode::Human;
        } else if (arg == "--log") {
            options->log = true;
        } else if (arg == "--explain") {
            // Turns the log on too, since main hands the campaign a stream only when log is set.
            options->log = options->explain = true;
        } else {
            *error = "unknown argument " + arg;
            return false;
        }
    }
    if (options->seeds.empty()) options->seeds.push_back(1);
    return true;
}

}  // namespace

// The middle and the worst of some figures, one for each game.
struct Spread {
    std::vector<double> values;
    void Add(double v) { values.push_back(v); }
    // Sorts the values in place, so the order of the games is lost. Needs at least one value: with
    // none, n / 2 - 1 wraps around. For 9, 3, 7, 5 the sorted middle pair is 5 and 7, giving 6.
    double Median() {
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }
    // The largest figure is the worst, as both times and deaths are better when low. An empty list
    // has no element to dereference, so callers check first.
    double Worst() const { return *std::max_element(values.begin(), values.end()); }
};

// The first ending's time and deaths, and the time of the last ending, over the games.
void PrintSpread(const std::vector<bot::Journal>& games) {
    // The samples can differ in size: a game with some endings counts towards the first two, and
    // only a complete one towards allTime.
    Spread firstTime, firstDeaths, allTime;
    int missed = 0;
    for (const bot::Journal& journal : games) {
        // Counted before the skip below, so that a game without a single ending is still reported
        // as missed.
        if (journal.endings.size() < bot::kEndingCount) ++missed;
        if (journal.endings.empty()) continue;
        firstTime.Add(journal.endings.front().seconds);
        firstDeaths.Add(journal.endings.front().deaths);
        if (journal.endings.size() == bot::kEndingCount) allTime.Add(journal.endings.back().seconds);
    }
    std::cout << games.size() << " games";
    // With no ending in any game this part is left out, which also keeps Median and Worst from
    // running on nothing.
    if (!firstTime.values.empty())
        std::cout << "; first ending: median " << bot::HoursMinutesSeconds(firstTime.Median()) << ", worst "
                  << bot::HoursMinutesSeconds(firstTime.Worst()) << "; deaths before it: median "
                  << firstDeaths.Median() << ", worst " << firstDeaths.Worst();
    if (!allTime.values.empty())
        std::cout << "; all four endings: median " << bot::HoursMinutesSeconds(allTime.Median()) << ", worst "
                  << bot::HoursMinutesSeconds(allTime.Worst());
    std::cout << "; " << missed << " games missed an ending\n";
}

// Returns 0 when every game saw all its endings, 1 when at least one missed some, and 2 when the
// arguments, the content files or a game itself failed.
int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!ParseArgs(argc, argv, &options, &error)) {
        std::cerr << "emberwaste-bot: " << error << '\n' << kUsage;
        return 2;
    }
    bot::Content content;
    // Each file name is paired with a pointer to the string it fills, so the text lands directly
    // in content although the pairs are copied.
    for (auto [file, text] :
         {std::pair{"settings.json", &content.settingsJson}, {"map.json", &content.mapJson}}) {
        if (!scene::ReadTextFile(options.contentDir + "/" + file, text)) {
            std::cerr << "emberwaste-bot: cannot read " << options.contentDir << "/" << file << '\n';
            return 2;
        }
    }
    int status = 0;
    std::vector<bot::Journal> games;
    for (std::uint64_t seed : options.seeds) {
        bot::Campaign campaign(content, seed, options.log ? &std::cerr : nullptr, options.explain,
                               options.mode);
        // False is an error, not a missed ending: the whole run stops here, without the remaining
        // seeds or the closing spread. Results already printed for earlier seeds stand.
        if (!campaign.Play(options.hours, &error)) {
            std::cerr << "emberwaste-bot: " << error << '\n';
            return 2;
        }
        const bot::Journal& journal = campaign.journal();
        // Copied because the campaign is destroyed at the end of this pass, while the spread needs
        // the journals of all games.
        games.push_back(journal);
        std::cout << "seed " << seed << ": " << journal.trips << " trips, " << journal.fights << " fights, "
                  << journal.deaths << " deaths in " << bot::HoursMinutesSeconds(campaign.seconds()) << '\n';
        for (const bot::EndingSeen& e : journal.endings)
            std::cout << "  " << e.flag << " (" << e.site << ") at " << bot::HoursMinutesSeconds(e.seconds)
                      << ", " << e.deaths << " deaths on the way\n";
        if (journal.endings.size() < bot::kEndingCount) {
            std::cout << "  missed " << bot::kEndingCount - journal.endings.size() << " endings\n";
            // A miss does not stop the run; the remaining seeds are still played, and later
            // successes leave the status at 1.
            status = 1;
        }
    }
    if (games.size() > 1) PrintSpread(games);
    return status;
}
