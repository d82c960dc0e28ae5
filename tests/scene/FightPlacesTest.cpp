// Every fight of the shipped map, read through the game's own loader, so that the
// table follows the map when it is retuned: a fight lost takes nothing from its
// place and gives nothing away; the same fight won gives what the place holds.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ExpeditionFixture.h"

namespace {

using scene::MapContent;
using scene::MapPlace;
using scene::PlaceKind;

MapContent RealMap() {
    MapContent map;
    std::string error;
    EXPECT_TRUE(scene::ParseMap(RealMapJson(), &map, &error)) << error;
    return map;
}

std::string Node(const std::string& id, const std::string& field = "") {
    return "place/" + id + (field.empty() ? "" : "/" + field);
}

// The store's count that says the village holds a mine, or null.
const char* MineKey(PlaceKind kind) {
    switch (kind) {
        case PlaceKind::CoalMine:
            return "goods.coalMine";
        case PlaceKind::CutterMine:
            return "goods.cutterMine";
        case PlaceKind::SulfurMine:
            return "goods.sulfurMine";
        default:
            return nullptr;
    }
}

// An expedition on the shipped map, with every village event's place revealed.
struct Trip : Expedition {
    const MapContent& map;

    explicit Trip(const MapContent& m) : Expedition(1, std::nullopt, RealMapJson()), map(m) {
        Depart();
        for (const char* group : {"map01", "map02", "map03"}) node(group)->SetActive(true);
    }

    // The places from the chain's first one to `p` (only `p` for a place of no chain).
    std::vector<const MapPlace*> ChainTo(const MapPlace& p) const {
        std::vector<const MapPlace*> path{&p};
        for (bool found = true; found;) {
            found = false;
            for (const MapPlace& q : map.places)
                if (q.next == path.front()->id) {
                    path.insert(path.begin(), &q);
                    found = true;
                }
        }
        return path;
    }
    // The stage a place's way on opens: a loot stage on the way is gone through.
    const MapPlace* OpenedBy(const MapPlace& p) const {
        const MapPlace* next = map.FindPlace(p.next);
        while (next && next->loot && !next->next.empty()) next = map.FindPlace(next->next);
        return next;
    }

    // Beside home, as far as can be from every place and site: touching none.
    void StepOff() {
        host::Vec3 best{};
        float bestGap = -1;
        for (int i = 0; i < 16; ++i) {
            const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 8;
            const float x = 1.3f * std::cos(a), y = 1.3f * std::sin(a);
            float gap = 1000;
            for (const MapPlace& p : map.places)
                if (p.kind != PlaceKind::Home) gap = std::min(gap, std::hypot(p.x - x, p.y - y));
            for (const scene::MapSite& s : map.sites) gap = std::min(gap, std::hypot(s.x - x, s.y - y));
            if (gap > bestGap) {
                bestGap = gap;
                best = {x, y, 0};
            }
        }
        Teleport(best.x, best.y);
        game->Frame();
    }
    void Act(const MapPlace& p) {
        if (p.torch) Set("Belongings.torchBelongings", "1");
        ASSERT_EQ(Press(Node(p.id, "button01")), "");
    }
    // Into the chain's first place and on through every stage before `p`, winning
    // each fight; or, `onFoot`, straight into `p` where it stands.
    void OpenPanel(const MapPlace& p, bool onFoot) {
        StepOff();
        const std::vector<const MapPlace*> path = onFoot ? std::vector{&p} : ChainTo(p);
        Enter(Node(path.front()->id));
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            const MapPlace& at = *path[i];
            if (i > 0 && at.loot) continue;  // opens by itself on the way through
            Act(at);
            if (at.fight) {
                WinTheFight();
                ASSERT_EQ(Press(Node(at.id, "additionalGoodsButton")), "");
            } else {
                ASSERT_EQ(Press(Node(at.id, "goodsPlaneButton")), "");
            }
        }
        game->Frame();
        for (const MapPlace* passed : path)
            if (passed != &p && Shown(Node(passed->id, "goodsPlane"))) Press(Node(passed->id, "button03"));
        ASSERT_TRUE(Shown(Node(p.id, "eventPlane")));
    }
    void StartsItsFight(const MapPlace& p) {
        Act(p);
        ASSERT_TRUE(Shown("attackPlane"));
        EXPECT_EQ(TextOf("EnemyNameText"), p.fight->name);
        EXPECT_EQ(Number("enemy.maxHp"), p.fight->hp);
    }
    void DieAndSetOut() {
        Set("Player.currentHp", "0");
        game->Frame();
        ASSERT_TRUE(Shown("deadPlane"));
        ASSERT_EQ(Press("Leave"), "");
        Set("Belongings.baconBelongings", "3");
        game->Frame();
        ASSERT_EQ(Press("ClickGoOnAdventureButton"), "");
        game->Frame();
        ASSERT_TRUE(Shown("map"));
    }
    // A random enemy beaten: the battle-loot panel shows, as it does after any fight won.
    void WinARandomFight() {
        StepOff();
        ASSERT_NO_FATAL_FAILURE(BeatAnEnemyHere());
        game->Frame();
        ASSERT_EQ(Press("goodsPlaneHide"), "");
        StepOff();
    }
    // Nothing the place holds was given away.
    void GaveNothing(const MapPlace& p) {
        EXPECT_EQ(Get("place[" + p.id + "].isOpenThis"), "false");
        EXPECT_EQ(Get("place[" + p.id + "].triggerArea"), "true");
        if (const char* mine = MineKey(p.kind)) {
            EXPECT_EQ(Get(mine), "0") << "the mine is not taken";
        }
        if (!p.replacement.empty()) {
            const bool site = map.FindSite(p.replacement);
            EXPECT_FALSE(node((site ? "site/" : "place/") + p.replacement)->activeSelf()) << p.replacement;
        }
        if (const MapPlace* next = map.FindPlace(p.next)) {
            EXPECT_EQ(Get("ChainWay[" + next->id + "].reached"), "false") << "no way on from a lost fight";
        }
    }
};

