/*
 * Checks the village store's arithmetic in two settings. Table-driven tests fill a bare store
 * through pointers to members, run one production tick and compare the stocks with a hand-written
 * result. Other tests attach the store to a test world, where frames derive capacity and
 * gatherers, trim overfull jobs, count towards the next tick and write labels. A frame overwrites
 * the derived numbers, so a test that needs a hand-set gatherer count to hold calls Produce or
 * ResourceUpdate directly. Two sums explain most expected values: capacity is 4 per hut plus 2,
 * and gatherers are people plus 2 minus the jobs.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/Scripts/goods.h"
#include "tests/game/Labelled.h"

namespace {

using Field = float goods::*;

// Pairs a stock with the name printed when it differs. The pointer to member lets one row read
// both the actual and the expected store. ExpectTick compares only what kStocks lists, so a new
// product needs a row there or its changes go unnoticed.
struct Stock {
    const char* name;
    Field field;
};
// Everything a production tick can touch.
const Stock kStocks[] = {
    {"wood", &goods::woodNumber},       {"fur", &goods::furNumber},       {"meat", &goods::meatNumber},
    {"leather", &goods::leatherNumber}, {"coal", &goods::coalNumber},     {"iron", &goods::cutterNumber},
    {"steel", &goods::steelNumber},     {"bacon", &goods::baconNumber},   {"bait", &goods::baitNumber},
    {"bullet", &goods::bulletNumber},   {"sulfur", &goods::sulfurNumber},
};

using Values = std::vector<std::pair<Field, float>>;

// Writes the pairs in list order, so a field listed twice keeps its last value. Fields not listed
// keep what they hold, which is why an empty list can stand for "nothing changes".
void Apply(goods& g, const Values& values) {
    for (auto& [field, value] : values) g.*field = value;
}

// Runs one tick from `before` and checks every stock against `before` overlaid with `after`.
void ExpectTick(const Values& workers, const Values& before, const Values& after) {
    // This store belongs to no world, so no frame runs and the worker counts stay exactly as
    // given. Stocks start at 0: with three gatherers and an empty `before`, the tick leaves 0 + 3
    // = 3 wood.
    goods g;
    Apply(g, workers);
    Apply(g, before);
    // Taken after both overlays and before Produce, so that `after` has to name only the
    // differences from the starting numbers.
    goods expected = g;  // a plain copy of the numbers
    Apply(expected, after);
    g.Produce();
    // Member access binds tighter than `.*`, so this reads the member that s.field points to.
    // Stocks missing from `after` are compared with their starting value, so an unexpected side
    // effect fails too. Exact equality works because the cases use small whole numbers, which a
    // float holds exactly.
    for (const Stock& s : kStocks) EXPECT_EQ(g.*s.field, expected.*s.field) << s.name;
}

// A job that consumes stock has to pass two tests for each input: the stock exceeds what one
// worker uses, and it covers the whole crew. Two miners with 2 cured meat work and use it up, but
// one miner with 1 does not, because 1 is not more than 1.
TEST(goods, EachJobWorksOnlyWhenAllItsStrictTestsHold) {
    struct Case {
        const char* name;
        // An empty `after` says that the job stalls as a whole. Three miners with 2 cured meat dig
        // nothing and eat nothing; it is not the case that two of them work.
        Values workers, before, after;  // `after`: only what changes
    };
    // The amounts per worker can be read off the rows. A tanner turns 2 fur into 1 leather: 3
    // tanners use up 6 fur, and one tanner needs 3 in stock and leaves 1. A curer turns 5 meat and
    // 5 wood into 1 cured meat, so one curer with 6 of each leaves 1 of each. The other consuming
    // jobs use 1 of each input per worker.
    const Case cases[] = {
        {"gatherers", {{&goods::woodPeopleNumber, 3}}, {}, {{&goods::woodNumber, 3}}},
        {"negative gatherers go below zero",
         {{&goods::woodPeopleNumber, -2}},
         {{&goods::woodNumber, 1}},
         {{&goods::woodNumber, -1}}},
        {"hunters", {{&goods::hunterPeopleNumber, 2}}, {}, {{&goods::furNumber, 2}, {&goods::meatNumber, 2}}},

        {"coal miners",
         {{&goods::minerPeopleNumber, 2}},
         {{&goods::baconNumber, 2}},
         {{&goods::baconNumber, 0}, {&goods::coalNumber, 2}}},
        {"coal miners, last cured meat", {{&goods::minerPeopleNumber, 1}}, {{&goods::baconNumber, 1}}, {}},
        {"coal miners, too little", {{&goods::minerPeopleNumber, 3}}, {{&goods::baconNumber, 2}}, {}},
        {"iron miners",
         {{&goods::blacksmithPeopleNumber, 2}},
         {{&goods::baconNumber, 2}},
         {{&goods::baconNumber, 0}, {&goods::cutterNumber, 2}}},
        {"iron miners, last cured meat",
         {{&goods::blacksmithPeopleNumber, 1}},
         {{&goods::baconNumber, 1}},
         {}},
        {"iron miners, too little", {{&goods::blacksmithPeopleNumber, 3}}, {{&goods::baconNumber, 2}}, {}},

        {"steelworkers",
         {{&goods::steelPeopleNumber, 2}},
         {{&goods::coalNumber, 2}, {&goods::cutterNumber, 2}},
         {{&goods::coalNumber, 0}, {&goods::cutterNumber, 0}, {&goods::steelNumber, 2}}},
        {"steelworkers, last coal",
         {{&goods::steelPeopleNumber, 1}},
         {{&goods::coalNumber, 1}, {&goods::cutterNumber, 5}},
         {}},
        {"steelworkers, last iron",
         {{&goods::steelPeopleNumber, 1}},
         {{&goods::coalNumber, 5}, {&goods::cutterNumber, 1}},
         {}},
        {"steelworkers, too little coal",
         {{&goods::steelPeopleNumber, 4}},
         {{&goods::coalNumber, 3}, {&goods::cutterNumber, 5}},
         {}},
        {"steelworkers, too little iron",
         {{&goods::steelPeopleNumber, 4}},
         {{&goods::coalNumber, 5}, {&goods::cutterNumber, 3}},
         {}},

        {"tanners",
         {{&goods::leatherPeopleNumber, 3}},
         {{&goods::furNumber, 6}},
         {{&goods::furNumber, 0}, {&goods::leatherNumber, 3}}},
        {"tanners, one fur short", {{&goods::leatherPeopleNumber, 3}}, {{&goods::furNumber, 5}}, {}},
        {"tanner, last two furs", {{&goods::leatherPeopleNumber, 1}}, {{&goods::furNumber, 2}}, {}},
        {"tanner, three furs",
         {{&goods::leatherPeopleNumber, 1}},
         {{&goods::furNumber, 3}},
         {{&goods::furNumber, 1}, {&goods::leatherNumber, 1}}},

        {"bait makers",
         {{&goods::trapPeopleNumber, 2}},
         {{&goods::meatNumber, 2}},
         {{&goods::meatNumber, 0}, {&goods::baitNumber, 2}}},
        {"bait maker, last meat", {{&goods::trapPeopleNumber, 1}}, {{&goods::meatNumber, 1}}, {}},
        {"bait makers, too little", {{&goods::trapPeopleNumber, 4}}, {{&goods::meatNumber, 3}}, {}},

        {"curers",
         {{&goods::baconPeopleNumber, 2}},
         {{&goods::meatNumber, 10}, {&goods::woodNumber, 10}},
         {{&goods::meatNumber, 0}, {&goods::woodNumber, 0}, {&goods::baconNumber, 2}}},
        {"curers, one meat short",
         {{&goods::baconPeopleNumber, 2}},
         {{&goods::meatNumber, 9}, {&goods::woodNumber, 10}},
         {}},
        {"curers, one wood short",
         {{&goods::baconPeopleNumber, 2}},
         {{&goods::meatNumber, 10}, {&goods::woodNumber, 9}},
         {}},
        {"curer, last five meat",
         {{&goods::baconPeopleNumber, 1}},
         {{&goods::meatNumber, 5}, {&goods::woodNumber, 10}},
         {}},
        {"curer, last five wood",
         {{&goods::baconPeopleNumber, 1}},
         {{&goods::meatNumber, 10}, {&goods::woodNumber, 5}},
         {}},
        {"curer, six of each",
         {{&goods::baconPeopleNumber, 1}},
         {{&goods::meatNumber, 6}, {&goods::woodNumber, 6}},
         {{&goods::meatNumber, 1}, {&goods::woodNumber, 1}, {&goods::baconNumber, 1}}},

        {"armourers",
         {{&goods::ordnancePeopleNumber, 2}},
         {{&goods::steelNumber, 2}, {&goods::sulfurNumber, 2}},
         {{&goods::steelNumber, 0}, {&goods::sulfurNumber, 0}, {&goods::bulletNumber, 2}}},
        {"armourer, last steel",
         {{&goods::ordnancePeopleNumber, 1}},
         {{&goods::steelNumber, 1}, {&goods::sulfurNumber, 5}},
         {}},
        {"armourer, last sulfur",
         {{&goods::ordnancePeopleNumber, 1}},
         {{&goods::steelNumber, 5}, {&goods::sulfurNumber, 1}},
         {}},
        {"armourers, too little steel",
         {{&goods::ordnancePeopleNumber, 4}},
         {{&goods::steelNumber, 3}, {&goods::sulfurNumber, 5}},
         {}},
        {"armourers, too little sulfur",
         {{&goods::ordnancePeopleNumber, 4}},
         {{&goods::steelNumber, 5}, {&goods::sulfurNumber, 3}},
         {}},

        {"sulfur miners",
         {{&goods::sulfurPeopleNumber, 2}},
         {{&goods::baconNumber, 2}},
         {{&goods::baconNumber, 0}, {&goods::sulfurNumber, 2}}},
        {"sulfur miner, last cured meat", {{&goods::sulfurPeopleNumber, 1}}, {{&goods::baconNumber, 1}}, {}},
        {"sulfur miners, too little", {{&goods::sulfurPeopleNumber, 3}}, {{&goods::baconNumber, 2}}, {}},
    };
    // ExpectTick builds a new store on each pass, so no stock carries over between cases. The
    // trace adds the case name to a failure reported inside the helper.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectTick(c.workers, c.before, c.after);
    }
}

// Jobs run one after another on the same stocks, so the order inside Produce is part of the
// result. Reordering jobs there changes these outcomes even if each job still passes its own
// cases. The traces share one scope and pile up, so a failure in a later block prints the earlier
// descriptions as well; the last one added applies.
TEST(goods, JobsSeeWhatEarlierJobsOfTheSameTickLeft) {
    SCOPED_TRACE("steel made in a tick becomes bullets in it");
    // Steel starts at 0, rises to 2 and is spent by the two armourers in the same tick. Its net
    // change is zero, so `after` does not mention it.
    ExpectTick({{&goods::steelPeopleNumber, 2}, {&goods::ordnancePeopleNumber, 2}},
               {{&goods::coalNumber, 2}, {&goods::cutterNumber, 2}, {&goods::sulfurNumber, 2}},
               {{&goods::coalNumber, 0},
                {&goods::cutterNumber, 0},
                {&goods::bulletNumber, 2},
                {&goods::sulfurNumber, 0}});

    SCOPED_TRACE("bait makers take meat before the curers");
    // The bait maker takes 1 of the 10 meat. Two curers need 10 and find 9, so they stall and the
    // wood stays at 10.
    ExpectTick({{&goods::trapPeopleNumber, 1}, {&goods::baconPeopleNumber, 2}},
               {{&goods::meatNumber, 10}, {&goods::woodNumber, 10}},
               {{&goods::meatNumber, 9}, {&goods::baitNumber, 1}});

    SCOPED_TRACE("coal miners go hungry, sulfur miners eat what the curers made");
    // Cured meat starts at 0, so the coal miners, who come before the curers, do nothing. The
    // curers then make 2, and the two sulfur miners eat both. Cured meat ends where it began and
    // is left out of `after`.
    ExpectTick(
        {{&goods::minerPeopleNumber, 2}, {&goods::baconPeopleNumber, 2}, {&goods::sulfurPeopleNumber, 2}},
        {{&goods::meatNumber, 10}, {&goods::woodNumber, 10}},
        {{&goods::meatNumber, 0}, {&goods::woodNumber, 0}, {&goods::sulfurNumber, 2}});

    SCOPED_TRACE("fur hunted in a tick is tanned in it");
    // Three hunters bring 3 fur and 3 meat. One tanner needs more than 2 fur, finds 3, uses 2 and
    // leaves 1.
    ExpectTick({{&goods::hunterPeopleNumber, 3}, {&goods::leatherPeopleNumber, 1}}, {},
               {{&goods::furNumber, 1}, {&goods::meatNumber, 3}, {&goods::leatherNumber, 1}});
}

// A store attached to a test world, for tests that need frames or labels. `tw` has to be declared
// before `store`, because members are initialised in declaration order and `store` is created
// through it.
struct Village {
    TestWorld tw;
    ::goods& store = tw.Attach<::goods>("goods");
    Village() { GiveLabels(tw, store); }
    // Points one label field of the store at a new label and returns that label, so a test can
    // read what the store writes. Wire before the call that should write the text; it replaces
    // whatever the field pointed to.
    host::ui::Text* Wire(host::ui::Text* ::goods::*label, const std::string& name) {
        return store.*label = tw.Label(name);
    }
};

// Starting the scene derives nothing: capacity and gatherers are still 0 until a frame has run.
// With one villager, no huts and no jobs, the first frame gives 0 * 4 + 2 = 2 places and 1 + 2 - 0
// = 3 gatherers.
TEST(goods, NewGameDerivesCapacityAndGatherersOnTheFirstFrame) {
    Village v;
    host::ui::Text* gatherers = v.Wire(&goods::woodPeopleNumberText, "woodPeopleNumberText");
    v.tw.world.StartScene();
    EXPECT_EQ(v.store.peopleMaxNumber, 0);
    EXPECT_EQ(v.store.woodPeopleNumber, 0);

    v.tw.world.Frame();
    EXPECT_EQ(v.store.peopleNumber, 1);
    EXPECT_EQ(v.store.peopleMaxNumber, 2);
    EXPECT_EQ(v.store.woodPeopleNumber, 3);
    // The label is written before the gatherers are recomputed: it lags one frame.
    EXPECT_EQ(gatherers->text(), "0");
    v.tw.world.Frame();
    EXPECT_EQ(gatherers->text(), "3");
}

// Capacity is 20 * 4 + 2 = 82, and gatherers are 10 + 2 - 4 - 1 = 7. Both are recomputed in each
// frame, so a direct write lasts only until the next one; to change them, change the huts, the
// people or the jobs.
TEST(goods, DerivedValuesFollowHutsAndJobsAndOverwriteOtherWrites) {
    Village v;
    v.tw.world.StartScene();
    v.store.frameHouse = 20;
    v.store.peopleNumber = 10;
    v.store.hunterPeopleNumber = 4;
    v.store.baconPeopleNumber = 1;
    v.tw.world.Frame();
    EXPECT_EQ(v.store.peopleMaxNumber, 82);
    EXPECT_EQ(v.store.woodPeopleNumber, 7);

    v.store.peopleMaxNumber = 5;
    v.store.woodPeopleNumber = 50;
    v.tw.world.Frame();
    EXPECT_EQ(v.store.peopleMaxNumber, 82);
    EXPECT_EQ(v.store.woodPeopleNumber, 7);
}

// Deaths and the curers' shortcut can leave the jobs holding more villagers than
// there are: workers leave their jobs, hunters first and curers last, until no
// gatherer is owed.
TEST(goods, WorkersBeyondThePeopleLeaveTheirJobsHuntersFirstCurersLast) {
    struct Case {
        const char* name;
        float people;
        Values jobs, after;  // `after`: every job count that changes
    };
    // The jobs may hold people + 2 workers, and the excess leaves. In the third case 10 people
    // allow 12 and the jobs hold 25, so 13 go: 2 hunters, 3 miners and 8 steelworkers, leaving 12.
    // With 82 people the limit is 84 against 103: all 5 sulfur miners go, then 14 curers. With
    // nobody left, two spare hands remain: 5 of the 6 bait makers go and the curer stays.
    const Case cases[] = {
        {"within the people and the two spare hands", 1, {{&goods::hunterPeopleNumber, 3}}, {}},
        {"one too many, a hunter goes",
         1,
         {{&goods::hunterPeopleNumber, 4}},
         {{&goods::hunterPeopleNumber, 3}}},
        {"the hunters gone, then the jobs in the store's order",
         10,
         {{&goods::hunterPeopleNumber, 2}, {&goods::minerPeopleNumber, 3}, {&goods::steelPeopleNumber, 20}},
         {{&goods::hunterPeopleNumber, 0}, {&goods::minerPeopleNumber, 0}, {&goods::steelPeopleNumber, 12}}},
        {"curers last",
         82,
         {{&goods::baconPeopleNumber, 98}, {&goods::sulfurPeopleNumber, 5}},
         {{&goods::baconPeopleNumber, 84}, {&goods::sulfurPeopleNumber, 0}}},
        {"nobody left",
         0,
         {{&goods::trapPeopleNumber, 6}, {&goods::baconPeopleNumber, 1}},
         {{&goods::trapPeopleNumber, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Village v;
        host::ui::Text* wood = v.Wire(&goods::woodText, "woodText");
        v.tw.world.StartScene();
        v.store.peopleNumber = c.people;
        v.store.woodNumber = 1;
        Apply(v.store, c.jobs);
        // Copied once the jobs are set but before the frame, so the trimming done by the frame
        // cannot reach the expected counts.
        goods expected = v.store;
        Apply(expected, c.after);
        v.tw.world.Frame();
        // The gatherer count is left out of this list because the frame derives it, so it need not
        // match the copy. It is checked separately below.
        for (Field job :
             {&goods::baconPeopleNumber, &goods::minerPeopleNumber, &goods::hunterPeopleNumber,
              &goods::blacksmithPeopleNumber, &goods::steelPeopleNumber, &goods::leatherPeopleNumber,
              &goods::trapPeopleNumber, &goods::ordnancePeopleNumber, &goods::sulfurPeopleNumber})
            EXPECT_EQ(v.store.*job, expected.*job);
        // A negative count would make the tick burn wood, as the "negative gatherers" case shows:
        // 1 wood and -2 gatherers end at -1.
        EXPECT_GE(v.store.woodPeopleNumber, 0);
        EXPECT_EQ(v.store.peopleNumber, c.people);
        // No gatherer owed, so no wood burnt.
        v.store.Produce();
        // This frame brings the label up to date after the tick, so the check for a minus sign
        // reads the text written from the new stock.
        v.tw.world.Frame();
        EXPECT_GE(v.store.woodNumber, 1);
        EXPECT_NE(wood->text().front(), '-');
    }
}

// Pins the tick to an exact frame by looking just before and just after it. The first frame
// derives 3 gatherers, frame 300 adds their 3 wood, and the next gain comes another 300 frames
// later, at 6.
TEST(goods, ProductionTickFirstWorksOnFrame300) {
    Village v;
    v.tw.world.StartScene();
    v.tw.world.Frames(299);
    EXPECT_EQ(v.store.woodNumber, 0);
    v.tw.world.Frame();
    EXPECT_EQ(v.store.woodNumber, 3);
    v.tw.world.Frames(299);
    EXPECT_EQ(v.store.woodNumber, 3);
    v.tw.world.Frame();
    EXPECT_EQ(v.store.woodNumber, 6);
}

const host::Color kGreen{0, 0.7f, 0.28f, 1};
const host::Color kRed{1, 0, 0, 1};
const host::Color kBlack{0, 0, 0, 1};

// A rate is what a full crew makes minus what other full crews use. Wood is 7 - 5 * 1 = 2, fur 11
// - 2 * 4 = 3, meat 11 - 2 - 5 = 4, steel 1 - 5 = -4. Cured meat is 1 made minus 2 + 1 + 6 eaten
// by the three mining jobs, so -8.
TEST(goods, RateLabelsShowWhatAFullTickMakesColouredBySign) {
    struct Row {
        host::ui::Text* ::goods::*label;
        const char* text;
        host::Color color;
    };
    const Row rows[] = {
        {&goods::woodSpeedText, "(2/5s)", kGreen},   {&goods::furSpeedText, "(3/5s)", kGreen},
        {&goods::meatSpeedText, "(4/5s)", kGreen},   {&goods::leatherSpeedText, "(4/5s)", kGreen},
        {&goods::coalSpeedText, "(1/5s)", kGreen},   {&goods::cutterSpeedText, "(0/5s)", kBlack},
        {&goods::steelSpeedText, "(-4/5s)", kRed},   {&goods::baitSpeedText, "(2/5s)", kGreen},
        {&goods::baconSpeedText, "(-8/5s)", kRed},   {&goods::sulfurSpeedText, "(1/5s)", kGreen},
        {&goods::bulletSpeedText, "(5/5s)", kGreen},
    };
    Village v;
    for (const Row& r : rows) v.Wire(r.label, "rate");
    // These counts survive only because no frame runs. The jobs add up to 33 workers for one
    // villager, and a frame would trim them to 3.
    v.store.woodPeopleNumber = 7;
    v.store.baconPeopleNumber = 1;
    v.store.minerPeopleNumber = 2;
    v.store.hunterPeopleNumber = 11;
    v.store.blacksmithPeopleNumber = 1;
    v.store.steelPeopleNumber = 1;
    v.store.leatherPeopleNumber = 4;
    v.store.trapPeopleNumber = 2;
    v.store.ordnancePeopleNumber = 5;
    v.store.sulfurPeopleNumber = 6;
    // Nothing in stock: the rates ignore that the jobs would stall.
    v.store.ResourceUpdate();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        host::ui::Text* label = v.store.*r.label;
        EXPECT_EQ(label->text(), r.text);
        EXPECT_EQ(label->color(), r.color);
    }
}

// The label is first made green at 3, so the black at 5 - 5 * 1 = 0 has to be written by the
// second update and cannot be a leftover default.
TEST(goods, RateLabelTurnsBlackAtExactlyZero) {
    Village v;
    host::ui::Text* rate = v.Wire(&goods::woodSpeedText, "woodSpeedText");
    v.store.woodPeopleNumber = 3;
    v.store.ResourceUpdate();
    EXPECT_EQ(rate->text(), "(3/5s)");
    EXPECT_EQ(rate->color(), kGreen);

    v.store.woodPeopleNumber = 5;
    v.store.baconPeopleNumber = 1;
    v.store.ResourceUpdate();
    EXPECT_EQ(rate->text(), "(0/5s)");
    EXPECT_EQ(rate->color(), kBlack);
}

// Cured meat of 2.6 shows as "2", while raw meat keeps its fraction as "2.5". The currency row
// guards against scientific notation for large numbers; 10000000 is below 2^24, so the float
// itself is exact.
TEST(goods, StockLabelsShowExactValuesExceptCuredMeatWhichIsFloored) {
    Village v;
    host::ui::Text* bacon = v.Wire(&goods::baconText, "baconText");
    host::ui::Text* meat = v.Wire(&goods::meatText, "meatText");
    host::ui::Text* lasso = v.Wire(&goods::lassoText, "lassoText");
    host::ui::Text* caps = v.Wire(&goods::currencyText, "currencyText");
    v.store.baconNumber = 2.6f;
    v.store.meatNumber = 2.5f;
    v.store.lasso = 1;
    v.store.currencyNumber = 10000000;
    v.store.ResourceUpdate();
    EXPECT_EQ(bacon->text(), "2");
    EXPECT_EQ(meat->text(), "2.5");
    EXPECT_EQ(lasso->text(), "1");
    EXPECT_EQ(caps->text(), "10000000");

    // The shown floor does not change what the jobs see.
    v.store.minerPeopleNumber = 2;
    v.store.Produce();
    EXPECT_EQ(v.store.coalNumber, 2);
}

// The three values differ, so a label fed from one of the other two fields would show the wrong
// number.
TEST(goods, EveryLabelIsWritten) {
    Village v;
    // A stock, a job and a weapon, each on a label of its own.
    host::ui::Text* torch = v.Wire(&goods::torchText, "torchText");
    host::ui::Text* sulfurWorkers = v.Wire(&goods::sulfurPeopleNumberText, "sulfurPeopleNumberText");
    host::ui::Text* gun = v.Wire(&goods::machineGunText, "machineGunText");
    v.store.torchNumber = 4;
    v.store.sulfurPeopleNumber = 2;
    v.store.machineGun = 1;
    v.store.ResourceUpdate();
    EXPECT_EQ(torch->text(), "4");
    EXPECT_EQ(sulfurWorkers->text(), "2");
    EXPECT_EQ(gun->text(), "1");
}

// Callers that read a label right after adding can rely only on the setters in the table. The
// weapon setters change the number and leave the text to the next frame.
TEST(goods, SomeSettersWriteTheirLabelAtOnceOthersWaitForTheFrame) {
    // Joins a setter to the number it changes and the label it writes. Calling through `add` needs
    // parentheses around the member access, because a call binds tighter than `.*`.
    struct AtOnce {
        void (::goods::*add)(float);
        Field field;
        host::ui::Text* ::goods::*label;
    };
    const AtOnce atOnce[] = {
        {&goods::scaleNumberAdd, &goods::scaleNumber, &goods::scaleText},
        {&goods::sharpTeethNumberAdd, &goods::sharpTeethNumber, &goods::sharpTeethText},
        {&goods::clothNumberAdd, &goods::clothNumber, &goods::clothText},
        {&goods::torchNumberAdd, &goods::torchNumber, &goods::torchText},
        {&goods::drugNumberAdd, &goods::drugNumber, &goods::drugText},
        {&goods::alloyNumberAdd, &goods::alloyNumber, &goods::alloyText},
        {&goods::amuletNumberAdd, &goods::amuletNumber, &goods::amuletText},
        {&goods::currencyNumberAdd, &goods::currencyNumber, &goods::currencyText},
    };
    // Starting from 3 and adding 2 tells adding from replacing: the result must be 5, not 2. No
    // frame or ResourceUpdate runs here, so the setter itself must have written the text.
    for (const AtOnce& s : atOnce) {
        Village v;
        host::ui::Text* label = v.Wire(s.label, "label");
        v.store.*s.field = 3;
        (v.store.*s.add)(2);
        EXPECT_EQ(v.store.*s.field, 5);
        EXPECT_EQ(label->text(), "5");
    }

    Village v;
    host::ui::Text* spear = v.Wire(&goods::boneSpearText, "boneSpearText");
    host::ui::Text* shotgun = v.Wire(&goods::shotGunText, "shotGunText");
    v.store.boneSpearNumberAdd(1);
    v.store.shootGunNumberAdd(2);
    v.store.frameHouseNumberAdd(1);
    EXPECT_EQ(v.store.boneSpear, 1);
    EXPECT_EQ(v.store.shotGun, 2);
    EXPECT_EQ(v.store.frameHouse, 1);
    EXPECT_EQ(spear->text(), "");
    EXPECT_EQ(shotgun->text(), "");
    // The frame writes both waiting labels and also derives the capacity from the new hut: 1 * 4 +
    // 2 = 6.
    v.tw.world.StartScene();
    v.tw.world.Frame();
    EXPECT_EQ(spear->text(), "1");
    EXPECT_EQ(shotgun->text(), "2");
    EXPECT_EQ(v.store.peopleMaxNumber, 6);
}

// Adding takes one gatherer and reducing gives one back, so gatherers plus workers stay constant
// and the number of people is untouched. Either call does nothing when its source is at 0, which
// keeps both counts from going negative.
TEST(goods, WorkersMoveBetweenGatherersAndEachJobOneAtATime) {
    struct Job {
        const char* name;
        void (::goods::*add)();
        void (::goods::*reduce)();
        Field workers;
    };
    const Job jobs[] = {
        {"bacon", &goods::AddBaconPeopleNumber, &goods::ReduceBaconPeopleNumber, &goods::baconPeopleNumber},
        {"miner", &goods::AddMinerPeopleNumber, &goods::ReduceMinerPeopleNumber, &goods::minerPeopleNumber},
        {"hunter", &goods::AddHunterPeopleNumber, &goods::ReduceHunterPeopleNumber,
         &goods::hunterPeopleNumber},
        {"blacksmith", &goods::AddBlacksmithPeopleNumber, &goods::ReduceBlacksmithPeopleNumber,
         &goods::blacksmithPeopleNumber},
        {"steel", &goods::AddSteelPeopleNumber, &goods::ReduceSteelPeopleNumber, &goods::steelPeopleNumber},
        {"leather", &goods::AddLeatherPeopleNumber, &goods::ReduceLeatherPeopleNumber,
         &goods::leatherPeopleNumber},
        {"trap", &goods::AddTrapPeopleNumber, &goods::ReduceTrapPeopleNumber, &goods::trapPeopleNumber},
        {"ordnance", &goods::AddOrdnancePeopleNumber, &goods::ReduceOrdnancePeopleNumber,
         &goods::ordnancePeopleNumber},
        {"sulfur", &goods::AddSulfurPeopleNumber, &goods::ReduceSulfurPeopleNumber,
         &goods::sulfurPeopleNumber},
    };
    for (const Job& j : jobs) {
        SCOPED_TRACE(j.name);
        // A bare store again: in a world, a frame would derive the gatherers and replace the
        // single one set here.
        goods g;
        g.woodPeopleNumber = 1;
        (g.*j.add)();
        EXPECT_EQ(g.woodPeopleNumber, 0);
        EXPECT_EQ(g.*j.workers, 1);
        (g.*j.add)();  // no free gatherer
        EXPECT_EQ(g.woodPeopleNumber, 0);
        EXPECT_EQ(g.*j.workers, 1);

        (g.*j.reduce)();
        EXPECT_EQ(g.woodPeopleNumber, 1);
        EXPECT_EQ(g.*j.workers, 0);
        (g.*j.reduce)();  // nobody left on the job
        EXPECT_EQ(g.woodPeopleNumber, 1);
        EXPECT_EQ(g.*j.workers, 0);
        EXPECT_EQ(g.peopleNumber, 1);
    }
}

// The frame after the two moves derives 1 + 2 - 2 = 1 gatherer, the same number the moves left, so
// the frame does not undo them.
TEST(goods, AssignedWorkersStayAssignedAcrossFrames) {
    Village v;
    v.tw.world.StartScene();
    // Needed before the moves: gatherers are 0 until a frame has run, and adding a hunter without
    // a free gatherer does nothing.
    v.tw.world.Frame();
    v.store.AddHunterPeopleNumber();
    v.store.AddHunterPeopleNumber();
    v.tw.world.Frame();
    EXPECT_EQ(v.store.hunterPeopleNumber, 2);
    EXPECT_EQ(v.store.woodPeopleNumber, 1);
    EXPECT_EQ(v.store.peopleNumber, 1);
}

}  // namespace
