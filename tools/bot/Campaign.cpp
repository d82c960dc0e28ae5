/*
 * Plays the game by polling: each pass of Play's loop looks at what the session shows and hands
 * control to the death panel, final screen, map or village branch, which acts and then runs some
 * frames. Begin builds a session with a steward and an explorer bound to it. The explorer calls
 * back at an ending's door, where a snapshot is kept, and at the final screen, where a reload is
 * requested for Play to carry out. The journal, door save and tuning belong to the Campaign, so
 * they outlast each session.
 */
#include "tools/bot/Campaign.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <ostream>

namespace bot {
namespace {

// The village gets this long after each return home before the next departure is
// weighed: time to build and craft with what the trip brought.
constexpr long long kVillageFrames = 20 * 60;
// Frames between two explanations of why the bot stays home.
constexpr long long kExplainEvery = 10 * 60 * 60;
// Frames between two looks at the village: a player taps a few times a second.
constexpr int kVillageLook = 15;

bool ReadTuning(const std::string& settingsJson, Tuning* tuning, std::string* error) {
    // With exceptions turned off, malformed text parses to a discarded value, which fails the
    // object test below like any other non-object.
    nlohmann::json settings = nlohmann::json::parse(settingsJson, nullptr, false);
    if (!settings.is_object()) {
        *error = "content/settings.json: not a JSON object";
        return false;
    }
    // Missing or wrongly typed entries are skipped, so the tuning keeps the values it came with.
    if (settings.contains("cooldowns") && settings["cooldowns"].is_object())
        for (const auto& [button, seconds] : settings["cooldowns"].items())
            if (seconds.is_number()) tuning->cooldowns[button] = seconds.get<float>();
    if (settings.contains("chanceMeetingEnemy") && settings["chanceMeetingEnemy"].is_number())
        tuning->encounterChance = settings["chanceMeetingEnemy"].get<float>();
    return true;
}

}  // namespace

std::string HoursMinutesSeconds(double seconds) {
    // The fraction is dropped and hours don't wrap: 6127.9 gives 1:42:07, 90000 gives 25:00:00.
    long long s = static_cast<long long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

Campaign::Campaign(Content content, std::uint64_t seed, std::ostream* log, bool explain, Mode mode)
    : content_(std::move(content)), seed_(seed), log_(log), explain_(explain && log), mode_(mode) {}

// Replaces the whole session; a null save means a new game. With seed 7 and two endings seen, the
// session starts from seed 9.
bool Campaign::Begin(const std::string* save, std::string* error) {
    // A reload draws from its own seed, so the game after each ending goes on afresh.
    session_ = Session::Start(content_, seed_ + journal_.endings.size(), save, mode_, error);
    if (!session_) return false;
    // Puts the clock back to the door's frame, so times and the hour limit carry on from there. It
    // must precede the trip check below, which counts from frames().
    if (save) session_->SetFrames(doorFrames_);
    steward_ = std::make_unique<Steward>(*session_);
    // The hooks capture this, so the Campaign must stay at its address while the explorer lives.
    Explorer::Hooks hooks{[this](const std::string& site) { OnEndingDoor(site); },
                          [this](const std::string& site) { OnEndingSeen(site); },
                          [this](const std::string& line) { Note(line); }};
    explorer_ = std::make_unique<Explorer>(*session_, map_, tuning_, journal_, *steward_, hooks);
    nextTripCheck_ = session_->frames() + kVillageFrames;
    endingNoted_ = false;
    packing_ = false;
    return true;
}

bool Campaign::Play(double hours, std::string* error) {
    if (!scene::ParseMap(content_.mapJson, &map_, error) ||
        !ReadTuning(content_.settingsJson, &tuning_, error))
        return false;
    if (!Begin(nullptr, error)) return false;
    // Time is counted at 60 frames a second: half an hour is 108000 frames.
    const long long limit = static_cast<long long>(hours * 3600 * 60);
    while (journal_.NextGoal() && session_->frames() < limit) {
        // Reloading waits for this point because OnEndingSeen runs inside a call from the
        // explorer, which Begin destroys. It must also come before the quit test, since the final
        // screen's button has just asked to quit.
        if (reload_) {
            reload_ = false;
            if (!Begin(&doorSave_, error)) return false;
            continue;
        }
        if (session_->QuitRequested()) break;
        // The panel stays up for several passes, so deathNoted_ makes the death count once;
        // InVillage clears it for the next one.
        if (session_->Shown("deadPlane")) {
            // The walker is home already; the panel only says how it ended.
            if (!deathNoted_) {
                deathNoted_ = true;
                ++journal_.deaths;
                explorer_->OnDeath();
                Note("died: " + session_->Text("deadPlaneDescriptiveText01"));
            }
            if (session_->ThumbFree()) session_->Press("Leave");
            session_->Run(kVillageLook);
        } else if (explorer_->FinalScreen()) {
            session_->Run(1);
        } else if (session_->Shown("map")) {
            OnMap();
        } else {
            InVillage();
        }
    }
    return true;
}

void Campaign::InVillage() {
    deathNoted_ = false;
    // True only on the first village pass after the map, so a homecoming is noted once and the
    // wait for the next trip restarts.
    if (wasOnMap_) {
        wasOnMap_ = false;
        nextTripCheck_ = session_->frames() + kVillageFrames;
        Note("home: cores " +
             std::to_string(static_cast<int>(session_->Number("Belongings.dataCoreBelongings"))) +
             ", deaths " + std::to_string(journal_.deaths));
    }
    // Packing goes one step and one frame per pass, and the steward doesn't tend the village until
    // it ends.
    if (packing_) {
        Pack();
        session_->Run(1);
        return;
    }
    if (session_->ThumbFree()) steward_->Tend();
    if (session_->frames() >= nextTripCheck_) {
        // Set before packing starts, so if no trip comes of it, the next try is due 1200 frames
        // after this one began.
        nextTripCheck_ = session_->frames() + kVillageFrames;
        explorer_->BeginPacking();
        packing_ = true;
    }
    session_->Run(kVillageLook);
}

void Campaign::Pack() {
    switch (explorer_->PackStep()) {
        case Explorer::Packing::Busy:
            break;
        case Explorer::Packing::Ready:
            // If the departure fails, packing_ stays set and the next pass asks PackStep again.
            if (explorer_->Depart()) {
                packing_ = false;
                Note("sets out: " + Packed());
            }
            break;
        case Explorer::Packing::NoTrip:
            packing_ = false;
            // nextExplain_ starts at 0, so the first refusal is explained at once. Begin doesn't
            // reset it, so after a reload the bot stays quiet until the clock passes the old mark.
            if (explain_ && session_->frames() >= nextExplain_) {
                nextExplain_ = session_->frames() + kExplainEvery;
                Note("stays home: " + Packed());
                Note("  village: " + Stores());
                for (const std::string& line : explorer_->Explain()) Note(line);
            }
            break;
    }
}

void Campaign::OnMap() {
    wasOnMap_ = true;
    explorer_->Step();
    session_->Run(1);
}

void Campaign::OnEndingDoor(const std::string& site) {
    // The save and its frame are taken together, as Begin restores both. A later door overwrites
    // them.
    doorSave_ = session_->Snapshot();
    doorFrames_ = session_->frames();
    Note("at the door of " + site);
}

void Campaign::OnEndingSeen(const std::string& site) {
    // The hook may fire again before the game closes; the flag keeps the ending from being
    // recorded twice, while the button is pressed each time.
    if (!endingNoted_) {
        endingNoted_ = true;
        // The ending is credited to the goal next in line at this moment, with an empty flag if
        // none is left.
        const EndingGoal* goal = journal_.NextGoal();
        EndingSeen seen{goal ? goal->flag : "", site, session_->seconds(), journal_.deaths};
        journal_.endings.push_back(seen);
        Note("ending " + seen.flag + " at " + site);
    }
    // The final screen's one button closes the game; the bot then goes back to its save.
    session_->Press("site/" + site + "/overButton");
    // Without a door save there is nothing to return to: reload_ stays false and Play stops at its
    // quit test.
    if (session_->QuitRequested()) reload_ = !doorSave_.empty();
}

// What the rucksack holds, in the words of its panel's rows.
std::string Campaign::Packed() const {
    const struct {
        const char* key;
        const char* name;
    } rows[] = {{"Belongings.baconBelongings", "熏肉"},          {"Belongings.watherBelongings", "水"},
                {"Belongings.drugBelongings", "药品"},           {"Belongings.torchBelongings", "火把"},
                {"Belongings.amuletBelongings", "护身符"},       {"Belongings.boneSpearBelongings", "骨矛"},
                {"Belongings.ironSwordBelongings", "铁剑"},      {"Belongings.steelSwordBelongings", "钢剑"},
                {"Belongings.alloySpearBelongings", "合金长枪"}, {"Belongings.shotGunBelongings", "猎枪"},
                {"Belongings.machineGunBelongings", "机关枪"},   {"Belongings.chopperBelongings", "砍刀"},
                {"Belongings.lassoBelongings", "套索"},          {"Belongings.bulletBelongings", "子弹"},
                {"Belongings.dataCoreBelongings", "数据核心"}};
    std::string text;
    // Rows at zero are left out, and amounts are cut to whole numbers.
    for (const auto& row : rows) {
        float n = session_->Number(row.key);
        if (n > 0) text += std::string(row.name) + std::to_string(static_cast<int>(n)) + ' ';
    }
    return text + "load " + std::to_string(static_cast<int>(session_->Number("Belongings.carry"))) + "/" +
           std::to_string(static_cast<int>(session_->Number("Belongings.carryMax"))) + ", HP " +
           std::to_string(static_cast<int>(session_->Number("Player.maxHp")));
}

// The village's stocks that the plan waits on, as the store list shows them.
std::string Campaign::Stores() const {
    const struct {
        const char* key;
        const char* name;
    } rows[] = {
        {"goods.woodNumber", "木头"},   {"goods.leatherNumber", "皮革"}, {"goods.baconNumber", "熏肉"},
        {"goods.cutterNumber", "铁"},   {"goods.coalNumber", "煤"},      {"goods.steelNumber", "钢"},
        {"goods.sulfurNumber", "硫磺"}, {"goods.alloyNumber", "合金"},   {"goods.currencyNumber", "瓶盖"},
        {"goods.drugNumber", "药品"},   {"goods.stellHouse", "炼钢炉"},  {"goods.ordnanceHouse", "军械厂"},
        {"goods.sulfurMine", "硫磺矿"}};
    std::string text;
    // Unlike in the rucksack's line, zeros are kept: an empty stock can be what holds a trip back.
    for (const auto& row : rows)
        text += std::string(row.name) + std::to_string(static_cast<int>(session_->Number(row.key))) + ' ';
    return text;
}

void Campaign::Note(const std::string& line) const {
    // Without a log the line is dropped, so callers needn't check.
    if (log_) *log_ << Clock() << ' ' << line << '\n';
}

std::string Campaign::Clock() const {
    return HoursMinutesSeconds(seconds());
}

}  // namespace bot
