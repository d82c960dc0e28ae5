/*
 * Runs a script of text commands against a live game and prints the answers. RunLine splits a line
 * into words, finds the first one in a table of handlers, checks the argument count, calls the
 * handler and prints either its lines or one error; RunScript repeats this until the input ends, a
 * line fails or the game asks to quit. Handlers reach the game through the caller's pointer,
 * because a load swaps the object behind it. An answer starting with "refused: " is ordinary
 * output and the script goes on, while an error ends it.
 */
#include "tools/sim/SimCommands.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <istream>
#include <limits>
#include <ostream>

#include "host/FloatText.h"
#include "host/Ui.h"
#include "scene/Game.h"

namespace sim {
namespace {

// '\r' counts as space because getline strips only '\n': in a script with CRLF line ends it would
// otherwise stick to the last word.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The line without its comment.
std::string StripComment(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || IsSpace(line[i - 1]))) return line.substr(0, i);
    return line;
}

std::string Trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsSpace(s[b])) ++b;
    while (e > b && IsSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// A finite decimal number, the whole word and nothing else.
bool ParseNumber(const std::string& word, double* value) {
    // An empty word needs its own test: strtod converts nothing there and leaves end on the
    // terminator, which would pass for a fully read number.
    if (word.empty() || IsSpace(word[0])) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so a stale ERANGE would reject a
    // good number.
    errno = 0;
    double v = std::strtod(word.c_str(), &end);
    if (*end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
    // strtod also takes hex and "inf"/"nan"; a script means plain decimals.
    for (char c : word)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' ||
              c == 'E'))
            return false;
    *value = v;
    return true;
}

// A whole number from 0 up.
bool ParseCount(const std::string& word, long long* value) {
    if (word.empty()) return false;
    // Digits only, so a sign, a space or a trailing letter fails here and strtoll needs no end
    // pointer to check that it read the whole word.
    for (char c : word)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    errno = 0;
    long long v = std::strtoll(word.c_str(), nullptr, 10);
    // A value too large for long long comes back clamped to the maximum, so errno is the only sign
    // of it.
    if (errno == ERANGE) return false;
    *value = v;
    return true;
}

// The first label under an object, depth first: a button's caption.
const host::ui::Text* FirstLabel(const host::Object& o) {
    // Each child is tested before its own descendants, and those before the next sibling. The
    // object passed in is not tested itself.
    for (const host::Object* child : o.children()) {
        if (auto* text = host::As<host::ui::Text>(child)) return text;
        if (auto* deeper = FirstLabel(*child)) return deeper;
    }
    return nullptr;
}

// Takes the first log in the world's object order, or null when there is none, which Log reports
// as an error.
const host::ui::ScrollLog* FindLog(const host::World& world) {
    for (const host::Object* o : world.objects())
        if (auto* log = host::As<host::ui::ScrollLog>(o)) return log;
    return nullptr;
}

// Splits a line into words, dropping a comment: a '#' that begins a word. A '#'
// inside a word stays, so colour tags such as <color=#FF5858> survive.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::string text = StripComment(line);
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        std::size_t start = i;
        while (i < text.size() && !IsSpace(text[i])) ++i;
        // Trailing spaces bring the loop here with i == start at the end of the text; the test
        // keeps that from adding an empty word.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// The screen coordinate the camera turns into exactly `want` along one axis: the
// camera's own conversion gives a start, and a few steps of one float each way
// make up for its rounding. `convert` is the camera's screen-to-map of that axis.
template <class Convert>
float ScreenFor(float want, float start, Convert convert) {
    float best = start;
    float bestMiss = std::fabs(convert(start) - want);
    // bestMiss is shared by both directions, so an exact hit on the way up skips the way down, and
    // the way down has to beat the best found going up.
    for (float toward : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        float s = start;
        // At most 64 neighbouring floats are tried each way. If none converts exactly, the closest
        // one found is returned, so the search ends even when no float fits.
        for (int step = 0; step < 64 && bestMiss > 0; ++step) {
            s = std::nextafter(s, toward);
            const float miss = std::fabs(convert(s) - want);
            // A strict comparison keeps the earlier candidate on a tie; since each direction walks
            // outwards, that is the one nearer to start within it.
            if (miss < bestMiss) {
                best = s;
                bestMiss = miss;
            }
        }
    }
    return best;
}

