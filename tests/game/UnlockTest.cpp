/*
 * Checks which groups of screen objects appear as the village grows, and which messages come with
 * them. The fixture fills each group with a hidden object, and a test then sets stocks or
 * buildings, calls Update by hand for one frame, and looks at the group, its flag and the log.
 * Most groups open once and for good, the inventory follows the walker and the stocks, and three
 * groups open on direct request. The controller and the store are plain members outside the scene,
 * so nothing changes between the calls a test makes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/ChatPanel.h"
#include "game/Scripts/SlectButtonClick.h"
#include "game/Scripts/Unlock.h"
#include "game/Scripts/goods.h"
#include "tests/game/TestWorld.h"

namespace {

using Strings = std::vector<std::string>;
using GroupOf = Unlock::Group Unlock::*;

// Messages are compared as whole strings, colour tag included, so a change of wording or colour in
// the game has to be repeated here.
const char* const kHunting = "<color=#FFEE66>如果有老猎人带头，村民也可以帮忙狩猎";
const char* const kVillage = "<color=#FFEE66>我们可以分配人手去打猎了";
const char* const kTrade = "<color=#FFEE66>贸易栈可以通过往来的商队买到一些我们没有的东西";
const char* const kTannery = "<color=#FFEE66>制革坊我们可以将毛皮制作成衣服、鞋帽";
const char* const kBacon = "<color=#FFEE66>熏肉坊可以将鲜肉处理成肉干，避免鲜肉腐坏";
const char* const kTool = "<color=#FFEE66>工具坊可以制作一些称手的工具，让我们更轻松的工作生活";
const char* const kStell = "<color=#FFEE66>炼钢炉可以将铁锻造成更为坚韧的钢";
const char* const kOrdnance = "<color=#FFEE66>军械厂可以生产猎枪以及子弹";
const char* const kCoal = "<color=#FFEE66>我们可以挖煤矿了";
const char* const kSulfur = "<color=#FFEE66>我们可以挖硫磺矿了";
const char* const kAdventure = "<color=#FFEE66>我们可以外出探险了";

// Must name every group a test asks about. The fixture fills only these, and Shown reads the first
// element without checking that there is one.
const GroupOf kGroups[] = {
    &Unlock::woodObjects,         &Unlock::trapObjects,        &Unlock::trapCheckObjects,
    &Unlock::InventoryObjects,    &Unlock::houseObjects,       &Unlock::hunterHouseObjects,
    &Unlock::villageObjects,      &Unlock::tradeStackObjects,  &Unlock::tradeListObjects,
    &Unlock::tanneryObjects,      &Unlock::tanneryListObjects, &Unlock::baconObjects,
    &Unlock::baconListObjects,    &Unlock::toolObjects,        &Unlock::toolListObjects,
    &Unlock::stellObjects,        &Unlock::stellListObjects,   &Unlock::ordnanceObjects,
    &Unlock::ordnanceListObjects, &Unlock::coalListObjects,    &Unlock::cutterListObjects,
    &Unlock::sulfurListObjects,   &Unlock::adventureObjects,   &Unlock::skillObjects,
};

// The controller with one hidden object in every group (and an unset member, which
// must be passed over), a store and a rucksack that take no part in the frame, and
// the message log behind the action handler.
struct Village {
    // Comes first because the log and the hidden objects below are created in this world, and
    // members are initialised in the order of declaration.
    TestWorld tw;
    ::goods store;
    Belongings rucksack;
    host::ui::ScrollLog& log = tw.world.Create<host::ui::ScrollLog>("ChatPanel", &tw.root, "ChatPanel");
    ChatPanel& chat = log.AddBehaviour<ChatPanel>();
    SlectButtonClick handler;
    // Hidden from the start, which the inventory rule takes as being at home.
    host::Object* player = tw.Group("player");
    // Not attached to any object of the world, so starting the scene does not run it and each
    // Update in the tests is exactly one frame.
    Unlock unlock;
    std::size_t before = 0;

    Village() {
        handler.chatPanel = &chat;
        unlock.goods = &store;
        unlock.belongings = &rucksack;
        unlock.player = player;
        unlock.slectButtonClick = &handler;
        int n = 0;
        // The hidden object sits at index 0, where Shown looks for it, and the null entry behind
        // it makes every reveal pass over an unset member.
        for (GroupOf g : kGroups) (unlock.*g) = {tw.Group("member" + std::to_string(n++)), nullptr};
        tw.world.StartScene();
        // Taken after the scene has started, so lines written during the start do not count as
        // unlock messages.
        before = log.added();
    }
    bool Shown(GroupOf g) const { return (unlock.*g)[0]->activeSelf(); }
    Strings Messages() const {
        Strings out;
        // Starting no lower than the number of dropped lines keeps the unsigned subtraction below
        // from wrapping round once old lines have left the log.
        for (std::size_t i = std::max(before, log.dropped()); i < log.added(); ++i)
            out.push_back(log.bubbles()[i - log.dropped()].text);
        return out;
    }
};

// One unlock with the least that triggers it. The meet function changes a village that is
// otherwise empty, so nothing else can be the cause.
struct Rule {
    const char* name;
    std::function<void(Village&)> meet;
    GroupOf group;
    bool Unlock::*flag;
    Strings messages;  // everything the frame writes, in order
};

// One condition can open several groups, so a row lists the messages of all the rules it sets off,
// in the order Update writes them. A first coal mine opens both the furnace and the coal list and
// gives two lines, while a first tannery opens three groups and gives one. The village and tannery
// rows use 2 and 1 hunter houses and expect the same lines, so that count need not be exactly one.
const Rule kRules[] = {
    {"trapCheck",
     [](Village& v) { v.store.trap = 1; },
     &Unlock::trapCheckObjects,
     &Unlock::isTrapCheckOpen,
     {}},
    {"hunter",
     [](Village& v) {
         // The smallest amounts that pass. The 5 furs are also enough to bring up the inventory,
         // which writes no message and so adds nothing to the row.
         v.store.woodNumber = 100;
         v.store.furNumber = 5;
         v.store.frameHouse = 1;
     },
     &Unlock::hunterHouseObjects,
     &Unlock::isHunterHouse,
     {kHunting}},
    {"village",
     [](Village& v) { v.store.hunterHouse = 2; },
     &Unlock::villageObjects,
     &Unlock::isVillage,
     {kVillage, kTannery}},
    {"trade",
     [](Village& v) { v.store.baconHouse = 1; },
     &Unlock::tradeStackObjects,
     &Unlock::isTradeStack,
     {kTrade}},
    {"tradeList",
     [](Village& v) { v.store.tradeStack = 1; },
     &Unlock::tradeListObjects,
     &Unlock::isTradeList,
     {kTool}},
    {"tannery",
     [](Village& v) { v.store.hunterHouse = 1; },
     &Unlock::tanneryObjects,
     &Unlock::isTannery,
     {kVillage, kTannery}},
    {"tanneryList",
     [](Village& v) { v.store.tannery = 1; },
     &Unlock::tanneryListObjects,
     &Unlock::isTanneryList,
     {kBacon}},
    {"bacon", [](Village& v) { v.store.tannery = 1; }, &Unlock::baconObjects, &Unlock::isBacon, {kBacon}},
    {"baconList",
     [](Village& v) { v.store.tannery = 1; },
     &Unlock::baconListObjects,
     &Unlock::isBaconList,
     {kBacon}},
    {"tool", [](Village& v) { v.store.tradeStack = 1; }, &Unlock::toolObjects, &Unlock::isTool, {kTool}},
    {"toolList",
     [](Village& v) { v.store.toolHouse = 1; },
     &Unlock::toolListObjects,
     &Unlock::isToolList,
     {}},
    {"stell",
     [](Village& v) { v.store.coalMine = 1; },
     &Unlock::stellObjects,
     &Unlock::isTell,
     {kStell, kCoal}},
    {"stellList",
     [](Village& v) { v.store.stellHouse = 1; },
     &Unlock::stellListObjects,
     &Unlock::isStellList,
     {kOrdnance}},
    {"ordnance",
     [](Village& v) { v.store.stellHouse = 1; },
     &Unlock::ordnanceObjects,
     &Unlock::isOrdnance,
     {kOrdnance}},
    {"ordnanceList",
     [](Village& v) { v.store.ordnanceHouse = 1; },
     &Unlock::ordnanceListObjects,
     &Unlock::isOrdnanceList,
     {}},
    {"coalList",
     [](Village& v) { v.store.coalMine = 1; },
     &Unlock::coalListObjects,
     &Unlock::isCoalList,
     {kStell, kCoal}},
    {"cutterList",
     [](Village& v) { v.store.cutterMine = 1; },
     &Unlock::cutterListObjects,
     &Unlock::isCutterList,
     {}},
    {"sulfurList",
     [](Village& v) { v.store.sulfurMine = 1; },
     &Unlock::sulfurListObjects,
     &Unlock::isSulfurList,
     {kSulfur}},
    {"adventure",
     [](Village& v) { v.store.compass = 1; },
     &Unlock::adventureObjects,
     &Unlock::isAdventure,
     {kAdventure}},
    {"skill", [](Village& v) { v.rucksack.shanBi = 1; }, &Unlock::skillObjects, &Unlock::isSkill, {}},
};

// The baseline for the other tests: with everything at zero a frame opens no group, so a group
// seen later was opened by what the test set.
TEST(Unlock, NothingIsRevealedInAnEmptyVillage) {
    Village v;
    v.unlock.Update();
    for (GroupOf g : kGroups) EXPECT_FALSE(v.Shown(g));
    EXPECT_TRUE(v.Messages().empty());
}

TEST(Unlock, EachRuleRevealsItsGroupOnceAndWritesItsMessage) {
    for (const Rule& rule : kRules) {
        SCOPED_TRACE(rule.name);
        Village v;
        rule.meet(v);
        v.unlock.Update();
        EXPECT_TRUE(v.Shown(rule.group));
        // The flag is what makes a rule fire once, so it has to be set in the same frame that
        // shows the group.
        EXPECT_TRUE(v.unlock.*rule.flag);
        EXPECT_EQ(v.Messages(), rule.messages);

        // Fired for good: it neither shows its group again nor repeats its message.
        (v.unlock.*rule.group)[0]->SetActive(false);
        // The condition still holds in this second frame and the group has just been hidden by
        // hand, so only the memory of having fired can keep it hidden.
        v.unlock.Update();
        EXPECT_FALSE(v.Shown(rule.group));
        EXPECT_EQ(v.Messages(), rule.messages);
    }
}

// These rules compare a count with exactly one. A count that goes from 0 to 2 between two frames
// skips the value and opens nothing, unlike the hunter house, which also works at 2.
TEST(Unlock, CountsOfExactlyOneFireNothingWhenFirstSeenAtTwo) {
    struct Case {
        const char* name;
        float goods::*count;
        GroupOf group;
    };
    // A count appears once for each group it opens, as with the tannery and its three groups, so
    // every rule that reads it is tested.
    const Case cases[] = {
        {"smokehouse", &goods::baconHouse, &Unlock::tradeStackObjects},
        {"trading post", &goods::tradeStack, &Unlock::tradeListObjects},
        {"trading post", &goods::tradeStack, &Unlock::toolObjects},
        {"tannery", &goods::tannery, &Unlock::tanneryListObjects},
        {"tannery", &goods::tannery, &Unlock::baconObjects},
        {"tannery", &goods::tannery, &Unlock::baconListObjects},
        {"tool workshop", &goods::toolHouse, &Unlock::toolListObjects},
        {"coal mine", &goods::coalMine, &Unlock::stellObjects},
        {"coal mine", &goods::coalMine, &Unlock::coalListObjects},
        {"steel furnace", &goods::stellHouse, &Unlock::stellListObjects},
        {"steel furnace", &goods::stellHouse, &Unlock::ordnanceObjects},
        {"armoury", &goods::ordnanceHouse, &Unlock::ordnanceListObjects},
        {"iron mine", &goods::cutterMine, &Unlock::cutterListObjects},
        {"sulfur mine", &goods::sulfurMine, &Unlock::sulfurListObjects},
        {"compass", &goods::compass, &Unlock::adventureObjects},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Village v;
        v.store.*c.count = 2;
        v.unlock.Update();
        EXPECT_FALSE(v.Shown(c.group));
        EXPECT_TRUE(v.Messages().empty());
    }
}

// The first row meets all three needs exactly, and each other row falls one short in a single one:
// 99 wood, 4 furs or no hut. A failure therefore points at one comparison.
TEST(Unlock, HunterRuleNeedsWoodFurAndAHutInTheSameFrame) {
    struct Case {
        float wood, fur, huts;
        bool fires;
    };
    for (const Case& c :
         {Case{100, 5, 1, true}, Case{99, 5, 1, false}, Case{100, 4, 1, false}, Case{100, 5, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.wood << " " << c.fur << " " << c.huts);
        Village v;
        v.store.woodNumber = c.wood;
        v.store.furNumber = c.fur;
        v.store.frameHouse = c.huts;
        v.unlock.Update();
        EXPECT_EQ(v.Shown(&Unlock::hunterHouseObjects), c.fires);
    }
}

TEST(Unlock, SkillRuleWaitsForTheRucksack) {
    Village v;
    // Without a rucksack the frame must still run through, with the skill group left closed.
    v.unlock.belongings = nullptr;
    v.unlock.Update();
    EXPECT_FALSE(v.Shown(&Unlock::skillObjects));

    // Any one of these five marks is enough. Each gets its own village, since the group would stay
    // open after the first.
    for (float Belongings::*mark : {&Belongings::zhenCe, &Belongings::littleGirl, &Belongings::shanBi,
                                    &Belongings::shengCun, &Belongings::huangYeDaShi}) {
        Village w;
        w.rucksack.*mark = 1;
        w.unlock.Update();
        EXPECT_TRUE(w.Shown(&Unlock::skillObjects));
    }
}

// Unlike the other groups the inventory can be hidden and shown repeatedly, so the same village is
// taken through leaving, coming home and finding something new.
TEST(Unlock, InventoryIsPutAwayDuringAnExpedition) {
    Village v;
    v.store.meatNumber = 3;
    v.unlock.Update();
    EXPECT_TRUE(v.Shown(&Unlock::InventoryObjects));

    v.player->SetActive(true);
    // The meat is still in the store here, so the walker being out outweighs a stock that would
    // otherwise show the group.
    v.unlock.Update();
    EXPECT_FALSE(v.Shown(&Unlock::InventoryObjects));

    // Home again with an empty store: hidden until something is worth showing.
    v.player->SetActive(false);
    // Emptied before the next frame, because the 3 meat would bring the inventory straight back
    // and the return with nothing could not be seen.
    v.store.meatNumber = 0;
    v.unlock.Update();
    EXPECT_FALSE(v.Shown(&Unlock::InventoryObjects));
    v.store.clothNumber = 1;
    v.unlock.Update();
    EXPECT_TRUE(v.Shown(&Unlock::InventoryObjects));
}

// A missing walker counts as being at home. Each of the five stocks is tried alone and a single
// unit is enough.
TEST(Unlock, InventoryWithoutAWalkerFollowsTheStore) {
    for (float goods::*stock : {&goods::meatNumber, &goods::furNumber, &goods::scaleNumber,
                                &goods::sharpTeethNumber, &goods::clothNumber}) {
        Village v;
        v.unlock.player = nullptr;
        v.store.*stock = 1;
        v.unlock.Update();
        EXPECT_TRUE(v.Shown(&Unlock::InventoryObjects));
    }
}

// These three are called directly and need no Update. They keep no memory of having run, so a
// group hidden afterwards comes back on the next call, and they write no message.
TEST(Unlock, StoryRequestsShowTheirGroupsEveryTime) {
    struct Case {
        void (Unlock::*request)();
        GroupOf group;
    };
    for (const Case& c :
         {Case{&Unlock::woodUnlock, &Unlock::woodObjects}, Case{&Unlock::trapUnlock, &Unlock::trapObjects},
          Case{&Unlock::houseUnlock, &Unlock::houseObjects}}) {
        Village v;
        (v.unlock.*c.request)();
        EXPECT_TRUE(v.Shown(c.group));
        (v.unlock.*c.group)[0]->SetActive(false);
        (v.unlock.*c.request)();
        EXPECT_TRUE(v.Shown(c.group));
        EXPECT_TRUE(v.Messages().empty());
    }
}

}  // namespace
