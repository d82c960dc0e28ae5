/*
 * Reads the parsed map document into a MapContent in two passes and accepts it only if both
 * succeed. In the first pass the field functions take one place or site at a time, checking each
 * value on its own. In the second, MapRules looks at the finished whole: ids, home, loot,
 * replacements, chains and reveal groups. Both passes report through one ContentChecker, and the
 * rules stop at the first one broken. The result is built in a local MapContent and moved to the
 * caller at the very end.
 */
#include "scene/MapContent.h"

#include <cmath>
#include <map>
#include <set>
#include <string_view>

#include "game/Scripts/PlaceLoot.h"
#include "game/Scripts/Player/Player.h"
#include "scene/Content.h"

namespace scene {
namespace {

using Bound = ContentChecker::Bound;
using Json = ContentChecker::Json;
constexpr auto Optional = ContentFields::Optional;

// No place but home stands nearer to it than this, so that a walker put back home
// is in no other place.
constexpr float kHomeClearance = 2;
// The fog's tiles: between a few big ones and some thousands of small ones.
constexpr float kSmallestFogTile = 0.5f;
constexpr float kLargestFogTile = 10;
constexpr float kMostDodge = 100;

// In the order of PlaceKind.
constexpr std::array<const char*, 7> kKindWords = {"home",       "place",      "refuge", "coalMine",
                                                   "cutterMine", "sulfurMine", "guard"};

// [width, height], both above 0.
void ReadSize(ContentFields& f, float* width, float* height) {
    // Without a size, the caller's width and height stay as they are: 1 by 1, from the defaults of
    // MapPlace and MapSite.
    const Json* value = f.Take("size", Optional);
    if (!value) return;
    const char* rule = "must be [width, height], both numbers of map units > 0";
    bool fine = value->IsArray() && value->size() == 2;
    // `fine` is part of the loop's condition, so the first bad side ends it. IsNumber comes first
    // in the test, so that AsDouble is asked only of a number.
    for (std::size_t i = 0; fine && i < 2; ++i) {
        const Json& side = (*value)[i];
        fine = side.IsNumber() && std::isfinite(side.AsDouble()) && side.AsDouble() > 0;
    }
    if (!fine) {
        f.checker().Fail(f.Item("size"), rule);
        return;
    }
    *width = (*value)[0].AsFloat();
    *height = (*value)[1].AsFloat();
}

void SlotFields(ContentFields& f, MapLootSlot& slot) {
    f.Text("name", &slot.name);
    // The amount is optional here because a slot with the random name may go without one.
    // MapRules::Loot demands it for the other names, taking 0 to mean "not given", which works
    // because a written amount must be above 0.
    f.Number("amount", &slot.amount, Bound::AboveZero, "", Optional);
}

// One to four slots, each null (unused) or {name, amount}.
void ReadSlots(ContentFields& f, std::array<MapLootSlot, 4>* slots) {
    const Json* value = f.Take("slots", ContentFields::Required);
    if (!value) return;
    ContentChecker& c = f.checker();
    const std::string item = f.Item("slots");
    if (!value->IsArray() || value->empty() || value->size() > slots->size()) {
        c.Fail(item, "must be a list of 1 to 4 slots");
        return;
    }
    for (std::size_t i = 0; i < value->size() && c.ok(); ++i) {
        // A null still takes up its position: in [null, null, {...}] the loot goes to index 2,
        // which is slot 3. The skipped slots keep an empty name, the mark of an unused slot.
        if ((*value)[i].IsNull()) continue;
        MapLootSlot& slot = (*slots)[i];
        slot.amount = 0;
        c.Object((*value)[i], item + "[" + std::to_string(i) + "]",
                 [&](ContentFields& s) { SlotFields(s, slot); });
    }
}

void EventFields(ContentFields& f, MapEvent& e) {
    f.Text("title", &e.title);
    f.Text("text", &e.text);
    // The caption is created only when the field is there. A missing "act" leaves it unset, and
    // MapRules::Place then reports it as event.act.
    if (const Json* act = f.Take("act", Optional)) f.checker().Text(*act, f.Item("act"), &e.act.emplace());
    f.Text("leave", &e.leave);
}

void FightFields(ContentFields& f, MapFight& fight) {
    f.Text("title", &fight.title);
    f.Text("name", &fight.name);
    f.Text("text", &fight.text);
    f.Text("dead", &fight.dead);
    f.Number("hp", &fight.hp, Bound::AboveZero);
    f.Number("attack", &fight.attack, Bound::AboveZero);
    f.NumberIn("dodge", &fight.dodge, 0, kMostDodge);
}

void LootFields(ContentFields& f, MapLoot& loot) {
    f.Text("text", &loot.text);
    ReadSlots(f, &loot.slots);
}

// Shared by places and sites. Only the point x, y is held within the player's bounds; the width
// and height do not count towards them.
void PositionFields(ContentFields& f, float* x, float* y, float* width, float* height) {
    f.NumberIn("x", x, -Player::kBoundX, Player::kBoundX);
    f.NumberIn("y", y, -Player::kBoundY, Player::kBoundY);
    ReadSize(f, width, height);
}

void PlaceFields(ContentFields& f, MapPlace& p) {
    f.Text("id", &p.id);
    f.Choice("kind", &p.kind, kKindWords);
    PositionFields(f, &p.x, &p.y, &p.width, &p.height);
    f.Text("name", &p.name);
    f.Word("icon", &p.icon, kIcons);
    f.Flag("hidden", &p.hidden, Optional);
    f.Word("reveal", &p.reveal, kRevealGroups, Optional);
    // Event, fight and loot are optionals in MapPlace. Which of them a place must or must not have
    // depends on its kind, so that is left to MapRules.
    f.Object("event", &p.event, EventFields);
    f.Flag("torch", &p.torch, Optional);
    f.Object("fight", &p.fight, FightFields);
    f.Object("loot", &p.loot, LootFields);
    f.Text("next", &p.next, Optional);
    f.Text("replacement", &p.replacement, Optional);
    f.Flag("autoLoot", &p.autoLoot, Optional);
}

void SiteFields(ContentFields& f, MapSite& s) {
    f.Text("id", &s.id);
    PositionFields(f, &s.x, &s.y, &s.width, &s.height);
    f.Text("name", &s.name);
    f.Word("icon", &s.icon, kIcons);
    f.Flag("hidden", &s.hidden, Optional);
    f.Choice("ending", &s.ending, kEndingWords);
    // The event, over and final structs of MapSite have no type names, so lambdas fill them in
    // place instead of functions like EventFields.
    f.Object("event", [&](ContentFields& e) {
        e.Text("title", &s.event.title);
        e.Text("text", &s.event.text);
        e.Text("leave", &s.event.leave);
    });
    f.Object("over", [&](ContentFields& o) {
        o.Text("title", &s.over.title);
        o.Text("text", &s.over.text);
        o.Text("goOn", &s.over.goOn);
        o.Text("leave", &s.over.leave);
    });
    f.Object("final", [&](ContentFields& o) {
        o.Text("title", &s.final.title);
        o.Text("text", &s.final.text);
        o.Text("quit", &s.final.quit);
    });
}

// The checks that look at more than one field, or at more than one place, once
// the whole file has been read. Each names the place or site it is about.
class MapRules {
public:
    // Keeps references only, so the checker and the content must outlive this object, and the
    // content must not change while it checks.
    MapRules(ContentChecker& c, const MapContent& m) : c_(c), m_(m) {}