// The screen point at which the camera shows map point (x, y), so that the
// walker's own conversion of the press gives (x, y) back.
host::Vec2 ScreenPointFor(const host::Camera& camera, float x, float y) {
    const host::Vec2 start = camera.WorldToScreenPoint({x, y, 0});
    const float sx = ScreenFor(x, start.x, [&](float s) {
        return camera.ScreenToWorldPoint({s, start.y}).x;
    });
    // Searched with the corrected sx rather than start.x, so y is checked at the very x that is
    // returned.
    const float sy = ScreenFor(y, start.y, [&](float s) { return camera.ScreenToWorldPoint({sx, s}).y; });
    return {sx, sy};
}

constexpr float kPixelsPerMapUnit = 64;
// The longest span one `wait` or `frames` runs: a game day, a few minutes of the
// simulator's time. A script asking for more (years of frames) is mistaken; a
// long run waits in steps.
constexpr double kMaxSeconds = 24 * 60 * 60;
// 60 frames a second, the same rate Wait uses: 86400 seconds give 5184000 frames, so both commands
// share one limit.
constexpr long long kMaxFrames = static_cast<long long>(kMaxSeconds) * 60;

}  // namespace

// `held` must already point at a game, since the camera is set up here. The reference itself is
// kept, so the pointer has to outlive this object.
SimCommands::SimCommands(std::unique_ptr<scene::Game>& held, std::ostream& out) : game_(held), out_(out) {
    // The simulator's screen: a square whose pixels are a 64th of a map unit, so that
    // the camera's conversions of a tap at a map point of few digits are exact.
    host::Camera& camera = game().world().camera();
    // For an orthographicSize of 5 the side is 64 * 2 * 5 = 640 pixels, or 10 map units. 64 is a
    // power of two, so scaling by it costs a float no precision.
    const float side = kPixelsPerMapUnit * 2 * camera.orthographicSize;
    camera.viewport = {side, side};
    // Each entry holds the handler and its inclusive minimum and maximum argument counts. `set`
    // has no real maximum because its value may be several words.
    commands_ = {
        {"press", {&SimCommands::Press, 1, 1}},     {"tap", {&SimCommands::Tap, 2, 2}},
        {"wait", {&SimCommands::Wait, 1, 1}},       {"frames", {&SimCommands::Frames, 1, 1}},
        {"get", {&SimCommands::Get, 1, 1}},         {"set", {&SimCommands::Set, 2, SIZE_MAX}},
        {"text", {&SimCommands::Text, 1, 1}},       {"shown", {&SimCommands::Shown, 1, 1}},
        {"enabled", {&SimCommands::Enabled, 1, 1}}, {"pos", {&SimCommands::Pos, 1, 1}},
        {"log", {&SimCommands::Log, 0, 1}},         {"state", {&SimCommands::State, 0, 0}},
        {"save", {&SimCommands::SaveNow, 0, 0}},    {"load", {&SimCommands::LoadNow, 0, 0}},
        {"ids", {&SimCommands::Ids, 0, 0}},
    };
}

Outcome SimCommands::RunLine(const std::string& line, int lineNumber) {
    std::vector<std::string> words = Words(line);
    // A blank or comment-only line does nothing and prints nothing, yet RunScript still counts it.
    if (words.empty()) return Outcome::Continue;
    auto fail = [&](const std::string& what) {
        out_ << "error: line " << lineNumber << ": " << what << '\n' << std::flush;
        return Outcome::Error;
    };
    auto command = commands_.find(words[0]);
    if (command == commands_.end()) return fail("unknown command: " + words[0]);
    std::vector<std::string> args(words.begin() + 1, words.end());
    const Command& c = command->second;
    if (args.size() < c.minArgs || args.size() > c.maxArgs)
        return fail(words[0] + ": expected " + std::to_string(c.minArgs) +
                    (c.maxArgs == c.minArgs ? "" : " or more") + " argument(s), got " +
                    std::to_string(args.size()));
    // Everything after the first argument, as written: a string value may hold spaces.
    std::string rest;
    if (!args.empty()) {
        // Finds where the first argument ends in the written line. Only spaces stand before the
        // command and between it and that argument, so each find hits the word itself. For "set
        // set a  b # x" the command is at 0, the search from 3 finds the argument at 4, and the
        // text from 7 on trims to "a  b" with both inner spaces kept.
        std::string text = StripComment(line);
        std::size_t at = text.find(words[0]);
        at = text.find(args[0], at + words[0].size()) + args[0].size();
        rest = Trim(text.substr(at));
    }
    Reply reply = (this->*c.handler)(args, rest);
    if (!reply.error.empty()) return fail(reply.error);
    for (const std::string& l : reply.lines) out_ << l << '\n';
    // Tested after the answer is printed, so "quit" comes after the lines of the command that led
    // to it. A failed command has already returned as an error, even if a quit was requested.
    // game() is evaluated anew here, so after a load the new game is asked.
    if (game().world().quitRequested()) {
        out_ << "quit\n" << std::flush;
        return Outcome::Quit;
    }
    // Flushed after each command, so that a process driving the simulator through a pipe sees the
    // answer before it sends the next line.
    out_ << std::flush;
    return Outcome::Continue;
}

