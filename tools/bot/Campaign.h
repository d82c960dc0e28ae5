#pragma once
// One playthrough by the bot, from a new game to the four endings. Each ending
// closes the game, so at an ending's door the bot keeps the game as a save, goes
// through to the final screen, notes the time, and carries on from the save
// towards the next ending, as a player keeping a save would.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "scene/MapContent.h"
#include "tools/bot/Explorer.h"
#include "tools/bot/Journal.h"
#include "tools/bot/Session.h"
#include "tools/bot/Steward.h"

namespace bot {

class Campaign {
public:
    // `log` (may be null) gets a line for every trip and ending; with `explain`, also
    // now and then why the bot stays home.
    Campaign(Content content, std::uint64_t seed, std::ostream* log, bool explain = false,
             Mode mode = Mode::Fast);

    // Plays until the four endings are seen or `hours` of game time have passed.
    // False, with *error set, when the content cannot be read.
    bool Play(double hours, std::string* error);
    const Journal& journal() const { return journal_; }
    double seconds() const { return session_ ? session_->seconds() : 0; }

private:
    bool Begin(const std::string* save, std::string* error);
    void InVillage();
    void Pack();
    void OnMap();
    void OnEndingDoor(const std::string& site);
    void OnEndingSeen(const std::string& site);
    void Note(const std::string& line) const;
    std::string Packed() const;
    std::string Stores() const;
    std::string Clock() const;

    Content content_;
    std::uint64_t seed_;
    std::ostream* log_;
    bool explain_;
    Mode mode_;
    long long nextExplain_ = 0;
    scene::MapContent map_;
    Tuning tuning_;
    Journal journal_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<Steward> steward_;
    std::unique_ptr<Explorer> explorer_;
    std::string doorSave_;
    long long doorFrames_ = 0;
    bool reload_ = false;
    long long nextTripCheck_ = 0;
    bool wasOnMap_ = false;
    bool packing_ = false;
    bool deathNoted_ = false;
    bool endingNoted_ = false;
};

// "1:42:07" for a number of seconds.
std::string HoursMinutesSeconds(double seconds);

}  // namespace bot
