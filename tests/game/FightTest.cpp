/*
 * Exercises the two sides of a fight, the enemy and the player's fighter, without the manager that
 * starts and closes one. A strike takes one number from the scripted random source, compares it
 * with the target's dodge, and then changes the target's HP, hit text and picture. The player's HP
 * is kept by the walker; the fighter mirrors it for the panel. The enemy's strikes and the lasso's
 * timer run as scheduled routines that end when the battle panel is hidden, and both use the
 * enemy's interval. Draws are used in order, so each test must queue its rolls in the order the
 * code takes them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/Player/Player.h"
#include "game/Scripts/Player01.h"
#include "game/Scripts/enemy.h"
#include "host/Collider2D.h"
#include "tests/game/TestWorld.h"

namespace {

// The battle panel with both fighters, each with its picture under it. The walker
// is only its numbers here: its map is hidden, so it never runs.
struct Battle {
    // Stays the first member: everything below is created in this world, and members are built in
    // the order they are declared.
    TestWorld t;
    Belongings rucksack;

    host::Object& map = *t.Group("map");
    host::Object& body = t.world.Create<host::Object>("player", &map, "player");
    host::Object& sight = t.world.Create<host::Object>("sight", &body, "sight");
    host::Collider2D& sightCircle = sight.AddCollider(host::Collider2D::Circle(1.5f));
    Player& walker = body.AddBehaviour<Player>();

    host::Object& attackPlane = *t.Group("attackPlane", true);
    host::Object& fighterObj = t.world.Create<host::Object>("Player01", &attackPlane, "Player01");
    host::ui::Animator& fighterAnim =
        t.world.Create<host::ui::Animator>("anim", &fighterObj, "Player01/anim");
    Player01& fighter = fighterObj.AddBehaviour<Player01>();
    host::Object& foeObj = t.world.Create<host::Object>("enemy", &attackPlane, "enemy");
    host::ui::Animator& foeAnim = t.world.Create<host::ui::Animator>("anim", &foeObj, "enemy/anim");
    ::enemy& foe = foeObj.AddBehaviour<::enemy>();

    explicit Battle(bool panelShown = true) {
        // Comes before the scene starts, so that with a hidden panel neither fighter has been
        // started when a test begins.
        attackPlane.SetActive(panelShown);
        walker.removeFog = &sightCircle;
        walker.maxHp = 45;
        walker.currentHp = 45;

        // The fighters point at each other, at the walker and at this struct's rucksack, so a test
        // can change a number here and see it in the next strike or frame.
        fighter.belongings = &rucksack;
        fighter.player = &walker;
        fighter.enemy = &foe;
        fighter.currentHpText = t.Label("Player01/currentHpText");
        fighter.maxHpText = t.Label("Player01/maxHpText");
        fighter.hitText = t.Label("Player01/hitText");

        foe.player01 = &fighter;
        foe.player = &walker;
        foe.currentHpText = t.Label("enemy/currentHpText");
        foe.maxHpText = t.Label("enemy/maxHpText");
        foe.hitText = t.Label("enemy/hitText");
        foe.EnemyNameText = t.Label("enemy/EnemyNameText");
        // Enough HP that no single blow in the tests fells the enemy; the strongest takes 16.
        foe.maxHp = 100;
        foe.currentHp = 100;

        // Last, because starting lets the behaviours look up what they need, and by then the
        // references must be in place.
        t.world.StartScene();
    }

    // As a fight's set-up starts it: the enemy's interval drawn first, then one roll
    // per strike that none of them dodges.
    void StartFight(double interval) {
        // Draws queue up across calls: the interval goes to the set-up and the 50s to the strikes
        // that follow. The player's dodge is at most 20 in these tests, so a 50 hits.
        t.world.random().Script({interval});
        t.world.random().Script({50, 50, 50, 50, 50, 50, 50, 50, 50, 50});
        // Must be set before the call below, which starts no strikes without it.
        foe.isAttack = true;
        foe.autoAttack();
    }
    // Runs the frames up to `seconds` of game time; the times at which a strike hit.
    std::vector<double> StrikesUntil(double seconds) {
        std::vector<double> times;
        // The end is a point in game time, not a duration, so calls can follow one another. The
        // small margin keeps rounding in the summed frame times from adding a frame.
        while (t.world.time() < seconds - 1e-9) {
            float before = walker.currentHp;
            t.world.Frame();
            // A strike is known by the HP it takes, so one that is dodged leaves no time here.
            if (walker.currentHp < before) times.push_back(t.world.time());
        }
        return times;
    }
    void Roll(int r) { t.world.random().Script({static_cast<double>(r)}); }
};

void ExpectTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
    // A wrong count returns from this helper before the loop can read past the shorter list; the
    // calling test still goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << i;
}

// --- The enemy --------------------------------------------------------------

TEST(enemy, FindsItsPictureUnlessTheSceneGaveOne) {
    Battle b;
    // Neither picture was assigned, and neither fighter's object is itself one: both were found
    // one level below.
    EXPECT_EQ(b.foe.anim, &b.foeAnim);
    EXPECT_EQ(b.fighter.anim, &b.fighterAnim);

    // Two more cases: an enemy whose own object is a picture takes that and not the child's, and
    // one that was given a picture keeps it though it has a child of its own to find.
    TestWorld t;
    auto& own = t.world.Create<host::ui::Animator>("enemy", &t.root, "enemy");
    auto& child = t.world.Create<host::ui::Animator>("anim", &own, "enemy/anim");
    ::enemy& onItsPicture = own.AddBehaviour<::enemy>();
    auto& given = t.world.Create<host::Object>("given", &t.root, "given");
    t.world.Create<host::ui::Animator>("anim", &given, "given/anim");
    ::enemy& withOne = given.AddBehaviour<::enemy>();
    withOne.anim = &child;
    t.world.StartScene();
    EXPECT_EQ(onItsPicture.anim, &own);
    EXPECT_EQ(withOne.anim, &child);
}

TEST(enemy, StrikesInTheMomentThePanelFirstOpensFindThePictures) {
    Battle b(false);
    // Neither fighter has started yet, so a picture looked up at the start alone would still be
    // absent. The strikes in both directions must find the pictures themselves.
    b.attackPlane.SetActive(true);  // as a fight's set-up does, with no frame since
    ASSERT_FALSE(b.foe.started());
    b.Roll(50);
    b.fighter.BoxingAttack();
    EXPECT_EQ(b.fighterAnim.state(), "attack");
    EXPECT_EQ(b.foeAnim.state(), "hit");
    b.Roll(50);
    b.foe.AttackNear();
    EXPECT_EQ(b.foeAnim.state(), "attack");
    EXPECT_EQ(b.fighterAnim.state(), "hit");
}

TEST(enemy, TheIntervalIsDrawnFromPointSevenToTwoPointFiveSeconds) {
    // Draws outside the range come out at its nearest end: 0.1 becomes 0.7 and 9 becomes 2.5.
    const struct {
        double drawn;
        float interval;
    } draws[] = {{1.3, 1.3f}, {0.7, 0.7f}, {2.5, 2.5f}, {0.1, 0.7f}, {9, 2.5f}};
    for (const auto& d : draws) {
        SCOPED_TRACE(d.drawn);
        Battle b;
        b.StartFight(d.drawn);
        EXPECT_FLOAT_EQ(b.foe.attackCD, d.interval);
    }
}

TEST(enemy, StrikesOnceEveryIntervalFromTheStart) {
    Battle b;
    b.StartFight(2);
    // The first strike waits a full interval; nothing hits at 0 s. With 2 s between them, three
    // strikes of 2 fit before 7 s, leaving 45 - 6 = 39.
    ExpectTimes(b.StrikesUntil(7), {2, 4, 6});
    EXPECT_FLOAT_EQ(b.walker.currentHp, 45 - 3 * 2);
}

TEST(enemy, AHitTakesTheWholeAttackFromTheWalker) {
    Battle b;
    b.walker.maxHp = 130;  // armour raises the maximum and softens nothing
    b.walker.currentHp = 45;
    b.foe.attack = 4;
    // A roll of 10 is the lowest that still hits a player with neither amulet nor skill, whose
    // dodge is 10.
    b.Roll(10);
    b.foe.AttackNear();
    EXPECT_EQ(b.walker.currentHp, 41);
    EXPECT_EQ(b.fighter.hitText->text(), "-4");
    EXPECT_EQ(b.foeAnim.state(), "attack");
    EXPECT_EQ(b.fighterAnim.state(), "hit");
}

TEST(enemy, ThePlayerDodgesRollsBelowItsDodge) {
    const struct {
        float amulets, skill;
        int lastDodged;
    } players[] = {{1, 1, 19}, {1, 0, 14}, {0, 1, 14}, {0, 0, 9}};
    // The dodge is 20 with both amulet and skill, 15 with one and 10 with neither. The comparison
    // is strict, so the last roll dodged is one less.
    for (const auto& p : players) {
        SCOPED_TRACE(testing::Message() << p.amulets << " " << p.skill);
        Battle b;
        b.rucksack.amuletBelongings = p.amulets;
        b.rucksack.shanBi = p.skill;
        // The fighter works out its dodge from the rucksack once a frame, so the new numbers count
        // only after this.
        b.t.world.Frame();

        // The dodged roll goes first: a hit would write a text and make the empty one below
        // impossible to check.
        b.Roll(p.lastDodged);
        b.foe.AttackNear();
        EXPECT_EQ(b.walker.currentHp, 45);
        EXPECT_EQ(b.fighterAnim.state(), "dodge");
        EXPECT_EQ(b.fighter.hitText->text(), "");

        b.Roll(p.lastDodged + 1);
        b.foe.AttackNear();
        EXPECT_EQ(b.walker.currentHp, 43);
        EXPECT_EQ(b.fighterAnim.state(), "hit");
    }
}

TEST(enemy, ShowsItsHpAndStopsStrikingOnceItHasFallen) {
    const struct {
        float hp;
        const char* shown;
        bool striking;
    } cases[] = {{0.5f, "0.5", true}, {0, "0", false}, {-3, "-3", false}};
    // The enemy's label keeps the fraction and a negative value, unlike the fighter's, which shows
    // whole numbers. Half a point still lets it strike; 0 does not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hp);
        Battle b;
        b.foe.maxHp = 16;
        b.foe.currentHp = c.hp;
        // Switched on by hand, so that finding it off afterwards shows the frame's own work.
        b.foe.isAttack = true;
        b.t.world.Frame();
        EXPECT_EQ(b.foe.currentHpText->text(), c.shown);
        EXPECT_EQ(b.foe.maxHpText->text(), "16");
        EXPECT_EQ(b.foe.isAttack, c.striking);
    }
}

TEST(enemy, AFallenEnemyStrikesOnceMoreAndStops) {
    Battle b;
    b.StartFight(2);
    b.StrikesUntil(0.5);
    // The wait for the strike at 2 s is already running and is not called off, so that strike
    // still lands. Only then does the routine see that the fight is over and end.
    b.foe.currentHp = 0;
    ExpectTimes(b.StrikesUntil(9), {2});
    EXPECT_EQ(b.t.world.scheduler().routineCount(), 0u);
}

TEST(enemy, NoStrikeWhenTheFightStartsWithoutIsAttack) {
    Battle b;
    // An interval is ready, so its absence cannot be the reason that nothing starts.
    b.t.world.random().Script({2});
    b.foe.autoAttack();
    EXPECT_EQ(b.t.world.scheduler().routineCount(), 0u);
    ExpectTimes(b.StrikesUntil(5), {});
}

TEST(enemy, HidingTheBattlePanelEndsTheStrikesForGood) {
    Battle b;
    b.StartFight(2);
    ExpectTimes(b.StrikesUntil(2.5), {2});
    // Hiding the panel stops the routine itself rather than pausing it, so showing the panel again
    // brings nothing back.
    b.attackPlane.SetActive(false);
    ExpectTimes(b.StrikesUntil(10), {});
    b.attackPlane.SetActive(true);  // the next fight must call autoAttack again
    ExpectTimes(b.StrikesUntil(20), {});
    // The flag stays on although no strikes run, so it cannot tell whether a routine is alive.
    EXPECT_TRUE(b.foe.isAttack);
}

// --- The player's fighter ---------------------------------------------------

using Op = void (Player01::*)();

TEST(Player01, WeaponsStrikeForTheirDamagePlusTheCompanions) {
    const struct {
        const char* weapon;
        Op strike;
        float damage;
    } weapons[] = {
        {"bare hands", &Player01::BoxingAttack, 2},       {"bone spear", &Player01::BoneSpearAttack, 3},
        {"iron sword", &Player01::IronSwordAttack, 5},    {"steel sword", &Player01::SteelSwordAttack, 6},
        {"alloy spear", &Player01::AlloySpearAttack, 10}, {"shotgun", &Player01::ShotGunAttack, 10},
        {"machine gun", &Player01::MachineGunAttack, 14}, {"machete", &Player01::ChopperAttack, 8},
    };
    for (const auto& w : weapons) {
        // Each weapon strikes once alone and once with the companion, who adds a flat 2: the
        // machine gun does 14 and then 16, leaving the enemy 100 and then 84.
        for (float companion : {0.0f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << w.weapon << " companion " << companion);
            Battle b;
            b.rucksack.littleGirl = companion;
            b.rucksack.bulletBelongings = 5;
            b.t.world.Frame();
            float damage = w.damage + 2 * companion;
            // The edge of the dodge rule: a roll of 0 is not below a dodge of 0, so even the
            // lowest roll hits.
            b.foe.dodge = 0;
            b.Roll(0);
            (b.fighter.*w.strike)();
            EXPECT_EQ(b.fighter.attack, damage);
            EXPECT_EQ(b.foe.currentHp, 100 - damage);
            EXPECT_EQ(b.foe.hitText->text(), "-" + std::to_string(static_cast<int>(damage)));
            EXPECT_EQ(b.fighterAnim.state(), "attack");
            EXPECT_EQ(b.foeAnim.state(), "hit");
            // Nothing here started a fight, so it is the player's blow that turns this on.
            EXPECT_TRUE(b.foe.isAttack);
            // Nothing is used up, and no weapon needs to be carried.
            EXPECT_EQ(b.rucksack.bulletBelongings, 5);
        }
    }
}

TEST(Player01, TheEnemyDodgesRollsBelowItsDodge) {
    Battle b;
    b.foe.dodge = 12;
    // A roll of 11 is below 12 and dodged; 12 is not and hits for 5. The miss comes first, while
    // the hit text is still empty.
    b.Roll(11);
    b.fighter.IronSwordAttack();
    EXPECT_EQ(b.foe.currentHp, 100);
    EXPECT_EQ(b.foeAnim.state(), "dodge");
    EXPECT_EQ(b.foe.hitText->text(), "");
    b.Roll(12);
    b.fighter.IronSwordAttack();
    EXPECT_EQ(b.foe.currentHp, 95);
    EXPECT_EQ(b.foeAnim.state(), "hit");
}

TEST(Player01, StrikesGoOnAfterTheEnemyHasFallen) {
    Battle b;
    b.foe.currentHp = -3;
    // The frame sees the fallen enemy and switches its striking off; without it the last check
    // could not show that the blow switches it on again.
    b.t.world.Frame();
    ASSERT_FALSE(b.foe.isAttack);
    b.foe.dodge = 0;
    b.Roll(0);
    b.fighter.BoxingAttack();
    // No blow is refused because the enemy is down: the bare hands' 2 takes -3 to -5.
    EXPECT_EQ(b.foe.currentHp, -5);
    EXPECT_TRUE(b.foe.isAttack);
}

TEST(Player01, DodgeFollowsAmuletsAndTheDodgeSkill) {
    const struct {
        float amulets, skill;
        float dodge;  // 33 where the value is left as it was
    } cases[] = {
        {1, 1, 20}, {3, 0.5f, 20}, {1, 0, 15},  {0, 1, 15},   {2, -1, 15},
        {0, 0, 10}, {-1, 0, 33},   {0, -1, 33}, {-1, -1, 33},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amulets << " " << c.skill);
        Battle b;
        // A value the rules do not produce, so an untouched dodge can be told from one set again.
        b.fighter.dodge = 33;
        b.rucksack.amuletBelongings = c.amulets;
        b.rucksack.shanBi = c.skill;
        b.t.world.Frame();
        EXPECT_EQ(b.fighter.dodge, c.dodge);
    }
}

TEST(Player01, MirrorsTheWalkersHp) {
    Battle b;
    // The fighter keeps the exact 9.9, but its label drops the fraction instead of rounding, so it
    // reads 9 and not 10.
    b.walker.currentHp = 9.9f;
    b.t.world.Frame();
    EXPECT_EQ(b.fighter.currentHp, 9.9f);
    EXPECT_EQ(b.fighter.maxHp, 45);
    EXPECT_EQ(b.fighter.currentHpText->text(), "9");
    EXPECT_EQ(b.fighter.maxHpText->text(), "45");
}

TEST(Player01, TheDetectionSkillWidensTheSight) {
    Battle b;
    b.t.world.Frame();
    EXPECT_EQ(b.sightCircle.radius(), 1.5f);
    b.rucksack.zhenCe = 1;
    // The walker does not run under its hidden map, so it is the fighter's update that widens the
    // circle.
    b.t.world.Frame();
    EXPECT_EQ(b.sightCircle.radius(), 2.1f);
}

// Ties a supply's method to the rucksack field it uses up, so one loop can test several of them.
struct Supply {
    const char* name;
    Op use;
    float Belongings::*count;
};
const Supply kMedicine{"medicine", &Player01::Drug, &Belongings::drugBelongings};
const Supply kCuredMeat{"cured meat", &Player01::Bacon, &Belongings::baconBelongings};

TEST(Player01, SuppliesHealByTheirAmountOrFillUp) {
    const struct {
        const Supply* supply;
        float hp, maxHp, after;
        const char* shown;  // null: no text, no animation
    } cases[] = {
        {&kMedicine, 40, 45, 45, nullptr}, {&kMedicine, 10, 45, 55, "+45"},
        {&kMedicine, 15, 45, 45, nullptr}, {&kMedicine, 30, 61, 75, "+45"},
        {&kMedicine, 45, 45, 45, nullptr}, {&kCuredMeat, 33, 45, 45, nullptr},
        {&kCuredMeat, 32, 45, 44, "+12"},  {&kCuredMeat, 45, 45, 45, nullptr},
        {&kCuredMeat, -2, 15, 10, "+12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.supply->name << " at " << c.hp << " of " << c.maxHp);
        Battle b;
        b.rucksack.*c.supply->count = 2;
        b.walker.maxHp = c.maxHp;
        b.walker.currentHp = c.hp;
        (b.fighter.*c.supply->use)();
        EXPECT_EQ(b.walker.currentHp, c.after);
        EXPECT_EQ(b.rucksack.*c.supply->count, 1);  // used even at full HP
        EXPECT_EQ(b.fighter.hitText->text(), c.shown ? c.shown : "");
        // The fighter has no healing picture of its own; it plays the one for a hit, and stays
        // unchanged when filled up.
        EXPECT_EQ(b.fighterAnim.state(), c.shown ? "hit" : "");
    }
}

TEST(Player01, EmptySuppliesDoNothing) {
    const Supply kLasso{"lasso", &Player01::Lasso, &Belongings::lassoBelongings};
    for (const Supply* s : {&kMedicine, &kCuredMeat, &kLasso}) {
        // A count can be below 0 and must be treated like an empty one, not used further.
        for (float count : {0.0f, -1.0f}) {
            SCOPED_TRACE(testing::Message() << s->name << " " << count);
            Battle b;
            b.rucksack.*s->count = count;
            b.walker.currentHp = 10;
            (b.fighter.*s->use)();
            EXPECT_EQ(b.rucksack.*s->count, count);
            EXPECT_EQ(b.walker.currentHp, 10);
            // The enemy's interval before any fight; a lasso that took hold would have made it 8.
            EXPECT_EQ(b.foe.attackCD, 1.5f);
            EXPECT_EQ(b.fighter.hitText->text(), "");
            EXPECT_EQ(b.foe.hitText->text(), "");
            EXPECT_EQ(b.fighterAnim.state(), "");
            EXPECT_EQ(b.foeAnim.state(), "");
            // No timer may be left over, since it would later change the interval without a lasso
            // having been thrown.
            EXPECT_EQ(b.t.world.scheduler().routineCount(), 0u);
        }
    }
}

TEST(Player01, ALassoBindsTheEnemy) {
    Battle b;
    b.rucksack.lassoBelongings = 1;
    b.fighter.Lasso();
    EXPECT_EQ(b.rucksack.lassoBelongings, 0);
    // Only the interval changes and no damage is done, yet the enemy shows its hit picture, with a
    // word in place of a number.
    EXPECT_EQ(b.foe.attackCD, 8);
    EXPECT_EQ(b.foe.hitText->text(), "束缚");
    EXPECT_EQ(b.foeAnim.state(), "hit");
}

TEST(Player01, ALassoLengthensTheWaitAfterTheNextStrike) {
    Battle b;
    b.rucksack.lassoBelongings = 1;
    b.StartFight(2);
    b.StrikesUntil(1);
    b.fighter.Lasso();
    // The lasso at 1 s does not touch the wait already running, so the strike at 2 s comes as
    // planned. The next wait is 8 s, up to 10. By then the interval is back, at a fixed 1.5 s and
    // not the 2 s drawn at the start, which gives 11.5 and 13.
    ExpectTimes(b.StrikesUntil(14), {2, 10, 11.5, 13});
    EXPECT_EQ(b.foe.attackCD, 1.5f);
}

TEST(Player01, TheFirstLassoTimerToEndRestoresTheInterval) {
    Battle b;
    b.rucksack.lassoBelongings = 2;
    b.StartFight(2);
    b.StrikesUntil(1);
    b.fighter.Lasso();
    b.StrikesUntil(5);
    // Sets the interval to 8 again while the first lasso's timer still runs; it neither stops that
    // timer nor extends it.
    b.fighter.Lasso();
    b.StrikesUntil(9);
    // The timer from 1 s has ended by now and restored the interval, though the second lasso is
    // only 4 s old.
    EXPECT_EQ(b.foe.attackCD, 1.5f);
}

TEST(Player01, HidingTheBattlePanelEndsTheLassoTimer) {
    Battle b;
    b.rucksack.lassoBelongings = 1;
    b.StartFight(2);
    b.StrikesUntil(1);
    b.fighter.Lasso();
    b.StrikesUntil(3);
    // Both routines, the strikes and the lasso's timer, end here, so nobody is left to restore the
    // interval.
    b.attackPlane.SetActive(false);
    b.StrikesUntil(20);
    EXPECT_EQ(b.foe.attackCD, 8);  // until the next fight draws a new interval
    EXPECT_EQ(b.t.world.scheduler().routineCount(), 0u);
}

}  // namespace