int SimCommands::RunScript(std::istream& in) {
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        Outcome outcome = RunLine(line, ++lineNumber);
        if (outcome == Outcome::Error) return 2;
        if (outcome == Outcome::Quit) return 0;
    }
    return 0;
}

void SimCommands::RunFrames(long long n) {
    host::World& world = game().world();
    // The quit test comes before each frame, so no frame runs once a quit has been requested.
    for (long long i = 0; i < n && !world.quitRequested(); ++i) game().Frame();
}

SimCommands::Reply SimCommands::Press(const std::vector<std::string>& args, const std::string&) {
    // An empty string from the game means the press was accepted. A refusal is an answer, not a
    // script error, so a script can check that a press is turned down and go on.
    std::string why = game().Press(args[0]);
    return {{why.empty() ? "ok" : "refused: " + why}, {}};
}

SimCommands::Reply SimCommands::Tap(const std::vector<std::string>& args, const std::string&) {
    double x = 0, y = 0;
    if (!ParseNumber(args[0], &x)) return {{}, "not a number: " + args[0]};
    if (!ParseNumber(args[1], &y)) return {{}, "not a number: " + args[1]};
    host::World& world = game().world();
    // The press is only queued and no frame is run here, so "ok" means that the numbers were read,
    // not that the game has reacted.
    world.input().QueuePress(ScreenPointFor(world.camera(), static_cast<float>(x), static_cast<float>(y)));
    return {{"ok"}, {}};
}

SimCommands::Reply SimCommands::Wait(const std::vector<std::string>& args, const std::string&) {
    double seconds = 0;
    if (!ParseNumber(args[0], &seconds) || seconds < 0) return {{}, "not a number of seconds: " + args[0]};
    if (seconds > kMaxSeconds)
        return {{},
                "wait: at most " + std::to_string(static_cast<long long>(kMaxSeconds)) +
                    " seconds at a time, not " + args[0]};
    // Rounds to the nearest frame: 0.01 seconds is 0.6 and runs one frame, 0.005 is 0.3 and runs
    // none. The limit above keeps the product well within range.
    RunFrames(std::llround(seconds * 60));
    return {{"ok"}, {}};
}

SimCommands::Reply SimCommands::Frames(const std::vector<std::string>& args, const std::string&) {
    long long n = 0;
    if (!ParseCount(args[0], &n)) return {{}, "not a number of frames: " + args[0]};
    if (n > kMaxFrames)
        return {{}, "frames: at most " + std::to_string(kMaxFrames) + " at a time, not " + args[0]};
    RunFrames(n);
    return {{"ok"}, {}};
}

SimCommands::Reply SimCommands::Get(const std::vector<std::string>& args, const std::string&) {
    auto value = game().world().saveStore().Get(args[0]);
    if (!value) return {{}, "unknown key: " + args[0]};
    return {{*value}, {}};
}

SimCommands::Reply SimCommands::Set(const std::vector<std::string>& args, const std::string& rest) {
    std::string error;
    // The value is `rest`, not the joined args, so spacing inside it survives. The store's own
    // message becomes the script error.
    if (!game().world().saveStore().Set(args[0], rest, &error)) return {{}, error};
    return {{"ok"}, {}};
}