    // The order matters. The names come first because Chains looks them up by id. Ids runs before
    // the other rules because they find places by id and count on one owner for each. A duplicate
    // id overwrites an entry in names_, but Ids fails before that entry is read.
    bool Check() {
        for (std::size_t i = 0; i < m_.places.size(); ++i) names_[m_.places[i].id] = PlaceName(i);
        for (std::size_t i = 0; i < m_.sites.size(); ++i) names_[m_.sites[i].id] = SiteName(i);
        if (!Ids() || !Home()) return false;
        for (std::size_t i = 0; i < m_.places.size(); ++i)
            if (!Place(m_.places[i], PlaceName(i))) return false;
        for (std::size_t i = 0; i < m_.sites.size(); ++i)
            if (!Standing(m_.sites[i].id, m_.sites[i].hidden, m_.sites[i].x, m_.sites[i].y, SiteName(i)))
                return false;
        return Chains() && Groups();
    }

private:
    std::string PlaceName(std::size_t i) const {
        return "places[" + std::to_string(i) + "] (id \"" + m_.places[i].id + "\")";
    }
    std::string SiteName(std::size_t i) const {
        return "sites[" + std::to_string(i) + "] (id \"" + m_.sites[i].id + "\")";
    }
    // An empty field puts the message on the item itself. The result is the checker's, so that a
    // rule can report and return in one statement.
    bool Fail(const std::string& item, const std::string& field, const std::string& what) {
        return c_.Fail(field.empty() ? item : item + "." + field, what);
    }

