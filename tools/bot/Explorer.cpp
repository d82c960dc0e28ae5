#include "tools/bot/Explorer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace bot {
namespace {

constexpr host::Vec2 kHome{0, 0};
// The walk's margin, in map units, against rounding and a last step past the goal.
constexpr float kWalkMargin = 1;
// The view is a phone held upright: this much of half its width and height is
// where a thumb can tap without hitting the screen's edge.
constexpr float kTapShare = 0.85f;
constexpr float kViewAspect = 360.0f / 740.0f;
// How long a panel is up before the bot answers it: a quick thumb, about a third of
// a second.
constexpr long long kReactionFrames = 20;
// Frames between two looks at the way ahead while walking.
constexpr int kTapEvery = 20;
// A trip is worth making for less than a site or a core, but not for nothing.
constexpr float kWorthATrip = 5;
constexpr float kPerUnitWorth = 3;  // what a unit of walking costs in worth

// As a person: what a place not yet seen inside is worth, and how a point in the fog
// is weighed (its walk, how far out from home it lies, the fog around it).
constexpr float kUnknownWorth = 100;
constexpr float kOutwardCost = 0.5f;
constexpr float kFogGain = 0.5f;
// Game seconds after a lost fight before a person tries it again with the same kit.
constexpr double kForgetLossAfter = 20 * 60;

// A guarded place's enemy before it has been met, by ring: near home a little above
// what roams there; past the middle of the map a person expects the worst.
Foe GuardGuess(int zone) {
    constexpr Foe kGuesses[] = {{30, 6, 13}, {100, 9, 13}, {300, 30, 13}, {300, 32, 13}};
    return kGuesses[std::clamp(zone, 1, 4) - 1];
}

// Home's trigger with the walker's half-size and a little room: walking through it
// ends the trip.
constexpr float kHomeKeepOff = 0.8f;

// Whether the segment from a to b passes through the square |x|, |y| < r around home
// (a slab test on both axes).
bool CrossesHome(host::Vec2 a, host::Vec2 b, float r) {
    float t0 = 0, t1 = 1;
    const float d[2] = {b.x - a.x, b.y - a.y}, p[2] = {a.x, a.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(d[axis]) < 1e-6f) {
            if (std::fabs(p[axis]) >= r) return false;
            continue;
        }
        float ta = (-r - p[axis]) / d[axis], tb = (r - p[axis]) / d[axis];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

float Distance(host::Vec2 a, host::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

float Length(host::Vec2 a) {
    return Distance(a, kHome);
}

struct NameWorth {
    const char* name;
    float perUnit;
};
// What a unit of each loot name is worth to the bot; "随机" stands for one draw.
constexpr NameWorth kLootWorth[] = {
    {"数据核心", 200}, {"机关枪", 60}, {"复合防弹衣", 50}, {"合金长枪", 40}, {"砍刀", 40},
    {"护身符", 15},    {"随机", 10},   {"药品", 5},        {"合金", 4},      {"钢", 3},
    {"铁", 2},         {"熏肉", 1},    {"纪念品", 1},      {"瓶盖", 0.02f},  {"子弹", 0.1f},
};

// The store count that says the village holds a mine of this kind.
const char* MineKey(scene::PlaceKind kind) {
    switch (kind) {
        case scene::PlaceKind::CoalMine:
            return "goods.coalMine";
        case scene::PlaceKind::CutterMine:
            return "goods.cutterMine";
        case scene::PlaceKind::SulfurMine:
            return "goods.sulfurMine";
        default:
            return nullptr;
    }
}

const char* EndingFlag(scene::Ending e) {
    return scene::kEndingWords[static_cast<std::size_t>(e)];
}

}  // namespace

Explorer::Explorer(Session& session, const scene::MapContent& map, const Tuning& tuning, Journal& journal,
                   Steward& steward, Hooks hooks)
    : s_(session),
      map_(map),
      tuning_(tuning),
      journal_(journal),
      steward_(steward),
      hooks_(std::move(hooks)),
      fighter_(session),
      packer_(session, steward),
      supplies_(session, tuning) {
    for (const scene::MapPlace& p : map.places) {
        if (p.kind == scene::PlaceKind::Home) continue;
        spots_.push_back({p.id, "place/" + p.id, {p.x, p.y}, &p, nullptr});
    }
    for (const scene::MapSite& site : map.sites)
        spots_.push_back({site.id, "site/" + site.id, {site.x, site.y}, nullptr, &site});
}

// --- In the village ------------------------------------------------------------

void Explorer::BeginPacking() {
    packer_.Begin();
}

Explorer::Packing Explorer::PackStep() {
    if (!steward_.CanSetOut() || s_.Shown("eventPlane")) return Packing::NoTrip;
    if (!s_.ThumbFree()) return Packing::Busy;
    if (!s_.Visible("ClickGoOnAdventureButton")) {
        s_.Press("ClickAdventureButton");
        return Packing::Busy;
    }
    if (packer_.Step()) return Packing::Busy;
    skipped_.clear();
    target_ = nullptr;
    goingHome_ = false;
    exploring_ = false;
    host::Vec2 unseen;
    return ChooseTarget() || (Human() && ExploreTarget(&unseen)) ? Packing::Ready : Packing::NoTrip;
}

bool Explorer::Depart() {
    if (!s_.Press("ClickGoOnAdventureButton")) return false;
    ++journal_.trips;
    return true;
}

// --- On the map ------------------------------------------------------------------

void Explorer::Step() {
    // A player needs a moment to see a panel before touching it (and a panel closed
    // in the frame it opened would not have been seen by the game either).
    const std::string panel = PanelUp();
    if (panel != panel_) {
        panel_ = panel;
        panelSince_ = s_.frames();
    }
    if (!s_.ThumbFree()) return;
    if (!panel.empty() && s_.frames() - panelSince_ < kReactionFrames) return;
    if (steward_.AnswerEventIfOpen()) return;
    if (HandleFight() || HandleBattleLoot() || HandleSitePanels() || HandlePlacePanels()) return;
    Walk();
}

std::string Explorer::PanelUp() const {
    for (const char* id : {"eventPlane", "attackPlane", "goodsPlane"})
        if (s_.Shown(id)) return id;
    for (const Spot& spot : spots_)
        for (const char* panel : {"/eventPlane", "/goodsPlane", "/overPlane"})
            if (s_.Shown(spot.node + panel)) return spot.node + panel;
    return {};
}

bool Explorer::FinalScreen() {
    for (const Spot& spot : spots_) {
        if (!spot.site || !s_.Shown(spot.node + "/overPlane02")) continue;
        hooks_.endingSeen(spot.id);
        return true;
    }
    return false;
}

bool Explorer::HandleFight() {
    if (!s_.Shown("attackPlane")) {
        inFight_ = false;
        return false;
    }
    if (!inFight_) {
        inFight_ = true;
        ++journal_.fights;
        fighter_.Begin();
        fightKit_ = PackedKit(s_, tuning_.cooldowns);
        // What the battle panel shows of a place's enemy is what a person learns there.
        if (!fightAt_.empty())
            journal_.foesMet[fightAt_] = {s_.Number("enemy.maxHp"), s_.Number("enemy.attack"),
                                          s_.Number("enemy.dodge")};
        hooks_.note("  fight: " + s_.Text("EnemyNameText") + " at d " +
                    std::to_string(static_cast<int>(Length(Here()))) + ", HP " +
                    std::to_string(static_cast<int>(s_.Number("Player.currentHp"))));
    }
    fighter_.Act(BaconNeededHome());
    return true;
}

bool Explorer::HandleBattleLoot() {
    if (!s_.Shown("goodsPlane")) return false;
    fightAt_.clear();
    hooks_.note("  won, HP " + std::to_string(static_cast<int>(s_.Number("Player.currentHp"))) +
                ", cured meat " + std::to_string(static_cast<int>(s_.Number("Belongings.baconBelongings"))));
    for (const Spot& spot : spots_) {
        if (!spot.place || spot.place->next.empty()) continue;
        const std::string button = spot.node + "/additionalGoodsButton";
        if (!s_.Visible(button)) continue;
        const Spot* next = Find(spot.place->next);
        // Fast, the whole chain was weighed at its door; as a person, the next stage
        // is weighed now, on the HP the last fight left.
        if (next && next->place && ChainWinnable(*next->place, !Human())) {
            s_.Press(button);
            return true;
        }
    }
    s_.Press("goodsPlaneHide");
    return true;
}

bool Explorer::HandlePlacePanels() {
    for (const Spot& spot : spots_) {
        if (!spot.place) continue;
        if (s_.Shown(spot.node + "/goodsPlane")) {
            journal_.seen.insert(spot.id);
            const std::string onward = spot.node + "/goodsPlaneButton";
            const Spot* next = spot.place->next.empty() ? nullptr : Find(spot.place->next);
            bool go = next && next->place && s_.Visible(onward) && ChainWinnable(*next->place);
            s_.Press(go ? onward : spot.node + "/button03");
            return true;
        }
        if (s_.Shown(spot.node + "/eventPlane")) {
            DecidePlace(spot);
            return true;
        }
    }
    return false;
}

void Explorer::DecidePlace(const Spot& spot) {
    const scene::MapPlace& p = *spot.place;
    journal_.seen.insert(spot.id);
    const bool refuge = p.kind == scene::PlaceKind::Refuge;
    // A refuge's water comes on entry; taking its loot closes it until the next
    // return home, so the loot waits for the way back.
    bool act = s_.Visible(spot.node + "/button01") && (!refuge || goingHome_);
    if (act && p.torch) act = s_.Number("Belongings.torchBelongings") >= 1;
    // At the door there is no walk left to heal on: a person weighs the HP they have.
    if (act) act = ChainWinnable(p, !Human());
    if (act && !refuge) act = Worth(spot) > 0;
    if (act) {
        hooks_.note("  " + p.name + (p.fight ? ": fights " + p.fight->name : ": takes the loot"));
        s_.Press(spot.node + "/button01");
        if (p.fight) fightAt_ = spot.id;
        if (refuge)
            skipped_.insert(spot.id);
        else
            journal_.done.insert(spot.id);
    } else {
        s_.Press(spot.node + "/button02");
        if (!refuge) skipped_.insert(spot.id);
    }
    if (target_ == &spot) target_ = nullptr;
}

bool Explorer::HandleSitePanels() {
    for (const Spot& spot : spots_) {
        if (!spot.site) continue;
        if (s_.Shown(spot.node + "/eventPlane")) ReadSite(spot);
        const EndingGoal* goal = journal_.NextGoal();
        const bool wanted = goal && EndingFlag(spot.site->ending) == std::string(goal->flag) &&
                            s_.Number("Belongings.dataCoreBelongings") >= static_cast<float>(goal->cores);
        if (s_.Shown(spot.node + "/overPlane")) {
            s_.Press(spot.node + (wanted ? "/overPlaneButton01" : "/overPlaneButton02"));
            return true;
        }
        if (s_.Shown(spot.node + "/eventPlane")) {
            if (wanted) {
                hooks_.atEndingDoor(spot.id);
                s_.Press(spot.node + "/button01");
            } else {
                s_.Press(spot.node + "/button02");
                skipped_.insert(spot.id);
            }
            if (target_ == &spot) target_ = nullptr;
            return true;
        }
    }
    return false;
}

void Explorer::Walk() {
    if (s_.frames() - lastTap_ < kTapEvery) return;
    if (!goingHome_ && (s_.Number("Belongings.baconBelongings") < BaconNeededHome() ||
                        (!WaterLastsHome() && !RefugeOnTheWay())))
        goingHome_ = true;
    if (!goingHome_ && (!target_ || !Available(*target_) || !Reachable(*target_))) target_ = ChooseTarget();
    if (target_) exploring_ = false;
    // A person with nowhere known to go walks into the fog, and picks a new point
    // once the old one is seen.
    if (!goingHome_ && !target_ && Human() && (!exploring_ || !s_.Fogged(explore_))) {
        const bool before = exploring_;
        exploring_ = ExploreTarget(&explore_);
        if (exploring_ && !before) hooks_.note("  explores");
    }
    if (goingHome_ && !wasGoingHome_) hooks_.note("  heads home");
    if (target_ && target_ != lastTarget_)
        hooks_.note("  goes to " + (target_->place ? target_->place->name : target_->site->name));
    lastTarget_ = target_;
    wasGoingHome_ = goingHome_;
    if (!target_ && !exploring_) goingHome_ = true;

    host::Vec2 goal = kHome;
    if (goingHome_) {
        exploring_ = false;
        target_ = nullptr;
        if (!WaterLastsHome())
            if (const Spot* refuge = RefugeOnTheWay()) goal = refuge->at;
    } else if (!target_) {
        goal = explore_;
    } else {
        goal = target_->at;
        // At the spot with no panel: it has nothing more to give (a place used before).
        if (Distance(Here(), goal) < 0.2f) {
            journal_.done.insert(target_->id);
            target_ = nullptr;
            return;
        }
    }
    TapToward(goal);
}

// The way to a goal beyond home goes round it, by the corner of home's square that
// makes the shortest walk.
host::Vec2 Explorer::AroundHome(host::Vec2 goal) const {
    const host::Vec2 here = Here();
    if (Length(goal) < kHomeKeepOff || !CrossesHome(here, goal, kHomeKeepOff)) return goal;
    const float c = kHomeKeepOff + 0.4f;
    host::Vec2 best = goal;
    float bestWay = -1;
    for (host::Vec2 corner : {host::Vec2{c, c}, host::Vec2{-c, c}, host::Vec2{c, -c}, host::Vec2{-c, -c}}) {
        if (Distance(here, corner) < 0.1f || CrossesHome(here, corner, kHomeKeepOff)) continue;
        // A corner from which home still stands in the way leads to the next corner.
        float way = Distance(here, corner) + Distance(corner, goal) +
                    (CrossesHome(corner, goal, kHomeKeepOff) ? 2 * c : 0);
        if (bestWay < 0 || way < bestWay) {
            best = corner;
            bestWay = way;
        }
    }
    return best;
}

void Explorer::TapToward(host::Vec2 goal) {
    host::Vec2 here = Here();
    goal = AroundHome(goal);
    host::Vec2 way{goal.x - here.x, goal.y - here.y};
    const float reachY = s_.ViewReach() * kTapShare;
    const float reachX = reachY * kViewAspect;
    float t = 1;
    if (std::fabs(way.x) > reachX) t = std::min(t, reachX / std::fabs(way.x));
    if (std::fabs(way.y) > reachY) t = std::min(t, reachY / std::fabs(way.y));
    s_.Tap({here.x + way.x * t, here.y + way.y * t});
    lastTap_ = s_.frames();
}

host::Vec2 Explorer::Here() const {
    return s_.Position("player");
}

// --- Choosing where to go -------------------------------------------------------

const Explorer::Spot* Explorer::Find(const std::string& id) const {
    for (const Spot& spot : spots_)
        if (spot.id == id) return &spot;
    return nullptr;
}

int Explorer::CoresNeeded() const {
    const EndingGoal* goal = journal_.NextGoal();
    return goal ? goal->cores : 0;
}

bool Explorer::OnMap(const Spot& spot) const {
    return s_.ShownWithin(spot.node, "map");
}

bool Explorer::MineHeld(const scene::MapPlace& place) const {
    const char* key = MineKey(place.kind);
    return key && s_.Number(key) >= 1;
}

bool Explorer::Available(const Spot& spot) const {
    if (journal_.done.count(spot.id) || skipped_.count(spot.id) || !OnMap(spot) || !Known(spot)) return false;
    if (spot.site) return true;
    const scene::MapPlace& p = *spot.place;
    // A chain's stage is reached through the chain, or on foot once the chain has
    // been left there: it then stands on the map with a picture of its own.
    if (map_.IsChainStage(p.id) && !s_.ShownWithin(spot.node + "/sprite", "map")) return false;
    if (MineKey(p.kind)) return !MineHeld(p);
    if (p.kind == scene::PlaceKind::Guard) return !s_.ShownWithin("site/" + p.replacement, "map");
    return true;
}

void Explorer::OnDeath() {
    // A place where the walker died is as it was, and worth another try.
    if (!fightAt_.empty()) {
        journal_.done.erase(fightAt_);
        journal_.lostAt[fightAt_] = {fightKit_, s_.seconds()};
    }
    fightAt_.clear();
    target_ = nullptr;
    exploring_ = false;
}

float Explorer::LootWorth(const scene::MapLoot& loot) const {
    float worth = 0;
    for (const scene::MapLootSlot& slot : loot.slots)
        for (const NameWorth& n : kLootWorth)
            if (slot.name == n.name) {
                bool cores = slot.name == "数据核心";
                if (cores &&
                    s_.Number("Belongings.dataCoreBelongings") >= kEndingGoals[kEndingCount - 1].cores)
                    continue;
                worth += n.perUnit * (slot.name == "随机" ? 1 : slot.amount);
            }
    return worth;
}

float Explorer::Worth(const Spot& spot) const {
    if (Human()) return HumanWorth(spot);
    if (spot.site) {
        const EndingGoal* goal = journal_.NextGoal();
        bool wanted = goal && EndingFlag(spot.site->ending) == std::string(goal->flag);
        return wanted && s_.Number("Belongings.dataCoreBelongings") >= static_cast<float>(goal->cores) ? 10000
                                                                                                       : 0;
    }
    const scene::MapPlace& p = *spot.place;
    switch (p.kind) {
        case scene::PlaceKind::Refuge:
        case scene::PlaceKind::Home:
            return 0;
        case scene::PlaceKind::CoalMine:
        case scene::PlaceKind::CutterMine:
            return 150;
        case scene::PlaceKind::SulfurMine:
            return 100;
        case scene::PlaceKind::Guard:
            return 300;
        case scene::PlaceKind::Place:
            break;
    }
    float worth = p.loot ? LootWorth(*p.loot) : 15;  // a guarded place's battle loot
    if (const Spot* next = p.next.empty() ? nullptr : Find(p.next)) worth += Worth(*next);
    if (const Spot* after = p.replacement.empty() ? nullptr : Find(p.replacement))
        if (after->place && after->place->loot) worth += LootWorth(*after->place->loot);
    return worth;
}

const Explorer::Spot* Explorer::ChooseTarget() const {
    const Spot* best = nullptr;
    float bestScore = 0;
    for (const Spot& spot : spots_) {
        if (!Available(spot)) continue;
        float worth = Worth(spot);
        if (worth < kWorthATrip) continue;
        float score = worth - kPerUnitWorth * Distance(Here(), spot.at);
        if (score <= bestScore || !Reachable(spot)) continue;
        best = &spot;
        bestScore = score;
    }
    return best;
}

bool Explorer::Reachable(const Spot& spot) const {
    return Obstacle(spot).empty();
}

// What keeps the bot from a spot now, in a word; empty when nothing does.
std::string Explorer::Obstacle(const Spot& spot) const {
    const scene::MapPlace* p = spot.place;
    // A person learns that a place is dark inside at its door.
    if (p && p->torch && (!Human() || journal_.seen.count(p->id)) &&
        s_.Number("Belongings.torchBelongings") < 1)
        return "torch";
    const float out = Distance(Here(), spot.at);
    if (!ZoneSafe(std::max(Length(Here()), Length(spot.at)))) return "zone";

    // An ending is the end of the road: no way back is needed.
    float back = spot.site ? 0 : Length(spot.at);
    const float water = s_.Number("Belongings.watherBelongings");
    const float waterMax = s_.Number("Belongings.watherMaxBelongings");
    const float wpu = supplies_.WaterPerUnit();
    float waterThere = (p && p->kind == scene::PlaceKind::Refuge) ? waterMax : water - wpu * out;
    if (waterThere < wpu * (back + kWalkMargin)) {
        // The way back then leads past a refuge.
        float bestBack = -1;
        for (const Spot& r : spots_) {
            if (!RefugeOpen(r)) continue;
            float toRefuge = Distance(spot.at, r.at);
            if (waterThere < wpu * (toRefuge + kWalkMargin) || waterMax < wpu * (Length(r.at) + kWalkMargin))
                continue;
            float via = toRefuge + Length(r.at);
            if (bestBack < 0 || via < bestBack) bestBack = via;
        }
        if (bestBack < 0) return "water";
        back = bestBack;
    }
    const float bacon = s_.Number("Belongings.baconBelongings");
    const float walkBacon = supplies_.BaconPerUnit() * (out + back + kWalkMargin) +
                            supplies_.FightReserve(out + back, Length(spot.at));
    if (bacon < walkBacon) return "cured meat";
    // A chain is only begun when all of it can be won in one go: a stage left
    // behind cannot be walked back into. A person knows a place's fight only once
    // they have stood at its door.
    if (p && (!Human() || journal_.seen.count(p->id)) && !ChainWinnable(*p))
        return p->next.empty() ? "fight" : "chain";
    return {};
}

std::vector<std::string> Explorer::Explain() const {
    Kit kit = PackedKit(s_, tuning_.cooldowns);
    std::vector<std::string> lines{"  kit: " + std::to_string(static_cast<int>(kit.damagePerSecond)) +
                                   " a second, HP " + std::to_string(static_cast<int>(kit.maxHp)) +
                                   ", dodge " + std::to_string(static_cast<int>(kit.dodge)) + ", medicine " +
                                   std::to_string(static_cast<int>(kit.drugs))};
    for (const Spot& spot : spots_) {
        if (!Available(spot) || Worth(spot) < kWorthATrip) continue;
        std::string why = Obstacle(spot);
        lines.push_back("  " + spot.id + ": worth " + std::to_string(static_cast<int>(Worth(spot))) + ", " +
                        (why.empty() ? "reachable" : "held back by " + why));
    }
    return lines;
}

bool Explorer::FightsWinnable(const std::vector<Foe>& foes, bool rested) const {
    if (foes.empty()) return true;
    Kit kit = PackedKit(s_, tuning_.cooldowns);
    if (rested) kit.hp = kit.maxHp;  // walking on cured meat heals faster than a fight comes
    // Healing takes a press or two: the walker must outlast the first strikes.
    if (kit.hp <= 2 * foes.front().attack) return false;
    float spare = std::max(0.0f, kit.bacon - BaconNeededHome());
    return SurvivesAll(kit, foes, spare, kit.drugs);
}

// The fights of a place and of every stage its chain leads on to, fought one after
// the other with no walk between to heal. A person counts only the stages they have
// been through before, each foe as met there before or guessed from the ring, and does
// not try again with the same kit a fight lost there.
bool Explorer::ChainWinnable(const scene::MapPlace& place, bool rested) const {
    if (Human() && !BetterThanLastTime(place)) return false;
    std::vector<Foe> foes;
    for (const scene::MapPlace* p = &place; p;) {
        if (p != &place && Human() && !journal_.seen.count(p->id)) break;
        if (p->fight) foes.push_back(FoeAt(*p));
        const Spot* next = p->next.empty() ? nullptr : Find(p->next);
        p = next ? next->place : nullptr;
    }
    return FightsWinnable(foes, rested);
}

// A fight lost is not tried again with the same kit soon after: only better armed,
// or once some time has gone by.
bool Explorer::BetterThanLastTime(const scene::MapPlace& place) const {
    auto lost = journal_.lostAt.find(place.id);
    if (lost == journal_.lostAt.end()) return true;
    if (s_.seconds() - lost->second.seconds >= kForgetLossAfter) return true;
    return BetterArmed(PackedKit(s_, tuning_.cooldowns), lost->second.kit);
}

Foe Explorer::FoeAt(const scene::MapPlace& place) const {
    if (!Human()) return {place.fight->hp, place.fight->attack, place.fight->dodge};
    auto met = journal_.foesMet.find(place.id);
    if (met != journal_.foesMet.end()) return met->second;
    return GuardGuess(ZoneAt(Length({place.x, place.y})));
}

// --- Playing as a person -------------------------------------------------------

bool Explorer::Known(const Spot& spot) const {
    return !Human() || !s_.Fogged(spot.at);
}

// A person does not know what a place holds before going in: every place not done
// with is worth the walk, a mine more (the village talks of them), an ending site
// once its door has said how many cores it asks for.
float Explorer::HumanWorth(const Spot& spot) const {
    if (spot.site) {
        auto read = journal_.siteCores.find(spot.id);
        if (read == journal_.siteCores.end()) return kUnknownWorth;
        const EndingGoal* goal = journal_.NextGoal();
        const bool wanted = goal && EndingFlag(spot.site->ending) == std::string(goal->flag);
        return wanted && s_.Number("Belongings.dataCoreBelongings") >= static_cast<float>(read->second)
                   ? 10000
                   : 0;
    }
    switch (spot.place->kind) {
        case scene::PlaceKind::Refuge:
        case scene::PlaceKind::Home:
            return 0;
        case scene::PlaceKind::CoalMine:
        case scene::PlaceKind::CutterMine:
            return 150;
        default:
            return kUnknownWorth;
    }
}

// The door's caption says how many cores the site asks for ("需要3个核心"), or
// "进入" once the rucksack holds enough.
void Explorer::ReadSite(const Spot& spot) {
    const std::string caption = s_.Text(spot.node + "/button01");
    const std::string prefix = "需要";
    if (caption.rfind(prefix, 0) == 0) {
        journal_.siteCores[spot.id] = std::atoi(caption.c_str() + prefix.size());
        return;
    }
    // Let in: it asks for no more than the rucksack holds.
    const int held = static_cast<int>(s_.Number("Belongings.dataCoreBelongings"));
    auto read = journal_.siteCores.find(spot.id);
    if (read == journal_.siteCores.end() || read->second > held) journal_.siteCores[spot.id] = held;
}

bool Explorer::ExploreTarget(host::Vec2* point) const {
    const host::Vec2 here = Here();
    bool safe[5] = {false};
    for (int zone = 1; zone <= 4; ++zone) safe[zone] = ZoneSafe(5.0f * static_cast<float>(zone - 1));
    const float wpu = supplies_.WaterPerUnit(), bpu = supplies_.BaconPerUnit();
    const float water = s_.Number("Belongings.watherBelongings");
    const float bacon = s_.Number("Belongings.baconBelongings");
    float reserveEach[5] = {0};
    for (int zone = 1; zone <= 4; ++zone)
        reserveEach[zone] = supplies_.FightReserve(1, 5.0f * static_cast<float>(zone - 1)) - 1;
    struct Candidate {
        float cost;
        host::Vec2 at;
    };
    std::vector<Candidate> candidates;
    const int tiles = s_.FogTiles();
    for (int i = 0; i < tiles; ++i) {
        if (!s_.FogTileShown(i)) continue;
        const host::Vec2 p = s_.FogTileCentre(i);
        const float away = Length(p);
        if (!safe[ZoneAt(std::max(away, Length(here)))]) continue;
        const float out = Distance(here, p);
        // The sight reaches well before the walker does.
        const float walk = std::max(0.0f, out - 1) + away;
        if (water < wpu * (walk + 2 * kWalkMargin)) continue;
        if (bacon < bpu * (walk + 2 * kWalkMargin) + reserveEach[ZoneAt(away)] * walk + 1) continue;
        // A wide stretch of fog is worth more than a tile left over in a corner.
        int fogged = 0;
        for (float dx : {-1.0f, 0.0f, 1.0f})
            for (float dy : {-1.0f, 0.0f, 1.0f}) fogged += s_.Fogged({p.x + dx, p.y + dy}) ? 1 : 0;
        if (fogged < 3) continue;
        candidates.push_back({out + kOutwardCost * away - kFogGain * static_cast<float>(fogged), p});
    }
    if (candidates.empty()) return false;
    *point =
        std::min_element(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
            return a.cost < b.cost;
        })->at;
    return true;
}

bool Explorer::ZoneSafe(float distance) const {
    Kit kit = PackedKit(s_, tuning_.cooldowns);
    kit.hp = kit.maxHp;
    // Random encounters come often: each must be beaten with little to spare.
    return Survives(kit, WorstOfZone(ZoneAt(distance)), 2, 0);
}

// --- Water and food ---------------------------------------------------------------

float Explorer::BaconNeededHome() const {
    float d = Length(Here());
    return supplies_.BaconPerUnit() * (d + 0.5f) + supplies_.FightReserve(d, d);
}

bool Explorer::WaterLastsHome() const {
    return s_.Number("Belongings.watherBelongings") >= supplies_.WaterPerUnit() * (Length(Here()) + 0.5f);
}

bool Explorer::RefugeOpen(const Spot& spot) const {
    return spot.place && spot.place->kind == scene::PlaceKind::Refuge && OnMap(spot) &&
           !skipped_.count(spot.id) && !journal_.done.count(spot.id);
}

const Explorer::Spot* Explorer::RefugeOnTheWay() const {
    const float water = s_.Number("Belongings.watherBelongings");
    const float waterMax = s_.Number("Belongings.watherMaxBelongings");
    const float wpu = supplies_.WaterPerUnit();
    const Spot* best = nullptr;
    float bestWay = 0;
    for (const Spot& r : spots_) {
        if (!RefugeOpen(r)) continue;
        float toRefuge = Distance(Here(), r.at);
        if (water < wpu * (toRefuge + 0.3f) || waterMax < wpu * (Length(r.at) + 0.5f)) continue;
        float way = toRefuge + Length(r.at);
        if (!best || way < bestWay) {
            best = &r;
            bestWay = way;
        }
    }
    return best;
}

}  // namespace bot