SimCommands::Reply SimCommands::Text(const std::vector<std::string>& args, const std::string&) {
    const host::Object* o = game().world().Find(args[0]);
    if (!o) return {{}, "unknown id: " + args[0]};
    const auto* label = host::As<host::ui::Text>(o);
    // Only a button falls back to a label beneath it; another kind of object without text of its
    // own is an error.
    if (!label && host::As<host::ui::Button>(o)) label = FirstLabel(*o);
    if (!label) return {{}, "no text: " + args[0]};
    return {{label->text()}, {}};
}

SimCommands::Reply SimCommands::Shown(const std::vector<std::string>& args, const std::string&) {
    // A single object wins over a group of the same name.
    if (const host::Object* o = game().world().Find(args[0]))
        return {{o->activeSelf() ? "true" : "false"}, {}};
    // A group is shown when every one of its members is.
    const std::vector<host::Object*>* group = game().Group(args[0]);
    if (!group) return {{}, "unknown id: " + args[0]};
    // all_of is true for an empty range, so without the first test a group with no members would
    // count as shown.
    const bool all = !group->empty() && std::all_of(group->begin(), group->end(),
                                                    [](const host::Object* m) { return m->activeSelf(); });
    return {{all ? "true" : "false"}, {}};
}

SimCommands::Reply SimCommands::Enabled(const std::vector<std::string>& args, const std::string&) {
    const auto* button = game().world().FindAs<host::ui::Button>(args[0]);
    if (!button) {
        // The typed lookup gives null both for a missing id and for another kind of object; this
        // second lookup picks the right message.
        if (!game().world().Find(args[0])) return {{}, "unknown id: " + args[0]};
        return {{}, "not a button: " + args[0]};
    }
    return {{button->interactable() ? "true" : "false"}, {}};
}

SimCommands::Reply SimCommands::Pos(const std::vector<std::string>& args, const std::string&) {
    const host::Object* o = game().world().Find(args[0]);
    if (!o) return {{}, "unknown id: " + args[0]};
    host::Vec3 p = o->worldPosition();
    return {{host::FloatText(p.x) + ' ' + host::FloatText(p.y) + ' ' + host::FloatText(p.z)}, {}};
}

SimCommands::Reply SimCommands::Log(const std::vector<std::string>& args, const std::string&) {
    // Without an argument, just the last message is given.
    long long n = 1;
    if (!args.empty() && !ParseCount(args[0], &n)) return {{}, "not a number of messages: " + args[0]};
    const host::ui::ScrollLog* log = FindLog(game().world());
    if (!log) return {{}, "no message log"};
    const auto& bubbles = log->bubbles();
    // Capped at the number of bubbles, so the unsigned subtraction below cannot wrap. With 10
    // bubbles `log 3` prints indices 7 to 9 in stored order, `log 50` prints all ten, and `log 0`
    // prints nothing.
    std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(n), bubbles.size());
    Reply reply;
    for (std::size_t i = bubbles.size() - count; i < bubbles.size(); ++i)
        reply.lines.push_back(bubbles[i].text);
    return reply;
}

SimCommands::Reply SimCommands::State(const std::vector<std::string>&, const std::string&) {
    return {{game().world().saveStore().StateJson()}, {}};
}

SimCommands::Reply SimCommands::SaveNow(const std::vector<std::string>&, const std::string&) {
    // A failed write is reported as a refusal, so the script carries on.
    if (!game().Save()) return {{"refused: the save could not be written"}, {}};
    return {{"ok"}, {}};
}

SimCommands::Reply SimCommands::LoadNow(const std::vector<std::string>&, const std::string&) {
    std::string message;
    auto result = host::SaveStore::LoadResult::NoSave;
    if (std::unique_ptr<scene::Game> restored = game().Restore(&result, &message)) {
        // The new game is complete before this assignment destroys the old one, and a failed
        // restore leaves the old one in play. References into the old game or its world are dead
        // from here on.
        game_ = std::move(restored);
        return {{"ok"}, {}};
    }
    if (result == host::SaveStore::LoadResult::NoSave) return {{"refused: no save"}, {}};
    return {{"refused: " + message}, {}};
}

SimCommands::Reply SimCommands::Ids(const std::vector<std::string>&, const std::string&) {
    Reply reply;
    for (const host::Object* o : game().world().objects()) reply.lines.push_back(o->id());
    return reply;
}

}  // namespace sim