    // "old-mine-2" passes; "Well" fails at its capital W, and an empty id fails outright.
    static bool IsId(const std::string& id) {
        if (id.empty()) return false;
        for (char ch : id)
            if (!((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-')) return false;
        return true;
    }

    // Places and sites share one set of ids, because a replacement may name either and must point
    // to just one of them.
    bool Ids() {
        std::set<std::string> seen;
        auto check = [&](const std::string& id, const std::string& item) {
            if (!IsId(id)) return Fail(item, "id", "must be lower-case letters, digits and \"-\"");
            // insert gives false for an id already in the set, so the error names the later of the
            // two holders.
            if (!seen.insert(id).second) return Fail(item, "id", "used by another place or site");
            return true;
        };
        for (std::size_t i = 0; i < m_.places.size(); ++i)
            if (!check(m_.places[i].id, PlaceName(i))) return false;
        for (std::size_t i = 0; i < m_.sites.size(); ++i)
            if (!check(m_.sites[i].id, SiteName(i))) return false;
        return true;
    }

    bool Home() {
        const MapPlace* home = nullptr;
        for (std::size_t i = 0; i < m_.places.size(); ++i) {
            const MapPlace& p = m_.places[i];
            const bool isHome = p.kind == PlaceKind::Home;
            // Catches both mismatches: kind "home" with the id "hut" is blamed on the id, and the
            // id "home" with the kind "refuge" on the kind. As the ids are already known to be
            // unique, no second home can get through.
            if (isHome != (p.id == "home"))
                return Fail(PlaceName(i), isHome ? "id" : "kind",
                            "the home place, and only it, has the id \"home\" and the kind \"home\"");
            if (!isHome) continue;
            if (p.x != 0 || p.y != 0) return Fail(PlaceName(i), p.x != 0 ? "x" : "y", "home stands at 0, 0");
            // Each row pairs "was it given" with the field to blame, and the first one given is
            // reported. A new MapPlace field that home must not have needs a row here.
            const std::pair<bool, const char*> extras[] = {
                {p.event.has_value(), "event"}, {p.torch, "torch"},
                {p.fight.has_value(), "fight"}, {p.loot.has_value(), "loot"},
                {!p.next.empty(), "next"},      {!p.replacement.empty(), "replacement"},
                {p.autoLoot, "autoLoot"},       {p.hidden, "hidden"},
                {!p.reveal.empty(), "reveal"},
            };
            for (const auto& [given, field] : extras)
                if (given) return Fail(PlaceName(i), field, "not for the home place");
            home = &p;
        }
        if (!home) return c_.Fail("places", "no place has the id \"home\"");
        return true;
    }

    // Every place and site but home: away from home, and shown by something if hidden.
    bool Standing(const std::string& id, bool hidden, float x, float y, const std::string& item) {
        // The distance is a straight line from 0, 0: a place at 1, 1 is about 1.41 away and fails,
        // while one at 2, 0 is exactly 2 away and passes.
        if (id != "home" && std::hypot(x, y) < kHomeClearance)
            return Fail(item, "", "stands within 2 map units of home");
        if (hidden && !RevealedBySomeone(id))
            return Fail(item, "hidden", "nothing shows it: no place has it as its replacement");
        return true;
    }

    // A hidden place that names itself as its replacement passes here; Replacement refuses it
    // afterwards.
    bool RevealedBySomeone(const std::string& id) const {
        for (const MapPlace& p : m_.places)
            if (p.replacement == id) return true;
        return false;
    }

    // The steps build on each other: the event is known to exist before its act and leave are
    // read, and the loot before it is passed on. Home leaves early, as Home has already ruled out
    // all that is checked below.
    bool Place(const MapPlace& p, const std::string& item) {
        if (!Standing(p.id, p.hidden, p.x, p.y, item)) return false;
        if (p.kind == PlaceKind::Home) return true;
        if (!p.event) return Fail(item, "event", "missing field");
        if (p.fight && p.loot) return Fail(item, "loot", "a place has a fight or loot, not both");
        const bool needsFight = p.kind == PlaceKind::CoalMine || p.kind == PlaceKind::CutterMine ||
                                p.kind == PlaceKind::SulfurMine || p.kind == PlaceKind::Guard;
        if (needsFight && !p.fight)
            return Fail(item, "fight", "missing field: a mine or a guard is fought for");
        // Its buttons are wired by its action: without one, nothing closes its panel.
        if (!p.fight && !p.loot)
            return Fail(item, "event",
                        "a place without a fight or loot would hold the walker in its panel for good");
        if (!p.event->act) return Fail(item, "event.act", "missing field: the place has an action");
        // A leave button without a caption is a way out nobody sees.
        if (p.event->leave.empty())
            return Fail(item, "event.leave", "must not be empty: it is the panel's way out");
        if (p.autoLoot && !p.loot) return Fail(item, "autoLoot", "needs loot");
        if (p.loot && !Loot(*p.loot, p.torch, item)) return false;
        return Replacement(p, item);
    }

    bool Loot(const MapLoot& loot, bool torch, const std::string& item) {
        for (std::size_t i = 0; i < loot.slots.size(); ++i) {
            const MapLootSlot& slot = loot.slots[i];
            if (slot.name.empty()) continue;
            const std::string field = "loot.slots[" + std::to_string(i) + "]";
            // Loot slots are numbered from 1 in the rules: index 2 is slot 3.
            const int number = static_cast<int>(i) + 1;
            // Leaves before the amount is looked at, so a random slot needs none.
            if (slot.name == placeloot::kRandomName) continue;
            bool common = false, extra = false;
            for (std::string_view n : placeloot::kCommonNames) common = common || n == slot.name;
            for (std::string_view n : placeloot::kExtrasSlotNames) extra = extra || n == slot.name;
            // A name in both lists counts as common and may stand in any slot. One found only
            // among the extras needs the extras slot and a place without torch.
            if (extra && !common && (number != placeloot::kExtrasSlot || torch))
                return Fail(item, field + ".name",
                            "\"" + slot.name + "\" is given only in slot 3 of a place without torch");
            if (!common && !extra)
                return Fail(item, field + ".name", "no loot is named \"" + slot.name + "\"");
            if (!(slot.amount > 0)) return Fail(item, field + ".amount", "missing field");
        }
        return true;
    }

    bool Replacement(const MapPlace& p, const std::string& item) {
        if (p.kind == PlaceKind::Guard && p.replacement.empty())
            return Fail(item, "replacement", "missing field: a guard reveals an ending site");
        if (p.replacement.empty()) return true;
        if (p.kind == PlaceKind::Refuge) return Fail(item, "replacement", "a refuge keeps its spot");
        if (p.replacement == p.id) return Fail(item, "replacement", "a place cannot replace itself");
        // At most one of the two is found, since no id is used twice. The test for neither must
        // come before the hidden check below, which reads the site whenever there is no place.
        const MapPlace* place = m_.FindPlace(p.replacement);
        const MapSite* site = m_.FindSite(p.replacement);
        if (!place && !site) return Fail(item, "replacement", "no place or site \"" + p.replacement + "\"");
        if (p.kind == PlaceKind::Guard && !site)
            return Fail(item, "replacement", "a guard's replacement must be an ending site");
        // Together with Standing this works both ways: whatever is hidden is some place's
        // replacement, and whatever is a replacement starts hidden.
        if (!(place ? place->hidden : site->hidden))
            return Fail(item, "replacement", "\"" + p.replacement + "\" must be hidden until it replaces");
        return true;
    }

    // The first place that leads into `id`.
    const MapPlace* LeadingInto(const std::string& id) const {
        for (const MapPlace& p : m_.places)
            if (p.next == id) return &p;
        return nullptr;
    }

    // A chain's first place is walked into; its stages are reached through it.
    bool Chains() {
        for (std::size_t i = 0; i < m_.places.size(); ++i) {
            const MapPlace& p = m_.places[i];
            if (p.next.empty()) continue;
            const std::string item = PlaceName(i);
            if (p.kind != PlaceKind::Place)
                return Fail(item, "next", "only places of kind \"place\" lead on");
            if (!m_.FindPlace(p.next)) return Fail(item, "next", "no place \"" + p.next + "\"");
            // A stage keeps one record of how far its chain has come.
            if (&p != LeadingInto(p.next))
                return Fail(item, "next", "\"" + p.next + "\" is another place's next stage");
            std::set<std::string> passed = {p.id};
            // For a, b, c and back to a, the set holds a, b and c when a turns up again, and its
            // insert fails. The walk also ends at a link to an unknown place; that link is
            // reported when the outer loop reaches its owner.
            for (const MapPlace* at = m_.FindPlace(p.next); at;
                 at = at->next.empty() ? nullptr : m_.FindPlace(at->next))
                if (!passed.insert(at->id).second)
                    return Fail(item, "next", "the chain comes back to \"" + at->id + "\"");
        }
        for (const MapPlace& p : m_.places) {
            if (!m_.IsChainStage(p.id)) continue;
            const std::string& item = names_[p.id];
            if (p.kind != PlaceKind::Place)
                return Fail(item, "kind", "a chain's stage must be of kind \"place\"");
            if (p.hidden)
                return Fail(item, "hidden", "a chain's stage is reached through the chain, never hidden");
            if (!p.reveal.empty())
                return Fail(item, "reveal", "a chain's stage is reached through the chain");
            // A loot stage must lead on, so a chain's last stage cannot hold loot; since Place
            // demands one or the other, it holds a fight.
            if (p.loot && (p.next.empty() || !p.autoLoot))
                return Fail(item, "next",
                            "a chain's loot stage opens by itself (autoLoot) on the way through (next)");
        }
        return true;
    }

    // Each group must be held by exactly one place: a second holder fails inside the inner loop,
    // no holder after it.
    bool Groups() {
        for (const char* group : kRevealGroups) {
            const MapPlace* holder = nullptr;
            for (std::size_t i = 0; i < m_.places.size(); ++i) {
                const MapPlace& p = m_.places[i];
                if (p.reveal != group) continue;
                if (holder)
                    return Fail(PlaceName(i), "reveal",
                                std::string(group) + " already holds \"" + holder->id + "\"");
                if (p.hidden)
                    return Fail(PlaceName(i), "reveal",
                                "a hidden place is shown by what it replaces, not by a group");
                holder = &p;
            }
            if (!holder) return c_.Fail("places", std::string("no place is revealed by ") + group);
        }
        return true;
    }

    ContentChecker& c_;
    const MapContent& m_;
    std::map<std::string, std::string> names_;
};

}  // namespace

// The pointer leads into `places`, so it holds only until that vector changes. Null means that no
// place has the id.
const MapPlace* MapContent::FindPlace(const std::string& id) const {
    for (const MapPlace& p : places)
        if (p.id == id) return &p;
    return nullptr;
}

const MapSite* MapContent::FindSite(const std::string& id) const {
    for (const MapSite& s : sites)
        if (s.id == id) return &s;
    return nullptr;
}

// The id must not be empty: an empty one would match every place that has no next.
bool MapContent::IsChainStage(const std::string& id) const {
    for (const MapPlace& p : places)
        if (p.next == id) return true;
    return false;
}

bool ParseMap(const std::string& text, MapContent* map, std::string* error) {
    host::Json doc;
    return ParseMapText(text, &doc, error) && ReadMapDocument(doc, map, error);
}

// *doc is assigned even when parsing fails, so go by the result before using it.
bool ParseMapText(const std::string& text, host::Json* doc, std::string* error) {
    ContentChecker c(kMapFile, error);
    *doc = c.Parse(text);
    return c.ok();
}

bool ReadMapDocument(const host::Json& doc, MapContent* map, std::string* error) {
    ContentChecker c(kMapFile, error);
    MapContent m;
    // Notes may stand in the file for its readers; they are checked as text and then dropped.
    std::string notes;
    const bool ok = c.ReadParsed(doc, [&](ContentFields& f) {
        f.Text("notes", &notes, Optional);
        f.Object("fog", [&](ContentFields& fog) {
            fog.NumberIn("tile", &m.fogTile, kSmallestFogTile, kLargestFogTile, " of map units");
        });
        f.List("places", &m.places, PlaceFields, "id");
        f.List("sites", &m.sites, SiteFields, "id");
    });
    // The rules run only on a document that was read without error. On either failure *map is left
    // untouched.
    if (!ok || !MapRules(c, m).Check()) return false;
    *map = std::move(m);
    return true;
}

}  // namespace scene