// One fight of the map: lost, then fought again and won.
void LoseThenWin(const MapContent& map, const MapPlace& p) {
    Trip t(map);
    if (p.hidden) t.node(Node(p.id))->SetActive(true);  // as the place it replaces would
    ASSERT_NO_FATAL_FAILURE(t.OpenPanel(p, false));
    ASSERT_NO_FATAL_FAILURE(t.StartsItsFight(p));
    ASSERT_NO_FATAL_FAILURE(t.DieAndSetOut());
    t.GaveNothing(p);
    // Nor does the next fight won elsewhere hand it over.
    ASSERT_NO_FATAL_FAILURE(t.WinARandomFight());
    t.GaveNothing(p);
    EXPECT_FALSE(t.Shown("goodsPlaneButton01"));

    // Back again: a chain's stage stands on the map where the chain reached it.
    ASSERT_NO_FATAL_FAILURE(t.OpenPanel(p, map.IsChainStage(p.id)));
    ASSERT_NO_FATAL_FAILURE(t.StartsItsFight(p));
    ASSERT_NO_FATAL_FAILURE(t.WinTheFight());
    ASSERT_TRUE(t.Shown("goodsPlane"));
    t.game->Frame();  // the loot panel seen before anything is pressed
    if (const MapPlace* next = t.OpenedBy(p)) {
        ASSERT_EQ(t.Press(Node(p.id, "additionalGoodsButton")), "");
        t.game->Frame();
        EXPECT_TRUE(t.Shown(Node(next->id, "eventPlane"))) << next->id;
    } else if (const char* mine = MineKey(p.kind)) {
        EXPECT_EQ(t.Get(mine), "1");
    } else {
        EXPECT_FALSE(t.Shown("goodsPlaneButton01")) << "a way on only from a chain";
        ASSERT_EQ(t.Press("goodsPlaneHide"), "");
        t.StepOff();
        if (!p.replacement.empty()) {
            const bool site = map.FindSite(p.replacement);
            EXPECT_TRUE(t.node((site ? "site/" : "place/") + p.replacement)->activeSelf());
        } else {
            EXPECT_EQ(t.Get("place[" + p.id + "].triggerArea"), "false") << "used";
        }
    }
}

TEST(FightPlaces, ALostFightTakesNothingAndTheSameFightWonGivesThePlacesDue) {
    const MapContent map = RealMap();
    int fights = 0;
    for (const MapPlace& p : map.places) {
        if (!p.fight) continue;
        ++fights;
        SCOPED_TRACE(p.id);
        LoseThenWin(map, p);
    }
    EXPECT_GT(fights, 0);
}

}  // namespace
