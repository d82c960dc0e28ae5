/*
 * Checks that two colliders are each told once when their overlap begins, and that the grid finds
 * the same contacts as a plain test of all pairs. Scene gives the objects it adds a Recorder, and
 * these write into one shared log, which a test reads and empties after running frames. EveryPair
 * works out the overlaps itself and compares those that are new with the log, so it must be given
 * all the scene's colliders and be asked once after each frame: a skipped frame would leave its
 * memory of the previous overlaps out of date.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "host/Behaviour.h"
#include "host/Collider2D.h"
#include "host/TriggerSystem.h"
#include "host/World.h"

using host::Collider2D;
using host::Vec2;
using host::Vec3;

namespace {

struct Entry {
    const Collider2D* self;
    const Collider2D* other;
};

// Records every contact handed to its object.
struct Recorder : host::Behaviour {
    std::vector<Entry>* log = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override {
        // The handler is told only the other collider, so the object's first one stands for its
        // own side. The logged pair is therefore exact only for objects with a single collider.
        log->push_back({gameObject().colliders().front().get(), &other});
    }
};

struct Scene {
    host::World world;
    std::vector<Entry> log;

    Collider2D& Add(const std::string& name, Vec3 at, std::unique_ptr<Collider2D> c,
                    host::Object* parent = nullptr) {
        host::Object& o = world.Create<host::Object>(name, parent);
        o.SetPosition(at);
        o.AddBehaviour<Recorder>().log = &log;
        return o.AddCollider(std::move(c));
    }
    // Counts entries, not contacts: one new overlap between two recorded objects gives 2.
    std::size_t Take() {
        std::size_t n = log.size();
        log.clear();
        return n;
    }
};

// The truth the grid must agree with: a test of every pair of colliders.
struct EveryPair {
    using Pair = std::pair<const Collider2D*, const Collider2D*>;
    std::vector<Collider2D*> all;
    // Empty at the start, so pairs that already overlap in the first frame are expected as
    // entries.
    std::set<Pair> before;    // overlapping at the previous frame
    std::size_t entries = 0;  // reported so far, both sides counted

    std::set<Pair> Overlapping() const {
        std::set<Pair> now;
        // Colliders of one object are not left out here, unlike in the trigger system, so scenes
        // checked this way give each object a single collider.
        for (std::size_t i = 0; i < all.size(); ++i)
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                const Collider2D *a = all[i], *b = all[j];
                bool on = a->enabled() && b->enabled() && a->gameObject().activeInHierarchy() &&
                          b->gameObject().activeInHierarchy();
                // The lower address goes first, so that two colliders make the same key whichever
                // way round they are met.
                if (on && a->Overlaps(*b)) now.insert(a < b ? Pair(a, b) : Pair(b, a));
            }
        return now;
    }

    // The frame just run reported, both ways, exactly the pairs that started
    // overlapping, and counts as touching those that overlap; takes its log.
    testing::AssertionResult Agrees(Scene& s) {
        auto now = Overlapping();
        // Multisets, because a contact told twice in one frame must count as a mismatch; plain
        // sets would swallow the second entry.
        std::multiset<Pair> expected, got;
        for (auto& pair : now)
            if (!before.count(pair)) {
                expected.insert({pair.first, pair.second});
                expected.insert({pair.second, pair.first});
            }
        for (const Entry& e : s.log) got.insert({e.self, e.other});
        s.log.clear();
        entries += expected.size();
        std::size_t touching = s.world.triggers().touchingCount();
        // From here on before holds this frame's overlaps and now is moved from, so the checks
        // below must read before.
        before = std::move(now);
        if (got != expected)
            return testing::AssertionFailure()
                   << got.size() << " entries, " << expected.size() << " expected";
        if (touching != before.size())
            return testing::AssertionFailure() << touching << " touching, " << before.size() << " expected";
        return testing::AssertionSuccess();
    }
};

}  // namespace

TEST(Collider2D, Overlaps) {
    struct Case {
        const char* what;
        // Makers instead of ready colliders, since AddCollider takes ownership and each case
        // builds its own world. The lambdas below capture nothing and so convert to these plain
        // pointers.
        std::unique_ptr<Collider2D> (*a)();
        Vec3 at;
        std::unique_ptr<Collider2D> (*b)();
        bool overlaps;
    };
    auto box = [] { return Collider2D::Box({2, 2}); };
    // Half width 2 about a centre shifted by 1: placed at -2.5 it spans -3.5 to 0.5 and meets the
    // box's -1 to 1; placed at 3.5 it begins at 2.5 and misses.
    auto wide = [] { return Collider2D::Box({4, 1}, {1, 0}); };
    auto circle = [] { return Collider2D::Circle(1); };
    // The first shape stands at the given place, the second at the origin. For the corner cases, a
    // box at 1.8, 1.8 has its near corner at 0.8, 0.8, about 1.13 from the circle's centre and out
    // of its radius of 1; at 1.6, 1.6 the corner is about 0.85 away and inside.
    const Case cases[] = {
        {"boxes apart", box, {2.5f, 0, 0}, box, false},
        {"boxes edge to edge", box, {2, 0, 0}, box, true},
        {"boxes overlapping", box, {1, 1.5f, 0}, box, true},
        {"box offset reaches", wide, {-2.5f, 0, 0}, box, true},
        {"box offset away", wide, {3.5f, 0, 0}, box, false},
        {"circles apart", circle, {2.1f, 0, 0}, circle, false},
        {"circles touching", circle, {2, 0, 0}, circle, true},
        {"circle beside box", box, {1.9f, 0, 0}, circle, true},
        {"circle off the box corner", box, {1.8f, 1.8f, 0}, circle, false},
        {"circle on the box corner", box, {1.6f, 1.6f, 0}, circle, true},
        {"circle inside box", box, {0.2f, 0.1f, 0}, circle, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::World world;
        host::Object& a = world.Create<host::Object>("a");
        host::Object& b = world.Create<host::Object>("b");
        a.SetPosition(c.at);
        Collider2D& ca = a.AddCollider(c.a());
        Collider2D& cb = b.AddCollider(c.b());
        EXPECT_EQ(ca.Overlaps(cb), c.overlaps);
        // Asked the other way round too, so that a mixed pair is tested with the box and with the
        // circle as the caller.
        EXPECT_EQ(cb.Overlaps(ca), c.overlaps);
    }
}

TEST(TriggerSystem, BothSidesEnterOnceWhileOverlapping) {
    Scene s;
    Collider2D& tile = s.Add("tile", {0, 0, 0}, Collider2D::Box({1, 1}));
    Collider2D& walker = s.Add("walker", {5, 0, 0}, Collider2D::Circle(0.3f));
    s.world.Frames(3);
    EXPECT_EQ(s.Take(), 0u);

    // The circle now reaches back to 0.6 - 0.3 = 0.3, past the tile's edge at 0.5.
    walker.gameObject().SetPosition({0.6f, 0, 0});
    s.world.Frame();
    ASSERT_EQ(s.log.size(), 2u);
    std::set<std::pair<const Collider2D*, const Collider2D*>> seen;
    // Gathered into a set because the test leaves open which side is told first.
    for (const Entry& e : s.log) seen.insert({e.self, e.other});
    EXPECT_TRUE(seen.count({&tile, &walker}));
    EXPECT_TRUE(seen.count({&walker, &tile}));
    s.Take();

    walker.gameObject().SetPosition({0.2f, 0.1f, 0});  // still overlapping: no new entry
    s.world.Frames(10);
    EXPECT_EQ(s.Take(), 0u);
    EXPECT_EQ(s.world.triggers().touchingCount(), 1u);
}

TEST(TriggerSystem, EntersAgainOnlyAfterOverlapEnded) {
    struct Way {
        const char* what;
        void (*end)(Collider2D& walker, host::Object& parent);
        void (*restore)(Collider2D& walker, host::Object& parent);
    };
    // Four routes to the same end: the place, the collider's own switch, the object's activity and
    // that of its parent. Each restore undoes its end exactly, so the walker is back on the tile's
    // centre.
    const Way ways[] = {
        {"moved away",
         [](Collider2D& w, host::Object&) {
             w.gameObject().SetPosition({9, 9, 0});
         },
         [](Collider2D& w, host::Object&) {
             w.gameObject().SetPosition({0, 0, 0});
         }},
        {"disabled", [](Collider2D& w, host::Object&) { w.SetEnabled(false); },
         [](Collider2D& w, host::Object&) { w.SetEnabled(true); }},
        {"hidden", [](Collider2D& w, host::Object&) { w.gameObject().SetActive(false); },
         [](Collider2D& w, host::Object&) { w.gameObject().SetActive(true); }},
        {"parent hidden", [](Collider2D&, host::Object& p) { p.SetActive(false); },
         [](Collider2D&, host::Object& p) { p.SetActive(true); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        Scene s;
        host::Object& parent = s.world.Create<host::Object>("map");
        s.Add("tile", {0, 0, 0}, Collider2D::Box({1, 1}), &parent);
        Collider2D& walker = s.Add("walker", {0, 0, 0}, Collider2D::Circle(0.3f), &parent);
        s.world.Frame();
        EXPECT_EQ(s.Take(), 2u);

        way.end(walker, parent);
        s.world.Frames(2);
        EXPECT_EQ(s.Take(), 0u);
        // Silence alone is not enough: the contact must also be forgotten, or the return below
        // would pass for one that never stopped.
        EXPECT_EQ(s.world.triggers().touchingCount(), 0u);

        way.restore(walker, parent);
        s.world.Frame();
        EXPECT_EQ(s.Take(), 2u);
    }
}

TEST(TriggerSystem, CollidersOfOneObjectDoNotTouchEachOther) {
    Scene s;
    Collider2D& a = s.Add("a", {0, 0, 0}, Collider2D::Box({1, 1}));
    // Both shapes are centred on the same point, so they would surely be reported if a pair within
    // one object were considered.
    a.gameObject().AddCollider(Collider2D::Circle(1));
    s.world.Frame();
    EXPECT_EQ(s.Take(), 0u);
}

TEST(TriggerSystem, HiddenObjectGetsNoContactFromEarlierHandler) {
    // The first handler hides the other object: that object's behaviours are not
    // called for a contact it no longer has.
    struct Hider : host::Behaviour {
        host::Object* target = nullptr;
        void OnTriggerEnter2D(Collider2D&) override { target->SetActive(false); }
    };
    Scene s;
    // The walker gets its collider before the fog does, and the test needs its handler to run
    // first: were the fog told first, its Recorder would log an entry. The walker has no Recorder,
    // so only the fog could write to the log.
    host::Object& walker = s.world.Create<host::Object>("walker");
    walker.AddCollider(Collider2D::Circle(1));
    Collider2D& fog = s.Add("fog", {0, 0, 0}, Collider2D::Box({1, 1}));
    walker.AddBehaviour<Hider>().target = &fog.gameObject();
    s.world.Frame();
    EXPECT_FALSE(fog.gameObject().activeSelf());
    EXPECT_EQ(s.Take(), 0u);
}

TEST(TriggerSystem, GridAgreesWithEveryPairTestedOnARandomWalk) {
    // A fog grid, a wandering walker, a big collider, tiles switched on and off or
    // resized, and the whole grid moved:
    // the grid must report exactly the entries a test of every pair finds.
    Scene s;
    EveryPair truth;
    std::vector<Collider2D*>& all = truth.all;
    host::Object& fog = s.world.Create<host::Object>("fog");
    for (int x = 0; x < 14; ++x)
        for (int y = 0; y < 14; ++y)
            all.push_back(&s.Add("t" + std::to_string(x) + "_" + std::to_string(y), {x * 1.1f, y * 1.1f, 0},
                                 Collider2D::Box({1, 1}), &fog));
    Collider2D& walker = s.Add("walker", {0, 0, 0}, Collider2D::Circle(0.8f));
    all.push_back(&walker);
    Collider2D& big = s.Add("big", {60, 60, 0}, Collider2D::Box({45, 45}));
    all.push_back(&big);

    host::Random rng(7);
    for (int frame = 0; frame < 400; ++frame) {
        Vec3 p = walker.gameObject().position();
        // The steps average 0.05 upwards on each axis, so the walker drifts from the origin across
        // the grid, which spans about -0.5 to 14.8, and the clamp keeps it from leaving for good.
        walker.gameObject().SetPosition({std::clamp(p.x + rng.Range(-0.5f, 0.6f), -2.0f, 16.0f),
                                         std::clamp(p.y + rng.Range(-0.5f, 0.6f), -2.0f, 16.0f), 0});
        // The periods 7, 11, 13, 50 and 97 share no factor, so the changes fall together in
        // varying mixtures; in frame 0 all of them happen at once.
        if (frame % 7 == 0) {
            // The tiles were added first and hold indices 0 to 195, so the walker and the big
            // collider are not picked.
            auto* c = all[rng.Range(0, 196)];
            c->SetEnabled(!c->enabled());
        }
        if (frame % 11 == 0) all[rng.Range(0, 196)]->gameObject().SetActive(rng.Range(0, 2) == 1);
        // The big box reaches 22.5 from its centre. At -40 it ends at -17.5, clear of the grid; at
        // 7 it spans -15.5 to 29.5 and covers all of it.
        if (frame % 50 == 0)
            big.gameObject().SetPosition({rng.Range(-40.0f, 15.0f), rng.Range(-40.0f, 15.0f), 0});
        if (frame % 97 == 0) fog.SetPosition({rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), 0});
        if (frame % 13 == 0) {
            float width = rng.Range(0.5f, 2.0f);
            auto* c = all[rng.Range(0, 196)];
            c->SetSize({width, c->size().y});
        }
        // Hiding the parent ends the contacts of all tiles at once. When it is shown again at 220,
        // tiles that are active themselves and still overlapped count as new entries.
        if (frame == 200) fog.SetActive(false);
        if (frame == 220) fog.SetActive(true);

        s.world.Frame();
        ASSERT_TRUE(truth.Agrees(s)) << "frame " << frame;
    }
    // Agreement would hold just as well for a walk that met nothing, so the number of entries
    // needs a floor.
    EXPECT_GT(truth.entries, 200u) << "the walk should meet plenty of tiles";
}

TEST(TriggerSystem, WalkerKeepingToItsCellsSeesWhatChangesAroundIt) {
    // The walker only shuffles about the origin, so that it stays in the same cells,
    // while the small tiles around it are hidden and shown, switched off and on,
    // moved near and far, and grown and shrunk.
    Scene s;
    EveryPair truth;
    // The walker's edge stays within 0.4 of the origin on each axis, far less than a cell, so its
    // own cells cannot tell that a tile beside it has changed.
    s.world.triggers().SetCellSize(4);
    Collider2D& walker = s.Add("walker", {0, 0, 0}, Collider2D::Circle(0.3f));
    truth.all.push_back(&walker);
    for (int i = 0; i < 8; ++i) {
        float angle = static_cast<float>(i) * 0.785f;
        truth.all.push_back(&s.Add("t" + std::to_string(i),
                                   {0.5f * std::cos(angle), 0.5f * std::sin(angle), 0},
                                   Collider2D::Box({0.2f, 0.2f})));
    }

    host::Random rng(11);
    for (int frame = 0; frame < 300; ++frame) {
        walker.gameObject().SetPosition({rng.Range(-0.1f, 0.1f), rng.Range(-0.1f, 0.1f), 0});
        // Index 0 is the walker, so the pick begins at 1.
        Collider2D& tile = *truth.all[rng.Range(1, 9)];
        host::Object& o = tile.gameObject();
        switch (rng.Range(0, 5)) {
            case 0:
                o.SetActive(!o.activeSelf());
                break;
            case 1:
                tile.SetEnabled(!tile.enabled());
                break;
            case 2:
                o.SetPosition({rng.Range(-0.6f, 0.6f), rng.Range(-0.6f, 0.6f), 0});
                break;
            case 3:
                // At 5 or more along x, even the widest tile of 0.6 is out of the walker's reach;
                // case 2 can bring it back.
                o.SetPosition({rng.Range(5.0f, 20.0f), rng.Range(-20.0f, 20.0f), 0});
                break;
            default:
                tile.SetSize({rng.Range(0.05f, 0.6f), rng.Range(0.05f, 0.6f)});
                break;
        }
        s.world.Frame();
        ASSERT_TRUE(truth.Agrees(s)) << "frame " << frame;
    }
    EXPECT_GT(truth.entries, 50u) << "the tiles should come and go";
}

TEST(TriggerSystem, WalkerStrollingOverTheFogAgreesWithEveryPair) {
    // A walker's body and the sight on a child object go by small steps over still
    // tiles and places, often along the tiles' edges and rows, where they touch and
    // part by a hair, while tiles are hidden, moved, grown or shown again, the sight
    // is shifted on the walker or grown, and the body switched off and on.
    struct Stride {
        const char* what;
        float step;
    };
    const Stride strides[] = {{"walking", 1.0f / 30}, {"creeping", 1.0f / 512}};
    for (const Stride& stride : strides) {
        SCOPED_TRACE(stride.what);
        Scene s;
        EveryPair truth;
        host::Object& fog = s.world.Create<host::Object>("fog");
        std::vector<Collider2D*> tiles;
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y)
                tiles.push_back(&s.Add("t" + std::to_string(x) + "_" + std::to_string(y),
                                       {static_cast<float>(x), static_cast<float>(y), 0},
                                       Collider2D::Box({1, 1}), &fog));
        truth.all = tiles;
        truth.all.push_back(&s.Add("place", {4, 4.5f, 0}, Collider2D::Box({3, 2})));
        truth.all.push_back(&s.Add("well", {7, 2, 0}, Collider2D::Circle(0.75f)));
        Collider2D& body = s.Add("walker", {0.5f, 0.5f, 0}, Collider2D::Box({0.4f, 0.4f}));
        host::Object& walker = body.gameObject();
        // A child of the walker, so that moving the walker carries the sight along without a call
        // on the sight's own object.
        Collider2D& sight = s.Add("sight", {0, 0, 0}, Collider2D::Circle(1), &walker);
        truth.all.push_back(&body);
        truth.all.push_back(&sight);

        host::Random rng(23);
        Vec3 target = walker.position();
        // 1200 steps of 1/30 make at most 40 units of way, but 2000 steps of 1/512 less than 4.
        const int frames = stride.step > 0.01f ? 1200 : 2000;
        for (int frame = 0; frame < frames; ++frame) {
            Vec3 p = walker.position();
            float dx = target.x - p.x, dy = target.y - p.y, d = std::sqrt(dx * dx + dy * dy);
            // Within one step the walker is put on the target, which avoids overshooting. It also
            // covers the first frame, where the target is the walker's own place and dividing by d
            // would divide by zero.
            if (d <= stride.step) {
                walker.SetPosition(target);
                // Often on a row of tile centres or edges, so as to walk along it.
                auto pick = [&] {
                    // Halves from -0.5 to 9.5: whole numbers are rows of tile centres, the others
                    // rows of edges. One pick in three is moved 0.3 off the row.
                    return static_cast<float>(rng.Range(-1, 20)) / 2 - (rng.Range(0, 3) == 0 ? 0.3f : 0);
                };
                target = rng.Range(0, 2) == 0 ? Vec3{pick(), p.y, 0} : Vec3{p.x, pick(), 0};
                // Creeping legs are cut to an eighth, as the short way covered would otherwise
                // leave few turns.
                if (stride.step < 0.01f) target = {p.x + (target.x - p.x) / 8, p.y + (target.y - p.y) / 8, 0};
            } else {
                walker.SetPosition({p.x + dx / d * stride.step, p.y + dy / d * stride.step, 0});
            }
            // At most one change in a frame and none in 33 of every 40, so that the walker mostly
            // moves while all else stands still.
            switch (frame % 40) {
                case 5:
                    tiles[rng.Range(0, 100)]->gameObject().SetActive(false);
                    break;
                case 15:
                    tiles[rng.Range(0, 100)]->gameObject().SetActive(true);
                    break;
                case 25: {
                    Collider2D& t = *tiles[rng.Range(0, 100)];
                    Vec3 at = t.gameObject().position();
                    t.gameObject().SetPosition({at.x + rng.Range(-0.3f, 0.3f), at.y, 0});
                    break;
                }
                case 30:
                    tiles[rng.Range(0, 100)]->SetSize({rng.Range(0.5f, 1.5f), 1});
                    break;
                case 35:
                    // The position is relative to the walker, so this shifts the sight by up to
                    // 0.2 from the walker's centre.
                    sight.gameObject().SetPosition({rng.Range(-0.2f, 0.2f), 0, 0});
                    break;
                case 38:
                    // Only the body's collider is switched; the sight is on a child object and
                    // stays in play.
                    body.SetEnabled(!body.enabled());
                    break;
                case 39:
                    sight.SetRadius(rng.Range(0.8f, 1.2f));
                    break;
            }
            s.world.Frame();
            ASSERT_TRUE(truth.Agrees(s)) << "frame " << frame;
        }
        EXPECT_GT(truth.entries, 300u) << "the walk should meet plenty of tiles";
    }
}

TEST(TriggerSystem, CreepingOverACellEdgeMeetsWhatIsBeyondIt) {
    // Cells one unit wide. The tile lies in the next cell, its near edge on the
    // cells' edge; the walker creeps towards it by the smallest steps and touches it
    // at the very step that takes its edge into that cell.
    struct Way {
        const char* what;
        Vec2 step;
    };
    const Way ways[] = {{"along x", {1, 0}}, {"along y", {0, 1}}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        Scene s;
        s.world.triggers().SetCellSize(1);
        // Lays a distance along the tested axis, so both ways run with the same numbers.
        auto at = [&](float along) { return Vec3{way.step.x * along, way.step.y * along, 0}; };
        s.Add("tile", at(1.25f), Collider2D::Box({0.5f, 0.5f}));
        Collider2D& walker = s.Add("walker", at(0.49f), Collider2D::Box({1, 1}));
        s.world.Frame();
        ASSERT_EQ(s.Take(), 0u);

        // This step, 2 to the power -22, is exact in floats of this size, so no step is lost to
        // rounding. The walker's leading edge starts at about 0.9905 for k = 40000 and lies
        // exactly on 1, the tile's near edge, for k = 0.
        const float step = 1.0f / (1 << 22);
        int touchedAt = -1;
        for (int k = 40000; k >= 0 && touchedAt < 0; --k) {
            walker.gameObject().SetPosition(at(0.5f - step * static_cast<float>(k)));
            s.world.Frame();
            if (s.Take() > 0) touchedAt = k;
        }
        // A value above 0 would mean a contact told too early, and -1 none at all.
        EXPECT_EQ(touchedAt, 0) << "touching from the step whose edge reaches the tile";
        EXPECT_EQ(s.world.triggers().touchingCount(), 1u);
    }
}

TEST(TriggerSystem, TouchingByTheFloatsRoundingIsTouching) {
    // The boxes' centres are a hair more than their half widths apart, but the
    // difference rounds to exactly that in floats, where the overlap test sees them
    // touch: a walker stepping up to the tile from afar must see the same.
    Scene s;
    // Floats just above 1 lie 2 to the power -23 apart, so with the walker at 1 the distance of 1
    // + 2 to the power -25 rounds to 1, exactly the sum of the half widths.
    Collider2D& tile = s.Add("tile", {-1.0f / (1 << 25), 0, 0}, Collider2D::Box({1, 1}));
    Collider2D& walker = s.Add("walker", {5, 0, 0}, Collider2D::Box({1, 1}));
    for (float x : {4.0f, 3.0f, 2.5f, 1.0f}) {
        walker.gameObject().SetPosition({x, 0, 0});
        s.world.Frame();
    }
    ASSERT_TRUE(walker.Overlaps(tile));
    EXPECT_EQ(s.Take(), 2u);
    EXPECT_EQ(s.world.triggers().touchingCount(), 1u);
}

TEST(TriggerSystem, ChangingTheCellSizeKeepsContacts) {
    Scene s;
    s.Add("a", {0, 0, 0}, Collider2D::Box({1, 1}));
    s.Add("b", {0.5f, 0, 0}, Collider2D::Box({1, 1}));
    s.world.Frame();
    EXPECT_EQ(s.Take(), 2u);
    // Each box, one unit wide, now spans several cells each way, so the pair shares many of them
    // and must still count as one contact, carried over from the old cells.
    s.world.triggers().SetCellSize(0.25f);
    s.world.Frame();
    EXPECT_EQ(s.Take(), 0u) << "still touching: no new entry";
    EXPECT_EQ(s.world.triggers().touchingCount(), 1u);
}

TEST(TriggerSystem, SettledOverlapsAreKnownWithoutBeingReported) {
    Scene s;
    Collider2D& place = s.Add("place", {0, 0, 0}, Collider2D::Box({1, 1}));
    Collider2D& walker = s.Add("walker", {0.2f, 0, 0}, Collider2D::Circle(0.3f));
    Collider2D& fog = s.Add("fog", {0.4f, 0.4f, 0}, Collider2D::Box({1, 1}));
    // Only the pairs with the fog tile are still told.
    s.world.triggers().Settle(
        [&fog](const Collider2D& a, const Collider2D& b) { return &a == &fog || &b == &fog; });
    // No frame has run yet: Settle finds the overlaps itself. All three pairs count as touching,
    // but only the two with the fog pass the test, and two pairs told on both sides make 4
    // entries.
    EXPECT_EQ(s.world.triggers().touchingCount(), 3u);
    ASSERT_EQ(s.log.size(), 4u);
    for (const Entry& e : s.log) EXPECT_TRUE(e.self == &fog || e.other == &fog);
    s.Take();
    // Hiding the fog drops its two contacts, from 3 to 1, and leaves the pair that was settled
    // without being told.
    fog.gameObject().SetActive(false);
    s.world.Frame();
    EXPECT_EQ(s.Take(), 0u);
    EXPECT_EQ(s.world.triggers().touchingCount(), 1u) << "the walker stands in the place";
    (void)place;

    // Still inside: nothing new. Out and in again: an entry like any other.
    walker.gameObject().SetPosition({0.3f, 0.1f, 0});
    s.world.Frame();
    EXPECT_EQ(s.Take(), 0u);
    walker.gameObject().SetPosition({5, 0, 0});
    s.world.Frame();
    walker.gameObject().SetPosition({0, 0, 0});
    s.world.Frame();
    // The fog is still hidden, so both entries come from the walker and the place: having been
    // settled in silence does not mute a pair once it has parted.
    EXPECT_EQ(s.Take(), 2u);
}
